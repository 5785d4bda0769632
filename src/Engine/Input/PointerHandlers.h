#pragma once

#include "Engine/Input/PointerEvent.h"

// What a component implements to hear from the event system, in the order in which the events come.
// An event rises from the object under the pointer to the nearest one with an enabled handler.

namespace Engine {

/// The pointer came over this object or one of its descendants.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// A press that may become a drag. Only sent to an object that also has a drag handler.
struct IPotentialDragHandler {
    virtual ~IPotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEvent& event) = 0;
};

/// The pointer has left the place of its press. Only sent to an object that also has a drag handler.
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

/// Sent in every frame in which a dragging pointer moves.
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};

/// Sent to the pressed object wherever the pointer is released.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// Pressed and released on the same object.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

/// The mouse wheel turned.
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};

/// The object became, or stopped being, the event system's selected one.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace Engine
