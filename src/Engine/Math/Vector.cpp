/*
 * Holds the vector operations that need more than a line of arithmetic. The 2D forms of stepping,
 * damping, clamping and measuring angles lift their input to the plane z = 0 and call the 3D
 * forms, so a change to those reaches both, and the scalar `SmoothDamp` too.
 */
#include "Engine/Math/Vector.h"

#include <algorithm>

#include "Engine/Math/Quat.h"

namespace Engine {

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    // A zero vector has no direction to turn from or to, so only a straight blend is possible.
    if (from == Vec3::Zero || to == Vec3::Zero) return Lerp(from, to, t);
    const Quat turn = Slerp(Quat::Identity, Quat::FromTo(from, to), t);
    return turn * from.Normalized() * Lerp(from.Length(), to.Length(), t);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return MoveTowards(ToVec3(current), ToVec3(target), maxStep).XY();
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = Distance(current, target);
    return distance == 0 || distance <= maxStep ? target : current + (target - current) / distance * maxStep;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 inPlane = ToVec3(velocity);
    const Vec3 result = SmoothDamp(ToVec3(current), ToVec3(target), inPlane, smoothTime, deltaTime, maxSpeed);
    velocity = inPlane.XY();
    return result.XY();
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Returns before `velocity` is touched, so a paused step keeps the motion.
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limits speed by shortening the pull: the spring aims at `current - offset`, which is nearer
    // than `target` when the clamp acts.
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + offset * stiffness) * deltaTime;
    // The exact solution for a critically damped spring, not a small-step estimate, so long steps
    // stay stable.
    const Vec3 result = current - offset + (offset + drift) * decay;

    // Positive once the result lies beyond the target: from 0 to 10 with a result of 11, 10 * 1 >
    // 0. It then lands on the target and stops.
    const bool overshot = Dot(target - current, result - target) > 0;
    velocity = overshot ? Vec3::Zero : (velocity - drift * stiffness) * decay;
    return overshot ? target : result;
}

Vec2 ClampLength(Vec2 v, float maxLength) {
    return ClampLength(ToVec3(v), maxLength).XY();
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = v.Length();
    return length > maxLength && length > 0 ? v / length * maxLength : v;
}

float Angle(Vec2 from, Vec2 to) {
    return Angle(ToVec3(from), ToVec3(to));
}

float Angle(Vec3 from, Vec3 to) {
    if (from.Length() * to.Length() < 1e-15f) return 0;
    // Both arguments carry the same product of lengths, which cancels, so neither vector needs
    // normalising.
    return std::atan2(Cross(from, to).Length(), Dot(from, to)) * RadToDeg;
}

float SignedAngle(Vec2 from, Vec2 to) {
    return Angle(from, to) * Sign(Cross(from, to));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Project(Vec3 v, Vec3 direction) {
    const float lengthSquared = direction.LengthSquared();
    if (lengthSquared < std::numeric_limits<float>::min()) return {};
    return direction * (Dot(v, direction) / lengthSquared);
}

Vec3 AnyPerpendicular(Vec3 v) {
    const Vec3 direction = v.Normalized();
    if (direction == Vec3::Zero) return Vec3::Right;
    // Starts from an axis well away from `v`, as projecting a nearly parallel one would leave
    // almost nothing to normalise.
    return ProjectOnPlane(std::abs(direction.y) < 0.9f ? Vec3::Up : Vec3::Right, direction).Normalized();
}

}  // namespace Engine
