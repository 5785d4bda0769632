/*
 * Slides a part along a set of splines and snaps it to notches found on them. Each fixed update
 * follows the pointer, approaches a notch or stops. The first two go through the virtual
 * moveObject, whose versions pick a point with PointNaKrive and hand a direction and a speed to
 * checkCollisionAndMove, which refuses steps into a contact. A release stores the notch in reach
 * as snapIndex, and ApproachNotch works from that index, so the order of snapPoints must not
 * change in between.
 */
#include "KVT/Zelph/Core/InputControl/SnapLinearCustomCurveMovementActionObject.h"

#include "Engine/Content/Type.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;

ENGINE_TYPE(CustomSnapForCurvePoint, Component);
ENGINE_TYPE(BaseCurveMovementActionObject, BaseTriggerSnapActionObject);
ENGINE_TYPE(SnapLinearCustomCurveMovementActionObject, BaseCurveMovementActionObject);
ENGINE_TYPE(SnapLinearCustomCurveMovementActionObjectV1, BaseCurveMovementActionObject);

void CustomSnapForCurvePoint::Describe(Type<CustomSnapForCurvePoint>& type) {
    type.Field("endCalculationSnapPoint", &CustomSnapForCurvePoint::endCalculationSnapPoint)
        .Field("snapRadius", &CustomSnapForCurvePoint::snapRadius)
        .Field("treshHoldDistance", &CustomSnapForCurvePoint::treshHoldDistance);
}

// This also records the notch's present position, which ApproachNotch later reads as its target. A
// notch that moves after the last call is still approached at its old place.
bool CustomSnapForCurvePoint::inSnapRadius(Vec3 position) {
    const Vec3 here = startCalculationSnapPoint = GetTransform().Position();
    // With the end point 2 away, a snapRadius of 0.5 and a threshold of 0.01, the reach is 1.01.
    // Without an end point just the threshold is left.
    const Vec3 newEndPosition =
        endCalculationSnapPoint ? Lerp(here, endCalculationSnapPoint->Position(), snapRadius) : here;
    return Distance(here, position) <= Distance(here, newEndPosition) + treshHoldDistance;
}

void BaseCurveMovementActionObject::Describe(Type<BaseCurveMovementActionObject>& type) {
    DescribeSteering(type);
    type.Field("CurvesList", &BaseCurveMovementActionObject::CurvesList)
        .Field("JumpRadius", &BaseCurveMovementActionObject::JumpRadius)
        .Field("snapMinimumSQRMagnitude", &BaseCurveMovementActionObject::snapMinimumSQRMagnitude);
}

void BaseCurveMovementActionObject::EnterTriggerOccur(Collider* collider) {
    // Without a collider to point at, the direction of the last step taken serves as the direction
    // of the contact.
    Block(collider ? collider->GetTransform().Position() - Body().Position() : lastMovingVector);
}

Vec3 BaseCurveMovementActionObject::PointNaKrive(Vec3 FINALCURSOR) const {
    Vec3 nearest;
    float least = MaxFloat;
    for (const auto& curve : CurvesList) {
        const Vec3 point = curve->ClosestTo(FINALCURSOR).position;
        if (const float distance = Distance(point, FINALCURSOR); distance <= least) {
            nearest = point;
            least = distance;
        }
    }
    return nearest;
}

int BaseCurveMovementActionObject::getSnapIndexIfExist(Vec3 position) const {
    for (int i = 0; snapEnabled && i < std::ssize(snapPoints); ++i) {
        // Empty entries are skipped but keep their place, so the index returned is valid for
        // snapPoints.
        if (snapPoints[i] && snapPoints[i]->inSnapRadius(position)) return i;
    }
    return -1;
}

Ref<CustomSnapForCurvePoint> BaseCurveMovementActionObject::NotchAt(int index) const {
    // Negative values alone are caught, so any other index must come from getSnapIndexIfExist.
    return index >= 0 ? snapPoints[index] : nullptr;
}

void BaseCurveMovementActionObject::checkCollisionAndMove(Vec3 movingVector, float newSpeed) {
    // After a contact in direction (1, 0, 0), a step along (1, 1, 0) gives 1 and is refused, while
    // (-1, 0, 0) gives -1 and may back away. A step at right angles gives 0 and is refused too.
    const bool blocked = inCollision && Dot(lastCollisionDireciton, movingVector) >= 0;
    if (blocked || !StepWithinBoundaries(Body(), movingVector, newSpeed)) return stopObject(false);
    lastMovingVector = movingVector;
    lastSpeed = newSpeed;
}

