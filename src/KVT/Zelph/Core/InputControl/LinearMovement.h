#pragma once

#include "KVT/Zelph/Core/InputControl/BaseCustomTriggerZoneActionObject.h"
#include "KVT/Zelph/Core/InputControl/BaseLinearMovementActionObject.h"
#include "KVT/Zelph/Core/InputControl/OwnAxis.h"

namespace KVT::Zelph::Core::InputControl {

enum class MovingType {
    Force,  ///< The body is pushed towards the pointer.
    Normal  ///< It is moved there step by step.
};

/// What the kinds that move in straight lines have in common.
template <class Base>
class LinearMovement : public SteeredActionObject<Base> {
public:
    using MovingType = InputControl::MovingType;
    using MovingVector = InputControl::MovingVector;

    void stopObject(bool sleepRigidBody) override;

    MovingType movingType = MovingType::Normal;
    float stopFactor = 4;                                ///< The length of the pull that brakes a pushed body.
    MovingVector transformDirection = MovingVector::Up;  ///< The normal of the plane in which a pushed body steers.
    float innertiaMultipleFactor = 4;                    ///< The force of the release for each unit of speed.
    float snapMinimumSQRMagnitude = 0.01f;               ///< The squared distance at which a snap has arrived.

protected:
    template <class T>
    static void DescribeMovement(Engine::Type<T>& type) {
        LinearMovement::DescribeSteering(type);
        type.Field("movingType", &T::movingType)
            .Field("stopFactor", &T::stopFactor)
            .Field("transformDirection", &T::transformDirection)
            .Field("innertiaMultipleFactor", &T::innertiaMultipleFactor)
            .Field("snapMinimumSQRMagnitude", &T::snapMinimumSQRMagnitude);
    }

    void InitializePotentialDrag(Engine::PointerEvent&) override;
    /// Throws the body on, unless it is snapping.
    void PointerUp(Engine::PointerEvent&) override;
    bool MovesInSteps() const override {
        return (movingType == MovingType::Normal && this->controlByUser) || this->inSnap;
    }
    bool checkVelocityMoving() const override { return !this->checkVelocityEndMoving(); }

    virtual void moveObjectToMovingVector(Engine::Vec3 movingVector, float newSpeed);
    /// Where the point by which the part was grabbed is now.
    Engine::Vec3 GrabbedPoint() const { return this->Body().Position() + initPotenzialDragVector; }
    /// Bends the pull on a pushed body round its motion, or brakes if it goes against that.
    Engine::Vec3 Steer(Engine::Vec3 pull) const;
    /// One step of a snap, which starts if the part is not there yet.
    void SnapTowards(Engine::Vec3 target);

    Engine::Vec3 lastMovingVector;

private:
    Engine::Vec3 initPotenzialDragVector;
};

/// What the kinds that slide between two points have in common.
template <class Base>
class SegmentMovement : public LinearMovement<Base> {
public:
    void EnterTriggerOccur(Engine::Collider*) override;
    void ExitTriggerOccur(Engine::Collider*) override { inCollision = false; }

    Engine::Ref<Engine::Transform> startPoint;
    Engine::Ref<Engine::Transform> endPoint;
    bool stopOnEndPoints = false;  ///< A thrown body stops at the ends.

protected:
    template <class T>
    static void DescribeSegment(Engine::Type<T>& type) {
        SegmentMovement::DescribeMovement(type);
        type.Field("startPoint", &T::startPoint)
            .Field("endPoint", &T::endPoint)
            .Field("stopOnEndPoints", &T::stopOnEndPoints);
    }

    /// The fixed step of a part that is not held.
    virtual void MoveFreely();

    bool inCollision = false;  ///< While a contact lasts, the part only moves back.

private:
    void PhysicFixedUpdateZAO() final;
    void moveObjectToMovingVector(Engine::Vec3 movingVector, float newSpeed) final;
    void FollowPointer();

    Engine::Vec3 lastCollisionMovingVector;
};

extern template class LinearMovement<BaseTriggerSnapActionObject>;
extern template class LinearMovement<BaseCustomTriggerZoneActionObject>;
extern template class SegmentMovement<BaseTriggerSnapActionObject>;
extern template class SegmentMovement<BaseCustomTriggerZoneActionObject>;

}  // namespace KVT::Zelph::Core::InputControl
