/*
 * Holds a body's settings, velocities and pending forces, and puts it to sleep or wakes it. The
 * pose lives in the transform: move requests go through Request to Place, which raises `placing`
 * so that OnTransformChanged does not take the body's own write for an outside move. From OnEnable
 * to OnDisable a SolverBody stands for the body in the Simulation, and WakeUp enlists it. Spread
 * works out from the colliders where the mass lies, and keeps the result.
 */
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Finite.h"
#include "Engine/Physics/Simulation.h"
#include "Engine/Physics/SolverBody.h"

namespace Engine {
namespace {

/// A collider as its body sees it.
struct Lump {
    // Only the share of the total counts; the body's mass does not enter here.
    float volume;
    Vec3 center;
    // Inertia of one kilogram about the lump's own centre, along the body's axes.
    Vec3 gyration;
};

Lump LumpOf(const Collider& collider, const Transform& body) {
    const Shape shape = collider.GetShape();
    const Transform& own = collider.GetTransform();
    const Quat turn = body.Rotation().Inverse() * own.Rotation();
    Lump lump{shape.Volume(), body.InverseTransformDirection(own.Position() - body.Position())};
    lump.center += turn * shape.bounds.center;
    const Mat4 axes = Mat4::Rotate(turn);
    // Keeps the diagonal of the turned inertia and drops the rest. A quarter turn about z swaps
    // the x and y values.
    for (int i = 0; i < 3; ++i) lump.gyration += axes[i].XYZ() * axes[i].XYZ() * shape.Gyration()[i];
    return lump;
}

/// Disabled colliders count too, so that a part which is made inert keeps its feel.
std::vector<Lump> LumpsOf(const Rigidbody& body, bool triggers) {
    std::vector<Lump> lumps;
    for (const auto& collider : body.FindAllInChildren<Collider>()) {
        // Colliders further down may belong to another body, which counts them itself.
        if (collider->IsTrigger() != triggers || collider->Body() != &body) continue;
        // Empty shapes would add nothing, and a list of nothing else would make Spread divide by
        // zero.
        if (const Lump lump = LumpOf(*collider, body.GetTransform()); lump.volume > 0) lumps.push_back(lump);
    }
    return lumps;
}

}  // namespace

ENGINE_TYPE(Rigidbody, Component);

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::Mass, &Rigidbody::SetMass)
        .Field("drag", &Rigidbody::Drag, &Rigidbody::SetDrag)
        .Field("angularDrag", &Rigidbody::AngularDrag, &Rigidbody::SetAngularDrag)
        .Field("maxAngularVelocity", &Rigidbody::MaxAngularVelocity, &Rigidbody::SetMaxAngularVelocity)
        .Field("gyrationRadius", &Rigidbody::gyrationRadius)
        .Field("useGravity", &Rigidbody::UsesGravity, &Rigidbody::SetUseGravity)
        .Field("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic)
        .Field("freeze", &Rigidbody::Frozen, &Rigidbody::SetFrozen)
        .Property("isSleeping", &Rigidbody::IsSleeping);
}

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::MovePosition(Vec3 position) {
    if (AcceptFinite(*this, "position", position)) Request({position, Rotation()});
}

void Rigidbody::MoveRotation(Quat rotation) {
    if (AcceptFinite(*this, "rotation", rotation)) Request({Position(), rotation});
}

void Rigidbody::SetVelocity(Vec3 value) {
    if (AcceptFinite(*this, "velocity", value)) Stir(velocity, value);
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
    if (AcceptFinite(*this, "velocity", value)) Stir(angularVelocity, value);
}

void Rigidbody::AddForce(Vec3 value) {
    // Checks the sum, since two finite forces can overflow together.
    if (AcceptFinite(*this, "force", force + value)) Stir(force, force + value);
}

void Rigidbody::AddTorque(Vec3 value) {
    if (AcceptFinite(*this, "torque", torque + value)) Stir(torque, torque + value);
}

void Rigidbody::Sleep() {
    velocity = angularVelocity = force = torque = {};
    sweepStart.reset();
    asleep = true;
    // A transform only tells of a change when the one before has been read.
    GetTransform().PoseVersion();
}

void Rigidbody::WakeUp() {
    asleep = false;
    stillSteps = 0;
    // Without a solver body, as while disabled, only the flags change; OnEnable wakes the body
    // again once it has one.
    if (solverBody) solverBody->Enlist();
}

void Rigidbody::SetKinematic(bool value) {
    if (std::exchange(isKinematic, value) == value) return;
    velocity = angularVelocity = force = torque = {};
    sweepStart.reset();
    WakeUp();
    if (IsLive()) RegroupColliders();
}

