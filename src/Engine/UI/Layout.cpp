/*
 * Sizes and places rectangles by their content, children or parent, and lets masks and groups
 * change the surroundings in which objects are drawn. A layout group measures, shapes and
 * positions its active children along one axis. Positions and preferred lengths are worked out
 * from the children's current sizes, so those must be settled first.
 */
#include "Engine/UI/Layout.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/UI/DrawList.h"

namespace Engine {

ENGINE_TYPE(LayoutGroup, RectElement);
ENGINE_TYPE(HorizontalLayout, LayoutGroup);
ENGINE_TYPE(VerticalLayout, LayoutGroup);
ENGINE_TYPE(ContentFitter, RectElement);
ENGINE_TYPE(AspectFitter, RectElement);
ENGINE_TYPE(RectMask, RectElement);
ENGINE_TYPE(CanvasGroup, RectElement);

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("alignment", &LayoutGroup::alignment)
        .Field("stretchChildren", &LayoutGroup::stretchChildren);
}

template <class Visit>
void LayoutGroup::ForEachChild(const Visit& visit) const {
    for (const Transform* child : GetTransform().Children()) {
        RectTransform* rect = child->Owner().ActiveSelf() ? RectTransform::On(*child) : nullptr;
        if (rect) visit(*rect);
    }
}

float LayoutGroup::PreferredLength(int axis) {
    float length = 0, gap = 0;
    ForEachChild([&](const RectTransform& child) {
        // The gap is 0 before the first child, so spacing falls only between children. Lengths of
        // 30 and 50 with spacing 10 and padding 5 give 30 + 10 + 50, and 100 with both paddings.
        // Across, the longest child counts.
        length = axis == along ? length + gap + child.Size()[axis] : std::max(length, child.Size()[axis]);
        gap = spacing;
    });
    return length + 2 * padding[axis];
}

void LayoutGroup::ShapeChildren() {
    const int across = 1 - along;
    const Vec2 anchor = FractionOf(alignment);
    const float room = GetRect().Size()[across] - 2 * padding[across];
    ForEachChild([&](RectTransform& child) {
        // Both anchors go to the alignment point, from which PositionChildren measures.
        child.SetAnchors(anchor, anchor);
        if (stretchChildren) child.SetLength(across, room);
    });
}

void LayoutGroup::PositionChildren() {
    const Vec2 anchor = FractionOf(alignment);
    // The factor is 1 at fraction 0, 0 in the middle and -1 at fraction 1, so the padding points
    // inwards from either side.
    const Vec2 inset = padding * (Vec2::One - 2 * anchor);
    const float length = PreferredLength(along) - 2 * padding[along];
    float passed = 0;
    ForEachChild([&](RectTransform& child) {
        const Vec2 size = child.Size();
        Vec2 corner = inset - size * anchor;
        // Rows run from the left, but columns from the top while y grows upwards. In a column 100
        // long with spacing 10, a first child of 30 starts at 100 - 0 - 30 = 70, and a second of
        // 60 at 100 - 40 - 60 = 0.
        corner[along] = inset[along] - length * anchor[along] + (along == 0 ? passed : length - passed - size.y);
        // The corner is the one with the least x and y; adding the pivot's share of the size gives
        // the pivot's position.
        child.SetAnchoredPosition(corner + size * child.Pivot());
        passed += size[along] + spacing;
    });
}

void ContentFitter::Describe(Type<ContentFitter>& type) {
    type.Field("width", &ContentFitter::width).Field("height", &ContentFitter::height);
}

void ContentFitter::FitSelf() {
    // Width is set before height is asked for, so that an element whose height depends on its
    // width answers for the new one.
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? width : height)) continue;
        float length = 0;
        for (RectElement* element : GetRect().Elements()) length = std::max(length, element->PreferredLength(axis));
        GetRect().SetLength(axis, length);
    }
}

void AspectFitter::Describe(Type<AspectFitter>& type) {
    type.Field("aspect", &AspectFitter::aspect).Field("mode", &AspectFitter::mode);
}

void AspectFitter::ShapeChildren() {
    const auto parent = GetTransform().Parent();
    const RectTransform* frame = parent ? RectTransform::On(*parent) : nullptr;
    if (!frame || aspect <= 0) return;
    const Vec2 room = frame->Size();
    // Both widths keep the aspect. In a room of 200 by 100 with aspect 1 they are 200 and 100:
    // fitting gives 100 by 100, covering 200 by 200.
    const auto [fitting, covering] = std::minmax({room.x, room.y * aspect});
    const float width = mode == Mode::Fit ? fitting : covering;
    GetRect().SetLength(0, width);
    GetRect().SetLength(1, width / aspect);
}

void RectMask::Affect(Surroundings& surroundings) const {
    // The clip is an upright rectangle in the canvas's space, so a rotated mask cuts by the box
    // around it. Nested masks leave only what they share.
    const Rect own = Transformed(GetRect().LocalRect(), surroundings.toCanvas);
    surroundings.clip = surroundings.clip ? surroundings.clip->Intersection(own) : own;
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha).Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::Affect(Surroundings& surroundings) const {
    // Nested groups multiply: 0.5 within 0.5 shows at 0.25. Likewise an inner group cannot give
    // back the pointers that an outer one refuses.
    surroundings.opacity *= Clamp01(alpha);
    surroundings.takesPointers &= blocksRaycasts;
}

}  // namespace Engine
