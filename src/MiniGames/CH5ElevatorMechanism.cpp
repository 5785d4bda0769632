/*
 * Drives the whole lift from one number, internalState, and places the cabin, wheels, rope and
 * value nodes from it. The number changes in small steps, by the speed in FrameStep or by the
 * player's turning of the wheel in Moved, and both go through Move, which checks the brake the
 * cabin stands on, and then MoveToNewState, which checks the next one. Accelerate only builds up
 * the speed, and Stop ends it. loadElevatorState sets the number directly, past the brakes. Wake
 * has to run first, since it fills the brake points and stores the weight's end positions. A
 * separate small component at the end links two turning handles.
 */
#include "MiniGames/CH5ElevatorMechanism.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Physics/HingeJoint.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;

ENGINE_TYPE(CH5ElevatorMechanism, Behaviour);

void CH5ElevatorMechanism::DirectionBlocker::Describe(Type<DirectionBlocker>& type) {
    type.Field("DirectionBlockerJoint", &DirectionBlocker::DirectionBlockerJoint)
        .Field("HingleMaxLimitWhenDown", &DirectionBlocker::HingleMaxLimitWhenDown)
        .Field("HingleMaxLimitWhenUp", &DirectionBlocker::HingleMaxLimitWhenUp)
        .Field("rope", &DirectionBlocker::rope)
        .Field("ropeLowPosition", &DirectionBlocker::ropeLowPosition)
        .Field("ropeHighPosition", &DirectionBlocker::ropeHighPosition);
}

void CH5ElevatorMechanism::DirectionBlocker::Resolve(float phase) const {
    if (rope) {
        rope->SetPosition(Lerp(ropeLowPosition->Position(), ropeHighPosition->Position(), phase));
    } else if (DirectionBlockerJoint) {
        // The limits are read whole and written back with only the maximum changed, so the hinge
        // keeps its minimum.
        HingeLimits limits = DirectionBlockerJoint->Limits();
        limits.max = Lerp(HingleMaxLimitWhenDown, HingleMaxLimitWhenUp, phase);
        DirectionBlockerJoint->SetLimits(limits);
    }
}

void CH5ElevatorMechanism::Describe(Type<CH5ElevatorMechanism>& type) {
    using Self = CH5ElevatorMechanism;
    // receiverObject is the one field registered under another name than its member's.
    // CurrentElevatorVelocity is the one property with a setter, so a write through it also
    // updates VAR_ElevatorMoving.
    type.Field("ElevatorDirectionLever", &Self::ElevatorDirectionLever)
        .Field("ElevatorDummyWheel", &Self::ElevatorDummyWheel)
        .Field("IReceiveSignalHandler", &Self::receiverObject)
        .Field("DirectionBlockerLeftSide", &Self::DirectionBlockerLeftSide)
        .Field("DirectionBlockerRightSide", &Self::DirectionBlockerRightSide)
        .Field("Cabin", &Self::Cabin)
        .Field("CabinUp", &Self::CabinUp)
        .Field("CabinDown", &Self::CabinDown)
        .Field("BigWheel", &Self::BigWheel)
        .Field("BigWheelAngleCabinUp", &Self::BigWheelAngleCabinUp)
        .Field("BigWheelAngleCabinDown", &Self::BigWheelAngleCabinDown)
        .Field("SmallWheel", &Self::SmallWheel)
        .Field("SmallWheelAngleCabinUp", &Self::SmallWheelAngleCabinUp)
        .Field("SmallWheelAngleCabinDown", &Self::SmallWheelAngleCabinDown)
        .Field("WeightRope", &Self::WeightRope)
        .Field("WeightRopeUp", &Self::WeightRopeUp)
        .Field("WeightRopeDown", &Self::WeightRopeDown)
        .Field("WeightHook", &Self::WeightHook)
        .Field("WeightHookPlace", &Self::WeightHookPlace)
        .Field("WeightOnCart", &Self::WeightOnCart)
        .Field("WeightOnCartOutsidePlace", &Self::WeightOnCartOutsidePlace)
        .Field("ElevatorWasOnceDown", &Self::ElevatorWasOnceDown)
        .Field("ElevatorWheelPlaced", &Self::ElevatorWheelPlaced)
        .Field("ElevatorWeightHookedUp", &Self::ElevatorWeightHookedUp)
        .Field("VAR_ElevatorSecuredInDownPos", &Self::VAR_ElevatorSecuredInDownPos)
        .Field("VAR_ElevatorInDownPos", &Self::VAR_ElevatorInDownPos)
        .Field("VAR_ElevatorInUpPos", &Self::VAR_ElevatorInUpPos)
        .Field("WeightTrapDoorOpened", &Self::WeightTrapDoorOpened)
        .Field("VAR_ElevatorNewarDownPos", &Self::VAR_ElevatorNewarDownPos)
        .Field("VAR_ElevatorMoving", &Self::VAR_ElevatorMoving)
        .Field("TrapDoorLeft", &Self::TrapDoorLeft)
        .Field("TrapDoorRight", &Self::TrapDoorRight)
        .Field("SignalQTX_ElevLocked", &Self::SignalQTX_ElevLocked)
        .Field("SmallRoundingOnEnds", &Self::SmallRoundingOnEnds)
        .Property("WheelPlaced", &Self::WheelPlaced)
        .Property("WeightHookedUp", &Self::WeightHookedUp)
        .Property("ElevatorSecuredInDownPos", &Self::ElevatorSecuredInDownPos)
        .Property("ElevatorInDownPos", &Self::ElevatorInDownPos)
        .Property("ElevatorNewarDownPos", &Self::ElevatorNewarDownPos)
        .Property("TrapDoorOpened", &Self::TrapDoorOpened)
        .Property("CurrentElevatorVelocity", &Self::CurrentElevatorVelocity, &Self::SetCurrentElevatorVelocity)
        .Property("InternalState", &Self::InternalState)
        .Method("CheckIfWeShouldFireAcceleration", &Self::CheckIfWeShouldFireAcceleration)
        .Method("loadElevatorState", &Self::loadElevatorState, "state");
}

