#pragma once

#include "KVT/Zelph/Core/InputControl/BaseLinearMovementActionObject.h"
#include "KVT/Zelph/Core/InputControl/OwnAxis.h"

namespace KVT::Zelph::Core::InputControl {

/// A ball that is rolled towards the pointer by torques. Despite its name it does not snap.
class SnapTorqueMovingActionObject : public BaseLinearMovementActionObject {
public:
    using RotatingVector = InputControl::RotatingVector;

    static void Describe(Engine::Type<SnapTorqueMovingActionObject>& type);

    void stopObject(bool sleepRigidBody) override;

private:
    void Wake() override;
    void InitializePotentialDrag(Engine::PointerEvent&) override { stopObject(false); }
    void PhysicFixedUpdateZAO() override;
    bool isAOMoving() const override { return Travels() && Spins(); }
    bool isAOEndMoving() const override { return !Travels() && !Spins(); }

    /// The torque that rolls the spinning ball that way, or brakes it first.
    Engine::Vec3 Steer(Engine::Vec3 direction);
    bool Travels() const;
    bool Spins() const;

    RotatingVector mainWorldRotationVector = RotatingVector::Up;  ///< The world axis that the ground faces.
    float maxAngularVelocity = 7;                                 ///< Radians a second.
    bool immediateMoveStop = true;       ///< A pull against the spin ends the ball's travel at once.
    bool immediateRotationStop = false;  ///< It ends the spin too, instead of braking it.
    float rotationStopFactor = 4;        ///< The strength of that braking.
};

}  // namespace KVT::Zelph::Core::InputControl
