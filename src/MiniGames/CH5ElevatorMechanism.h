#pragma once

#include <string>
#include <vector>

#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "MiniGames/PuzzleKit.h"

namespace Engine {
class HingeJoint;
}

/// The tide lift: a cabin between an upper and a lower stop, with its gears, its counterweight and a wind-up wheel.
/// All of it is one number, the state, from 0 with the cabin up to 1 with it down. Let go, the cabin runs by itself,
/// down while the counterweight is not hooked up and up while it is, at a speed that builds up over three seconds. A
/// ratchet lever lets it go only up, only down or both ways, and takes hold at brake points every 0.133 of the travel.
/// The story sets and reads value nodes, and hears named signals.
class CH5ElevatorMechanism : public Engine::Behaviour,
                             public KVT::Zelph::Core::InputControl::IStartMovingHandlerActionObject,
                             public KVT::Zelph::Core::InputControl::IEndMovingHandlerActionObject,
                             public KVT::Zelph::Core::InputControl::IMovingHandlerActionObject,
                             public KVT::Zelph::Core::InputControl::IInitializePotentialDragHandlerActionObject,
                             public KVT::Zelph::Core::InputControl::IPointerUpHandleActionObject {
public:
    using Part = KVT::Zelph::Core::InputControl::BaseActionObject;
    using Wheel = KVT::Zelph::Core::InputControl::SnapNormalRotationActionObject;
    using ValueNode = KVT::Zelph::Core::Graphs::Value::ValueNode;

    static constexpr float BIG_WHEEL_D = 2.03428f;  ///< Metres.
    static constexpr float WEIGHT_WHEEL_D = 0.54786f;
    static constexpr int TEETHS_SMALL_WHEEL = 10;
    static constexpr int TEETHS_BIG_WHEEL = 28;
    static constexpr float CABIN_HEIGHT = 12;                 ///< Metres of travel.
    static constexpr float FULL_OTOCKY_BIGWHEEL = 1.877676f;  ///< Turns of the big wheel over the travel.
    static constexpr float FULL_OTOCKY_SMALLWHEEL = 5.257493f;
    static constexpr float BRAKE_POINT_BASE = 0.133f;     ///< Of the travel between two brake points.
    static constexpr float ElevatorAcceleration = 0.05f;  ///< State a second, each second.
    static constexpr float ElevatorAccelerationTime = 3;  ///< Seconds until the speed holds.

    enum class ElevatorBrakeStateType {
        ElevatorCanMoveOnlyUp = 0,
        ElevatorCanMoveOnlyDown = 1,
        ElevatorCanMoveUpAndDown = 2,
    };

    /// One of the lever's two visible blockers: it moves its rope if it has one, or else sets its hinge's upper limit.
    struct DirectionBlocker {
        static void Describe(Engine::Type<DirectionBlocker>& type);
        void Resolve(float phase) const;

        Engine::Ref<Engine::HingeJoint> DirectionBlockerJoint;
        float HingleMaxLimitWhenDown = 0;  ///< Degrees.
        float HingleMaxLimitWhenUp = 0;
        Engine::Ref<Engine::Transform> rope;
        Engine::Ref<Engine::Transform> ropeLowPosition;
        Engine::Ref<Engine::Transform> ropeHighPosition;
    };

    static void Describe(Engine::Type<CH5ElevatorMechanism>& type);

    /// Sets the cabin going if it stands still and may run. Authored callers only.
    void CheckIfWeShouldFireAcceleration();
    /// Puts the lift where a saved game left it, at rest: the cabin, its gear, the wheel and the values that tell
    /// where it stands. It sends no signal, and a hooked-up weight follows as it does in a run.
    void loadElevatorState(float state);

    bool WheelPlaced() const { return PuzzleKit::IsSet(ElevatorWheelPlaced); }
    bool WeightHookedUp() const { return PuzzleKit::IsSet(ElevatorWeightHookedUp); }
    bool ElevatorSecuredInDownPos() const { return PuzzleKit::IsSet(VAR_ElevatorSecuredInDownPos); }
    bool ElevatorInDownPos() const { return PuzzleKit::IsSet(VAR_ElevatorInDownPos); }
    bool ElevatorNewarDownPos() const { return PuzzleKit::IsSet(VAR_ElevatorNewarDownPos); }
    /// Opened by the story, or both doors turned well open: the left by 10° to 80°, the right by 280° to 350°.
    bool TrapDoorOpened() const;

    /// State units a second.
    float CurrentElevatorVelocity() const { return currentElevatorVelocity; }
    void SetCurrentElevatorVelocity(float value);

    float InternalState() const { return internalState; }
    ElevatorBrakeStateType ElevatorBrakeState() const { return elevatorBrakeState; }
    const std::vector<float>& CurrentBrakePoints() const { return currentBrakePoints; }

    void OnStartMovingActionObject(bool /*controlledByUser*/, Part& currentAO) override { Moved(currentAO); }
    void OnMovingActionObject(bool /*controlledByUser*/, Part& currentAO) override { Moved(currentAO); }
    void OnEndMovingActionObject(bool /*controlledByUser*/, Part& currentAO) override { Moved(currentAO); }
    void OnInitializePotentialDragActionObject(Engine::PointerEvent& eventData, Part& current) override;
    void OnPointerUpActionObject(Engine::PointerEvent& eventData, Part& current) override;

    const std::string ElevatorCameIntoDownPosition = "ElevatorCameIntoDownPosition";
    const std::string ElevatorCameIntoUpPosition = "ElevatorCameIntoUpPosition";
    const std::string ElevatorStopped = "ElevatorStoppedSound";

private:
    void Wake() override;
    void Start() override;
    void FrameStep() override;

    static void Put(const Engine::Ref<ValueNode>& node, float value) {
        if (node) node->SetValue(value);
    }

    void Moved(Part& currentAO);
    void LeverMoved();
    /// Moves the state by that much, downwards when positive, as far as the ratchet, the brakes and the ends let it.
    void Move(float amount);
    void MoveToNewState(float amount, bool downwards);
    bool OnBrakePoint(float point) const;
    bool OnAnyBrakePoint() const;
    void Stop();
    Engine::Routine Accelerate();
    void PutWheelToState();
    void PlaceFromState();
    void Send(const std::string& signal);

    Engine::Ref<Wheel> ElevatorDirectionLever;
    Engine::Ref<Wheel> ElevatorDummyWheel;  ///< Its rotating phase mirrors the state.
    Engine::Ref<Engine::SceneObject> receiverObject;
    DirectionBlocker DirectionBlockerLeftSide;
    DirectionBlocker DirectionBlockerRightSide;
    Engine::Ref<Engine::Transform> Cabin, CabinUp, CabinDown;
    Engine::Ref<Engine::Transform> BigWheel;
    Engine::Vec3 BigWheelAngleCabinUp, BigWheelAngleCabinDown;  ///< Local Euler angles at the two stops.
    Engine::Ref<Engine::Transform> SmallWheel;
    Engine::Vec3 SmallWheelAngleCabinUp, SmallWheelAngleCabinDown;
    Engine::Ref<Engine::Transform> WeightRope, WeightRopeUp, WeightRopeDown;
    Engine::Ref<Engine::Transform> WeightHook, WeightHookPlace;
    Engine::Vec3 WeightHookDown_WorldPos, WeightHookUp_WorldPos;
    Engine::Ref<Engine::Transform> WeightOnCart, WeightOnCartOutsidePlace;
    Engine::Vec3 WeightOnCartDown_WorldPos, WeightOnCartUp_WorldPos;
    Engine::Ref<ValueNode> ElevatorWasOnceDown;           ///< Set once the cabin has first reached the lower stop.
    Engine::Ref<ValueNode> ElevatorWheelPlaced;           ///< Nothing runs without the wind-up wheel.
    Engine::Ref<ValueNode> ElevatorWeightHookedUp;        ///< The cabin runs up while it is set.
    Engine::Ref<ValueNode> VAR_ElevatorSecuredInDownPos;  ///< Nothing moves while it is set.
    Engine::Ref<ValueNode> VAR_ElevatorInDownPos;
    Engine::Ref<ValueNode> VAR_ElevatorInUpPos;
    Engine::Ref<ValueNode> WeightTrapDoorOpened;
    Engine::Ref<ValueNode> VAR_ElevatorNewarDownPos;  ///< From a state of 0.9 on.
    Engine::Ref<ValueNode> VAR_ElevatorMoving;
    Engine::Ref<Engine::Transform> TrapDoorLeft, TrapDoorRight;
    std::string SignalQTX_ElevLocked = "QTX_ElevLocked";  ///< When the wheel of a secured cabin is touched.
    float SmallRoundingOnEnds = 0.001f;                   ///< How near to the end being approached counts as on it.

    float currentElevatorVelocity = 0;
    Engine::RoutineHandle ElevatorAccelerationStoredRoutine;
    Engine::Ref<KVT::Zelph::Core::InputControl::IReceiveSignalHandler> receiveSignalHandlerCache;
    std::vector<float> currentBrakePoints;
    float BrakePointForTrapDoors = 0.931f;
    ElevatorBrakeStateType elevatorBrakeState = ElevatorBrakeStateType::ElevatorCanMoveOnlyUp;
    float internalState = 0;
    bool OperatingDummyWheel = false;
};
