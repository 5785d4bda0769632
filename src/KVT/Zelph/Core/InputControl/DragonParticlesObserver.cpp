/*
 * Turns the strokes of a bellows into three fire levels, which drive the emission rates of three
 * particle systems. Each stroke raises the base level and, depending on the mouth, the closed or
 * the open one. Each frame lowers all three and sets the rates from them. A stroke with the mouth
 * open can also send the signal, if the wheel is in place and the open level is already high
 * enough.
 */
#include "Engine/Content/Type.h"
#include "Engine/Render/ParticleSystem.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"
#include "KVT/Zelph/Core/InputControl/Observers.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;

/// Bellows that fan a dragon's fire. With its mouth open and its head turned the right way, the flame lights something.
class DragonParticlesObserver : public BaseServeObserver {
public:
    static void Describe(Type<DragonParticlesObserver>& type) {
        using Self = DragonParticlesObserver;
        // Keys match the member names, except that "IReceiveSignalHandler" fills receiver.
        type.Field("DragonClosedMouthParticle", &Self::DragonClosedMouthParticle)
            .Field("DragonOpenedMouthParticle", &Self::DragonOpenedMouthParticle)
            .Field("DragonBaseParticle", &Self::DragonBaseParticle)
            .Field("dragonMouthOpened", &Self::dragonMouthOpened)
            .Field("valDragonBaseFallOffSpeed", &Self::valDragonBaseFallOffSpeed)
            .Field("valDragonMouthClosedFallOffSpeed", &Self::valDragonMouthClosedFallOffSpeed)
            .Field("valDragonMouthOpenedFallOffSpeed", &Self::valDragonMouthOpenedFallOffSpeed)
            .Field("minEmissionRateBase", &Self::minEmissionRateBase)
            .Field("maxEmissionRateBase", &Self::maxEmissionRateBase)
            .Field("maxEmissionRateMouthClosed", &Self::maxEmissionRateMouthClosed)
            .Field("maxEmissionRateMouthOpened", &Self::maxEmissionRateMouthOpened)
            .Field("modCurveEmissionRateBase", &Self::modCurveEmissionRateBase)
            .Field("modCurveEmissionRateMouthClosed", &Self::modCurveEmissionRateMouthClosed)
            .Field("modCurveEmissionRateMouthOpened", &Self::modCurveEmissionRateMouthOpened)
            .Field("triggerVal_OnMouthOpened", &Self::triggerVal_OnMouthOpened)
            .Field("dragonTurningWheel", &Self::dragonTurningWheel)
            .Field("dragonCorrectPosition", &Self::dragonCorrectPosition)
            .Field("dragonCorrectPositionOffset", &Self::dragonCorrectPositionOffset)
            .Field("litUpSignal", &Self::litUpSignal)
            .Field("IReceiveSignalHandler", &Self::receiver);
    }

    void updateServeObserver(float phase, BaseActionObject&) override {
        // Either direction of the stroke blows, since the sign is dropped.
        const float puff = std::abs(phase);
        valDragonBase += puff;
        if (!dragonMouthOpened->GetValueAsBool()) {
            valDragonMouthClosed += puff;
            return;
        }
        // With the defaults a wheel phase of 0.41 counts as aimed and 0.43 does not.
        const bool aimed =
            std::abs(dragonTurningWheel->getRotatingPhase() - dragonCorrectPosition) < dragonCorrectPositionOffset;
        // Tested before this puff is added, so the puff that crosses the threshold does not send.
        // With a threshold of 0.3, a level of 0.25 and a puff of 0.1, nothing is sent and the
        // level becomes 0.35; the next puff sends if the level has not faded to 0.3 by then.
        // Nothing records the sending, so further puffs repeat the signal while the conditions
        // hold.
        if (aimed && valDragonMouthOpened > triggerVal_OnMouthOpened && receiver)
            receiver->OnReceiveSignal(*this, litUpSignal, false);
        valDragonMouthOpened += puff;
    }

private:
    void Start() override {
        DragonClosedMouthParticle->rate = DragonOpenedMouthParticle->rate = 0;
        DragonBaseParticle->rate = minEmissionRateBase;
    }

    void FrameStep() override {
        // Lowers the stored level as well as returning its rate factor, so it must run once a
        // frame for each level. At 0.3 a second, a full level is empty after about 3.3 seconds.
        const auto fade = [](float& level, float fallOffSpeed, const Curve& curve) {
            level = Clamp01(level - Time::Delta() * fallOffSpeed);
            return curve.Evaluate(level);
        };
        DragonClosedMouthParticle->rate =
            maxEmissionRateMouthClosed *
            fade(valDragonMouthClosed, valDragonMouthClosedFallOffSpeed, modCurveEmissionRateMouthClosed);
        // Both mouth levels fade whatever the mouth does, so after it opens or closes the former
        // flame dies down gradually.
        DragonOpenedMouthParticle->rate =
            maxEmissionRateMouthOpened *
            fade(valDragonMouthOpened, valDragonMouthOpenedFallOffSpeed, modCurveEmissionRateMouthOpened);
        // A base level of 0.5 gives a rate of 7.5 with the defaults. A curve that rises above 1
        // takes the rate past the maximum.
        DragonBaseParticle->rate =
            LerpUnclamped(minEmissionRateBase, maxEmissionRateBase,
                          fade(valDragonBase, valDragonBaseFallOffSpeed, modCurveEmissionRateBase));
    }

    // All three must be set, as Start and FrameStep use them unchecked.
    Ref<ParticleSystem> DragonClosedMouthParticle, DragonOpenedMouthParticle, DragonBaseParticle;
    Ref<Graphs::Value::ValueNode> dragonMouthOpened;
    float valDragonBaseFallOffSpeed = 0.3f;  ///< These three are levels a second.
    float valDragonMouthClosedFallOffSpeed = 0.3f;
    float valDragonMouthOpenedFallOffSpeed = 0.3f;
    float minEmissionRateBase = 5;
    float maxEmissionRateBase = 10;
    float maxEmissionRateMouthClosed = 10;
    float maxEmissionRateMouthOpened = 10;
    Curve modCurveEmissionRateBase = Curve::Linear(0, 0, 1, 1);
    Curve modCurveEmissionRateMouthClosed = Curve::Linear(0, 0, 1, 1);
    Curve modCurveEmissionRateMouthOpened = Curve::Linear(0, 0, 1, 1);
    float triggerVal_OnMouthOpened = 0.3f;
    Ref<SnapNormalRotationActionObject> dragonTurningWheel;
    float dragonCorrectPosition = 0.4f;  ///< A phase of that wheel.
    float dragonCorrectPositionOffset = 0.02f;
    Ref<IReceiveSignalHandler> receiver;
    std::string litUpSignal = "litUpStairs";

    // Puffs can lift a level above 1 until the next frame clamps it.
    float valDragonBase = 0, valDragonMouthClosed = 0, valDragonMouthOpened = 0;
};
ENGINE_TYPE(DragonParticlesObserver, BaseServeObserver);

}  // namespace KVT::Zelph::Core::InputControl
