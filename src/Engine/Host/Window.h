#pragma once

#include <memory>
#include <string>

union SDL_Event;

namespace Engine {

class World;

struct WindowOptions {
    std::string title;
    int width = 1280;  ///< In the desktop's units; a dense display has more pixels.
    int height = 720;
    bool fullScreen = false;  ///< F11 and Alt+Enter switch.
};

/// The game's window, which shows the world and feeds it input. Open it before the first scene loads.
class Window {
public:
    /// Throws, saying what to do, when there is no display or no OpenGL ES 3.
    Window(World& world, const WindowOptions& options);
    ~Window();

    /// Sleeps for what is left of a sixtieth of a second, hands over the events, and runs and shows one frame.
    /// Closing the window asks the world to quit. With `seconds` the frame covers that time, whatever has passed.
    void RunFrame(float seconds = 0);

private:
    struct Native;

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void MeasureScreen();
    float AwaitNextFrame();

    World& world;
    std::unique_ptr<Native> native;
};

}  // namespace Engine
