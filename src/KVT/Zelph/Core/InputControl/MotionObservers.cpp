/*
 * Carries the motion of an observed part over to other parts, transforms, colliders, bodies and
 * the stage. Some kinds take the phase, shape it with their curve and set the target to match, so
 * the same phase gives the same result again. The others answer to a change that the base class
 * has already filtered and scaled, and move, turn or push the target on. Targets that are parts
 * themselves are placed through Drive, which passes over those the player holds and stops the rest
 * first. Wheels that settle after a snap go without Drive but make the same test.
 */
#include "KVT/Zelph/Core/InputControl/MotionObservers.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Random.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;
using Wheel = SnapNormalRotationActionObject;

namespace {

enum class Axis { X, Y, Z };

// The vector has length 1, so the factor a caller puts on it is the distance or the share of the
// force itself.
Vec3 Along(Axis axis) {
    return axis == Axis::X ? Vec3::Right : axis == Axis::Y ? Vec3::Up : Vec3::Forward;
}

// With Self the axis turns along with the object; with World it stays fixed however the object is
// turned.
Space SpaceOf(bool local) {
    return local ? Space::Self : Space::World;
}

/// Readies and stops each part that the player is not holding, and has it moved.
template <class Part, class Move>
void Drive(const std::vector<Ref<Part>>& parts, Move move) {
    for (const Ref<Part>& part : parts) {
        // An empty entry is skipped like a held part, so one gap in the list does not keep the
        // later parts from being driven.
        if (!part || part->ControlByUser()) continue;
        // The order matters: the part is readied and brought to a stop before the move, so that
        // the move has the last word on where it is. Moves that read the part's present phase also
        // read it after these two calls.
        part->firstInitValues();
        part->stopObject(false);
        move(*part);
    }
}

// Both calls get the same phase. Kinds that have set the transform themselves, or work on position
// alone, make just one of the two calls instead.
void PutAt(BaseActionObject& part, float phase) {
    part.setObjectByPhase(phase);
    part.setObjectPositionByPhase(phase);
}

void TurnTo(Wheel& wheel, float phase) {
    PutAt(wheel, phase);
    // The constraints are checked before the triggers, so the triggers are tested on the wheel as
    // the constraint check leaves it.
    wheel.checkStartEndConstraints();
    wheel.checkAllTriggersOnce();
}

}  // namespace

void BaseAnglesServeObserver::Describe(Type<BaseAnglesServeObserver>& type) {
    // The inherited invertSourcePhase is listed here because CurvedServeObserver describes its
    // curve alone. A kind that offers the switch has to list it itself.
    type.Field("startingAngles", &BaseAnglesServeObserver::startingAngles)
        .Field("endingAngles", &BaseAnglesServeObserver::endingAngles)
        .Field("useX", &BaseAnglesServeObserver::useX)
        .Field("useY", &BaseAnglesServeObserver::useY)
        .Field("useZ", &BaseAnglesServeObserver::useZ)
        .Field("useLocalSpace", &BaseAnglesServeObserver::useLocalSpace)
        .Field("invertSourcePhase", &BaseAnglesServeObserver::invertSourcePhase);
}
ENGINE_TYPE(BaseAnglesServeObserver, CurvedServeObserver);

void BaseAnglesServeObserver::SetAngles(Transform& target, float phase) const {
    // The present angles are read in the same space in which they are written back, or an axis
    // that is not used would change its angle on each call.
    const Vec3 now = useLocalSpace ? target.LocalEulerAngles() : target.EulerAngles();
    // Blending the angles as plain numbers keeps long turns: from 0 to 270 the halfway value is
    // 135, where a blend of rotations would take the short way round.
    const Vec3 blend = Lerp(startingAngles, endingAngles, Shaped(phase));
    // With X alone in use, angles from 0 to 90 and a shaped phase of 0.5, the result is x = 45
    // with y and z as they were.
    const Vec3 angles{useX ? blend.x : now.x, useY ? blend.y : now.y, useZ ? blend.z : now.z};
    useLocalSpace ? target.SetLocalEulerAngles(angles) : target.SetEulerAngles(angles);
}

void ChangeAnglesServeObserver::Describe(Type<ChangeAnglesServeObserver>& type) {
    type.Field("objectsToSet", &ChangeAnglesServeObserver::objectsToSet);
}
ENGINE_TYPE(ChangeAnglesServeObserver, BaseAnglesServeObserver);

