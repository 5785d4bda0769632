#pragma once

#include <optional>

#include "Engine/Math/Mat4.h"

namespace Engine {

/// Half a line. Distances along it are in lengths of `direction`, which is normally 1.
struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward;

    constexpr Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points p with `Dot(normal, p) + distance == 0`.
struct Plane {
    Vec3 normal = Vec3::Up;
    float distance = 0;

    /// The normal may have any length.
    static Plane Through(Vec3 point, Vec3 normal);
    /// Faces the side from which the three points run clockwise.
    static Plane Through(Vec3 a, Vec3 b, Vec3 c) { return Through(a, Cross(b - a, c - a)); }

    /// Positive on the side of the normal.
    constexpr float DistanceTo(Vec3 point) const { return Dot(normal, point) + distance; }
    constexpr Vec3 ClosestPoint(Vec3 point) const { return point - normal * DistanceTo(point); }
    /// How far along its line the ray crosses, negative if behind its origin; empty if parallel.
    std::optional<float> Crossing(const Ray& ray) const;
    /// How far ahead the ray meets the plane, from either side.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// A box aligned with the axes.
struct Bounds {
    Vec3 center;
    Vec3 extents;  ///< Half the size.

    static constexpr Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) / 2, (max - min) / 2}; }

    constexpr Vec3 Min() const { return center - extents; }
    constexpr Vec3 Max() const { return center + extents; }
    constexpr Vec3 Size() const { return extents * 2; }

    bool Contains(Vec3 point) const { return Intersects({point, {}}); }
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const;
    /// How far ahead the ray enters, negative if it starts inside. A flat box is hit too.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The smallest bounds that hold these after a transformation.
    Bounds Transformed(const Mat4& matrix) const;

    /// Grows to hold the argument.
    void Include(Vec3 point) { Include(Bounds{point, {}}); }
    void Include(const Bounds& other);
};

/// A rectangle from its corner with the lowest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The upper edges are outside.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    /// Has no area if the two lie apart.
    Rect Intersection(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
