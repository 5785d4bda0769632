#include "KVT/Zelph/Core/InputControl/BaseLinearMovementActionObject.h"

#include <algorithm>

#include "Engine/Physics/Raycast.h"
#include "KVT/Zelph/Helpers/Layers.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;

namespace {

/// The gap between a part's surface and the next boundary ahead of its origin.
float FreeDistance(Vec3 origin, Vec3 direction) {
    const auto boundary = Raycast({origin, direction}, LayerMask::Named(Helpers::Layers::MOVE_BOUNDARY_LAYER));
    if (!boundary) return MaxFloat;
    const auto surface = Raycast({boundary->point, -direction}, LayerMask::Named(Helpers::Layers::ACTION_OBJECT_LAYER));
    return surface ? boundary->distance - Distance(origin, surface->point) : 0;
}

}  // namespace

bool StepWithinBoundaries(Rigidbody& body, Vec3 direction, float speed) {
    // A part that touches the boundary is missed by the ray back, which may then find another far behind it.
    const float free = std::max(FreeDistance(body.Position(), direction), 0.f);
    body.MovePosition(body.Position() + direction * std::min(speed * Time::FixedStep, free));
    return free > 0;
}

Vec3 Oversteer(Vec3 pull, Vec3 motion, Vec3 axis) {
    return Quat::AngleAxis(SignedAngle(motion, pull, axis), axis) * pull;
}

}  // namespace KVT::Zelph::Core::InputControl