void ChangeAnglesServeObserver::updateServeObserver(float phase, BaseActionObject&) {
    // These are plain transforms without a holder, so nothing is stopped or tested first, and each
    // entry has to be set.
    for (const auto& target : objectsToSet) SetAngles(*target, phase);
}

void ChangeAnglesServeAOObserver::Describe(Type<ChangeAnglesServeAOObserver>& type) {
    type.Field("objectsToSet", &ChangeAnglesServeAOObserver::objectsToSet)
        .Field("invertPhaseOnAO", &ChangeAnglesServeAOObserver::invertPhaseOnAO);
}
ENGINE_TYPE(ChangeAnglesServeAOObserver, BaseAnglesServeObserver);

void ChangeAnglesServeAOObserver::updateServeObserver(float phase, BaseActionObject&) {
    Drive(objectsToSet, [&](BaseActionObject& part) {
        // The angles are set on the transform directly, which is why the part is then given its
        // phase with setObjectByPhase alone and not through PutAt.
        SetAngles(part.GetTransform(), phase);
        // The part gets the raw phase, not the one shaped by the curve. With invertPhaseOnAO a
        // phase of 0.2 turns the object as 0.2 but reaches the part as 0.8.
        part.setObjectByPhase(invertPhaseOnAO ? 1 - phase : phase);
    });
}

void ChangePositionServeObserver::Describe(Type<ChangePositionServeObserver>& type) {
    type.Field("objectToMove", &ChangePositionServeObserver::objectToMove)
        .Field("startPosition", &ChangePositionServeObserver::startPosition)
        .Field("endPosition", &ChangePositionServeObserver::endPosition)
        .Field("invertSourcePhase", &ChangePositionServeObserver::invertSourcePhase);
}
ENGINE_TYPE(ChangePositionServeObserver, CurvedServeObserver);

void ChangePositionServeObserver::updateServeObserver(float phase, BaseActionObject&) {
    // Both ends are read anew in world space on each call, so the object follows ends that move,
    // though not before the next update.
    objectToMove->SetPosition(Lerp(startPosition->Position(), endPosition->Position(), Shaped(phase)));
}

void ChangeRotationByPhaseServeAOObserver::Describe(Type<ChangeRotationByPhaseServeAOObserver>& type) {
    type.Field("objectsToSet", &ChangeRotationByPhaseServeAOObserver::objectsToSet)
        .Field("invertSourcePhase", &ChangeRotationByPhaseServeAOObserver::invertSourcePhase);
}
ENGINE_TYPE(ChangeRotationByPhaseServeAOObserver, CurvedServeObserver);

void ChangeRotationByPhaseServeAOObserver::updateServeObserver(float phase, BaseActionObject&) {
    // The wheel is set to an absolute phase, so whatever turn it had before is replaced, not added
    // to.
    Drive(objectsToSet, [&](Wheel& wheel) { TurnTo(wheel, Shaped(phase)); });
}

void ChangeDeltaRotationServeAOObserver::Describe(Type<ChangeDeltaRotationServeAOObserver>& type) {
    type.Field("objectsToSet", &ChangeDeltaRotationServeAOObserver::objectsToSet)
        .Field("negativeDelta", &ChangeDeltaRotationServeAOObserver::negativeDelta);
}
ENGINE_TYPE(ChangeDeltaRotationServeAOObserver, BaseServeDeltaObserver);

// Steps by delta can leave a wheel between notches, so it is settled here. The triggers are
// checked after the snap call. The wheel is neither readied nor stopped first, unlike in Drive.
void ChangeDeltaRotationServeAOObserver::updateOnEndSnap(BaseActionObject&) {
    for (const auto& wheel : objectsToSet) {
        if (!wheel || wheel->ControlByUser()) continue;
        wheel->snapToNearestSnap();
        wheel->checkAllTriggersOnce();
    }
}

void ChangeDeltaRotationServeAOObserver::updateServeDeltaObserver(float delta, float, BaseActionObject&) {
    // The new phase is the wheel's own plus the step: at 0.3 a step of 0.1 gives 0.4, or 0.2 with
    // negativeDelta. That switch turns round just what the wheels get; the sum kept by the base
    // class, and so its signal, is not affected.
    Drive(objectsToSet,
          [&](Wheel& wheel) { TurnTo(wheel, wheel.getRotatingPhase() + (negativeDelta ? -delta : delta)); });
}

