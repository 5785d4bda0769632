#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

#include "Engine/Physics/CollisionScene.h"
#include "Engine/Physics/HingeConstraint.h"

namespace Engine {

/// The world's physics. Bullet finds the contacts and solves them; sleep, drag and poses are kept here, because the
/// game's logic depends on their details. Only bodies that are awake cost anything.
class Simulation {
public:
    Simulation();

    CollisionScene& Colliders() { return colliders; }

    void Add(SolverBody& body) { awake.push_back(&body); }
    void Remove(SolverBody& body) { std::erase(awake, &body); }
    void Add(HingeJoint& hinge) { hinges.push_back(&hinge); }
    void Remove(HingeJoint& hinge) { std::erase(hinges, &hinge); }

private:
    void ReadSettings();
    bool AreJoined(const Rigidbody& a, const Rigidbody& b) const;

    void Step();
    /// Tells into how many parts the step must be cut.
    int Begin();
    void Advance(float seconds, float shareDone);
    void Solve(float seconds);
    void FollowHinges();
    void MendHinges();
    /// Null unless the body is one that the solver can move.
    static SolverBody* Dynamic(const Ref<Rigidbody>& body);

    Vec3 gravity;
    CollisionScene colliders;
    std::vector<SolverBody*> awake;
    std::vector<HingeJoint*> hinges;

    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo settings;
    btRigidBody ground{0, nullptr, nullptr};  ///< Stands in for all that is static or asleep.
};

}  // namespace Engine
