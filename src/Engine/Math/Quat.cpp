/*
 * Builds, compares and blends rotations. Because `q` and `-q` stand for the same rotation,
 * comparing, measuring and blending first pass one operand through `Nearest`, then work on plain
 * four-number vectors; `AsRotation` brings a blend back to length 1. Matrices serve only as a step
 * between axes or Euler angles and quaternions.
 */
#include "Engine/Math/Quat.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

Vec4 AsVector(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
Quat AsRotation(Vec4 v) {
    return Quat{v.x, v.y, v.z, v.w}.Normalized();
}

/// Of the two quaternions that stand for `q`, the one on the side of `reference`.
Vec4 Nearest(Quat q, Quat reference) {
    // `Sign` gives 1 for 0, so a quaternion at right angles to `reference` is kept, not wiped out.
    return AsVector(q) * Sign(Dot(q, reference));
}

/// Without snapping, noise just below 0 would read as almost 360.
float WrappedDegrees(double radians) {
    constexpr double noise = 1e-4;
    const double degrees = std::remainder(glm::degrees(radians), 360.0);
    return std::abs(degrees) < noise ? 0 : static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

}  // namespace

Quat Quat::Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Vec3::Up) * AngleAxis(degrees.x, Vec3::Right) * AngleAxis(degrees.z, Vec3::Forward);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    if (axis == Vec3::Zero) return Identity;
    // A quaternion holds half the angle: 90 degrees about y gives y = w = 0.707.
    const double half = glm::radians<double>(degrees) / 2;
    const Vec3 v = axis.Normalized() * static_cast<float>(std::sin(half));
    return {v.x, v.y, v.z, static_cast<float>(std::cos(half))};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    forward = forward.Normalized();
    if (forward == Vec3::Zero) return Identity;
    const Vec3 right = Cross(up.Normalized(), forward).Normalized();
    // With `forward` along `up` there is no sideways direction left, so the shortest turn decides.
    if (right == Vec3::Zero) return FromTo(Vec3::Forward, forward);
    up = Cross(forward, right);
    const glm::quat q =
        glm::quat_cast(glm::mat3(right.x, right.y, right.z, up.x, up.y, up.z, forward.x, forward.y, forward.z));
    return Quat{q.x, q.y, q.z, q.w}.Normalized();
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const Vec3 axis = Cross(from, to);
    if (axis != Vec3::Zero) return AngleAxis(Angle(from, to), axis);
    // Without an axis the directions are parallel; opposite ones take a half turn about any
    // perpendicular.
    return Dot(from, to) < 0 ? AngleAxis(180, AnyPerpendicular(from)) : Identity;
}

Vec3 Quat::EulerAngles() const {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // Column 2 is where z ends up. This length is never negative, so pitch stays within 90 degrees
    // of level: `Euler(100, 0, 0)` reads back as (80, 180, 180).
    const double cosPitch = std::hypot(m[2][0], m[2][2]);
    const float pitch = WrappedDegrees(std::atan2(-m[2][1], cosPitch));
    // Looking straight up or down, yaw and roll share an axis: call it all yaw.
    if (cosPitch < 1e-5) return {pitch, WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, WrappedDegrees(std::atan2(m[2][0], m[2][2])), WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

void Quat::ToAngleAxis(float& degrees, Vec3& axis) const {
    const Vec3 v{x, y, z};
    const float sinHalf = v.Length();
    degrees = 2 * std::atan2(sinHalf, w) * RadToDeg;
    axis = sinHalf > 0 ? v / sinHalf : Vec3::Right;
}

Quat Quat::Normalized() const {
    const float length = AsVector(*this).Length();
    return length > TinyLength ? Quat{x / length, y / length, z / length, w / length} : Identity;
}

bool Quat::operator==(const Quat& q) const {
    return AsVector(*this) == Nearest(q, *this);
}

float Angle(Quat a, Quat b) {
    const Vec4 u = AsVector(a), v = Nearest(b, a);
    // For unit quaternions the lengths are 2 sin and 2 cos of a quarter of the turn, hence the 4:
    // a 90 degree turn gives 0.765 and 1.848, so 22.5 degrees times 4.
    return 4 * std::atan2((u - v).Length(), (u + v).Length()) * RadToDeg;
}

Quat LerpUnclamped(Quat from, Quat to, float t) {
    return AsRotation(LerpUnclamped(AsVector(from), Nearest(to, from), t));
}

Quat SlerpUnclamped(Quat from, Quat to, float t) {
    const float arc = Angle(from, to) * DegToRad / 2;
    // At an arc of 0 both sines below vanish, and the sum would normalise to the identity.
    if (arc < 1e-3f) return LerpUnclamped(from, to, t);
    return AsRotation(AsVector(from) * std::sin((1 - t) * arc) + Nearest(to, from) * std::sin(t * arc));
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    // Testing for 0 first keeps a negative `maxDegrees` from leading to a division by zero.
    return angle == 0 || angle <= maxDegrees ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

}  // namespace Engine
