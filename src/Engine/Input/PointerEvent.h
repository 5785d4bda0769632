#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/Input/RawInput.h"

#include <memory>
#include <vector>

namespace Engine {

/// Something that lies under a pointer. The default value stands for "nothing".
struct PointerHit {
    Ref<SceneObject> object;
    Vec3 worldPosition;
    Vec3 worldNormal;
    float distance = 0;  ///< Metres along the pointer's ray.
};

/// The one record of a pointer, rewritten by the event system as the pointer moves.
struct PointerEvent : std::enable_shared_from_this<PointerEvent> {
    static constexpr int LeftButtonId = -1;

    /// A handle that goes on showing this pointer's latest state after the handler has returned.
    std::shared_ptr<PointerEvent> Keep() { return shared_from_this(); }

    int pointerId = LeftButtonId;            ///< Fingers count from 0; mouse buttons are -1, -2 and -3.
    MouseButton button = MouseButton::Left;  ///< Fingers count as the left button.
    Vec2 position;                           ///< Pixels from the bottom left.
    Vec2 delta;                              ///< Pixels moved since the previous frame.
    Vec2 pressPosition;
    Vec2 scrollDelta;  ///< Wheel notches in this frame; up is positive.
    PointerHit currentHit;
    PointerHit pressHit;

    Ref<SceneObject> pressed;               ///< Gets the up and the click.
    Ref<SceneObject> dragged;               ///< Gets the drag events.
    std::vector<Ref<SceneObject>> hovered;  ///< The object under the pointer, then its ancestors.

    int clickCount = 0;             ///< Presses on one object in quick succession.
    bool eligibleForClick = false;  ///< Clear it to swallow the click of this press.
    bool useDragThreshold = true;   ///< Clear it in the potential drag to drag from the first pixel.
    bool dragging = false;          ///< Set even without a drag handler, and still set at up and click.
};

}  // namespace Engine
