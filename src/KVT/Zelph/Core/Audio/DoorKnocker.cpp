#include <deque>
#include <numeric>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;

namespace KVT::Zelph::Core::Audio {

/// Counts the times that a rotating action object strikes one end of its range hard enough, and signals them. What a
/// knock sounds like is up to the receiver.
class DoorKnocker : public Behaviour,
                    public IStartMovingHandlerActionObject,
                    public IMovingHandlerActionObject,
                    public IHitLimitActionObject {
public:
    static void Describe(Type<DoorKnocker>& type) {
        type.Field("knockerAO", &DoorKnocker::knockerAO)
            .Field("IReceiveSignalHandler", &DoorKnocker::receiverObject)
            .Field("finishSignal", &DoorKnocker::finishSignal)
            .Field("knockSignal", &DoorKnocker::knockSignal)
            .Field("angleToTriggerKnocker", &DoorKnocker::angleToTriggerKnocker)
            .Field("minSpeedToTriggerKnocker", &DoorKnocker::minSpeedToTriggerKnocker)
            .Field("knockerCount", &DoorKnocker::knockerCount)
            .AtLeast(0)
            .ExecutionOrder(-10);  // An action object reads its list of receivers when it wakes.
    }

    void OnStartMovingActionObject(bool, BaseActionObject&) override {
        if (coreRoutineRef || !knockerAO) return;
        rotBefore = rotCur = knockerAO->GetTransform().LocalRotation();
        coreRoutineElapsedTime = 0;
        coreRoutineRef = StartRoutine(CoreLoopCoroutine());
    }

    void OnMovingActionObject(bool, BaseActionObject&) override { coreRoutineElapsedTime = 0; }

    void OnHitLimitActionObject(bool, bool, BaseActionObject&) override {
        if (!knockerAO || knockerAO->SignedTotalDeltaAngle() != angleToTriggerKnocker) return;
        if (speedAvg() <= minSpeedToTriggerKnocker) return;
        ++knockerCountCurrent;
        Send(knockSignal);
        if (knockerCountCurrent >= knockerCount) Send(finishSignal);
    }

private:
    static constexpr float coreRoutineMaxTime = 1;  ///< Seconds without movement after which sampling ends.

    void Wake() override {
        using enum BasicEvents;
        if (knockerAO)
            knockerAO->eventReceivers.push_back(
                {Owner(), IStartMovingHandler | IMovingHandlerAction | IHitLimitAction});
        if (receiverObject) receiveSignalHandler = receiverObject->Get<IReceiveSignalHandler>();
    }

    void Send(const std::string& signal) {
        if (receiveSignalHandler) receiveSignalHandler->OnReceiveSignal(*this, signal, false);
    }

    float speedAvg() const {
        if (lastThreeFrameSpeeds.empty()) return 0;
        return std::reduce(lastThreeFrameSpeeds.begin(), lastThreeFrameSpeeds.end()) / lastThreeFrameSpeeds.size();
    }

    void Sample(float seconds) {
        rotBefore = std::exchange(rotCur, knockerAO->GetTransform().LocalRotation());
        if (lastThreeFrameSpeeds.size() == 3) lastThreeFrameSpeeds.pop_front();
        lastThreeFrameSpeeds.push_back(Angle(rotBefore, rotCur) / seconds);
    }

    /// Samples once a physics step, after it has moved the knocker: a strike lasts a few of them, and a slow frame
    /// can hold the whole fall, so samples taken once a frame would see a hard fall at a low frame rate as a soft one.
    Routine CoreLoopCoroutine() {
        while (coreRoutineElapsedTime < coreRoutineMaxTime) {
            co_await AfterFixedStep{};
            Sample(Time::FixedStep);
            coreRoutineElapsedTime += Time::FixedStep;
        }
    }

    Ref<SnapNormalRotationActionObject> knockerAO;
    Ref<SceneObject> receiverObject;
    std::string finishSignal = "KnockerTriggerSignal";
    std::string knockSignal = "KnockerKnockSignal";
    float angleToTriggerKnocker = 0;       ///< Degrees; must equal one of the limits exactly.
    float minSpeedToTriggerKnocker = 150;  ///< Degrees a second.
    int knockerCount = 2;

    int knockerCountCurrent = 0;
    Ref<IReceiveSignalHandler> receiveSignalHandler;
    RoutineHandle coreRoutineRef;
    float coreRoutineElapsedTime = 0;
    Quat rotBefore, rotCur;
    std::deque<float> lastThreeFrameSpeeds;  ///< Of the last physics steps.
};
ENGINE_TYPE(DoorKnocker, Behaviour);

}  // namespace KVT::Zelph::Core::Audio