void ChangeDeltaPositionServeAOObserver::Describe(Type<ChangeDeltaPositionServeAOObserver>& type) {
    type.Field("objectsToSet", &ChangeDeltaPositionServeAOObserver::objectsToSet)
        .Field("negativeDelta", &ChangeDeltaPositionServeAOObserver::negativeDelta);
}
ENGINE_TYPE(ChangeDeltaPositionServeAOObserver, BaseServeDeltaObserver);

void ChangeDeltaPositionServeAOObserver::updateServeDeltaObserver(float delta, float, BaseActionObject&) {
    Drive(objectsToSet, [&](SnapLinearBasicMovementCustomDefinedActionObject& slider) {
        // The slider's phase is read back from the slider on each step, so it goes on from where
        // it really is, even if something else has moved it since.
        slider.setObjectPositionByPhase(slider.GetPhaseofAOFromStartToEnd() + (negativeDelta ? -delta : delta));
        // This comes after the move, so that the triggers are tested at the new position.
        slider.checkAllTriggersOnce();
    });
}

/// Puts parts of any kind at the phase.
class ChangePhaseServerAOObserver : public CurvedServeObserver {
public:
    static void Describe(Type<ChangePhaseServerAOObserver>& type) {
        type.Field("objectsToSet", &ChangePhaseServerAOObserver::objectsToSet)
            .Field("invertPhaseOnAO", &ChangePhaseServerAOObserver::invertSourcePhase);
    }

    void updateServeObserver(float phase, BaseActionObject&) override {
        // One shaped value serves for both calls in PutAt, so the part's phase and its position
        // agree.
        Drive(objectsToSet, [&](BaseActionObject& part) { PutAt(part, Shaped(phase)); });
    }

private:
    std::vector<Ref<BaseActionObject>> objectsToSet;
};
ENGINE_TYPE(ChangePhaseServerAOObserver, CurvedServeObserver);

/// Turns an object between the rotations of two others.
class ChangeRotationServeObserver : public CurvedServeObserver {
public:
    static void Describe(Type<ChangeRotationServeObserver>& type) {
        using Self = ChangeRotationServeObserver;
        type.Field("objectToRotate", &Self::objectToRotate)
            .Field("startRotation", &Self::startRotation)
            .Field("endRotation", &Self::endRotation)
            .Field("endRotation1", &Self::endRotation1)
            .Field("invertSourcePhase", &Self::invertSourcePhase)
            .Field("useAnotherEndRotation", &Self::useAnotherEndRotation)
            .Field("valueWhenUseAnotherEndRotLower", &Self::valueWhenUseAnotherEndRotLower);
    }

    void updateServeObserver(float phase, BaseActionObject&) override {
        // The raw phase picks the end, while the shaped one sets how far to turn. With a limit of
        // 0.5 a phase of exactly 0.5 still uses endRotation, and 0.6 uses endRotation1, which has
        // to be set if the switch is on.
        const auto end = useAnotherEndRotation && phase > valueWhenUseAnotherEndRotLower ? endRotation1 : endRotation;
        objectToRotate->SetRotation(Lerp(startRotation->Rotation(), end->Rotation(), Shaped(phase)));
    }

private:
    Ref<Transform> objectToRotate, startRotation, endRotation;
    Ref<Transform> endRotation1;  ///< Can take over above a phase.
    bool useAnotherEndRotation = false;
    float valueWhenUseAnotherEndRotLower = 0.5f;
};
ENGINE_TYPE(ChangeRotationServeObserver, CurvedServeObserver);

/// Enables colliders while the curve is above zero, or while it is not.
class ChangeColliderStateServeObserver : public CurvedServeObserver {
public:
    static void Describe(Type<ChangeColliderStateServeObserver>& type) {
        type.Field("collidersToEnable", &ChangeColliderStateServeObserver::collidersToEnable)
            .Field("negativeCollidersValue", &ChangeColliderStateServeObserver::negativeCollidersValue);
    }

    void updateServeObserver(float phase, BaseActionObject&) override {
        // The comparison flips the result when negativeCollidersValue is set: a shaped value of
        // 0.3 enables the colliders, or disables them with the switch; 0 does the reverse.
        for (const auto& collider : collidersToEnable)
            collider->SetEnabled((Shaped(phase) > 0) != negativeCollidersValue);
    }

private:
    std::vector<Ref<Collider>> collidersToEnable;
    bool negativeCollidersValue = false;
};
ENGINE_TYPE(ChangeColliderStateServeObserver, CurvedServeObserver);

