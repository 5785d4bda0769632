/*
 * Works out where interface rectangles lie and how large they are, from anchors held as fractions
 * of the parent's rectangle. Sizes and anchor points are computed on demand from the parent, while
 * the Transform's x and y are copies that have to be refreshed. A layout pass does so in two
 * sweeps over the active rectangles: Arrange lets the elements settle sizes and offsets, then
 * PlaceAll writes the positions. Elements join their rectangle's list when enabled and leave it
 * when disabled.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Content/Type.h"
#include "Engine/UI/Canvas.h"

namespace Engine {

ENGINE_TYPE(RectTransform, Component);
ENGINE_TYPE(RectElement, Behaviour);

Vec2 FractionOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // The nine values run row by row from the top left, while y grows upwards. Right has index 5,
    // so column 2 and row 1, which gives (1, 0.5).
    const int column = index % 3, row = index / 3;
    return {column / 2.f, 1 - row / 2.f};
}

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Key("anchor", &RectTransform::ReadAnchor)
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Field("size", &RectTransform::sizeDelta);
}

void RectTransform::ReadAnchor(const Json& json, ContentReader& reader) {
    SetAnchor(reader.Read<Anchor>(json));
}

RectTransform* RectTransform::On(const Transform& transform) {
    return transform.Get<RectTransform>().Get();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Read before the anchors change, because it may be derived from the old anchor point. Writing
    // it back afterwards keeps the offset and moves the Transform instead.
    const Vec2 position = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    SetAnchoredPosition(position);
}

void RectTransform::SetAnchor(Anchor anchor) {
    switch (anchor) {
    case Anchor::TopEdge: SetAnchors({0, 1}, {1, 1}); break;
    case Anchor::BottomEdge: SetAnchors({0, 0}, {1, 0}); break;
    case Anchor::LeftEdge: SetAnchors({0, 0}, {0, 1}); break;
    case Anchor::RightEdge: SetAnchors({1, 0}, {1, 1}); break;
    case Anchor::Fill: SetAnchors({0, 0}, {1, 1}); break;
    // The first nine anchors must stay in the order of Alignment for this cast to hold.
    default: SetAnchors(FractionOf(Alignment(anchor)), FractionOf(Alignment(anchor)));
    }
    SetPivot((anchorMin + anchorMax) / 2);
    // A stretched axis spans 1 and is multiplied by 0, the other keeps its length: with TopEdge,
    // (100, 100) becomes (0, 100).
    sizeDelta = sizeDelta * (Vec2::One - (anchorMax - anchorMin));
}

void RectTransform::SetPivot(Vec2 value) {
    const Vec2 position = AnchoredPosition();
    pivot = value;
    SetAnchoredPosition(position);
}

const RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent().Get();
    if (!parent) return nullptr;
    // Looked up again once the object has a different parent.
    if (!parentRect || &parentRect->GetTransform() != parent) parentRect = On(*parent);
    return parentRect.Get();
}

Vec2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRect();
    // Measured from the parent's origin, which lies at its pivot. For a parent 200 wide with pivot
    // 0.5, anchors 0 to 1 and an own pivot of 0.25 give 200 * (0.25 - 0.5) = -50.
    return parent ? parent->Size() * (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) : Vec2{};
}

Vec2 RectTransform::AnchoredPosition() const {
    if (!placedAt) return anchoredPosition;
    const Vec2 position = GetTransform().LocalPosition().XY();
    // A Transform that is not where it was last put was moved from elsewhere, so the offset
    // follows it. Otherwise the stored offset holds, even if the parent has changed size since.
    return position == *placedAt ? anchoredPosition : position - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    anchoredPosition = value;
    if (!HasWoken()) return;
    placedAt = AnchorPoint() + value;
    const Vec3 position = GetTransform().LocalPosition();
    if (position.XY() != *placedAt) GetTransform().SetLocalPosition(ToVec3(*placedAt, position.z));
}

void RectTransform::Place() {
    // A rectangle without a parent rectangle or an offset adopts its Transform's position the
    // first time, instead of pulling it to the origin.
    const bool standsOnItsOwn = !placedAt && !ParentRect() && anchoredPosition == Vec2::Zero;
    SetAnchoredPosition(standsOnItsOwn ? GetTransform().LocalPosition().XY() : AnchoredPosition());
}

Vec2 RectTransform::Size() const {
    const RectTransform* parent = anchorMin == anchorMax ? nullptr : ParentRect();
    return parent ? parent->Size() * (anchorMax - anchorMin) + sizeDelta : sizeDelta;
}

void RectTransform::SetLength(int axis, float length) {
    sizeDelta[axis] = 0;
    // With the delta at 0, Size is the bare span of the anchors. For a span of 300, a length of
    // 250 leaves a delta of -50.
    sizeDelta[axis] = length - Size()[axis];
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

bool RectTransform::ContainsWorldPoint(Vec3 point) const {
    return LocalRect().Contains(GetTransform().InverseTransformPoint(point).XY());
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 pixel) const {
    const auto canvas = FindInParents<Canvas>();
    const auto point = canvas ? canvas->ScreenToWorld(pixel) : std::nullopt;
    if (!point) return {};
    return GetTransform().InverseTransformPoint(*point).XY();
}

Vec2 RectTransform::ScreenPointAt(Vec2 fraction) const {
    const Vec3 point = GetTransform().TransformPoint(ToVec3(Size() * (fraction - pivot)));
    const auto canvas = FindInParents<Canvas>();
    return canvas ? canvas->WorldToScreen(point) : point.XY();
}

namespace {

template <class Visit>
void ForEachActiveRectBelow(const Transform& parent, const Visit& visit) {
    for (const Transform* child : parent.Children()) {
        if (!child->Owner().IsActive()) continue;
        if (RectTransform* rect = RectTransform::On(*child)) {
            visit(*rect);
        } else {
            // Objects without a rectangle are looked through. Below a rectangle the search stops,
            // as the visitor descends from there itself.
            ForEachActiveRectBelow(*child, visit);
        }
    }
}

}  // namespace

void RectTransform::LayOut() {
    Arrange();
    PlaceAll();
}

void RectTransform::Arrange() {
    // Each step ends for all elements here before the next begins, so their order in the list does
    // not decide which step comes first.
    for (RectElement* element : elements) element->ShapeChildren();
    ForEachActiveRectBelow(GetTransform(), [](RectTransform& child) { child.Arrange(); });
    for (RectElement* element : elements) element->FitSelf();
    for (RectElement* element : elements) element->PositionChildren();
}

void RectTransform::PlaceAll() {
    Place();
    ForEachActiveRectBelow(GetTransform(), [](RectTransform& child) { child.PlaceAll(); });
}

RectTransform& RectElement::GetRect() const {
    if (!rect) rect = Get<RectTransform>();
    if (!rect) rect = Owner().Add<RectTransform>();
    return *rect;
}

void RectElement::OnEnable() {
    GetRect().elements.push_back(this);
}

void RectElement::OnDisable() {
    if (rect) std::erase(rect->elements, this);
}

}  // namespace Engine
