/*
 * Implements the transform resets, the deep searches by name, which share one template, and the
 * scaling of rectangles about a point.
 */
#include "KVT/General/Helpers/GeneralExtensionMethods.h"

#include "Engine/Render/Renderer.h"

using namespace Engine;

namespace KVT::General::Helpers::GeneralExtensionMethods {
namespace {

// A direct match wins over deeper ones; after that each child's whole subtree is searched before
// the next child's. A direct match lacking Required does not end the search.
template <class Required>
Ref<Transform> FindDeep(const Transform& parent, std::string_view name) {
    if (Ref<Transform> direct = parent.Find(name); direct && direct->Get<Required>()) return direct;
    for (const Transform* child : parent.Children()) {
        if (Ref<Transform> found = FindDeep<Required>(*child, name)) return found;
    }
    return {};
}

}  // namespace

void Reset(Transform& t) {
    t.SetLocalScale(Vec3::One);
    t.SetLocalPosition(Vec3::Zero);
    t.SetLocalRotation(Quat::Identity);
}

Ref<Transform> FindDeepChild(const Transform& aParent, std::string_view aName) {
    // The found transform itself meets this requirement, so only the name decides.
    return FindDeep<Transform>(aParent, aName);
}

Ref<Transform> FindDeepChildWithMeshRenderer(const Transform& aParent, std::string_view aName) {
    return FindDeep<Renderer>(aParent, aName);
}

// Each corner's offset from the pivot is scaled. Corners (0, 0) and (4, 2) doubled about (2, 1)
// become (-2, -1) and (6, 3).
Rect ScaleSizeBy(Rect rect, Vec2 scale, Vec2 pivotPoint) {
    const auto scaled = [&](Vec2 corner) { return pivotPoint + (corner - pivotPoint) * scale; };
    return Rect::FromMinMax(scaled(rect.Min()), scaled(rect.Max()));
}

}  // namespace KVT::General::Helpers::GeneralExtensionMethods
