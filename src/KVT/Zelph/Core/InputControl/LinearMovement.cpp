/*
 * Moves a part in a straight line, towards the pointer, towards a snap target or by its own
 * momentum. LinearMovement holds the shared steps and remembers the last direction and speed,
 * which the release turns into a push. SegmentMovement keeps the part between two end points and
 * blocks a way that led into a collision. In Normal mode steps go through
 * moveObjectToMovingVector; in Force mode the pointer's pull is applied as a force.
 */
#include "KVT/Zelph/Core/InputControl/LinearMovement.h"

#include "KVT/General/Helpers/MathematicFunctions.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;
using namespace General::Helpers::MathematicFunctions;

template <class Base>
void LinearMovement<Base>::stopObject(bool sleepRigidBody) {
    this->Body().SetVelocity(Vec3::Zero);
    // Force mode keeps its last speed and direction through a stop.
    if (movingType == MovingType::Normal) {
        this->lastSpeed = 0;
        lastMovingVector = {};
    }
    if (sleepRigidBody) this->Body().Sleep();
}

template <class Base>
void LinearMovement<Base>::InitializePotentialDrag(PointerEvent&) {
    // Where the part was taken hold of, as an offset from its position.
    initPotenzialDragVector = this->PointerPoint() - this->Body().Position();
    stopObject(false);
    this->callEndSnap();
}

template <class Base>
void LinearMovement<Base>::PointerUp(PointerEvent&) {
    if (movingType != MovingType::Normal || this->inSnap) return;
    // A part that was stopped before the release has a last speed of 0 and gets no push.
    this->Body().AddForce(lastMovingVector * (this->lastSpeed * innertiaMultipleFactor));
}

template <class Base>
void LinearMovement<Base>::moveObjectToMovingVector(Vec3 movingVector, float newSpeed) {
    if (!StepWithinBoundaries(this->Body(), movingVector, newSpeed)) return stopObject(false);
    // Recorded after the step is accepted, since a refused one stops the part instead.
    lastMovingVector = movingVector;
    this->lastSpeed = newSpeed;
}

template <class Base>
Vec3 LinearMovement<Base>::Steer(Vec3 pull) const {
    const Vec3 velocity = this->Body().Velocity();
    if (checkVector3CompareValues(velocity)) return pull;
    // A pull against the velocity, or square to it, brakes with a fixed strength: velocity (2, 0,
    // 0) and pull (-1, 0, 0) give (-stopFactor, 0, 0).
    if (Dot(pull, velocity) <= 0) return -velocity.Normalized() * stopFactor;
    return Oversteer(pull, velocity, getRotatingVector(this->GetTransform(), transformDirection));
}

template <class Base>
void LinearMovement<Base>::SnapTowards(Vec3 target) {
    this->Body().SetVelocity(Vec3::Zero);
    const Vec3 way = target - this->Body().Position();
    if (way.LengthSquared() > snapMinimumSQRMagnitude) {
        this->callStartSnap();
        // SnapSpeedAt takes the squared distance, whereas SpeedAt takes the plain length.
        return moveObjectToMovingVector(way.Normalized(), this->SnapSpeedAt(way.LengthSquared()));
    }
    this->callEndSnap();
    if (!Identical(target, this->Body().Position())) this->Body().MovePosition(target);
    stopObject(false);
}

template <class Base>
void SegmentMovement<Base>::EnterTriggerOccur(Collider*) {
    // The first contact has zeroed the direction, and storing that would block every way.
    if (!std::exchange(inCollision, true)) lastCollisionMovingVector = this->lastMovingVector;
    this->stopObject(false);
}

template <class Base>
void SegmentMovement<Base>::MoveFreely() {
    if (!stopOnEndPoints || this->checkVelocityEndMoving()) return;
    const Vec3 start = startPoint->Position(), end = endPoint->Position();
    const Vec3 onLine = ProjectPointOnLine(start, (end - start).Normalized(), this->Body().Position());
    // The projection is onto the endless line, so it can lie past an end. Between x = 0 and x =
    // 10, a part at 10.4 is put back at 10 and stopped.
    if (const int side = PointOnWhichSideOfLineSegment(start, end, onLine)) {
        this->Body().MovePosition(side == 1 ? start : end);
        this->stopObject(false);
    }
}

template <class Base>
void SegmentMovement<Base>::PhysicFixedUpdateZAO() {
    if (startPoint && endPoint) this->controlByUser ? FollowPointer() : MoveFreely();
}

template <class Base>
void SegmentMovement<Base>::moveObjectToMovingVector(Vec3 movingVector, float newSpeed) {
    // After a collision while moving along (1, 0, 0), steps that way or sideways are refused, and
    // (-1, 0, 0) is let through.
    if (inCollision && Dot(lastCollisionMovingVector, movingVector) >= 0) return this->stopObject(false);
    LinearMovement<Base>::moveObjectToMovingVector(movingVector, newSpeed);
}

template <class Base>
void SegmentMovement<Base>::FollowPointer() {
    const bool pushed = this->movingType == MovingType::Force;
    const Vec3 pull = this->PointerTarget() - this->GrabbedPoint();
    if (!pushed) this->callEndSnap();

    const Vec3 here = this->Body().Position(), wanted = here + (pushed ? this->Steer(pull) : pull);
    const Vec3 start = startPoint->Position(), end = endPoint->Position();
    // Between x = 0 and x = 10, a part at 8 pulled by (5, 3, 0) wants (13, 3, 0); the target
    // becomes (10, 0, 0) and the way (2, 0, 0).
    const Vec3 target = ProjectPointOnLineSegment(start, end, wanted), way = target - here;
    if (way.Length() <= this->maxDistanceToStop) {
        // A pushed part this close gets no force but keeps its velocity.
        if (pushed) return;
        this->stopObject(false);
        // Held past an end, the part rests on it exactly, as it would after a snap there.
        if ((target == start || target == end) && !Identical(target, here)) this->Body().MovePosition(target);
    } else if (pushed) {
        this->Body().AddForce(way.Normalized() * this->SpeedAt(way.Length()));
    } else {
        moveObjectToMovingVector(way.Normalized(), this->SpeedAt(way.Length()));
    }
}

// The template bodies live in this source file, so a new base needs its own line here to link.
template class LinearMovement<BaseTriggerSnapActionObject>;
template class LinearMovement<BaseCustomTriggerZoneActionObject>;
template class SegmentMovement<BaseTriggerSnapActionObject>;
template class SegmentMovement<BaseCustomTriggerZoneActionObject>;

}  // namespace KVT::Zelph::Core::InputControl
