/*
 * Turns the motion of an observed part into a phase or a change of phase and hands it to the
 * listed effects. A part's move or stop leads to handleServeObservers, which stores the new phase
 * first, then calls each enabled effect, and last keeps the phase as the base for the next change.
 * Effects that work on changes filter and scale them, add them up and may send a signal.
 */
#include "KVT/Zelph/Core/InputControl/Observers.h"

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/LogicHandler.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;

namespace {

// Infinity is let through, as SetPhase then clamps it to 0 or 1.
float ZeroIfNaN(float value) {
    return std::isnan(value) ? 0 : value;
}

}  // namespace

ENGINE_TYPE(BaseServeObserver, Behaviour);
ENGINE_TYPE(CurvedServeObserver, BaseServeObserver);
ENGINE_TYPE(BaseServeDeltaObserver, BaseServeObserver);
ENGINE_TYPE(BaseObserver, Behaviour);
ENGINE_TYPE(DistancePointsAOObserver, BaseObserver);
ENGINE_TYPE(RotationsAOObserver, BaseObserver);

void BaseServeObserver::Describe(Type<BaseServeObserver>& type) {
    type.Field("enabledObserver", &BaseServeObserver::enabledObserver);
}

void CurvedServeObserver::Describe(Type<CurvedServeObserver>& type) {
    type.Field("modificationCurve", &CurvedServeObserver::modificationCurve);
}

float CurvedServeObserver::Shaped(float phase) const {
    const float value = modificationCurve.Evaluate(phase);
    // The curve's result is inverted, not its input, which differs for a curve that is not
    // symmetric. With a straight curve 0.2 becomes 0.8.
    return invertSourcePhase ? 1 - value : value;
}

void BaseServeDeltaObserver::Describe(Type<BaseServeDeltaObserver>& type) {
    type.Field("triggerValue", &BaseServeDeltaObserver::triggerValue)
        .Field("logicHandler", &BaseServeDeltaObserver::logicHandler)
        .Field("signalValue", &BaseServeDeltaObserver::signalValue)
        .Field("cumulationObserver", &BaseServeDeltaObserver::cumulationObserver)
        .Field("cummulationCurrentValue", &BaseServeDeltaObserver::cummulationCurrentValue)
        .Field("speed", &BaseServeDeltaObserver::speed);
}

// The argument is added up as a change, so the entry that lists this effect should have
// sendDeltaPhase set, or whole phases would be summed.
void BaseServeDeltaObserver::updateServeObserver(float phase, BaseActionObject& ao) {
    if (const auto step = StepFor(phase)) {
        currentValue += *step;
        // The clamp holds the sum but not the step: at 0.95 a step of 0.1 gives a sum of 1, and
        // the effect still gets 0.1.
        if (cummulationCurrentValue == ObserverCurrentValueCummulation::Clamp01) currentValue = Clamp01(currentValue);
        updateServeDeltaObserver(*step, currentValue, ao);
    }
    // This is outside the test above, so a change that does not count still sends the signal while
    // the sum is large enough. A sum of -0.3 passes a trigger value of 0.25 too.
    if (logicHandler && std::abs(currentValue) >= triggerValue) logicHandler->SendSignal(signalValue);
}

// The sign is tested before the speed is applied. At a speed of 0.5 a change of -0.2 gives nothing
// for Positive, -0.1 for Negative and Both, and 0.1 for PositiveNegativeToPositive.
std::optional<float> BaseServeDeltaObserver::StepFor(float change) const {
    if (cumulationObserver == ObserverDeltaCumulation::Positive && change <= 0) return std::nullopt;
    if (cumulationObserver == ObserverDeltaCumulation::Negative && change >= 0) return std::nullopt;
    return cumulationObserver == ObserverDeltaCumulation::PositiveNegativeToPositive ? std::abs(speed * change)
                                                                                     : speed * change;
}

void BaseObserver::BaseServeObserverContainer::Describe(Type<BaseServeObserverContainer>& type) {
    type.Field("observer", &BaseServeObserverContainer::observer)
        .Field("sendDeltaPhase", &BaseServeObserverContainer::sendDeltaPhase);
}

void BaseObserver::Describe(Type<BaseObserver>& type) {
    type.Field("serveObservers", &BaseObserver::serveObservers).Property("Phase", &BaseObserver::Phase);
}

void BaseObserver::OnEndSnappingActionObject(bool, BaseActionObject& currentAO) {
    // The loop runs over a copy, so an effect may alter serveObservers during its call without
    // breaking the loop.
    for (const auto& [observer, sendDeltaPhase] : std::vector(serveObservers)) {
        if (observer && observer->enabledObserver) observer->updateOnEndSnap(currentAO);
    }
}

void BaseObserver::OnInitializePotentialDragActionObject(PointerEvent&, BaseActionObject& current) {
    // The first change after a grab is thus counted from where the part is now, not from where it
    // last stopped.
    lastPhase = ZeroIfNaN(GetPhase(current));
}

void BaseObserver::handleServeObservers(BaseActionObject& currentAO) {
    // The phase has to be stored before the loop, because GetDeltaPhase may work from it.
    SetPhase(ZeroIfNaN(GetPhase(currentAO)));
    for (const auto& [observer, sendDeltaPhase] : std::vector(serveObservers)) {
        if (!observer || !observer->enabledObserver) continue;
        const float value = sendDeltaPhase ? GetDeltaPhase(currentAO) : phase;
        observer->updateServeObserver(IsFinite(value) ? value : 0, currentAO);
    }
    // Updating this after the loop gives each effect the same change: from 0.4 to 0.45 each gets
    // 0.05.
    lastPhase = phase;
}

void DistancePointsAOObserver::Describe(Type<DistancePointsAOObserver>& type) {
    type.Field("startPositionAO", &DistancePointsAOObserver::startPositionAO)
        .Field("endPositionAO", &DistancePointsAOObserver::endPositionAO);
}

void DistancePointsAOObserver::recalculatePoints() {
    // The length is kept so that it is not worked out on each step. If a point is not set, the old
    // length stays.
    if (startPositionAO && endPositionAO)
        distanceStartEndPoint = Distance(startPositionAO->Position(), endPositionAO->Position());
}

float DistancePointsAOObserver::GetPhase(const BaseActionObject& currentAO) const {
    // The distance has no sign, so a part on the far side of the start also gets a growing phase.
    // If both points coincide, the part gets 0 at that spot and 1 elsewhere, once the NaN or
    // infinity has been dealt with.
    return Distance(currentAO.GetTransform().Position(), startPositionAO->Position()) / distanceStartEndPoint;
}

void RotationsAOObserver::Describe(Type<RotationsAOObserver>& type) {
    type.Field("sendDeltaAngleInstead", &RotationsAOObserver::sendDeltaAngleInstead);
}

float RotationsAOObserver::GetPhase(const BaseActionObject& currentAO) const {
    const auto* wheel = dynamic_cast<const SnapNormalRotationActionObject*>(&currentAO);
    return wheel ? wheel->getRotatingPhase() : 0;
}

float RotationsAOObserver::GetDeltaPhase(const BaseActionObject& currentAO) const {
    const auto* wheel = dynamic_cast<const SnapNormalRotationActionObject*>(&currentAO);
    // The wheel supplies its own change, so lastPhase plays no part here. A part that is not a
    // wheel gives 0.
    return !wheel ? 0 : sendDeltaAngleInstead ? wheel->getDeltaAngle() : wheel->getDeltaDeltaPhase();
}

}  // namespace KVT::Zelph::Core::InputControl
