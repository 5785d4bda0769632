#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Geometry.h"

namespace Engine {
class Texture;
}

/// Small additions to the engine's vectors, transforms and rectangles.
namespace KVT::General::Helpers::GeneralExtensionMethods {

constexpr Engine::Vec3 Reset(Engine::Vec3) {
    return {};
}
constexpr Engine::Vec3 ResetXCoord(Engine::Vec3 vec) {
    return {0, vec.y, vec.z};
}
constexpr Engine::Vec3 ResetYCoord(Engine::Vec3 vec) {
    return {vec.x, 0, vec.z};
}
constexpr Engine::Vec3 ResetZCoord(Engine::Vec3 vec) {
    return {vec.x, vec.y, 0};
}

/// Gives the transform its parent's scale, position and rotation.
void Reset(Engine::Transform& t);

/// The engine draws a whole texture as a sprite, about its centre.
inline std::shared_ptr<Engine::Texture> ToSpriteMine(std::shared_ptr<Engine::Texture> texture) {
    return texture;
}

/// The child of that name or path; failing that, the first found the same way below each child.
Engine::Ref<Engine::Transform> FindDeepChild(const Engine::Transform& aParent, std::string_view aName);
/// The same among objects that have a renderer.
Engine::Ref<Engine::Transform> FindDeepChildWithMeshRenderer(const Engine::Transform& aParent, std::string_view aName);

/// The nearest on an ancestor. The object itself is not examined.
template <class T>
Engine::Ref<T> FindFirstParentComponent(const Engine::SceneObject& object) {
    const Engine::Ref<Engine::Transform> parent = object.GetTransform().Parent();
    return parent ? parent->FindInParents<T>() : nullptr;
}

/// "/Clock/Bob".
inline std::string GetPath(const Engine::SceneObject& object) {
    return "/" + object.Path();
}
inline std::string GetPath(const Engine::Transform& transform) {
    return GetPath(transform.Owner());
}

constexpr Engine::Vec2 TopLeft(Engine::Rect rect) {
    return rect.Min();
}

/// The rectangle scaled about a point, by default its centre.
Engine::Rect ScaleSizeBy(Engine::Rect rect, Engine::Vec2 scale, Engine::Vec2 pivotPoint);
inline Engine::Rect ScaleSizeBy(Engine::Rect rect, Engine::Vec2 scale) {
    return ScaleSizeBy(rect, scale, rect.Center());
}
inline Engine::Rect ScaleSizeBy(Engine::Rect rect, float scale, Engine::Vec2 pivotPoint) {
    return ScaleSizeBy(rect, {scale, scale}, pivotPoint);
}
inline Engine::Rect ScaleSizeBy(Engine::Rect rect, float scale) {
    return ScaleSizeBy(rect, scale, rect.Center());
}

}  // namespace KVT::General::Helpers::GeneralExtensionMethods
