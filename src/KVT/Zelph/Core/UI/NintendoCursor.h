#pragma once

#include "Engine/Core/Behaviour.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace KVT::Zelph::Core::UI {

/// A cursor for a controller's stick, anchored to the middle of an unscaled canvas. It switches itself off on waking.
class NintendoCursor : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<NintendoCursor>& type);

    /// Half the screen, in whole pixels.
    static int LimitWidth();
    static int LimitHeight();

    Engine::Ref<Engine::RectTransform> Rect() const { return rect; }
    /// In screen pixels.
    Engine::Vec2 CursorPosition() const;
    void RecenterCursorPosition();

    /// Moves it for one frame: a full deflection crosses the screen's height in `cursorHeightTraverseDur` seconds.
    /// Unless the confirm button is held, it hides after the wait.
    void changePositionCursor(float x, float y, bool holdingA, float waitTimeForDeactivate,
                              float cursorHeightTraverseDur);

    void deactivateCursor();
    void deactivateCursorWithDelay(float waitTimeForDeactivate);
    bool isActivatedCursor() const;

private:
    void Wake() override { Owner().SetActive(false); }

    Engine::Routine HideAfter(float seconds);

    Engine::Ref<Engine::Image> mainCursor;
    Engine::Ref<Engine::RectTransform> rect;
};

}  // namespace KVT::Zelph::Core::UI