void CH5ElevatorMechanism::Wake() {
    if (receiverObject) receiveSignalHandlerCache = receiverObject->Get<IReceiveSignalHandler>();
    currentBrakePoints.clear();
    // Gives 0, 0.133, 0.266 and so on up to 0.931. The order must stay ascending, because
    // MoveToNewState takes the first match from either end as the nearest point. The lower stop,
    // 1, is not a brake point.
    for (int i = 0; i <= 7; ++i) currentBrakePoints.push_back(static_cast<float>(i) * BRAKE_POINT_BASE);
    // Must be the same float as the last brake point, since MoveToNewState compares the two with
    // ==; 7 * 0.133f rounds to exactly this value.
    BrakePointForTrapDoors = 0.931f;
    // The weight travels as far as its rope does. With either rope end unset the travel is zero,
    // and the hook and the cart weight then have the same position at both ends.
    const Vec3 ropeTravel =
        WeightRopeUp && WeightRopeDown ? WeightRopeUp->Position() - WeightRopeDown->Position() : Vec3::Zero;
    if (WeightHookPlace) {
        // Taken once, here, so later movement of the place object does not shift the hook's path.
        WeightHookDown_WorldPos = WeightHookPlace->Position();
        WeightHookUp_WorldPos = WeightHookDown_WorldPos + ropeTravel;
    }
    if (WeightOnCartOutsidePlace) {
        WeightOnCartDown_WorldPos = WeightOnCartOutsidePlace->Position();
        WeightOnCartUp_WorldPos = WeightOnCartDown_WorldPos + ropeTravel;
    }
}

void CH5ElevatorMechanism::Start() {
    if (ElevatorDummyWheel) ElevatorDummyWheel->firstInitValues();
}

void CH5ElevatorMechanism::FrameStep() {
    // While the player holds the wheel, Moved drives the state instead; running both would move
    // the cabin twice.
    if (OperatingDummyWheel || !WheelPlaced() || ElevatorSecuredInDownPos()) return;
    const float amount = currentElevatorVelocity * Time::Delta();
    // The speed itself carries no direction. It comes from the weight: hooked up, the amount is
    // negative and the state falls towards 0, which is up.
    Move(WeightHookedUp() ? -amount : amount);
}

bool CH5ElevatorMechanism::TrapDoorOpened() const {
    if (PuzzleKit::IsSet(WeightTrapDoorOpened)) return true;
    // Without both doors only the story's node can report them open.
    if (!TrapDoorLeft || !TrapDoorRight) return false;
    const float left = TrapDoorLeft->LocalEulerAngles().z;
    const float right = TrapDoorRight->LocalEulerAngles().z;
    // The right door's range mirrors the left's: 360 - 80 = 280 and 360 - 10 = 350. The bounds are
    // exclusive, so a door at exactly 10° does not count as open.
    return left > 10 && left < 80 && right > 280 && right < 350;
}

