/*
 * Takes one Rigidbody through a physics step and stands for it in Bullet's solver. Begin turns the
 * gathered forces into velocity, or a kinematic move into a stroke; Sweep, Load and Integrate then
 * serve one part of the step, and End decides about sleep. The Rigidbody keeps the true pose and
 * velocities, which Load copies to Bullet. Integrate measures the solver's work against the pose
 * and pivot that Load stored, so Load must come first.
 */
#include "Engine/Physics/SolverBody.h"

#include <LinearMath/btTransformUtil.h>

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Physics/Bullet.h"
#include "Engine/Physics/Simulation.h"

namespace Engine {
namespace {

constexpr float LeastMass = 1e-4f;
constexpr float LeastGyration = 1e-7f;

constexpr float SleepSpeed = 0.005f;
constexpr float SleepSpin = 3 * DegToRad;
constexpr int SleepSteps = 20;

/// Anything slower is the solver's rounding, and a stopped body must read exactly zero.
constexpr float NoiseSpeed = 1e-5f;
constexpr float NoiseSpin = 1e-4f;
constexpr float NoiseShove = 1e-6f;

/// A kinematic move faster than this is a jump, and flings nothing.
constexpr float FastestSweep = 5;

Vec3 FreeAxes(Freeze freeze, Freeze x, Freeze y, Freeze z) {
    return {HasAny(freeze, x) ? 0.f : 1.f, HasAny(freeze, y) ? 0.f : 1.f, HasAny(freeze, z) ? 0.f : 1.f};
}

Vec3 FreePositions(Freeze freeze) {
    return FreeAxes(freeze, Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ);
}

Vec3 FreeRotations(Freeze freeze) {
    return FreeAxes(freeze, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ);
}

Vec3 Above(float noise, Vec3 v) {
    return v.Length() < noise ? Vec3::Zero : v;
}

float Damping(float drag) {
    // Clamped so that a strong drag stops the body and does not turn it back: with a step of 0.02
    // s, say, a drag of 60 gives 0 and not -0.2.
    return Clamp01(1 - drag * Time::FixedStep);
}

/// The rotation about a vector by its length in radians.
Quat TurnBy(Vec3 turn) {
    const float radians = turn.Length();
    return radians > 0 ? Quat::AngleAxis(radians * RadToDeg, turn / radians) : Quat::Identity;
}

/// The inverse of TurnBy, the short way round.
Vec3 TurnOf(Quat rotation) {
    float degrees;
    Vec3 axis;
    rotation.ToAngleAxis(degrees, axis);
    return axis * (DeltaAngle(0, degrees) * DegToRad);
}

}  // namespace

SolverBody::SolverBody(Rigidbody& body, Simulation& simulation)
    : btRigidBody(1, nullptr, nullptr), body(body), simulation(simulation) {
    // Bullet's constructor switches its gyroscopic torque on by default, and this switches it off.
    setFlags(0);
}

SolverBody::~SolverBody() {
    if (enlisted) simulation.Remove(*this);
}

void SolverBody::Enlist() {
    if (!std::exchange(enlisted, true)) simulation.Add(*this);
}

bool SolverBody::Dismiss() {
    // Changes the flag and leaves the simulation's list alone. The caller has to take the pointer
    // out, since the destructor does so only while the body is enlisted.
    enlisted = !body.asleep;
    if (!enlisted) carried.reset();
    return !enlisted;
}

float SolverBody::Begin() {
    depth = 0;
    for (auto above = body.GetTransform().Parent(); above; above = above->Parent()) ++depth;

    LoadMass();
    if (body.isKinematic) {
        BeginSweep();
        const Vec3 gyration = body.Spread().gyration;
        // The moments of a point at distance r add up to 2 * r * r, so the root is about 1.4 r: a
        // rough length by which spin becomes speed.
        const float reach = pivot.Length() + std::sqrt(gyration.x + gyration.y + gyration.z);
        return stroke ? (stroke->velocity.Length() + stroke->spin.Length() * reach) * Time::FixedStep : 0;
    }

    // The exchange empties the sum, so that a force counts once. It is spent here for the whole
    // step, while Load adds gravity part by part.
    const Vec3 push = std::exchange(body.force, {}) * (static_cast<float>(getInvMass()) * Time::FixedStep);
    const Vec3 twist = AngularResponse(std::exchange(body.torque, {})) * Time::FixedStep;
    SetVelocities((body.velocity + push) * Damping(body.drag),
                  (body.angularVelocity + twist) * Damping(body.angularDrag));
    return body.velocity.Length() * Time::FixedStep;
}

void SolverBody::BeginSweep() {
    // A kinematic body that something else moved on from where the last step left it, such as the parent that carries
    // it, is swept from there too, so that what rests on it rides along.
    auto from = std::exchange(body.sweepStart, std::nullopt);
    if (!from && carried &&
        !(Identical(carried->position, body.Position()) && Identical(carried->rotation, body.Rotation())))
        from = carried;
    carried.reset();
    if (!from) return;
    const Vec3 velocity = (body.Position() - from->position) / Time::FixedStep;
    const Vec3 spin = TurnOf(body.Rotation() * from->rotation.Inverse()) / Time::FixedStep;
    // Past the limit no stroke is made, so Sweep leaves the body standing at its destination.
    if (velocity.Length() <= FastestSweep) stroke = {*from, {body.Position(), body.Rotation()}, velocity, spin};
}

void SolverBody::Sweep(float share) {
    if (!stroke) return;
    const auto& [from, to, velocity, spin] = *stroke;
    if (share == 1) return body.Place(to);
    body.Place({Lerp(from.position, to.position, share), TurnBy(spin * (share * Time::FixedStep)) * from.rotation});
}

void SolverBody::Load(Vec3 gravity, float seconds) {
    LoadMass();
    loaded = {body.Position(), body.Rotation()};
    btTransform pose = ToBullet(loaded.position, loaded.rotation);
    // Bullet turns a body about its origin, so a dynamic body's is put at the pivot. A kinematic
    // one keeps its own, the point whose velocity the stroke holds.
    if (!body.isKinematic) pose.setOrigin(pose(ToBullet(pivot)));
    setWorldTransform(pose);
    updateInertiaTensor();

    if (body.useGravity && !body.isKinematic) {
        const Vec3 pull = gravity * seconds;
        // The weight's offset is zero unless the body is pinned, and so is this swing. Dividing by
        // the inverse mass multiplies by the mass.
        const Vec3 swing = AngularResponse(Cross(loaded.rotation * weight, pull) / static_cast<float>(getInvMass()));
        SetVelocities(body.velocity + pull * Damping(body.drag),
                      body.angularVelocity + swing * Damping(body.angularDrag));
    }
    setLinearVelocity(ToBullet(stroke ? stroke->velocity : body.velocity));
    setAngularVelocity(ToBullet(stroke ? stroke->spin : body.angularVelocity));
}

void SolverBody::Integrate(float seconds) {
    if (body.isKinematic) return;
    SetVelocities(Above(NoiseSpeed, FromBullet(getLinearVelocity())),
                  Above(NoiseSpin, FromBullet(getAngularVelocity())));

    // The solver pushes overlapping bodies apart by changing their poses.
    const btTransform before = ToBullet(loaded.position, loaded.rotation);
    // For a small turn the vector part of a quaternion is half the angle, hence the factor 2: 0.02
    // radians about x gives x = 0.01. The sign of w picks the short way round.
    const btQuaternion twisted = getWorldTransform().getRotation() * before.getRotation().inverse();
    const Vec3 shove = Above(NoiseShove, FromBullet(getWorldTransform().getOrigin() - before(ToBullet(pivot))));
    const Vec3 twist =
        Above(NoiseSpin, FromBullet(btVector3(twisted.x(), twisted.y(), twisted.z()) * std::copysign(2, twisted.w())));
    // Gathers over the parts of a step until End clears it, so a push in an early part still keeps
    // the body awake.
    shoved |= shove.Length() > SleepSpeed * seconds || twist.Length() > SleepSpin * seconds;

    const Vec3 shift = body.velocity * seconds + shove, turn = body.angularVelocity * seconds + twist;
    const bool turns = !Identical(turn, Vec3::Zero);
    if (!turns && Identical(shift, Vec3::Zero)) return;
    const Quat rotation = turns ? (TurnBy(turn) * loaded.rotation).Normalized() : loaded.rotation;
    // The shift is the pivot's, and the bracket adds what the origin moves in swinging round it.
    // With the pivot at (1, 0, 0) and a half turn about y, the origin goes 2 along x and the pivot
    // stays.
    body.Place({loaded.position + (shift + (loaded.rotation * pivot - rotation * pivot)), rotation});
}

void SolverBody::End() {
    const bool moves = body.velocity.Length() >= SleepSpeed || body.angularVelocity.Length() >= SleepSpin;
    // The exchange stands first so that the flag is cleared even when the body moves.
    body.stillSteps = std::exchange(shoved, false) || moves ? 0 : body.stillSteps + 1;
    if (body.stillSteps >= SleepSteps) body.Sleep();
    stroke.reset();
    if (body.isKinematic && !body.asleep) carried = Rigidbody::Pose{body.Position(), body.Rotation()};
}

void SolverBody::LoadMass() {
    const auto& spread = body.Spread();
    const Vec3 center = body.centerOfMass ? *body.centerOfMass * body.GetTransform().WorldScale() : spread.center;

    // A body that is pinned in place turns about its origin, like a pendulum.
    const bool pinned = (body.freeze & Freeze::Position) == Freeze::Position;
    pivot = pinned ? Vec3::Zero : center;
    weight = center - pivot;

    // A radius of gyration that is given holds about the point that the body turns on, wherever its colliders lie.
    const float mass = std::max(body.mass, LeastMass);
    // Moments per kilogram. A given radius of 0.5 yields 0.25, so 2 kg have an inertia of 0.5 and
    // an inverse of 2. Otherwise the colliders' moments are carried from the centre to the pivot.
    const Vec3 gyration = Max(body.gyrationRadius > 0 ? Vec3::One * (body.gyrationRadius * body.gyrationRadius)
                                                      : spread.gyration + PointGyration(weight),
                              Vec3::One * LeastGyration);
    inverseInertia = body.isKinematic ? Vec3::Zero : FreeRotations(body.freeze) / (gyration * mass);

    // Not quite zero: the solver drops the contacts of a body that cannot slide, though it may turn.
    setLinearFactor(ToBullet(Max(FreePositions(body.freeze), Vec3::One * 1e-9f)));
    // This call resets the inverse inertia and marks a massless body as static, so the two calls
    // below must come after it.
    setMassProps(body.isKinematic ? 0 : mass, {0, 0, 0});
    setInvInertiaDiagLocal(ToBullet(inverseInertia));
    setCollisionFlags(body.isKinematic ? CF_KINEMATIC_OBJECT : 0);
}

Vec3 SolverBody::AngularResponse(Vec3 torque) const {
    const Quat rotation = body.Rotation();
    return rotation * (rotation.Inverse() * torque * inverseInertia);
}

// Frozen positions are held along the world's axes, frozen rotations along the body's own. A
// negative limit on spin counts as zero.
void SolverBody::SetVelocities(Vec3 velocity, Vec3 spin) {
    const Quat rotation = body.Rotation();
    if (HasAny(body.freeze, Freeze::Rotation))
        spin = rotation * (rotation.Inverse() * spin * FreeRotations(body.freeze));
    body.velocity = velocity * FreePositions(body.freeze);
    body.angularVelocity = ClampLength(spin, std::max(body.maxAngularVelocity, 0.f));
}

}  // namespace Engine
