/*
 * Opens the game's window through SDL with an OpenGL ES context and drives the world from it.
 * Native owns the SDL objects. Each call of RunFrame waits for the frame's turn, passes the queued
 * SDL events through Handle, runs the world and then swaps the buffers. Handle acts on events that
 * concern the window and pushes everything but the full-screen keys on to the input. MeasureScreen
 * keeps Screen and the stored window size in step with the display.
 */
#include "Engine/Host/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "Engine/Core/World.h"
#include "Engine/Input/SdlInput.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto FrameTime = std::chrono::nanoseconds(1'000'000'000 / 60);

// Adds SDL's last error to the advice, so call it before another SDL call can replace that error.
[[noreturn]] void Fail(std::string_view advice) {
    throw std::runtime_error(fmt::format("{} ({})", advice, SDL_GetError()));
}

/// SDL's video system, for as long as this lives.
struct Video {
    Video() {
        // The first two hints stop SDL from making mouse events out of touches and touches out of
        // mouse events, which would report one action twice. The third lets the click that focuses
        // the window also count as a click.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        constexpr std::string_view Advice =
            "There is no display to open a window on. Start the game from a desktop, or run it with --headless.";
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(Advice);
        // SDL falls back on a driver that shows nothing.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            // A constructor that throws gets no destructor call, so the subsystem is shut down by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error(std::string(Advice));
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const WindowOptions& options) {
    // The attributes apply to windows and contexts created after them, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, flags);
}

Screen::Orientation OrientationOf(int display) {
    switch (SDL_GetDisplayOrientation(display)) {
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Screen::Orientation::LandscapeRight;
    case SDL_ORIENTATION_PORTRAIT: return Screen::Orientation::Portrait;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return Screen::Orientation::PortraitUpsideDown;
    default: return Screen::Orientation::LandscapeLeft;
    }
}

bool SwitchesFullScreen(const SDL_Event& event) {
    // A held key sends repeats, which would switch the window back and forth.
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keysym& key = event.key.keysym;
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

}  // namespace

// Members are destroyed from last to first: the context, then its window, then the video system.
// The order of declaration must stay.
struct Window::Native {
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context{nullptr, SDL_GL_DeleteContext};
    Vec2 size;  ///< In the desktop's units.
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    bool minimised = false;
};

Window::Window(World& world, const WindowOptions& options) : world(world), native(std::make_unique<Native>()) {
    GraphicsDevice::Close();
    native->window.reset(OpenWindow(options));
    // Without a window no context is tried, so the error that Fail reports is still the window's.
    if (native->window) native->context.reset(SDL_GL_CreateContext(native->window.get()));
    if (!native->context) {
        Fail(
            "The game needs OpenGL ES 3.0. Update the graphics driver, or install Mesa's software one "
            "(on Debian: libgl1-mesa-dri).");
    }
    SDL_GL_SetSwapInterval(1);
    GraphicsDevice::OpenInWindow();
    MeasureScreen();
}

Window::~Window() {
    // The body runs before `native` is destroyed, so the device closes while its context still
    // exists.
    GraphicsDevice::Close();
}

void Window::RunFrame(float seconds) {
    const float passed = AwaitNextFrame();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

    RenderSystem::Current().shown = !native->minimised;
    world.RunFrame(seconds > 0 ? seconds : passed);
    // The buffers are swapped only if `shown` is still set after the world has run; either way it
    // is cleared until the next frame.
    if (std::exchange(RenderSystem::Current().shown, false)) SDL_GL_SwapWindow(native->window.get());
    Screen::KeptAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Handle(const SDL_Event& event) {
    if (SwitchesFullScreen(event)) {
        const bool full = SDL_GetWindowFlags(native->window.get()) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(native->window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    if (event.type == SDL_QUIT) world.RequestQuit();
    if (event.type == SDL_DISPLAYEVENT) MeasureScreen();
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event);
    // Comes after MeasureScreen, so that a resize is pushed with the new sizes.
    PushSdlEvent(event, native->size, Screen::Size());
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return world.NotifyFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return world.NotifyFocus(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return MeasureScreen();
    default: break;
    }
    const bool minimised = SDL_GetWindowFlags(native->window.get()) & SDL_WINDOW_MINIMIZED;
    if (std::exchange(native->minimised, minimised) != minimised) world.NotifyPause(minimised);
}

void Window::MeasureScreen() {
    SDL_Window* window = native->window.get();
    const int display = SDL_GetWindowDisplayIndex(window);
    float dpi = 0;
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);
    Screen::SetOrientation(OrientationOf(display));

    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    native->size = Max(Vec2{static_cast<float>(width), static_cast<float>(height)}, Vec2::One);
    // On a dense display this differs from the size above: a window of 1280 by 720 units may have
    // 2560 by 1440 pixels.
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::Resize(width, height);
}

// Returns the time from one waking to the next. With a frame due at 100 ms, waking at 101 makes
// the next one due at 116.7, which regains the lost millisecond. Waking at 150 makes it due at
// 150, so the next call does not sleep and the grid starts anew from there.
float Window::AwaitNextFrame() {
    std::this_thread::sleep_until(native->nextFrame);
    const auto now = Clock::now();
    // Keeping to a grid makes up for oversleeping, but a slow frame earns no credit.
    native->nextFrame = std::max(native->nextFrame + FrameTime, now);
    return std::chrono::duration<float>(now - std::exchange(native->lastFrame, now)).count();
}

}  // namespace Engine
