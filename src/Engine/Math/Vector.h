#pragma once

#include "Engine/Math/Scalar.h"

namespace Engine {

/// Vectors shorter than this count as zero.
inline constexpr float TinyLength = 1e-5f;

/// A point or direction in a plane; on the screen, y points up.
struct Vec2 {
    float x = 0, y = 0;

    static const Vec2 Zero, One, Right, Left, Up, Down;

    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Of length 1, or zero if too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > TinyLength ? *this / length : Vec2{};
    }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator/(Vec2 v) const { return {x / v.x, y / v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr Vec2& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
    /// True for vectors closer than `TinyLength`.
    constexpr bool operator==(const Vec2& v) const { return (*this - v).LengthSquared() < TinyLength * TinyLength; }
};

inline constexpr Vec2 Vec2::Zero{0, 0};
inline constexpr Vec2 Vec2::One{1, 1};
inline constexpr Vec2 Vec2::Right{1, 0};
inline constexpr Vec2 Vec2::Left{-1, 0};
inline constexpr Vec2 Vec2::Up{0, 1};
inline constexpr Vec2 Vec2::Down{0, -1};

/// A point or direction in left-handed space: x right, y up, z forward.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    static const Vec3 Zero, One, Right, Left, Up, Down, Forward, Back;

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr Vec2 XY() const { return {x, y}; }

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Of length 1, or zero if too short to have a direction.
    Vec3 Normalized() const {
        const float length = Length();
        return length > TinyLength ? *this / length : Vec3{};
    }

    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator/(Vec3 v) const { return {x / v.x, y / v.y, z / v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
    /// True for vectors closer than `TinyLength`.
    constexpr bool operator==(const Vec3& v) const { return (*this - v).LengthSquared() < TinyLength * TinyLength; }
};

inline constexpr Vec3 Vec3::Zero{0, 0, 0};
inline constexpr Vec3 Vec3::One{1, 1, 1};
inline constexpr Vec3 Vec3::Right{1, 0, 0};
inline constexpr Vec3 Vec3::Left{-1, 0, 0};
inline constexpr Vec3 Vec3::Up{0, 1, 0};
inline constexpr Vec3 Vec3::Down{0, -1, 0};
inline constexpr Vec3 Vec3::Forward{0, 0, 1};
inline constexpr Vec3 Vec3::Back{0, 0, -1};

/// Four numbers, mostly for shaders and matrices.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    static const Vec4 Zero, One;

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr Vec3 XYZ() const { return {x, y, z}; }

    constexpr float LengthSquared() const { return x * x + y * y + z * z + w * w; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Of length 1, or zero if too short to have a direction.
    Vec4 Normalized() const {
        const float length = Length();
        return length > TinyLength ? *this / length : Vec4{};
    }

    constexpr Vec4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vec4 operator+(Vec4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vec4 operator-(Vec4 v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vec4 operator*(Vec4 v) const { return {x * v.x, y * v.y, z * v.z, w * v.w}; }
    constexpr Vec4 operator/(Vec4 v) const { return {x / v.x, y / v.y, z / v.z, w / v.w}; }
    constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vec4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr Vec4& operator+=(Vec4 v) { return *this = *this + v; }
    constexpr Vec4& operator-=(Vec4 v) { return *this = *this - v; }
    constexpr Vec4& operator*=(float s) { return *this = *this * s; }
    constexpr Vec4& operator/=(float s) { return *this = *this / s; }
    friend constexpr Vec4 operator*(float s, Vec4 v) { return v * s; }
    /// True for vectors closer than `TinyLength`.
    constexpr bool operator==(const Vec4& v) const { return (*this - v).LengthSquared() < TinyLength * TinyLength; }
};

inline constexpr Vec4 Vec4::Zero{0, 0, 0, 0};
inline constexpr Vec4 Vec4::One{1, 1, 1, 1};

constexpr Vec3 ToVec3(Vec2 v, float z = 0) {
    return {v.x, v.y, z};
}
constexpr Vec4 ToVec4(Vec3 v, float w = 0) {
    return {v.x, v.y, v.z, w};
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr float Dot(Vec4 a, Vec4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

inline bool IsFinite(Vec2 v) {
    return IsFinite(v.x) && IsFinite(v.y);
}
inline bool IsFinite(Vec3 v) {
    return IsFinite(v.XY()) && IsFinite(v.z);
}
inline bool IsFinite(Vec4 v) {
    return IsFinite(v.XYZ()) && IsFinite(v.w);
}
/// Exact equality, where `==` allows for noise.
constexpr bool Identical(Vec3 a, Vec3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

constexpr Vec2 Min(Vec2 a, Vec2 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
}
constexpr Vec2 Max(Vec2 a, Vec2 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
}
constexpr Vec3 Min(Vec3 a, Vec3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}
constexpr Vec3 Max(Vec3 a, Vec3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}
constexpr Vec2 Abs(Vec2 v) {
    return Max(v, -v);
}
constexpr Vec3 Abs(Vec3 v) {
    return Max(v, -v);
}

constexpr Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
constexpr Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}
constexpr Vec4 LerpUnclamped(Vec4 from, Vec4 to, float t) {
    return from + (to - from) * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr Vec4 Lerp(Vec4 from, Vec4 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Turns the direction at an even rate and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Steps by at most `maxStep` and lands exactly.
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// One step of a critically damped spring that takes about `smoothTime`; keep `velocity` between calls.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = Infinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = Infinity);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);

/// Degrees in [0, 180]; 0 if either vector is zero.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
/// Positive anticlockwise.
float SignedAngle(Vec2 from, Vec2 to);
/// The full angle between the two, not its projection; `axis` only decides the sign.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// The part of `v` along `direction`, which may have any length.
Vec3 Project(Vec3 v, Vec3 direction);
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}
/// Mirrors `v` in the plane with the given unit normal.
constexpr Vec3 Reflect(Vec3 v, Vec3 normal) {
    return v - normal * (2 * Dot(v, normal));
}
/// Some unit vector at right angles to `v`.
Vec3 AnyPerpendicular(Vec3 v);

}  // namespace Engine
