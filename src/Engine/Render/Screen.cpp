/*
 * Holds the size, density, orientation and wakefulness of the display as plain values that are set
 * from outside, and captures a frame as a picture. Only a change of size raises an event; the
 * other setters just store.
 */
#include "Engine/Render/Screen.h"

#include "Engine/Core/World.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/RenderSystem.h"

namespace Engine::Screen {
namespace {

struct Display {
    int width = 1280;
    int height = 720;
    float dpi = 96;
    Orientation orientation = Orientation::LandscapeLeft;
    bool keptAwake = false;
    Event<> resized;
};

Display& Current() {
    return WorldLocal<Display>();
}

}  // namespace

int Width() {
    return Current().width;
}

int Height() {
    return Current().height;
}

Vec2 Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

float Dpi() {
    return Current().dpi;
}

Orientation GetOrientation() {
    return Current().orientation;
}

Event<>& Resized() {
    return Current().resized;
}

void Resize(int width, int height) {
    // With the initial 1280 by 720, a call with the same size or with a height of 0 ends here, and
    // listeners hear nothing.
    if (width < 1 || height < 1 || (width == Width() && height == Height())) return;
    Current().width = width;
    Current().height = height;
    // Raised once both sides are stored, so that listeners never read a new width with an old
    // height.
    Current().resized.Raise();
}

void SetDpi(float value) {
    Current().dpi = value;
}

void SetOrientation(Orientation value) {
    Current().orientation = value;
}

bool KeptAwake() {
    return Current().keptAwake;
}

void KeepAwake(bool value) {
    Current().keptAwake = value;
}

Picture Capture() {
    GraphicsDevice& device = GraphicsDevice::Current();
    const auto image = RenderTexture::Temporary(Width(), Height(), RenderTexture::Depth::Buffer);
    // The device gets a bare pointer, so the diversion has to end while `image` still holds the
    // texture.
    device.DivertScreen(image.get());
    RenderSystem::Current().DrawFrame();
    device.DivertScreen(nullptr);
    return image->Read();
}

}  // namespace Engine::Screen