void CH5ElevatorMechanism::SetCurrentElevatorVelocity(float value) {
    currentElevatorVelocity = value;
    Put(VAR_ElevatorMoving, value > 0 ? 1 : 0);
}

void CH5ElevatorMechanism::CheckIfWeShouldFireAcceleration() {
    // The class does not watch its value nodes, so hooking up the weight or opening the trap doors
    // does not by itself start a resting cabin; somebody has to call this afterwards. A cabin that
    // already has speed keeps it.
    if (currentElevatorVelocity != 0 || OperatingDummyWheel || !WheelPlaced() || ElevatorSecuredInDownPos()) return;
    // The speed is still 0 at the routine's first step, so a second call can get this far;
    // stopping the earlier routine leaves just one running.
    StopRoutine(ElevatorAccelerationStoredRoutine);
    ElevatorAccelerationStoredRoutine = StartRoutine(Accelerate());
}

void CH5ElevatorMechanism::loadElevatorState(float state) {
    // Comes first so that no acceleration carries on from the loaded state. It puts the wheel to
    // the old state, which is why the wheel is set again below.
    Stop();
    internalState = Clamp01(state);
    PutWheelToState();
    // Clamping yields exactly 0 or 1 at and beyond the ends, so these comparisons hold. A state of
    // 0.95 sets only the near-down node, a state of 1 that one and the down node.
    Put(VAR_ElevatorInDownPos, internalState == 1 ? 1 : 0);
    Put(VAR_ElevatorInUpPos, internalState == 0 ? 1 : 0);
    Put(VAR_ElevatorNewarDownPos, internalState >= 0.9f ? 1 : 0);
    PlaceFromState();
}

