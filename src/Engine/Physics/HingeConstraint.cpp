/*
 * Turns a hinge into rows for Bullet's constraint solver, each of which steers one relative speed
 * of the two bodies. The constructor works out the rows from the current pose: two against turning
 * across the axis, three that hold the pivot, and up to two for the limits. Bullet then asks for
 * their number with getInfo1 and copies them with getInfo2. The rows are not updated later, so
 * they hold only for the pose and step length they were built with.
 */
#include "Engine/Physics/HingeConstraint.h"

#include <algorithm>

#include "Engine/Physics/Bullet.h"
#include "Engine/Physics/HingeJoint.h"

namespace Engine {
namespace {

/// Radians a second below which a limit absorbs a blow, or a lid would never stop chattering.
constexpr btScalar SlowestBounce = 0.5;

}  // namespace

HingeConstraint::HingeConstraint(const HingeJoint& hinge, btRigidBody& own, btRigidBody& other, float seconds)
    : btTypedConstraint(HINGE_CONSTRAINT_TYPE, own, other), bodies{&own, &other} {
    const Transform& transform = hinge.GetTransform();
    const btTransform pose = ToBullet(transform.Position(), transform.Rotation());
    const btVector3 pivot = pose(ToBullet(hinge.anchor * transform.WorldScale()));
    const btVector3 axis = pose.getBasis() * ToBullet(hinge.UnitAxis()), none(0, 0, 0);
    btVector3 across, up;
    btPlaneSpace1(axis, across, up);

    const btVector3 ownArm = pivot - own.getCenterOfMassPosition(), otherArm = pivot - other.getCenterOfMassPosition();
    for (const btVector3& d : {across, up}) Add({{none, none}, {d, -d}});
    // A body's speed at the pivot along d is its own speed along d plus its spin dotted with arm x
    // d, hence the cross products.
    for (const btVector3& d : {axis, across, up}) Add({{d, -d}, {ownArm.cross(d), -otherArm.cross(d)}});

    if (!hinge.useLimits) return;
    const HingeLimits& limits = hinge.limits;
    // The limits must be added last, because Add compares a new row only with those before the
    // first one-sided row.
    AddLimit(axis, hinge.lastAngle - limits.min, limits.bounciness, seconds);
    AddLimit(-axis, limits.max - hinge.lastAngle, limits.bounciness, seconds);
}

void HingeConstraint::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = rowCount;
    info->nub = 0;
}

void HingeConstraint::getInfo2(btConstraintInfo2* info) {
    for (int i = 0; i < rowCount; ++i) {
        const Row& row = rows[i];
        const int at = i * info->rowskip;
        std::copy_n(row.linear[0].m_floats, 3, info->m_J1linearAxis + at);
        std::copy_n(row.linear[1].m_floats, 3, info->m_J2linearAxis + at);
        std::copy_n(row.angular[0].m_floats, 3, info->m_J1angularAxis + at);
        std::copy_n(row.angular[1].m_floats, 3, info->m_J2angularAxis + at);
        info->m_constraintError[at] = row.target;
        // With a lower bound of 0 the impulse can push away from the limit but never pull towards
        // it.
        if (row.oneSided) info->m_lowerLimit[at] = 0;
    }
}

void HingeConstraint::AddLimit(const btVector3& away, float gapDegrees, float bounciness, float seconds) {
    const btScalar approach = -away.dot(bodies[0]->getAngularVelocity() - bodies[1]->getAngularVelocity());
    // The speed that just reaches the limit in this step: 10 degrees in 0.02 s is about 8.7
    // radians a second. Past the limit the gap counts as 0, so further turning is stopped.
    const btScalar arrival = std::max(gapDegrees, 0.f) * DegToRad / seconds;
    const bool bounces = bounciness > 0 && approach > std::max(arrival, SlowestBounce);
    const btVector3 none(0, 0, 0);
    // Without a bounce, the row allows approach up to the arrival speed. An approach of 10 with
    // bounciness 0.5 asks for 5 the other way instead.
    Add({{none, none}, {away, -away}, bounces ? approach * bounciness : -arrival, true});
}

// Each row is made independent of those before it. The solver then settles a hinge in one iteration, however light
// the body and long its arm, and rows that frozen axes have made needless drop out.
void HingeConstraint::Add(Row row) {
    // Takes out the directions in which a body's movement is frozen, which the inverse mass alone
    // does not show.
    for (int side : {0, 1}) row.linear[side] *= bodies[side]->getLinearFactor();
    const btScalar strength = Coupling(row, row);
    for (int i = 0; i < rowCount && !rows[i].oneSided; ++i) {
        // The divisor is not 0, because the test below keeps only rows with a strength of their
        // own.
        const btScalar share = Coupling(row, rows[i]) / Coupling(rows[i], rows[i]);
        for (int side : {0, 1}) {
            row.linear[side] -= rows[i].linear[side] * share;
            row.angular[side] -= rows[i].angular[side] * share;
        }
    }
    const btScalar turning =
        bodies[0]->getInvInertiaDiagLocal().length() + bodies[1]->getInvInertiaDiagLocal().length();
    // Compares what is left with the row's first strength, so rounding remains of a dependent row
    // are dropped. Between two immovable bodies no row passes.
    if (Coupling(row, row) > 1e-9 * std::max(strength, turning) + 1e-12) rows[rowCount++] = row;
}

btScalar HingeConstraint::Coupling(const Row& a, const Row& b) const {
    // The change of speed along one row from a unit impulse along the other. It is 0 when the rows
    // are independent.
    btScalar sum = 0;
    for (int side : {0, 1}) {
        sum += a.linear[side].dot(b.linear[side]) * bodies[side]->getInvMass() +
               a.angular[side].dot(bodies[side]->getInvInertiaTensorWorld() * b.angular[side]);
    }
    return sum;
}

}  // namespace Engine
