/*
 * Intersection and containment tests for planes, boxes and rectangles, with ray results given as
 * distances along the ray.
 */
#include "Engine/Math/Geometry.h"

#include <algorithm>

namespace Engine {

Plane Plane::Through(Vec3 point, Vec3 normal) {
    // Not Normalized(): the normal of a centimetre-sized triangle is tiny yet good.
    if (const float length = normal.Length(); length > 0) normal /= length;
    return {normal, -Dot(normal, point)};
}

std::optional<float> Plane::Crossing(const Ray& ray) const {
    // A parallel ray divides by zero, giving infinity, or NaN if it lies in the plane; both end up
    // as empty.
    const float along = -DistanceTo(ray.origin) / Dot(ray.direction, normal);
    return IsFinite(along) ? std::optional(along) : std::nullopt;
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const auto along = Crossing(ray);
    // An empty optional compares as less than any value, so parallel rays fail this test along
    // with crossings at or behind the origin.
    return along > 0.f ? along : std::nullopt;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vec3 gap = Abs(center - other.center) - (extents + other.extents);
    return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
}

Vec3 Bounds::ClosestPoint(Vec3 point) const {
    return Engine::Min(Engine::Max(point, Min()), Max());
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    float enter = -Infinity, leave = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = center[axis] - ray.origin[axis], speed = ray.direction[axis];
        // Without movement on this axis the ray is either outside the slab for good or not limited
        // by it.
        if (speed == 0) {
            if (std::abs(offset) > extents[axis]) return std::nullopt;
            continue;
        }
        // Taking the sign of the speed makes the near face come first in both directions: a box at
        // 5 with extent 1 is entered at 4 and left at 6, from 0 going up or from 10 going down.
        const float reach = std::copysign(extents[axis], speed);
        enter = std::max(enter, (offset - reach) / speed);
        leave = std::min(leave, (offset + reach) / speed);
    }
    return enter <= leave && leave >= 0 ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    return {matrix.TransformPoint(center),
            Abs(matrix[0].XYZ()) * extents.x + Abs(matrix[1].XYZ()) * extents.y + Abs(matrix[2].XYZ()) * extents.z};
}

void Bounds::Include(const Bounds& other) {
    *this = FromMinMax(Engine::Min(Min(), other.Min()), Engine::Max(Max(), other.Max()));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = Engine::Max(Min(), other.Min());
    // Raising the top corner to at least the low one keeps sizes from going negative: spans 0 to 2
    // and 5 to 6 give a width of 0 at 5.
    return FromMinMax(low, Engine::Max(low, Engine::Min(Max(), other.Max())));
}

}  // namespace Engine
