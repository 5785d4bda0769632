/*
 * Translates SDL events into the engine's raw input and queues them in the order of arrival. Keys,
 * buttons and fingers each pass through a helper that drops what the engine has no use for, and
 * positions are turned from SDL's top-left origin into pixels from the bottom left. Mouse events
 * that SDL makes up from touches, and touches made up from the mouse, are dropped so that one
 * action is not reported twice.
 */
#include "Engine/Input/SdlInput.h"

#include <SDL.h>

#include <optional>

#include "Engine/Input/Input.h"

namespace Engine {
namespace {

Key KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_KP_ENTER: return Key::KeypadEnter;
    case SDLK_UP: return Key::UpArrow;
    case SDLK_DOWN: return Key::DownArrow;
    case SDLK_LEFT: return Key::LeftArrow;
    case SDLK_RIGHT: return Key::RightArrow;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    // SDL gives printable keys their character code, letters in lower case, so codes up to 127
    // carry over unchanged: SDLK_a is 97, which is Key{'a'}. Anything else without a case above,
    // such as a function key or an accented letter, becomes None.
    default: return code > 0 && code <= SDLK_DELETE ? Key{code} : Key::None;
    }
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

/// SDL measures from the top left.
Vec2 PixelAt(float fractionX, float fractionY, Vec2 pixelSize) {
    // A quarter of the way down a display 1000 pixels high, fractionY is 0.25 and the result is
    // 750.
    return {fractionX * pixelSize.x, (1 - fractionY) * pixelSize.y};
}

void PushKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    if (key == Key::None) return;
    if (event.repeat) {
        // A repeat must not look like a new press, so it goes out as its own kind of input.
        Input::Push(Raw::KeyRepeat{key});
    } else {
        Input::Push(Raw::KeyChange{key, event.state == SDL_PRESSED});
    }
}

/// Its fingers are not at any place on the screen.
bool IsTrackPad(SDL_TouchID device) {
    // Without its video system, SDL crashes on the question.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

void PushFinger(Raw::Finger::Action action, const SDL_TouchFingerEvent& event, Vec2 pixelSize) {
    // Finger coordinates already arrive as fractions of the window, so unlike the mouse's they
    // need no division by its size.
    if (event.touchId == SDL_MOUSE_TOUCHID || IsTrackPad(event.touchId)) return;
    Input::Push(Raw::Finger{action, event.fingerId, PixelAt(event.x, event.y, pixelSize)});
}

}  // namespace

void PushSdlEvent(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize) {
    const auto moveMouse = [&](float x, float y) {
        // Mouse coordinates are in window units: x = 400 in a window 800 units and 1600 pixels
        // wide is the fraction 0.5, hence pixel 800.
        Input::Push(Raw::MouseMove{PixelAt(x / windowSize.x, y / windowSize.y, pixelSize)});
    };
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return PushKey(event.key);
    case SDL_TEXTINPUT: return Input::Push(Raw::Text{event.text.text});
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) moveMouse(event.motion.x, event.motion.y);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto button = ButtonOf(event.button.button); button && event.button.which != SDL_TOUCH_MOUSEID) {
            // The move is queued ahead of the button change, so that the press or release counts
            // at the place where it happened even if no motion event came before it.
            moveMouse(event.button.x, event.button.y);
            Input::Push(Raw::MouseButtonChange{*button, event.button.state == SDL_PRESSED});
        }
        return;
    case SDL_MOUSEWHEEL: return Input::Push(Raw::MouseWheel{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN: return PushFinger(Raw::Finger::Action::Down, event.tfinger, pixelSize);
    case SDL_FINGERMOTION: return PushFinger(Raw::Finger::Action::Move, event.tfinger, pixelSize);
    case SDL_FINGERUP: return PushFinger(Raw::Finger::Action::Up, event.tfinger, pixelSize);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Push(Raw::FocusLost{});
        return;
    }
}

}  // namespace Engine
