/*
 * Runs timed motions of a Transform as routines. The public methods read the start and end poses,
 * pack them into a Motion as functions, and hand it to Run, which alone deals with time, the curve
 * and the control flags. Moves and plain rotations go through Blend, which writes absolute poses;
 * rotationCustom adds increments to whatever rotation the object has at the time.
 */
#include "KVT/Zelph/Core/Managers/CustomCoroutinesManager.h"

#include <functional>

#include "Engine/Content/Type.h"
#include "KVT/General/Helpers/GeneralMath.h"

using namespace Engine;
using namespace KVT::General::Helpers;

namespace KVT::Zelph::Core::Managers {
namespace {

// `step` is called each frame with the blend from the curve. `arrive` may be left empty, and then
// the motion ends where the last step put it.
struct Motion {
    Ref<Transform> object;
    float duration;
    Curve phaseCurve;
    GameControlingFlagsEnum control;
    std::function<void(Transform&, float blend)> step;
    std::function<void(Transform&)> arrive;
};

/// An object that is destroyed on the way ends its motion, so that the flags come free.
Routine Run(std::shared_ptr<Motion> motion) {
    const bool locks = motion->control != GameControlingFlagsEnum{};
    // Stays null when there are no flags to lock, so that such a motion never asks for the
    // controller.
    const Ref<LogicControllerManager> controls = locks ? LogicControllerManager::Instance() : nullptr;
    if (controls) controls->lockControl(motion->control);
    // The test comes before the time is added, so the last step is the one that passes the
    // duration. With a duration of 1 and frames of 0.4, the phases are 0.4, 0.8 and 1. A duration
    // of 0 steps straight to phase 1; a negative one takes no step and goes on to `arrive`.
    for (float elapsed = 0; elapsed <= motion->duration && motion->object;) {
        elapsed += Time::Delta();
        const float phase = motion->duration > 0 ? Clamp01(elapsed / motion->duration) : 1;
        // The clamp cuts off a curve that overshoots: 1.2 blends as 1.
        motion->step(*motion->object, Clamp01(motion->phaseCurve.Evaluate(phase)));
        co_await GeneralMath::WAIT_FOR_END_OF_FRAME;
    }
    if (motion->object && motion->arrive) motion->arrive(*motion->object);
    if (controls) controls->unlockControl(motion->control);
}

/// Blends a position or a rotation, written with `set`, and lands on the end exactly.
template <class Pose>
Routine Blend(Motion motion, void (Transform::*set)(Pose), Pose start, Pose end) {
    // Everything is captured by value, since the steps run long after Blend has returned.
    motion.step = [=](Transform& object, float blend) { (object.*set)(Lerp(start, end, blend)); };
    motion.arrive = [=](Transform& object) { (object.*set)(end); };
    return Run(std::make_shared<Motion>(std::move(motion)));
}

// 90 gives 90, or -90 with `opposite`; -90 gives 0 either way.
float SignedTurn(float angle, bool opposite) {
    return angle > 0 ? (opposite ? -angle : angle) : 0;
}

}  // namespace

ENGINE_TYPE(CustomCoroutinesManager, Behaviour);

RoutineHandle CustomCoroutinesManager::rotation(Ref<Transform> rotationObject, Ref<Transform> endRotation,
                                                float duration, const Curve& phaseCurve, bool worldRotation,
                                                GameControlingFlagsEnum control) {
    // Reading and writing must use the same space, or the object would jump at the first step.
    const auto read = [=](const Transform& of) { return worldRotation ? of.Rotation() : of.LocalRotation(); };
    const auto set = worldRotation ? &Transform::SetRotation : &Transform::SetLocalRotation;
    // Both transforms are read here, so neither may be null. The end is fixed from now on, even if
    // `endRotation` turns later.
    return StartRoutine(
        Blend({rotationObject, duration, phaseCurve, control}, set, read(*rotationObject), read(*endRotation)));
}

RoutineHandle CustomCoroutinesManager::rotationCustom(Ref<Transform> rotationObject, float duration,
                                                      const Curve& phaseCurve, float rotationAngleX,
                                                      float rotationAngleY, float rotationAngleZ, bool oppositeX,
                                                      bool oppositeY, bool oppositeZ, bool worldRotation,
                                                      GameControlingFlagsEnum control) {
    const Vec3 angles{SignedTurn(rotationAngleX, oppositeX), SignedTurn(rotationAngleY, oppositeY),
                      SignedTurn(rotationAngleZ, oppositeZ)};
    // `applied` remembers the angles turned so far, and each step adds only the difference. For 90
    // degrees, blends of 0.25 and then 0.6 give targets of 22.5 and 54, so the second step turns
    // by 31.5. A falling curve turns the object back. There is no `arrive`, so the full angle is
    // reached only if the curve ends at 1.
    const auto step = [this, angles, worldRotation, applied = Vec3{}](Transform& object, float blend) mutable {
        const Vec3 target = angles * blend;
        const Vec3 increment = target - std::exchange(applied, target);
        const Quat axes = worldRotation ? Quat::Identity : GetTransform().Rotation();
        const Quat turn = Quat::AngleAxis(increment.x, axes * Vec3::Right) *
                          Quat::AngleAxis(increment.y, axes * Vec3::Up) *
                          Quat::AngleAxis(increment.z, axes * Vec3::Forward);
        if (worldRotation) {
            object.SetRotation(turn * object.Rotation());
        } else {
            object.SetLocalRotation(turn * object.LocalRotation());
        }
    };
    return StartRoutine(Run(std::make_shared<Motion>(Motion{rotationObject, duration, phaseCurve, control, step})));
}

RoutineHandle CustomCoroutinesManager::move(Ref<Transform> movingObject, Ref<Transform> endPosition, float duration,
                                            const Curve& phaseCurve, bool worldPosition,
                                            GameControlingFlagsEnum control) {
    // Takes the end in the space that the other overload will write in; `endPosition` is not
    // needed after this.
    const Vec3 end = worldPosition ? endPosition->Position() : endPosition->LocalPosition();
    return move(movingObject, end, duration, phaseCurve, worldPosition, control);
}

RoutineHandle CustomCoroutinesManager::move(Ref<Transform> movingObject, Vec3 position, float duration,
                                            const Curve& phaseCurve, bool worldPosition,
                                            GameControlingFlagsEnum control) {
    const Vec3 start = worldPosition ? movingObject->Position() : movingObject->LocalPosition();
    const auto set = worldPosition ? &Transform::SetPosition : &Transform::SetLocalPosition;
    return StartRoutine(Blend({movingObject, duration, phaseCurve, control}, set, start, position));
}

}  // namespace KVT::Zelph::Core::Managers
