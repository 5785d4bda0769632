/*
 * Turns a scripted place into something a hand can use: a pixel, a scene object or a point in the
 * world. A place without a name is settled from its numbers alone, while a named one is looked up
 * in the scene at each call, so the answer follows objects and the camera as they move. For a
 * named object without a given point, rays from the main camera collect surface points, and the
 * first that is in view is used. Failures are thrown as runtime_error.
 */
#include "Engine/Script/Place.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "Engine/Input/RayCaster.h"
#include "Engine/Physics/Raycast.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"

namespace Engine {
namespace {

const Camera& MainCamera() {
    if (const auto camera = Camera::Main()) return *camera;
    throw std::runtime_error("there is no main camera");
}

/// The object's own live parts of that kind or, when it has none, those below it.
template <class Part>
std::vector<Ref<Part>> LiveParts(const SceneObject& object) {
    const auto live = [](std::vector<Ref<Part>> parts) {
        std::erase_if(parts, [](const Ref<Part>& part) { return !part->IsLive(); });
        return parts;
    };
    // Children are searched only when the object has no live part of its own; a dead one does not
    // count.
    auto own = live(object.GetAll<Part>());
    return own.empty() ? live(object.FindAllInChildren<Part>()) : own;
}

/// Where the camera sees the collider's surface on its way to a point, whatever else is in between.
std::optional<Vec3> SurfaceTowards(Vec3 point, Ref<Collider> collider) {
    const Vec3 eye = MainCamera().GetTransform().Position();
    const LayerMask layer = LayerMask::Of(collider->Owner().Layer());
    // Nothing on the way blocks the ray, so hits on other colliders of the layer are passed over
    // until this one turns up.
    for (const RaycastHit& hit : RaycastAll({eye, point - eye}, layer)) {
        if (hit.collider == collider) return hit.point;
    }
    return std::nullopt;
}

/// Points on the side of the object's colliders that faces the camera, the most central of each collider first.
std::vector<Vec3> SurfacePoints(const SceneObject& object) {
    constexpr float Offsets[] = {0, -0.35f, 0.35f, -0.7f, 0.7f, -0.92f, 0.92f};
    std::vector<Vec3> points;
    for (const auto& collider : LiveParts<Collider>(object)) {
        const Bounds bounds = collider->WorldBounds();
        const Transform& view = MainCamera().GetTransform();
        // Half the width of the bounds as seen along the camera's right, so an offset of 1 would
        // lie on their edge; 0.92 stays just inside.
        const Vec3 across = view.Right() * Dot(bounds.extents, Abs(view.Right()));
        const Vec3 upward = view.Up() * Dot(bounds.extents, Abs(view.Up()));
        // Up to 49 rays for each collider. The first goes through the middle of the bounds, and
        // misses add nothing, so the result can be empty.
        for (float y : Offsets) {
            for (float x : Offsets) {
                const auto point = SurfaceTowards(bounds.center + across * x + upward * y, collider);
                if (point) points.push_back(*point);
            }
        }
    }
    return points;
}

bool IsOnScreen(Vec2 pixel) {
    return Rect::FromMinMax({}, Screen::Size()).Contains(pixel);
}

bool IsInView(Vec3 worldPoint) {
    const Vec3 seen = MainCamera().WorldToScreenPoint(worldPoint);
    // A point behind the camera can still project to a pixel within the screen, so the depth is
    // tested too.
    return seen.z > 0 && IsOnScreen(seen.XY());
}

}  // namespace

Place Place::OfScreen(Vec2 fraction) {
    Place place(fraction);
    place.isFraction = true;
    return place;
}

Vec2 Place::PixelOf(Vec3 worldPoint) {
    const Vec3 seen = MainCamera().WorldToScreenPoint(worldPoint);
    if (seen.z <= 0) throw std::runtime_error("the place is behind the camera");
    return seen.XY();
}

Vec2 Place::Pixel() const {
    // The fraction is applied at each call and so follows the screen's size: 0.5,0.5 on 1280 by
    // 720 gives 640,360.
    if (name.empty()) return point.value().XY() * (isFraction ? Screen::Size() : Vec2::One);
    // An object with a screen area is judged by that alone; if its pixel is off the screen, no
    // collider is tried instead.
    if (const auto area = GetObject().Get<IScreenArea>()) {
        const Vec2 pixel = area->ScreenPointAt(point ? point->XY() : Vec2{0.5f, 0.5f});
        if (IsOnScreen(pixel)) return pixel;
    } else if (const Vec3 spot = WorldPoint(); IsInView(spot)) {
        return PixelOf(spot);
    }
    throw std::runtime_error(fmt::format("\"{}\" is not on the screen", name));
}

SceneObject& Place::GetObject() const {
    if (name.empty()) throw std::runtime_error("this needs the name of an object");
    if (const auto object = SceneObject::FindNamed(name)) return *object;
    // The second search only chooses the message: an inactive object is reported as not active, an
    // unknown one as missing.
    const bool exists = static_cast<bool>(SceneObject::FindNamed(name, Inactive::Include));
    throw std::runtime_error(fmt::format("there is no {}object \"{}\"", exists ? "active " : "", name));
}

Vec3 Place::WorldPoint() const {
    const SceneObject& object = GetObject();
    if (point) return object.GetTransform().TransformPoint(*point);
    const auto surface = SurfacePoints(object);
    if (const auto seen = std::ranges::find_if(surface, IsInView); seen != surface.end()) return *seen;
    const auto renderers = LiveParts<Renderer>(object);
    return renderers.empty() ? object.GetTransform().Position() : renderers.front()->WorldBounds().center;
}

Vec3 Place::GripAround(Vec3 axis) const {
    auto surface = point ? std::vector<Vec3>() : SurfacePoints(GetObject());
    std::erase_if(surface, [](Vec3 spot) { return !IsInView(spot); });
    // A place with its own point ends here too, since its list was left empty. The maximum below
    // needs at least one spot.
    if (surface.empty()) return WorldPoint();

    const Vec3 pivot = GetObject().GetTransform().Position();
    const auto radius = [&](Vec3 spot) { return ProjectOnPlane(spot - pivot, axis).Length(); };
    const float widest = radius(std::ranges::max(surface, {}, radius));
    // Takes the first spot at 60% or more of the widest radius: from radii 0.1, 0.5, 0.9 and 1.0
    // it picks 0.9, more central than the widest.
    return *std::ranges::find_if(surface, [&](Vec3 spot) { return radius(spot) >= widest * 0.6f; });
}

}  // namespace Engine
