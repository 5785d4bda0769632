#pragma once

#include "Engine/Math/Vector.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Engine {

/// Keys that have an ASCII code go by it, letters in lower case: `Key{'a'}`. The others lie among the capitals.
enum class Key {
    None = 0,
    Backspace = 8,
    Tab = 9,
    LineFeed = 10,
    Return = 13,
    Escape = 27,  ///< Also a device's back button.
    Space = 32,
    KeypadEnter = 'A',
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Delete = 127,
};

enum class MouseButton { Left, Right, Middle };

/// What the window, or a script in its place, reports. Positions are pixels from the bottom left.
namespace Raw {

struct KeyChange {
    Key key;
    bool down;
};

/// The system's auto-repeat, which only text editing listens to.
struct KeyRepeat {
    Key key;
};

struct Text {
    std::string utf8;
};

struct MouseMove {
    Vec2 position;
};

struct MouseButtonChange {
    MouseButton button;
    bool down;
};

struct MouseWheel {
    Vec2 notches;
};

struct Finger {
    enum class Action { Down, Move, Up };

    Action action;
    std::int64_t device;  ///< Whatever number the device gives the finger while it is down.
    Vec2 position;
};

/// Nothing that is down will be seen to come up.
struct FocusLost {};

}  // namespace Raw

using RawInput = std::variant<Raw::KeyChange, Raw::KeyRepeat, Raw::Text, Raw::MouseMove, Raw::MouseButtonChange,
                              Raw::MouseWheel, Raw::Finger, Raw::FocusLost>;

}  // namespace Engine
