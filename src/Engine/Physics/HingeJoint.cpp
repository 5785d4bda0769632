/*
 * Pins a body to a pivot and an axis, and measures how far it has turned about them. Remount
 * stores the pivot and zero rotation in the space of the connected body, or else of the parent;
 * Angle, RotationAt and WorldPivot read them back. In each step the Simulation calls Follow before
 * it solves, to take up outside changes, and Correction afterwards, to put drift right. Both store
 * lastAngle, from which Angle counts whole turns.
 */
#include "Engine/Physics/HingeJoint.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Finite.h"
#include "Engine/Physics/Simulation.h"

namespace Engine {
namespace {

/// Errors below these are rounding. Mending them would keep a resting pose from reading back as it was written.
constexpr float AngleTolerance = 0.01f;
// Floats grow coarser away from the origin, so the tolerance grows too: 100 m out it is 1e-5 +
// 4e-5 = 5e-5.
float DistanceTolerance(Vec3 position) {
    return 1e-5f + position.Length() * 4e-7f;
}

}  // namespace

ENGINE_TYPE(HingeJoint, Component);

void HingeLimits::Describe(Type<HingeLimits>& type) {
    type.Field("min", &HingeLimits::min).Field("max", &HingeLimits::max).Field("bounciness", &HingeLimits::bounciness);
}

void HingeJoint::Describe(Type<HingeJoint>& type) {
    type.Field("anchor", &HingeJoint::Anchor, &HingeJoint::SetAnchor)
        .Field("axis", &HingeJoint::Axis, &HingeJoint::SetAxis)
        .Field("connectedBody", &HingeJoint::connectedBody)
        .Field("useLimits", &HingeJoint::UsesLimits, &HingeJoint::SetUseLimits)
        .Field("limits", &HingeJoint::limits)
        .Property("angle", &HingeJoint::Angle);
}

void HingeJoint::SetAnchor(Vec3 value) {
    // Before waking there is no mount to renew; Wake makes the first one.
    if (StoreFinite(*this, "anchor", anchor, value) && HasWoken()) Remount(Angle());
    WakeBodies();
}

void HingeJoint::SetAxis(Vec3 value) {
    // Writing the same axis again must not reset the angle to 0.
    if (value != axis && StoreFinite(*this, "axis", axis, value) && HasWoken()) Remount(0);
    WakeBodies();
}

void HingeJoint::SetConnectedBody(Ref<Rigidbody> value) {
    // Wakes the old partner here and the new one below, as both lose or gain a hold.
    WakeBodies();
    connectedBody = value;
    // Angle still measures against the old mount, which only Remount replaces, so the count of
    // turns survives the change of body.
    if (HasWoken()) Remount(Angle());
    WakeBodies();
}

void HingeJoint::SetUseLimits(bool value) {
    if (std::exchange(useLimits, value) != value) WakeBodies();
}

void HingeJoint::SetLimits(HingeLimits value) {
    if (value == limits || !AcceptFinite(*this, "limit", Vec3{value.min, value.max, value.bounciness})) return;
    limits = value;
    WakeBodies();
}

float HingeJoint::Angle() const {
    if (!HasWoken()) return 0;
    const Quat turn = RotationAt(0).Inverse() * GetTransform().Rotation();
    const float twist = 2 * std::atan2(Dot(Vec3{turn.x, turn.y, turn.z}, UnitAxis()), turn.w) * RadToDeg;
    // Adds the whole turns that bring the twist closest to the last angle: after 350, a twist of 5
    // reads as 365.
    const float nearest = twist + 360 * Round((lastAngle - twist) / 360);

    // A jump of more than half a turn looks like one the other way; the limits can tell which it was.
    const auto allowed = [&](float degrees) { return degrees > limits.min - 1 && degrees < limits.max + 1; };
    // With limits of 0 to 200, a jump from 0 to 190 first reads as -170. That is outside the
    // limits and 190 is within, so 190 wins.
    const float other = nearest - 360 * Sign(nearest - lastAngle);
    return useLimits && std::abs(nearest - lastAngle) > 45 && !allowed(nearest) && allowed(other) ? other : nearest;
}

void HingeJoint::Wake() {
    Remount(0);
    GetTransform().Watch(*this);
}

void HingeJoint::OnEnable() {
    body = Get<Rigidbody>();
    if (!body) body = Owner().Add<Rigidbody>();
    WorldLocal<Simulation>().Add(*this);
    WakeBodies();
}

void HingeJoint::OnDisable() {
    WorldLocal<Simulation>().Remove(*this);
    WakeBodies();
}

void HingeJoint::OnDestroy() {
    GetTransform().Unwatch(*this);
}

void HingeJoint::OnReparented() {
    Remount(Angle());
}

void HingeJoint::Remount(float degrees) {
    const Transform& own = GetTransform();
    const Ref<Transform> base = connectedBody ? Ref(connectedBody->GetTransform()) : own.Parent();
    // Turning back by the given angle yields the zero pose, so RotationAt(degrees) gives the
    // present rotation again.
    mount = {base, own.TransformPoint(anchor), own.Rotation() * Quat::AngleAxis(-degrees, UnitAxis()),
             own.LocalPosition()};
    if (base) {
        mount.pivot = base->InverseTransformPoint(mount.pivot);
        mount.zero = base->Rotation().Inverse() * mount.zero;
    }
    lastAngle = degrees;
}

void HingeJoint::Follow() {
    // A connected body keeps its mount, so an object moved off it is pulled back by Correction.
    // Without one, the mount moves to the object.
    if (connectedBody) {
        lastAngle = Angle();
        return;
    }
    const Transform& own = GetTransform();
    if (mount.base != own.Parent()) return Remount(lastAngle);

    lastAngle = Angle();
    // Turning about the axis is no tilt, hence the comparison at the current angle. The margin is
    // ten times what Correction leaves unmended, so leftovers do not remount the hinge.
    const bool tilted = Engine::Angle(RotationAt(lastAngle), own.Rotation()) > 10 * AngleTolerance;
    if (tilted || own.LocalPosition() != mount.localPosition) Remount(lastAngle);
}

std::optional<std::pair<Vec3, Quat>> HingeJoint::Correction() {
    const Transform& own = GetTransform();
    // A max below min counts as min: 30 and 10 hold the hinge at 30.
    lastAngle = useLimits ? Clamp(Angle(), limits.min, std::max(limits.min, limits.max)) : Angle();
    const Quat rotation = RotationAt(lastAngle);
    const Vec3 position = WorldPivot() - rotation * (anchor * own.WorldScale());
    if (Distance(position, own.Position()) <= DistanceTolerance(position) &&
        Engine::Angle(rotation, own.Rotation()) <= AngleTolerance) {
        return std::nullopt;
    }
    return std::pair{position, rotation};
}

void HingeJoint::WakeBodies() {
    if (!body) return;
    body->WakeUp();
    if (connectedBody) connectedBody->WakeUp();
}

Vec3 HingeJoint::UnitAxis() const {
    return axis == Vec3::Zero ? Vec3::Right : axis.Normalized();
}

Quat HingeJoint::RotationAt(float degrees) const {
    const Quat local = mount.zero * Quat::AngleAxis(degrees, UnitAxis());
    return (mount.base ? mount.base->Rotation() * local : local).Normalized();
}

Vec3 HingeJoint::WorldPivot() const {
    return mount.base ? mount.base->TransformPoint(mount.pivot) : mount.pivot;
}

}  // namespace Engine