Routine CH5ElevatorMechanism::Accelerate() {
    SetCurrentElevatorVelocity(0);
    float elapsed = 0;
    // The speed rises to just under 3 * 0.05 = 0.15 of the travel a second and stays there when
    // the loop ends, until Stop clears it. An unhindered start covers about 0.225 of the travel in
    // these three seconds.
    while (elapsed < ElevatorAccelerationTime) {
        SetCurrentElevatorVelocity(elapsed * ElevatorAcceleration);
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
}

void CH5ElevatorMechanism::OnInitializePotentialDragActionObject(PointerEvent&, Part& current) {
    if (&current != ElevatorDummyWheel.Get()) return;
    OperatingDummyWheel = true;
    Stop();
    if (ElevatorSecuredInDownPos()) Send(SignalQTX_ElevLocked);
}

void CH5ElevatorMechanism::OnPointerUpActionObject(PointerEvent&, Part& current) {
    if (&current != ElevatorDummyWheel.Get()) return;
    // Has to be cleared before the call below, which refuses to start the cabin while the wheel is
    // held.
    OperatingDummyWheel = false;
    CheckIfWeShouldFireAcceleration();
}

void CH5ElevatorMechanism::Moved(Part& currentAO) {
    if (&currentAO == ElevatorDirectionLever.Get()) {
        LeverMoved();
    } else if (&currentAO == ElevatorDummyWheel.Get() && OperatingDummyWheel && !ElevatorSecuredInDownPos()) {
        // The wheel's lead over the state is the amount to move: a phase of 0.5 at a state of 0.45
        // asks for +0.05. If a brake holds the cabin, the wheel is put back to the state, so the
        // lead does not pile up.
        Move(ElevatorDummyWheel->getRotatingPhase() - internalState);
    }
}

void CH5ElevatorMechanism::LeverMoved() {
    const float phase = Clamp01(ElevatorDirectionLever->getRotatingPhase());
    const auto setting = phase <= 0.4f   ? ElevatorBrakeStateType::ElevatorCanMoveOnlyDown
                         : phase <= 0.6f ? ElevatorBrakeStateType::ElevatorCanMoveUpAndDown
                                         : ElevatorBrakeStateType::ElevatorCanMoveOnlyUp;
    // Only a change of setting restarts the cabin; moving the lever within one range, say from 0.1
    // to 0.3, does not.
    if (std::exchange(elevatorBrakeState, setting) != setting) CheckIfWeShouldFireAcceleration();
    DirectionBlockerLeftSide.Resolve(phase);
    // The two sides work against each other: at a phase of 0.25 the left blocker gets 0.25 and the
    // right one 0.75.
    DirectionBlockerRightSide.Resolve(1 - phase);
    PutWheelToState();
}

bool CH5ElevatorMechanism::OnBrakePoint(float point) const {
    return internalState == point || Approximately(internalState, point);
}

bool CH5ElevatorMechanism::OnAnyBrakePoint() const {
    return std::ranges::any_of(currentBrakePoints, [this](float point) { return OnBrakePoint(point); });
}

void CH5ElevatorMechanism::Move(float amount) {
    // Already at the end and pushed further: the speed is cleared without a signal, since the
    // signals go out on arrival.
    if ((amount < 0 && internalState == 0) || (amount > 0 && internalState == 1)) {
        Stop();
        return;
    }
    // A speed of 0 is normal in the first step of Accelerate. Going on from here could find the
    // cabin blocked and call Stop, which would cancel the routine that has just begun.
    if (amount == 0) return;
    const bool downwards = amount > 0;
    const float oldState = internalState;
    // MoveToNewState looks only at points beyond the state, so the one the cabin stands on is
    // checked here. Without this a cabin held at 0.399 by the only-up setting would slip down to
    // 0.532.
    if (OnAnyBrakePoint()) {
        using enum ElevatorBrakeStateType;
        const bool blocked = downwards ? elevatorBrakeState == ElevatorCanMoveOnlyUp
                                       : elevatorBrakeState == ElevatorCanMoveOnlyDown ||
                                             (OnBrakePoint(BrakePointForTrapDoors) && !TrapDoorOpened());
        blocked ? Stop() : MoveToNewState(amount, downwards);
    } else {
        MoveToNewState(amount, downwards);
    }
    if (internalState != oldState) {
        PutWheelToState();
        // The exact comparison works because MoveToNewState snaps a state close to the approached
        // end onto it.
        if (internalState == 1) {
            if (ElevatorWasOnceDown && ElevatorWasOnceDown->Value() == 0) ElevatorWasOnceDown->SetValue(1);
            Put(VAR_ElevatorInDownPos, 1);
            Stop();
            Send(ElevatorCameIntoDownPosition);
            Send(ElevatorStopped);
        } else {
            Put(VAR_ElevatorInDownPos, 0);
        }
        if (internalState == 0) {
            Put(VAR_ElevatorInUpPos, 1);
            Stop();
            Send(ElevatorCameIntoUpPosition);
            Send(ElevatorStopped);
        } else {
            Put(VAR_ElevatorInUpPos, 0);
        }
        Put(VAR_ElevatorNewarDownPos, internalState >= 0.9f && internalState <= 1 ? 1 : 0);
    }
    PlaceFromState();
}

void CH5ElevatorMechanism::MoveToNewState(float amount, bool downwards) {
    using enum ElevatorBrakeStateType;
    // Only the nearest point ahead is examined, so even a large step cannot jump over a brake that
    // holds. In the only-up setting, 0.39 + 0.02 = 0.41 passes 0.399 and the cabin stops at 0.399.
    const float target = Clamp01(internalState + amount);
    float result = target;
    bool stopped = false;
    if (downwards) {
        const auto next =
            std::ranges::find_if(currentBrakePoints, [this](float point) { return point > internalState; });
        if (next != currentBrakePoints.end() && target >= *next && elevatorBrakeState == ElevatorCanMoveOnlyUp) {
            stopped = true;
            result = *next;
        }
    } else {
        const auto next = std::ranges::find_if(currentBrakePoints.rbegin(), currentBrakePoints.rend(),
                                               [this](float point) { return point < internalState; });
        // From the lower stop the nearest point upwards is 0.931. A cabin pulled up by the weight
        // halts there until the trap doors are open, and the only-down setting halts it there as
        // well.
        if (next != currentBrakePoints.rend() && target <= *next &&
            (elevatorBrakeState == ElevatorCanMoveOnlyDown ||
             (*next == BrakePointForTrapDoors && !TrapDoorOpened() && WeightHookedUp()))) {
            stopped = true;
            result = *next;
        }
    }
    if (stopped) {
        // internalState still holds the old value here, so Stop puts the wheel there; Move puts it
        // right once the new state is set.
        Stop();
        Send(ElevatorStopped);
    }
    result = Clamp01(result);
    // Only the end being approached pulls the state onto it: a cabin that leaves an end by less than the margin in a
    // frame, as it does at a high frame rate, must not be put back on it.
    if (downwards && result >= 1 - SmallRoundingOnEnds) result = 1;
    // With the default margin of 0.001, a rising cabin at 0.0008 lands on 0, and a sinking one at
    // 0.9995 lands on 1 by the line above.
    if (!downwards && result <= SmallRoundingOnEnds) result = 0;
    internalState = result;
    if (!stopped) CheckIfWeShouldFireAcceleration();
}

void CH5ElevatorMechanism::Stop() {
    // The routine has to end together with the speed, or its next step would set the speed again.
    // No signal is sent from here; callers that need one send it themselves.
    StopRoutine(ElevatorAccelerationStoredRoutine);
    ElevatorAccelerationStoredRoutine = {};
    SetCurrentElevatorVelocity(0);
    PutWheelToState();
}

// The state leads and the wheel follows. Moved measures the player's turning against the state, so
// the two must agree after each change.
void CH5ElevatorMechanism::PutWheelToState() {
    if (!ElevatorDummyWheel) return;
    ElevatorDummyWheel->setObjectByPhase(internalState);
    ElevatorDummyWheel->setObjectPositionByPhase(internalState);
}

void CH5ElevatorMechanism::PlaceFromState() {
    const float s = internalState;
    // Only the moved object is checked, so a cabin needs both its end transforms set, and so does
    // the rope below.
    if (Cabin) Cabin->SetPosition(LerpUnclamped(CabinUp->Position(), CabinDown->Position(), s));
    // Angles are blended rather than rotations, so the two ends may lie more than a full turn
    // apart.
    if (BigWheel) BigWheel->SetLocalEulerAngles(LerpUnclamped(BigWheelAngleCabinUp, BigWheelAngleCabinDown, s));
    if (SmallWheel) SmallWheel->SetLocalEulerAngles(LerpUnclamped(SmallWheelAngleCabinUp, SmallWheelAngleCabinDown, s));
    // The ends are swapped compared with the cabin's: the rope rises as the cabin sinks.
    if (WeightRope) WeightRope->SetPosition(LerpUnclamped(WeightRopeDown->Position(), WeightRopeUp->Position(), s));
    // A weight that is not hooked up stays where it is, whatever the cabin does.
    if (!WeightHookedUp()) return;
    if (WeightHook) WeightHook->SetPosition(LerpUnclamped(WeightHookDown_WorldPos, WeightHookUp_WorldPos, s));
    if (WeightOnCart) WeightOnCart->SetPosition(LerpUnclamped(WeightOnCartDown_WorldPos, WeightOnCartUp_WorldPos, s));
}

void CH5ElevatorMechanism::Send(const std::string& signal) {
    if (receiveSignalHandlerCache) receiveSignalHandlerCache->OnReceiveSignal(*this, signal, true);
}

/// Keeps the blocks of two linked turning handles consistent: a contact that stops one of them one way stops the
/// other the opposite way.
class ElevatorWheelFixLastColDirection : public Engine::Component, public IHitCollisionActionObject {
public:
    using Handle = SnapNormalRotationActionObject;

    static void Describe(Type<ElevatorWheelFixLastColDirection>& type) {
        type.Field("handle1", &ElevatorWheelFixLastColDirection::handle1)
            .Field("handle2", &ElevatorWheelFixLastColDirection::handle2);
    }

    void OnHitCollisionActionObject(bool controlledByUser, BaseActionObject& currentAO) override {
        // Contacts that do not come from the player's own turning leave both handles as they are.
        if (!controlledByUser) return;
        // currentAO is a real object, so an unset handle never matches and is not dereferenced.
        if (&currentAO == handle1.Get()) Mirror(*handle1, handle2);
        if (&currentAO == handle2.Get()) Mirror(*handle2, handle1);
    }

private:
    static void Mirror(const Handle& from, const Ref<Handle>& to) {
        if (!to) return;
        switch (from.GetManualLastCollisionDirection()) {
        case Handle::Direction::Back: to->SetManualLastCollisionDirection(Handle::Direction::Forward); break;
        case Handle::Direction::Forward: to->SetManualLastCollisionDirection(Handle::Direction::Back); break;
        // A handle blocked both ways gives no single direction to reverse, so the other keeps the
        // block it had.
        case Handle::Direction::Both: break;
        }
    }

    Ref<Handle> handle1;
    Ref<Handle> handle2;
};
ENGINE_TYPE(ElevatorWheelFixLastColDirection, Component);
