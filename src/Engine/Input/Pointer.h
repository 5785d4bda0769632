#pragma once

#include <memory>

#include "Engine/Input/PointerEvent.h"

namespace Engine {

class EventSystem;

/// Takes one finger or mouse button through hovering, pressing, dragging and releasing, and calls the handlers.
class Pointer {
public:
    Pointer(int id, MouseButton button);

    const PointerEvent& Record() const { return *event; }
    bool IsPressed() const { return isPressed; }

    /// Puts the pointer somewhere and finds what lies there.
    void Place(Vec2 position, Vec2 delta);

    /// Sends exits and enters for what the last placing found.
    void Hover();
    void Press(EventSystem& system);
    void Drag(float threshold);
    void Release();
    void Scroll(Vec2 notches);

    /// Releases without a click.
    void Cancel();

    /// Sends exits to everything hovered.
    void Leave();

private:
    void HoverOver(Ref<SceneObject> object);
    void CountClick();

    std::shared_ptr<PointerEvent> event = std::make_shared<PointerEvent>();
    std::vector<PointerHit> hits;
    bool isPressed = false;
    Ref<SceneObject> lastPressed;
    float lastPressTime = 0;
};

}  // namespace Engine
