/*
 * Checks a ray and gives it unit direction, then has the world's Simulation cast it against the
 * colliders; the single-hit form takes the front of that list.
 */
#include "Engine/Physics/Raycast.h"

#include "Engine/Core/World.h"
#include "Engine/Physics/Simulation.h"

namespace Engine {

std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask layers, float length) {
    // Written as !(length > 0) so that a NaN length is turned away too.
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || ray.direction == Vec3::Zero || !(length > 0)) return {};
    return WorldLocal<Simulation>().Colliders().Raycast({ray.origin, ray.direction.Normalized()},
                                                        layers & ~LayerMask::Of(IgnoreRaysLayer), length);
}

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers, float length) {
    const auto hits = RaycastAll(ray, layers, length);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace Engine
