#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <array>

namespace Engine {

class HingeJoint;

/// A hinge's rows for one pass of the solver. Unlike Bullet's own hinge it takes limits of any span, and binds only
/// velocities: errors of position are mended afterwards, so that they never set a resting body going.
class HingeConstraint final : public btTypedConstraint {
public:
    HingeConstraint(const HingeJoint& hinge, btRigidBody& own, btRigidBody& other, float seconds);

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    /// Weighs the two bodies' velocities into one speed, which the solver holds at the target, or above it.
    struct Row {
        btVector3 linear[2];
        btVector3 angular[2];
        btScalar target = 0;
        bool oneSided = false;
    };

    void AddLimit(const btVector3& away, float gapDegrees, float bounciness, float seconds);
    void Add(Row row);
    btScalar Coupling(const Row& a, const Row& b) const;

    const btRigidBody* bodies[2];
    std::array<Row, 7> rows;
    int rowCount = 0;
};

}  // namespace Engine
