#pragma once

#include "Engine/Input/RawInput.h"

#include <span>
#include <string>

namespace Engine {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    /// False in the finger's last frame.
    bool IsDown() const { return phase != Phase::Ended && phase != Phase::Canceled; }

    int fingerId = 0;  ///< The lowest number that was free when the finger landed.
    Phase phase = Phase::Began;
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 delta;     ///< Pixels moved since the previous frame.
};

/// The state of the keyboard, the mouse and the touch screen, fixed at the start of each frame.
namespace Input {

/// Queues an event for the next frame. A press and its release are never seen in the same frame.
void Push(RawInput event);

bool KeyDown(Key key);   ///< Went down in this frame.
bool KeyHeld(Key key);   ///< Is down, its first frame included.
bool KeyUp(Key key);     ///< Came up in this frame.
bool KeyTyped(Key key);  ///< Went down or auto-repeated in this frame.

/// The UTF-8 text entered in this frame.
const std::string& TypedText();

/// Whether a control wants text, so that the window can bring up an on-screen keyboard.
bool TextEntryActive();
void SetTextEntryActive(bool active);

bool MouseDown(MouseButton button);
bool MouseHeld(MouseButton button);
bool MouseUp(MouseButton button);
Vec2 MousePosition();
Vec2 MouseWheel();

/// Whether the mouse has been used since a finger last was. A mouse that is not in use hovers over nothing.
bool MouseInUse();

/// Whether the window lost the focus in this frame, so that what came up was not let go by the player.
bool FocusLost();

/// The fingers on the screen in order of their ids, those lifted in this frame included.
std::span<const Touch> Touches();

}  // namespace Input

}  // namespace Engine
