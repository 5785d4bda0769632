#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "Engine/Physics/Rigidbody.h"

namespace Engine {

class Simulation;

/// What a kilogram at that offset adds to the moments of inertia.
inline Vec3 PointGyration(Vec3 offset) {
    return Vec3::One * offset.LengthSquared() - offset * offset;
}

/// A live Rigidbody as Bullet's solver sees it, and the body's share of a step. The methods are in a step's order.
class SolverBody final : public btRigidBody {
public:
    SolverBody(Rigidbody& body, Simulation& simulation);
    ~SolverBody() override;

    /// Has the body take part in steps until it sleeps.
    void Enlist();
    /// Takes a sleeping body out, and tells whether it did.
    bool Dismiss();
    bool IsEnlisted() const { return enlisted; }
    bool IsDynamic() const { return enlisted && !body.asleep && !body.isKinematic; }
    /// Whether the body should wake those that it touches.
    bool IsStirring() const { return !body.asleep && body.stillSteps == 0; }
    /// How many ancestors the object has, as of Begin.
    int Depth() const { return depth; }

    /// Spends the forces and takes up a kinematic move. Tells how far the body is about to travel.
    float Begin();
    /// Puts a kinematic body where it is after that share of the step.
    void Sweep(float share);
    /// Hands the pose and the velocities, with that much time's gravity, to the solver.
    void Load(Vec3 gravity, float seconds);
    /// Takes the solver's velocities, and moves a dynamic body by them.
    void Integrate(float seconds);
    /// Moves the body without a change of velocity.
    void Correct(Vec3 position, Quat rotation) { body.Place({position, rotation}); }
    /// Counts down to sleep.
    void End();

private:
    struct Stroke {
        Rigidbody::Pose from, to;
        Vec3 velocity, spin;
    };

    void BeginSweep();
    void LoadMass();
    Vec3 AngularResponse(Vec3 torque) const;
    void SetVelocities(Vec3 velocity, Vec3 spin);

    Rigidbody& body;
    Simulation& simulation;
    bool enlisted = false;
    int depth = 0;
    std::optional<Stroke> stroke;
    std::optional<Rigidbody::Pose> carried;  ///< Where a kinematic body that stays awake stood after the last step.
    Rigidbody::Pose loaded;
    Vec3 pivot;   ///< What the body turns about, along its own axes.
    Vec3 weight;  ///< Where gravity pulls, from the pivot.
    Vec3 inverseInertia;
    bool shoved = false;  ///< Pushed out of something in this step.
};

}  // namespace Engine
