/*
 * Rolls a physics body towards the pointer by adding one torque in each fixed step while the user
 * controls it. The strength comes from the gap to the pointer, and for a spinning ball Steer
 * decides whether the torque drives the roll or works against the present spin. Coming within the
 * stop distance halts the ball through stopObject, which a new press also uses.
 */
#include "KVT/Zelph/Core/InputControl/SnapTorqueMovingActionObject.h"

#include "Engine/Content/Type.h"
#include "KVT/General/Helpers/MathematicFunctions.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;
using namespace General::Helpers::MathematicFunctions;

ENGINE_TYPE(SnapTorqueMovingActionObject, BaseZoneActionObject);

void SnapTorqueMovingActionObject::Describe(Type<SnapTorqueMovingActionObject>& type) {
    using Self = SnapTorqueMovingActionObject;
    DescribeSteering(type);
    type.Field("mainWorldRotationVector", &Self::mainWorldRotationVector)
        .Field("maxAngularVelocity", &Self::maxAngularVelocity)
        .Field("immediateMoveStop", &Self::immediateMoveStop)
        .Field("immediateRotationStop", &Self::immediateRotationStop)
        .Field("rotationStopFactor", &Self::rotationStopFactor);
}

void SnapTorqueMovingActionObject::stopObject(bool sleepRigidBody) {
    Body().SetVelocity(Vec3::Zero);
    Body().SetAngularVelocity(Vec3::Zero);
    BaseZoneActionObject::stopObject(sleepRigidBody);
}

void SnapTorqueMovingActionObject::Wake() {
    BaseZoneActionObject::Wake();
    // This is the one place here that hands the limit to the body, so a later change of the field
    // has no effect until it is set again.
    Body().SetMaxAngularVelocity(maxAngularVelocity);
}

void SnapTorqueMovingActionObject::PhysicFixedUpdateZAO() {
    if (!controlByUser) return;
    // SpeedAt receives this squared gap, not the distance: a pointer 3 units away asks for
    // SpeedAt(9).
    const float gapSquared = (PointerPoint() - Body().Position()).LengthSquared();
    if (gapSquared <= maxDistanceToStop * maxDistanceToStop) return stopObject(false);

    const Vec3 direction = (PointerTarget() - Body().Position()).Normalized();
    Body().AddTorque((Spins() ? Steer(direction) : direction) * SpeedAt(gapSquared));
}

Vec3 SnapTorqueMovingActionObject::Steer(Vec3 direction) {
    const Vec3 up = getRotatingVector(mainWorldRotationVector), spin = Body().AngularVelocity();
    // The axis to spin about, at right angles to the ground's normal and the wanted direction.
    // With up (0, 1, 0) and direction (0, 0, 1) it is (1, 0, 0), and a spin about that axis rolls
    // the ball along +z.
    const Vec3 roll = Cross(up, direction).Normalized();
    if (Dot(roll, spin) > 0) return Oversteer(roll, spin, up);

    if (immediateMoveStop) Body().SetVelocity(Vec3::Zero);
    // The braking torque points against the whole spin, and the caller still multiplies it by
    // SpeedAt.
    if (!immediateRotationStop) return -spin.Normalized() * rotationStopFactor;
    // With the spin gone there is nothing left to brake, so the same step already pushes the new
    // way.
    Body().SetAngularVelocity(Vec3::Zero);
    return roll;
}

// isAOMoving needs both travel and spin, and isAOEndMoving needs neither, so a ball that slides
// without spinning, or spins on the spot, counts as neither moving nor ended.
bool SnapTorqueMovingActionObject::Travels() const {
    return !checkVector3CompareValues(Body().Velocity());
}

bool SnapTorqueMovingActionObject::Spins() const {
    return !checkVector3CompareValues(Body().AngularVelocity());
}

}  // namespace KVT::Zelph::Core::InputControl