/// Moves the camera of the current stage.
class ChangeDeltaCurrentStageInternalValuesServeObserver : public BaseServeDeltaObserver {
public:
    static void Describe(Type<ChangeDeltaCurrentStageInternalValuesServeObserver>& type) {
        type.Field("InternalValueTotal", &ChangeDeltaCurrentStageInternalValuesServeObserver::InternalValueTotal);
    }

private:
    void updateServeDeltaObserver(float delta, float, BaseActionObject&) override {
        // The vector is the shift for a summed change of 1, so with (2, 0) a step of 0.1 adds
        // (0.2, 0).
        Managers::StageManager::Instance()->AddInternalModuleValues(InternalValueTotal * delta);
    }

    Vec2 InternalValueTotal;
};
ENGINE_TYPE(ChangeDeltaCurrentStageInternalValuesServeObserver, BaseServeDeltaObserver);

/// Moves an object to and fro like a piston, while the observed wheel turns one way.
class ChangeDeltaPositionBySinusRotationServer : public BaseServeDeltaObserver {
public:
    static void Describe(Type<ChangeDeltaPositionBySinusRotationServer>& type) {
        using Self = ChangeDeltaPositionBySinusRotationServer;
        type.Field("objectToTranslate", &Self::objectToTranslate)
            .Field("axisToTranslate", &Self::axisToTranslate)
            .Field("localPosition", &Self::localPosition)
            .Field("radius", &Self::radius)
            .Field("initRotationObject", &Self::initRotationObject)
            .Field("newInit", &Self::newInit)
            .Field("lastDirection", &Self::lastDirection)
            .Field("opositeDirection", &Self::opositeDirection);
    }

private:
    void updateServeDeltaObserver(float, float, BaseActionObject& ao) override {
        // The stroke needs the wheel's total angle, which the base class does not pass on, so the
        // observed part itself is asked. A part of another kind moves nothing.
        const auto* wheel = dynamic_cast<const Wheel*>(&ao);
        if (!wheel || wheel->LastDirection() != lastDirection) return;
        // A crank's height over its angle: with a radius of 0.05 an angle of 30 degrees gives
        // 0.025 and 90 gives 0.05. The change passed in is not used, though the base class still
        // decides by it whether this is called.
        const float stroke = std::sin((wheel->SignedTotalDeltaAngle() + initRotationObject) * DegToRad) * radius;
        // The first call takes the present stroke as its start, so the object does not jump. If
        // content sets newInit, the first step is counted from a stroke of 0 instead.
        if (!std::exchange(newInit, true)) lastStroke = stroke;
        // The step is the old stroke minus the new one, so from 30 to 90 degrees it is -0.025.
        // Over a full turn the steps add up to zero and the object comes back to where it was.
        const float step = std::exchange(lastStroke, stroke) - stroke;
        objectToTranslate->Translate(Along(axisToTranslate) * (opositeDirection ? -step : step),
                                     SpaceOf(localPosition));
    }

    Ref<Transform> objectToTranslate;
    Axis axisToTranslate = Axis::X;
    bool localPosition = false;
    float radius = 0.05f;
    float initRotationObject = 0;  ///< The crank's angle when the wheel's is 0.
    bool newInit = false;
    // The direction in which the wheel must be turning for the object to move. It is a setting and
    // is not updated here.
    Wheel::Direction lastDirection = Wheel::Direction::Back;
    bool opositeDirection = false;
    float lastStroke = 0;
};
ENGINE_TYPE(ChangeDeltaPositionBySinusRotationServer, BaseServeDeltaObserver);

/// Moves an object on along an axis.
class ChangeDeltaPositionServerObserver : public BaseServeDeltaObserver {
public:
    static void Describe(Type<ChangeDeltaPositionServerObserver>& type) {
        type.Field("objectToTranslate", &ChangeDeltaPositionServerObserver::objectToTranslate)
            .Field("axisToTranslate", &ChangeDeltaPositionServerObserver::axisToTranslate)
            .Field("localPosition", &ChangeDeltaPositionServerObserver::localPosition);
    }

private:
    void updateServeDeltaObserver(float delta, float, BaseActionObject&) override {
        // The change counts as a distance: with the default speed of 0.5, a phase change of 0.2
        // moves the object by 0.1.
        objectToTranslate->Translate(Along(axisToTranslate) * delta, SpaceOf(localPosition));
    }

    Ref<Transform> objectToTranslate;
    Axis axisToTranslate = Axis::X;
    bool localPosition = false;
};
ENGINE_TYPE(ChangeDeltaPositionServerObserver, BaseServeDeltaObserver);

