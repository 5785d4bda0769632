/*
 * Moves a part in a straight line, a fixed step at a time: towards the pointer while the player
 * holds it, and towards a snap zone's position while it is let go and snapping is enabled.
 */
#include "KVT/Zelph/Core/InputControl/SnapLinearMovementActionObject.h"

#include "Engine/Content/Type.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;

ENGINE_TYPE(SnapLinearMovementActionObject, BaseTriggerSnapActionObject);

void SnapLinearMovementActionObject::Describe(Type<SnapLinearMovementActionObject>& type) {
    DescribeMovement(type);
}

void SnapLinearMovementActionObject::HandleSnapZoneFixedUpdate(BaseZone& zone) {
    if (snapEnabled && !controlByUser) SnapTowards(zone.GetTransform().Position());
}

void SnapLinearMovementActionObject::PhysicFixedUpdateZAO() {
    const float gapSquared = (PointerPoint() - GrabbedPoint()).LengthSquared();
    // Squares are compared to save a root: with maxDistanceToStop at 0.5, a squared gap of 0.25 or
    // less moves nothing.
    if (!controlByUser || gapSquared <= maxDistanceToStop * maxDistanceToStop) return;

    const Vec3 direction = (PointerTarget() - GrabbedPoint()).Normalized();
    if (movingType == MovingType::Force) return Body().AddForce(Steer(direction) * SpeedAt(gapSquared));
    callEndSnap();
    moveObjectToMovingVector(direction, SpeedAt(gapSquared));
}

}  // namespace KVT::Zelph::Core::InputControl
