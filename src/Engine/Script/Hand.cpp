/*
 * Acts out mouse, finger and key gestures by pushing raw input and running frames between the
 * events, so that the game sees them one after another. Most pointer gestures are a Press, a
 * Travel that moves the pointer before each frame, and a Release. Stroke joins these for drags,
 * slides and turns, while Spread drives two fingers itself. `pressed` and `secondFinger` record
 * what is down, and a new Press or Spread throws until Release has cleared them.
 */
#include "Engine/Script/Hand.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"

namespace Engine {
namespace {

constexpr float TapSeconds = 0.04f;
constexpr float RestSeconds = 0.25f;
constexpr float TurnDegreesPerSecond = 120;
constexpr float NarrowestFingerGap = 0.1f;  ///< Screen heights.

using Action = Raw::Finger::Action;

void PushFinger(int finger, Action action, Vec2 pixel) {
    Input::Push(Raw::Finger{action, finger, pixel});
}

// Takes the axis most nearly in line with the camera, then flips it if it points away. Needs a
// main camera.
Vec3 AxisFacingCamera(const Transform& object) {
    const Vec3 toCamera = Camera::Main()->GetTransform().Position() - object.Position();
    const auto facing = [&](Vec3 axis) { return std::abs(Dot(axis, toCamera)); };
    const Vec3 axis = std::ranges::max({object.Right(), object.Up(), object.Forward()}, {}, facing);
    return axis * Sign(Dot(axis, toCamera));
}

}  // namespace

// The tolerance keeps a rounding remainder from costing another frame. At 1/60 s a frame, 0.04 s
// takes three.
void RunFramesFor(float seconds, const FrameRunner& runFrame) {
    do {
        runFrame();
        seconds -= Time::RealDelta();
    } while (seconds > 1e-4f);
}

void Hand::Press(const Place& place) {
    if (pressed || secondFinger) throw std::runtime_error("the last press has not been released");
    // Comes before `pressed` is set, so a finger sends no Move ahead of its Down.
    Point(place.Pixel());
    pressed = true;
    if (device == Device::Finger) {
        PushFinger(0, Action::Down, position);
    } else {
        // Gives the game a frame with the mouse in place before the button goes down.
        runFrame();
        Input::Push(Raw::MouseButtonChange{MouseButton::Left, true});
    }
    runFrame();
}

void Hand::MoveTo(const Place& place, float seconds) {
    // The start is copied because Point overwrites `position`. The target is looked up once and
    // not followed if it moves.
    const Vec2 from = position, to = place.Pixel();
    Travel(seconds, [&](float phase) { Point(Lerp(from, to, phase)); });
}

void Hand::Release() {
    // Tested before the device, since Spread uses two fingers even for a mouse. The exchange also
    // clears the second finger, so the next Press is accepted.
    if (secondFinger) {
        PushFinger(0, Action::Up, position);
        PushFinger(1, Action::Up, *std::exchange(secondFinger, std::nullopt));
    } else if (device == Device::Finger) {
        PushFinger(0, Action::Up, position);
    } else {
        Input::Push(Raw::MouseButtonChange{MouseButton::Left, false});
    }
    pressed = false;
    runFrame();
}

void Hand::Tap(const Place& place) {
    Hold(place, TapSeconds);
}

void Hand::DoubleTap(const Place& place) {
    // Looked up once, so both taps land on the same pixel even if the first one moves the object.
    const Vec2 pixel = place.Pixel();
    Tap(pixel);
    Tap(pixel);
}

void Hand::Hold(const Place& place, float seconds) {
    Press(place);
    RunFramesFor(seconds, runFrame);
    Release();
}

void Hand::Drag(const Place& from, const Place& to, float seconds) {
    DragBy(from, to.Pixel() - from.Pixel(), seconds);
}

void Hand::DragBy(const Place& from, Vec2 pixels, float seconds) {
    const Vec2 start = from.Pixel();
    Stroke(seconds, [&](float phase) { return start + pixels * phase; });
}

void Hand::Slide(const Place& object, Vec3 offset, float seconds) {
    object.Pixel();  // Throws for what is out of view.
    const Vec3 grip = object.WorldPoint();
    // Projected anew at each step, so the pointer stays on the world path even if the camera
    // moves.
    Stroke(seconds, [&](float phase) { return Place::PixelOf(grip + offset * phase); });
}

void Hand::Turn(const Place& object, float degrees, std::optional<Vec3> localAxis, std::optional<float> seconds,
                bool lift) {
    object.Pixel();  // Throws for what is out of view.
    const Transform& transform = object.GetObject().GetTransform();
    // Axis, pivot and arm are fixed in world space before the press, because the object may turn
    // along with the drag.
    const Vec3 axis = localAxis ? transform.TransformDirection(*localAxis) : AxisFacingCamera(transform);
    const Vec3 pivot = transform.Position();
    const Vec3 arm = object.GripAround(axis) - pivot;
    Stroke(
        seconds.value_or(std::max(UsualSeconds, std::abs(degrees) / TurnDegreesPerSecond)),
        [&](float phase) { return Place::PixelOf(pivot + Quat::AngleAxis(degrees * phase, axis) * arm); }, lift);
}

void Hand::Spread(const Place& middle, float heights, float seconds, bool lift) {
    if (pressed || secondFinger) throw std::runtime_error("the last press has not been released");
    const Vec2 center = middle.Pixel();
    // The narrower end of the gesture is 0.1 of the screen's height: a pinch of -0.15 goes from
    // 0.25 to 0.1, a spread of 0.3 from 0.1 to 0.4.
    const float firstGap = NarrowestFingerGap + std::max(0.f, -heights);
    const auto placeFingers = [&](Action action, float phase) {
        // Half the gap to either side: at a height of 720, a gap of 0.25 puts each finger 90
        // pixels from the middle.
        const Vec2 half = Vec2::Right * ((firstGap + heights * phase) * Screen::Height() / 2);
        position = center - half;
        secondFinger = center + half;
        PushFinger(0, action, position);
        PushFinger(1, action, *secondFinger);
    };
    placeFingers(Action::Down, 0);
    runFrame();
    Travel(seconds, [&](float phase) { placeFingers(Action::Move, phase); });
    if (lift) Release();
}

void Hand::Back() {
    if (device == Device::Finger) return Spread(Place::OfScreen(), -0.15f, 0.15f);
    for (bool down : {true, false}) {
        Input::Push(Raw::MouseButtonChange{MouseButton::Right, down});
        runFrame();
    }
}

// A finger that is not down sends nothing; only the position is remembered for the next press.
void Hand::Point(Vec2 pixel) {
    position = pixel;
    if (device == Device::Mouse) {
        Input::Push(Raw::MouseMove{pixel});
    } else if (pressed) {
        PushFinger(0, Action::Move, pixel);
    }
}

// Each step comes before its frame, so that frame sees the new position. The last phase is exactly
// 1: with frames of 0.25 s, 0.6 s gives about 0.42, 0.83 and 1. Zero seconds make one step,
// straight to the end.
void Hand::Travel(float seconds, const std::function<void(float)>& step) const {
    // The last frame's length stands in for that of the frame to come.
    float elapsed = 0;
    do {
        elapsed += Time::RealDelta();
        step(seconds > 0 ? Clamp01(elapsed / seconds) : 1);
        runFrame();
    } while (elapsed < seconds);
}

void Hand::Stroke(float seconds, const std::function<Vec2(float)>& path, bool lift) {
    Press(path(0));
    Travel(seconds, [&](float phase) { Point(path(SmoothStep(0, 1, phase))); });
    // Holds still before letting go, so the release does not come straight out of the movement.
    RunFramesFor(RestSeconds, runFrame);
    if (lift) Release();
}

void Keyboard::Press(Key key, float seconds) const {
    Input::Push(Raw::KeyChange{key, true});
    // Runs at least one frame even for zero seconds, so down and up never fall into the same
    // frame.
    RunFramesFor(seconds, runFrame);
    Input::Push(Raw::KeyChange{key, false});
    runFrame();
}

void Keyboard::Type(std::string text) const {
    Input::Push(Raw::Text{std::move(text)});
    runFrame();
}

}  // namespace Engine
