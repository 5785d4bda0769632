#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Render/Picture.h"

/// What the player sees: the window's drawable area or, without one, 1280 x 720 pixels until told otherwise.
namespace Engine::Screen {

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// Pixels, never below 1.
int Width();
int Height();
Vec2 Size();
float Dpi();
Orientation GetOrientation();

/// Raised after the size has changed.
Event<>& Resized();

/// For the host, or a script in its place.
void Resize(int width, int height);
void SetDpi(float value);
void SetOrientation(Orientation value);

/// Whether the display is kept from going to sleep.
bool KeptAwake();
void KeepAwake(bool value);

/// Draws the world as it stands and reads it back, with or without a window. Throws when nothing can draw.
Picture Capture();

}  // namespace Engine::Screen
