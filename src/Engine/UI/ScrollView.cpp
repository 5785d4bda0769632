/*
 * Slides a content rectangle within the view by drag, wheel or a direct jump, each passing through
 * MoveContent, which keeps to the limits. Drags leave their distance for LateStep, which smooths
 * it into a velocity and, after release, lets that carry the content on as it decays.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/Content/Type.h"

namespace Engine {
namespace {

constexpr float SpeedKeptPerSecond = 0.1f;
constexpr float RestingSpeed = 1;
/// Per second: how quickly the speed at release follows the pointer's.
constexpr float VelocityTracking = 15;

}  // namespace

ENGINE_TYPE(ScrollView, RectElement);

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("inertia", &ScrollView::inertia)
        .Field("wheelStep", &ScrollView::wheelStep);
}

Rect ScrollView::ContentRect() const {
    const Rect area = content->LocalRect();
    const Vec2 origin = content->GetTransform().LocalPosition().XY();
    // In the view's own space, as the content is its child; rotation and scale are not counted.
    return Rect::FromMinMax(origin + area.Min(), origin + area.Max());
}

void ScrollView::MoveContent(Vec2 offset) {
    if (!content) return;
    const Rect view = GetRect().LocalRect(), area = ContentRect();
    for (const int axis : {0, 1}) {
        const bool scrolls = (axis == 0 ? horizontal : vertical) && area.Size()[axis] > view.Size()[axis];
        // For a view from 0 to 100 and content from -200 to 100, the offset may run from 0 to 200,
        // so no gap opens at either end.
        const float least = view.Max()[axis] - area.Max()[axis], most = view.Min()[axis] - area.Min()[axis];
        offset[axis] = scrolls ? Clamp(offset[axis], least, most) : 0;
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + offset);
}

void ScrollView::SetVerticalPosition(float fraction) {
    if (!content) return;
    // The sizes read below must be current.
    GetRect().LayOut();
    const Rect view = GetRect().LocalRect(), area = ContentRect();
    StopMovement();
    MoveContent({0, view.y - area.y - fraction * (area.height - view.height)});
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (event.button == MouseButton::Left) grabbed = GetRect().ScreenToLocal(event.position);
    StopMovement();
}

void ScrollView::OnDrag(PointerEvent& event) {
    const auto point = GetRect().ScreenToLocal(event.position);
    if (!grabbed || !point) return;
    // Measured in the view's space, which stays put while the content moves.
    draggedThisFrame = *point - *grabbed;
    grabbed = point;
    MoveContent(draggedThisFrame);
}

void ScrollView::OnEndDrag(PointerEvent&) {
    grabbed.reset();
}

void ScrollView::OnScroll(PointerEvent& event) {
    StopMovement();
    MoveContent(-event.scrollDelta * wheelStep);
}

void ScrollView::LateStep() {
    const float elapsed = Time::RealDelta();
    if (!inertia || elapsed <= 0) return;
    if (grabbed) {
        // The distance is cleared as it is read, so frames without movement pull the velocity
        // towards zero and a pause before release weakens the glide.
        velocity = Lerp(velocity, std::exchange(draggedThisFrame, {}) / elapsed, VelocityTracking * elapsed);
    } else if (velocity.Length() > RestingSpeed) {
        // The power makes the decay independent of the frame rate: 1000 falls to 100 in one
        // second, however many steps that takes.
        velocity *= std::pow(SpeedKeptPerSecond, elapsed);
        MoveContent(velocity * elapsed);
    }
}

void ScrollView::OnDisable() {
    RectElement::OnDisable();
    grabbed.reset();
    StopMovement();
}

}  // namespace Engine
