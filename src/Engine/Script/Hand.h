#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Input/RawInput.h"
#include "Engine/Script/Place.h"

namespace Engine {

/// Runs one frame of the world.
using FrameRunner = std::function<void()>;

/// Runs frames for that much real time, and at least one.
void RunFramesFor(float seconds, const FrameRunner& runFrame);

/// Plays as a person would, by feeding raw input in where the window's enters. A gesture runs the frames that it takes.
class Hand {
public:
    enum class Device { Mouse, Finger };

    static constexpr float UsualSeconds = 0.6f;

    Hand(Device device, FrameRunner runFrame) : device(device), runFrame(std::move(runFrame)) {}

    void Press(const Place& place);
    /// At an even speed, pressed or not.
    void MoveTo(const Place& place, float seconds = UsualSeconds);
    void Release();

    void Tap(const Place& place);
    void DoubleTap(const Place& place);
    void Hold(const Place& place, float seconds);

    /// These ease in and out, and rest a moment before they let go.
    void Drag(const Place& from, const Place& to, float seconds = UsualSeconds);
    void DragBy(const Place& from, Vec2 pixels, float seconds = UsualSeconds);
    /// Follows a point of the object as it would move by that many metres of the world.
    void Slide(const Place& object, Vec3 offset, float seconds = UsualSeconds);
    /// Follows a point of the object round its origin, about an axis of its own. Without an axis it takes the one that
    /// faces the camera most, and positive degrees are clockwise on the screen. Without a time it turns at an easy
    /// pace. Unless lifted it stays down until the next Release.
    void Turn(const Place& object, float degrees, std::optional<Vec3> localAxis = {}, std::optional<float> seconds = {},
              bool lift = true);

    /// Two fingers, whatever the device, that part by so many screen heights; a negative amount pinches.
    /// Unless lifted they stay down until the next Release.
    void Spread(const Place& middle, float heights, float seconds = UsualSeconds, bool lift = true);
    /// The right button, or a quick pinch.
    void Back();

    Vec2 Position() const { return position; }

private:
    void Point(Vec2 pixel);
    void Travel(float seconds, const std::function<void(float phase)>& step) const;
    void Stroke(float seconds, const std::function<Vec2(float phase)>& path, bool lift = true);

    Device device;
    FrameRunner runFrame;
    Vec2 position;
    bool pressed = false;
    std::optional<Vec2> secondFinger;
};

/// The same for keys.
class Keyboard {
public:
    explicit Keyboard(FrameRunner runFrame) : runFrame(std::move(runFrame)) {}

    /// Down, and up again after the time.
    void Press(Key key, float seconds = 0) const;
    /// Enters UTF-8 text.
    void Type(std::string text) const;

private:
    FrameRunner runFrame;
};

}  // namespace Engine
