#pragma once

#include "Engine/Math/Vector.h"

namespace Engine {

/// A rotation. Angles are degrees, clockwise when seen from the tip of the axis.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static const Quat Identity;

    /// Turns about z, then x, then y.
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
    /// The axis may have any length; a zero axis gives no turn.
    static Quat AngleAxis(float degrees, Vec3 axis);
    /// Points z along `forward`, with y as near to `up` as it can be; a zero direction gives no turn.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up);
    /// The shortest turn from one direction to another.
    static Quat FromTo(Vec3 from, Vec3 to);

    /// The arguments of `Euler`, each in [0, 360).
    Vec3 EulerAngles() const;
    /// The arguments of `AngleAxis`: an angle in [0, 360] and a unit axis.
    void ToAngleAxis(float& degrees, Vec3& axis) const;
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    /// Of length 1; all zeros give the identity.
    Quat Normalized() const;

    /// Turns by `q` first, then by this.
    constexpr Quat operator*(Quat q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Quat& operator*=(Quat q) { return *this = *this * q; }
    constexpr Vec3 operator*(Vec3 v) const {
        const float tx = 2 * (y * v.z - z * v.y), ty = 2 * (z * v.x - x * v.z), tz = 2 * (x * v.y - y * v.x);
        return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz), v.z + w * tz + (x * ty - y * tx)};
    }
    /// True for the same rotation, allowing for noise.
    bool operator==(const Quat& q) const;
};

inline constexpr Quat Quat::Identity{};

constexpr float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
inline bool IsFinite(Quat q) {
    return IsFinite(Vec4{q.x, q.y, q.z, q.w});
}
/// Exact equality, where `==` allows for noise.
constexpr bool Identical(Quat a, Quat b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

/// Degrees in [0, 180]; exactly 0 for equal rotations.
float Angle(Quat a, Quat b);
/// A normalised blend, the short way round.
Quat LerpUnclamped(Quat from, Quat to, float t);
inline Quat Lerp(Quat from, Quat to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// A blend at an even rate, the short way round.
Quat SlerpUnclamped(Quat from, Quat to, float t);
inline Quat Slerp(Quat from, Quat to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}
/// Turns by at most `maxDegrees` and lands exactly.
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

}  // namespace Engine