/// Moves an object from one point to another again and again, like a link of a chain.
class ChangeDeltaPositionStartEndServerObserver : public BaseServeDeltaObserver {
public:
    static void Describe(Type<ChangeDeltaPositionStartEndServerObserver>& type) {
        type.Field("objectToTranslate", &ChangeDeltaPositionStartEndServerObserver::objectToTranslate)
            .Field("start", &ChangeDeltaPositionStartEndServerObserver::start)
            .Field("end", &ChangeDeltaPositionStartEndServerObserver::end)
            .Field("modificationCurve", &ChangeDeltaPositionStartEndServerObserver::modificationCurve);
    }

private:
    void updateServeDeltaObserver(float delta, float, BaseActionObject&) override {
        // Going past the end starts again at the beginning: 0.95 and a step of 0.1 give 0.05. The
        // value is kept apart from the sum in the base class, so clamping that sum does not stop
        // the loop.
        innerValue = Repeat(innerValue + delta, 1);
        // Local positions are blended as they stand, so the object and both points should share a
        // parent. The curve shapes the wrapped value and leaves innerValue itself even.
        objectToTranslate->SetLocalPosition(
            Lerp(start->LocalPosition(), end->LocalPosition(), modificationCurve.Evaluate(innerValue)));
    }

    Ref<Transform> objectToTranslate, start, end;
    Curve modificationCurve = Curve::Linear(0, 0, 1, 1);
    float innerValue = 0;
};
ENGINE_TYPE(ChangeDeltaPositionStartEndServerObserver, BaseServeDeltaObserver);

/// Turns an object on, taking each change for degrees.
class ChangeDeltaRotationServeObserver : public BaseServeDeltaObserver {
public:
    static void Describe(Type<ChangeDeltaRotationServeObserver>& type) {
        type.Field("objectToRotate", &ChangeDeltaRotationServeObserver::objectToRotate)
            .Field("axisOfRotation", &ChangeDeltaRotationServeObserver::axisOfRotation)
            .Field("localRotation", &ChangeDeltaRotationServeObserver::localRotation)
            .Field("negativeDelta", &ChangeDeltaRotationServeObserver::negativeDelta);
    }

private:
    void updateServeDeltaObserver(float delta, float, BaseActionObject&) override {
        // This suits an observer that sends changes in degrees: 20 degrees at the default speed
        // turn the object by 10. A change of phase, at most 1, would hardly turn it.
        objectToRotate->Rotate(Along(axisOfRotation), negativeDelta ? -delta : delta, SpaceOf(localRotation));
    }

    Ref<Transform> objectToRotate;
    Axis axisOfRotation = Axis::X;
    bool localRotation = false;
    bool negativeDelta = false;
};
ENGINE_TYPE(ChangeDeltaRotationServeObserver, BaseServeDeltaObserver);

/// Pushes a body along one of its own axes, taking each change for a force.
class ChangeForceByDeltaObserver : public BaseServeDeltaObserver {
public:
    // The values serve as the sign of the force, so they must stay 1 and -1. The 0 of Random is
    // replaced before it is used.
    enum class Direction { Forward = 1, Back = -1, Random = 0 };

    static void Describe(Type<ChangeForceByDeltaObserver>& type) {
        type.Field("rigidBody", &ChangeForceByDeltaObserver::rigidBody)
            .Field("rotationVector", &ChangeForceByDeltaObserver::rotationVector)
            .Field("directionSign", &ChangeForceByDeltaObserver::directionSign);
    }

private:
    void updateServeDeltaObserver(float delta, float, BaseActionObject&) override {
        float sign = static_cast<float>(directionSign);
        // The sign is drawn anew for each change, so the body may be pushed one way and then the
        // other within a single motion.
        if (directionSign == Direction::Random) sign = WorldRandom().Range(-0.5f, 0.5f) > 0 ? 1 : -1;
        // The axis is taken from the body as it is turned now. A negative change reverses the
        // push, so with Back it goes forward.
        rigidBody->AddForce(getRotatingVector(rigidBody->GetTransform(), rotationVector) * (sign * delta));
    }

    Ref<Rigidbody> rigidBody;
    RotatingVector rotationVector = RotatingVector::Forward;
    Direction directionSign = Direction::Back;
};
ENGINE_TYPE(ChangeForceByDeltaObserver, BaseServeDeltaObserver);

}  // namespace KVT::Zelph::Core::InputControl
