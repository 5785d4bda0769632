/*
 * Keeps one event record per pointer and turns its movements and presses into handler calls. Place
 * comes first, because Hover, Press, Release and Scroll work from the hit that it stores in the
 * record. Press picks the objects that Drag and Release later address, wherever the pointer has
 * gone since. Handlers receive the record itself, so flags they change steer the steps that
 * follow.
 */
#include "Engine/Input/Pointer.h"

#include <algorithm>

#include "Engine/Input/Dispatch.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/PointerHandlers.h"

namespace Engine {
namespace {

constexpr float MultiClickSeconds = 0.3f;

bool Contains(const std::vector<Ref<SceneObject>>& objects, Ref<SceneObject> object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

Pointer::Pointer(int id, MouseButton button) {
    event->pointerId = id;
    event->button = button;
}

void Pointer::Place(Vec2 position, Vec2 delta) {
    event->position = position;
    event->delta = delta;
    event->scrollDelta = {};
    EventSystem::RaycastAll(*event, hits);
    event->currentHit = hits.empty() ? PointerHit{} : hits.front();
}

void Pointer::Hover() {
    HoverOver(event->currentHit.object);
}

void Pointer::Leave() {
    HoverOver(nullptr);
}

void Pointer::HoverOver(Ref<SceneObject> object) {
    // Nothing to do while the pointer stays over the same object, or stays over nothing. Going
    // from an object to nothing passes this test and sends the exits.
    if (event->hovered.empty() ? !object : object && event->hovered.front() == object) return;

    std::vector<Ref<SceneObject>> now;
    for (; object; object = ParentOf(*object)) now.push_back(object);
    // The record gets the new chain before a handler runs, while the loops walk local lists.
    // Ancestors found in both lists hear nothing: moving between two buttons of one panel exits
    // the first and enters the second, but leaves the panel alone.
    const auto before = std::exchange(event->hovered, now);
    for (const auto& left : before) {
        if (!Contains(now, left)) Send(left, &IPointerExitHandler::OnPointerExit, *event);
    }
    for (const auto& entered : now) {
        if (!Contains(before, entered)) Send(entered, &IPointerEnterHandler::OnPointerEnter, *event);
    }
}

void Pointer::Press(EventSystem& system) {
    const Ref<SceneObject> hit = event->currentHit.object;
    isPressed = true;
    event->delta = {};
    event->pressPosition = event->position;
    event->pressHit = event->currentHit;
    event->eligibleForClick = true;
    event->useDragThreshold = true;
    event->dragging = false;
    // Pressing anywhere outside the selected object's reach deselects it; pressing it, or a
    // descendant without a select handler of its own, keeps it.
    if (NearestWith<ISelectHandler>(hit) != system.Selected()) system.SetSelected(nullptr);

    event->pressed = NearestWith<IPointerDownHandler>(hit);
    if (!event->pressed) event->pressed = NearestWith<IPointerClickHandler>(hit);
    CountClick();
    Send(event->pressed, &IPointerDownHandler::OnPointerDown, *event);

    // Only now: the press may have woken the drag handler.
    event->dragged = NearestWith<IDragHandler>(hit);
    Send(event->dragged, &IPotentialDragHandler::OnInitializePotentialDrag, *event);
}

void Pointer::CountClick() {
    const bool again = lastPressed && lastPressed == event->pressed;
    // Each press is measured against the one before, not the first: presses at 0, 0.2 and 0.4
    // seconds count 1, 2 and 3, and one at 0.8 starts again at 1.
    event->clickCount = again && Time::RealNow() - lastPressTime < MultiClickSeconds ? event->clickCount + 1 : 1;
    lastPressed = event->pressed;
    lastPressTime = Time::RealNow();
}

void Pointer::Drag(float threshold) {
    if (!isPressed || event->delta == Vec2{}) return;
    if (!event->dragging) {
        // Measured from the place of the press, so slow movement adds up: with a threshold of 10,
        // steps of 4 pixels in one direction start the drag on the third.
        if (event->useDragThreshold && Distance(event->position, event->pressPosition) < threshold) return;
        event->dragging = true;
        // Scrolling a list must not click the button that was under the finger.
        if (event->dragged && event->dragged != event->pressed) event->eligibleForClick = false;
        Send(event->dragged, &IBeginDragHandler::OnBeginDrag, *event);
    }
    Send(event->dragged, &IDragHandler::OnDrag, *event);
}

void Pointer::Release() {
    // Clears the flag before a handler runs, and makes a release without a press do nothing.
    if (!std::exchange(isPressed, false)) return;
    Send(event->pressed, &IPointerUpHandler::OnPointerUp, *event);
    if (event->eligibleForClick && NearestWith<IPointerClickHandler>(event->currentHit.object) == event->pressed) {
        Send(event->pressed, &IPointerClickHandler::OnPointerClick, *event);
    }
    if (event->dragging) Send(event->dragged, &IEndDragHandler::OnEndDrag, *event);
    event->eligibleForClick = false;
    event->dragging = false;
    event->pressed = nullptr;
    event->dragged = nullptr;
}

void Pointer::Cancel() {
    // Must come before Release, which tests this flag to decide on the click.
    event->eligibleForClick = false;
    Release();
}

void Pointer::Scroll(Vec2 notches) {
    if (notches == Vec2{}) return;
    event->scrollDelta = notches;
    Send(NearestWith<IScrollHandler>(event->currentHit.object), &IScrollHandler::OnScroll, *event);
}

}  // namespace Engine
