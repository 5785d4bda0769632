#pragma once

#include "Engine/Math/Vector.h"

union SDL_Event;

namespace Engine {

/// Pushes what a window's event means to the input queue; other kinds of event are ignored.
/// The window's size in its own units differs from its size in pixels on dense displays.
void PushSdlEvent(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize);

}  // namespace Engine