void Rigidbody::SetUseGravity(bool value) {
    if (std::exchange(useGravity, value) != value) WakeUp();
}

void Rigidbody::SetFrozen(Freeze value) {
    if (std::exchange(freeze, value) != value) WakeUp();
}

void Rigidbody::SetMass(float value) {
    StoreFinite(*this, "mass", mass, value);
}

void Rigidbody::SetDrag(float value) {
    StoreFinite(*this, "drag", drag, value);
}

void Rigidbody::SetAngularDrag(float value) {
    StoreFinite(*this, "drag", angularDrag, value);
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    StoreFinite(*this, "velocity", maxAngularVelocity, value);
}

Vec3 Rigidbody::CenterOfMass() const {
    // The spread's centre lies along the body's axes but is unscaled, so it goes through world
    // space to reach the object's own scaled space.
    return centerOfMass ? *centerOfMass : GetTransform().InverseTransformVector(Rotation() * Spread().center);
}

void Rigidbody::SetCenterOfMass(Vec3 value) {
    if (!AcceptFinite(*this, "centre of mass", value)) return;
    centerOfMass = value;
    WakeUp();
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMass.reset();
    WakeUp();
}

void Rigidbody::OnEnable() {
    // Must come before WakeUp, which enlists the body through it.
    solverBody = std::make_unique<SolverBody>(*this, WorldLocal<Simulation>());
    GetTransform().Watch(*this);
    RegroupColliders();
    WakeUp();
}

void Rigidbody::OnDisable() {
    RegroupColliders();
    GetTransform().Unwatch(*this);
    solverBody.reset();
    Sleep();
}

void Rigidbody::OnTransformChanged() {
    if (placing) return;
    // An outside move is a jump: the body must not sweep from where it stood before.
    sweepStart.reset();
    WakeUp();
}

void Rigidbody::Request(Pose pose) {
    // Noted before Place changes the pose, and only by the first request: moves from 0 to 1 and on
    // to 2 leave one sweep from 0 to 2.
    if (isKinematic && !sweepStart) sweepStart = {Position(), Rotation()};
    Place(pose);
    WakeUp();
}

void Rigidbody::Place(Pose pose) {
    const Vec3 here = Position();
    if (HasAny(freeze, Freeze::PositionX)) pose.position.x = here.x;
    if (HasAny(freeze, Freeze::PositionY)) pose.position.y = here.y;
    if (HasAny(freeze, Freeze::PositionZ)) pose.position.z = here.z;

    // Writing only what changes keeps rounding out of the rest of the local pose.
    placing = true;
    if (!Identical(pose.position, here)) GetTransform().SetPosition(pose.position);
    if (!Identical(pose.rotation, Rotation())) GetTransform().SetRotation(pose.rotation);
    // Reads the change while `placing` is still set, so that the next outside move is told of, as
    // in Sleep.
    GetTransform().PoseVersion();
    placing = false;
}

void Rigidbody::Stir(Vec3& quantity, Vec3 value) {
    // Dropped, not kept for when the body stops being kinematic.
    if (isKinematic) return;
    quantity = value;
    // Zero is stored without waking, so stopping a sleeping body lets it sleep on.
    if (!Identical(value, Vec3::Zero)) WakeUp();
}

void Rigidbody::RegroupColliders() {
    // Inactive colliders are included, but only those with a proxy have anything to regroup.
    for (const auto& collider : FindAllInChildren<Collider>(Inactive::Include)) {
        if (collider->proxy) collider->proxy->Regroup();
    }
}

const Rigidbody::MassSpread& Rigidbody::Spread() const {
    if (spread) return *spread;

    constexpr float handSized = 0.001f;
    std::vector<Lump> lumps = LumpsOf(*this, false);
    // Triggers count only where there is no solid collider. With neither, one small lump keeps the
    // volume above zero and the inertia finite; its 0.001 is the square of about 3 cm.
    if (lumps.empty()) lumps = LumpsOf(*this, true);
    if (lumps.empty()) lumps.push_back({1, {}, Vec3::One * handSized});

    float volume = 0;
    for (const Lump& lump : lumps) volume += lump.volume;
    spread.emplace();
    // Weighted by volume: volumes 1 and 3 at x = 0 and x = 4 put the centre at 3.
    for (const Lump& lump : lumps) spread->center += lump.center * (lump.volume / volume);
    // Needs the finished centre, hence a second loop. By the parallel axis theorem each lump adds
    // its own inertia and that of a point at its distance from the centre.
    for (const Lump& lump : lumps) {
        spread->gyration += (lump.gyration + PointGyration(lump.center - spread->center)) * (lump.volume / volume);
    }
    return *spread;
}

}  // namespace Engine
