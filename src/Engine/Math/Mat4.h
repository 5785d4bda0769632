#pragma once

#include "Engine/Math/Quat.h"

namespace Engine {

/// A column-major matrix that multiplies column vectors; the identity by default.
struct Mat4 {
    Vec4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const Mat4 Identity;

    /// Scales, then rotates, then moves.
    static Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);
    static Mat4 Translate(Vec3 offset) { return TRS(offset, Quat::Identity, Vec3::One); }
    static Mat4 Rotate(Quat rotation) { return TRS(Vec3::Zero, rotation, Vec3::One); }
    static Mat4 Scale(Vec3 scale) { return TRS(Vec3::Zero, Quat::Identity, scale); }
    /// From a view that looks along +z to clip space with depth in [-1, 1]; the field of view is vertical.
    static Mat4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    /// From a view that looks along +z to clip space with depth in [-1, 1].
    static Mat4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    constexpr Vec4& operator[](int column) { return columns[column]; }
    constexpr const Vec4& operator[](int column) const { return columns[column]; }
    constexpr Vec4 Row(int row) const { return {columns[0][row], columns[1][row], columns[2][row], columns[3][row]}; }
    /// The sixteen numbers, column by column.
    const float* Data() const { return &columns[0].x; }
    constexpr Vec3 Position() const { return columns[3].XYZ(); }

    /// All zeros if there is none.
    Mat4 Inverse() const;
    float Determinant() const;

    /// For matrices without perspective.
    constexpr Vec3 TransformPoint(Vec3 p) const { return (*this * Vec4{p.x, p.y, p.z, 1}).XYZ(); }
    /// Leaves the translation out.
    constexpr Vec3 TransformVector(Vec3 v) const { return (*this * Vec4{v.x, v.y, v.z, 0}).XYZ(); }
    /// Transforms a point and divides by w.
    Vec3 ProjectPoint(Vec3 p) const;

    constexpr Vec4 operator*(Vec4 v) const {
        const Vec4 &a = columns[0], &b = columns[1], &c = columns[2], &d = columns[3];
        return {a.x * v.x + b.x * v.y + c.x * v.z + d.x * v.w, a.y * v.x + b.y * v.y + c.y * v.z + d.y * v.w,
                a.z * v.x + b.z * v.y + c.z * v.z + d.z * v.w, a.w * v.x + b.w * v.y + c.w * v.z + d.w * v.w};
    }
    constexpr Mat4 operator*(const Mat4& m) const {
        return {{*this * m.columns[0], *this * m.columns[1], *this * m.columns[2], *this * m.columns[3]}};
    }
    constexpr bool operator==(const Mat4&) const = default;
};

inline constexpr Mat4 Mat4::Identity{};

}  // namespace Engine
