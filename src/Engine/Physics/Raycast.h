#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Layers.h"
#include "Engine/Math/Geometry.h"
#include "Engine/Physics/Collider.h"

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// One hit for each collider that the ray enters, triggers included, nearest first. A ray does not hit a collider that
/// it starts in or on. The direction may have any length; a zero one hits nothing.
std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask layers = LayerMask::Everything(), float length = Infinity);

/// The first of them.
std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = LayerMask::Everything(), float length = Infinity);

}  // namespace Engine