void BaseCurveMovementActionObject::Block(Vec3 direction) {
    inCollision = true;
    lastCollisionDireciton = direction;
    stopObject(false);
}

void BaseCurveMovementActionObject::Wake() {
    BaseTriggerSnapActionObject::Wake();
    for (const auto& curve : CurvesList) {
        for (const auto& notch : curve->FindAllInChildren<CustomSnapForCurvePoint>()) snapPoints.push_back(notch);
    }
}

void BaseCurveMovementActionObject::InitializePotentialDrag(PointerEvent&) {
    callEndSnap();
    stopObject(false);
    // The offset between pointer and part at the grab. The first kind subtracts it in moveObject,
    // so a part seized 0.3 off its position does not jump by 0.3.
    initPotenzialDragVector = PointerPoint() - Body().Position();
}

void BaseCurveMovementActionObject::PointerUp(PointerEvent&) {
    // This must be cleared before a snap, because ApproachNotch uses the same moveObject with the
    // notch as its target, and the leftover offset would make the part aim beside it.
    initPotenzialDragVector = {};
    snapIndex = getSnapIndexIfExist(Body().Position());
    if (snapIndex >= 0) callStartSnap();
}

void BaseCurveMovementActionObject::PhysicFixedUpdateZAO() {
    if (!controlByUser) return inSnap ? ApproachNotch() : stopObject(false);
    callEndSnap();
    moveObject(PointerTarget(), 0);
}

void BaseCurveMovementActionObject::ApproachNotch() {
    const auto notch = NotchAt(snapIndex);
    const Vec3 target = notch ? notch->StartCalculationSnapPoint() : Body().Position();
    Body().SetVelocity(Vec3::Zero);
    Body().SetAngularVelocity(Vec3::Zero);
    // The gap is squared, so the default limit of 0.01 means a distance of 0.1. Within it the part
    // is placed right on the target.
    if (const float gap = (target - Body().Position()).LengthSquared(); gap > snapMinimumSQRMagnitude) {
        return moveObject(target, SnapSpeedAt(gap));
    }
    callEndSnap();
    Body().MovePosition(target);
    stopObject(false);
}

Ref<CustomSnapForCurvePoint> SnapLinearCustomCurveMovementActionObject::getCurrentSnapInfoIfExist() const {
    return snapEnabled ? NotchAt(snapIndex) : nullptr;
}

void SnapLinearCustomCurveMovementActionObject::moveObject(Vec3 pointOnPlane, float newSpeed) {
    const Vec3 here = Body().Position();
    // MoveTowards limits the look ahead to JumpRadius before the curve is searched. A pointer
    // close to a distant bend therefore cannot draw the part straight across to it.
    const Vec3 way = PointNaKrive(MoveTowards(here, pointOnPlane - initPotenzialDragVector, JumpRadius)) - here;
    if (way.Length() <= maxDistanceToStop) return stopObject(false);
    checkCollisionAndMove(way.Normalized(), newSpeed != 0 ? newSpeed : SpeedAt(way.Length()));
}

void SnapLinearCustomCurveMovementActionObject::EnterCollisonOccur(const Collision&) {
    // Contacts count just while the user holds the part, so one met during a snap does not block
    // it.
    if (controlByUser) Block(lastMovingVector);
}

void SnapLinearCustomCurveMovementActionObjectV1::Describe(Type<SnapLinearCustomCurveMovementActionObjectV1>& type) {
    type.Field("SnapBackToCurveTreshold", &SnapLinearCustomCurveMovementActionObjectV1::SnapBackToCurveTreshold);
}

Ref<CustomSnapForCurvePoint> SnapLinearCustomCurveMovementActionObjectV1::getCurrentSnapInfoIfExist() const {
    // The search starts from the present position, not from snapIndex, so it can find a notch
    // without a release.
    return NotchAt(getSnapIndexIfExist(Body().Position()));
}

void SnapLinearCustomCurveMovementActionObjectV1::moveObject(Vec3 pointOnPlane, float newSpeed) {
    const Vec3 here = Body().Position(), way = PointNaKrive(pointOnPlane) - here;
    if (newSpeed == 0) newSpeed = SpeedAt(way.Length());
    // The straight step can leave the curve on a bend, so its end is projected back. The direction
    // is then taken anew from the projected point.
    const Vec3 newPosition = PointNaKrive(here + way.Normalized() * (newSpeed * Time::FixedStep));
    const Vec3 vectorToFinalPosition = (newPosition - here).Normalized();
    if (Distance(newPosition, here) >= maxDistanceToStop) checkCollisionAndMove(vectorToFinalPosition, newSpeed);
}

}  // namespace KVT::Zelph::Core::InputControl
