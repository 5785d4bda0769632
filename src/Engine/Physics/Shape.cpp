/*
 * Finds where a ray enters a shape, and estimates the volume and inertia by which a body's mass is
 * spread. Raycast picks the test by kind: primitives are tested about the origin with the ray
 * shifted to match, triangles where they lie with their corners scaled. The tests give a distance
 * along the ray and the normal of the side entered, and KeepNearer settles which of several hits
 * comes first.
 */
#include "Engine/Physics/Shape.h"

#include <algorithm>

namespace Engine {
namespace {

using MaybeHit = std::optional<Shape::Hit>;

Vec3 Along(int axis, float length) {
    Vec3 v;
    v[axis] = length;
    return v;
}

void KeepNearer(MaybeHit& nearest, const MaybeHit& hit) {
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
}

MaybeHit EnterBox(const Ray& ray, Vec3 extents) {
    const auto distance = Bounds{{}, extents}.Raycast(ray);
    if (!distance) return std::nullopt;

    // The face is that of the slab which the ray enters last.
    const auto entry = [&](int axis) {
        const float speed = ray.direction[axis];
        // From x = -3 towards +x, a half extent of 1 is entered at (3 - 1) / 1 = 2. A slab
        // parallel to the ray must not win, hence -Infinity.
        return speed == 0 ? -Infinity : (-ray.origin[axis] - std::copysign(extents[axis], speed)) / speed;
    };
    const int face = std::max({0, 1, 2}, [&](int a, int b) { return entry(a) < entry(b); });
    return Shape::Hit{*distance, Along(face, -Sign(ray.direction[face]))};
}

/// The direction may have any length.
MaybeHit EnterSphere(const Ray& ray, float radius) {
    const float speedSquared = ray.direction.LengthSquared();
    // A ray along a capsule's axis has no direction left once flattened; its caps decide then.
    if (speedSquared < 1e-12f || radius == 0) return std::nullopt;
    const float closest = -Dot(ray.origin, ray.direction) / speedSquared;
    const float depthSquared = radius * radius - ray.PointAt(closest).LengthSquared();
    if (depthSquared < 0) return std::nullopt;
    // Counted in lengths of the direction: from x = -3 with direction 2 and radius 1, closest is
    // 1.5 and the entry 1.5 - 0.5 = 1. It is negative when the ray starts inside.
    const float distance = closest - std::sqrt(depthSquared / speedSquared);
    return Shape::Hit{distance, ray.PointAt(distance) / radius};
}

MaybeHit EnterCapsule(const Ray& ray, Vec3 end, float radius) {
    // Flattened along the axis, the side is a circle. The direction is not normalised again, so
    // the distance also holds for the full ray.
    MaybeHit hit = EnterSphere({ProjectOnPlane(ray.origin, end), ProjectOnPlane(ray.direction, end)}, radius);
    // The side ends where the caps' centres lie.
    if (hit && std::abs(Dot(ray.PointAt(hit->distance), end)) > end.LengthSquared()) hit.reset();
    for (Vec3 cap : {end, -end}) KeepNearer(hit, EnterSphere({ray.origin - cap, ray.direction}, radius));
    return hit;
}

MaybeHit EnterTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    const Plane plane = Plane::Through(a, b, c);
    const auto distance = plane.Raycast(ray);
    // Drops triangles seen from behind or edge on.
    if (!distance || Dot(plane.normal, ray.direction) >= 0) return std::nullopt;

    // Neighbours compute the same number for their shared edge, so no ray slips between them.
    const auto passes = [&](Vec3 from, Vec3 to) {
        return Dot(Cross(from - ray.origin, to - ray.origin), ray.direction) <= 0;
    };
    return passes(a, b) && passes(b, c) && passes(c, a) ? MaybeHit({*distance, plane.normal}) : std::nullopt;
}

MaybeHit EnterTriangles(const Ray& ray, const std::vector<Vec3>& corners, Vec3 scale) {
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    MaybeHit nearest;
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec3 a = corners[i] * scale, b = corners[i + 1] * scale, c = corners[i + 2] * scale;
        // An odd number of negative scales turns the winding round; swapping two corners keeps the
        // front outside.
        KeepNearer(nearest, mirrored ? EnterTriangle(ray, a, c, b) : EnterTriangle(ray, a, b, c));
    }
    return nearest;
}

}  // namespace

float Shape::Radius() const {
    return std::min({bounds.extents.x, bounds.extents.y, bounds.extents.z});
}

int Shape::LongAxis() const {
    return std::max({0, 1, 2}, [&](int a, int b) { return bounds.extents[a] < bounds.extents[b]; });
}

float Shape::Volume() const {
    const Vec3 size = bounds.Size();
    // Exact for a sphere; a capsule counts as the ellipsoid in its bounds, and a hull or surface
    // as its whole box.
    const float filled = kind == Kind::Sphere || kind == Kind::Capsule ? Pi / 6 : 1;
    return size.x * size.y * size.z * filled;
}

Vec3 Shape::Gyration() const {
    const Vec3 e = bounds.extents * bounds.extents;
    // The divisor is 5 for a solid ellipsoid and 3 for a box, so a sphere of radius 1 gets 2 / 5.
    return Vec3{e.y + e.z, e.x + e.z, e.x + e.y} / (kind == Kind::Sphere || kind == Kind::Capsule ? 5.f : 3.f);
}

std::optional<Shape::Hit> Shape::Raycast(const Ray& ray) const {
    const Ray centred{ray.origin - bounds.center, ray.direction};
    switch (kind) {
    case Kind::Box: return EnterBox(centred, bounds.extents);
    case Kind::Sphere: return EnterSphere(centred, Radius());
    case Kind::Capsule:
        // Half extents of 0.5, 2 and 0.5 give radius 0.5 and cap centres 1.5 along y.
        return EnterCapsule(centred, Along(LongAxis(), bounds.extents[LongAxis()] - Radius()), Radius());
    default: return EnterTriangles(ray, *triangles, scale);
    }
}

bool Shape::Resembles(const Shape& other) const {
    // Triangles are compared by pointer, so equal copies count as different.
    return kind == other.kind && triangles == other.triangles && scale == other.scale &&
           bounds.center == other.bounds.center && bounds.extents == other.bounds.extents;
}

}  // namespace Engine
