/*
 * Checks how raw input events become the state that code polls once per frame. Tests push a batch
 * of events, run frames one by one and read the state after each. Events that would hide each
 * other within one frame are spread over several, in their original order. The last test starts
 * one step earlier, with SDL events that are converted before they are pushed.
 */
#include "Engine/Input/Input.h"

#include <SDL.h>

#include "Engine/Input/SdlInput.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

using Action = Raw::Finger::Action;

class PolledInput : public WorldTest {
public:
    /// Runs a frame and tells each touch's id and phase.
    std::string NextTouches() {
        RunFrames();
        std::string text;
        for (const Touch& touch : Input::Touches()) {
            // The letters stand in the order of the phase enum, whose value serves as the index.
            text += fmt::format("{}{} ", touch.fingerId, "BMSEC"[static_cast<int>(touch.phase)]);
        }
        return text;
    }
};

TEST_F(PolledInput, APressAndItsReleaseThatArriveTogetherTakeTwoFrames) {
    for (bool down : {true, false}) {
        Input::Push(Raw::KeyChange{Key::Return, down});
        Input::Push(Raw::MouseMove{down ? Vec2{10, 10} : Vec2{50, 50}});
        Input::Push(Raw::MouseButtonChange{MouseButton::Left, down});
    }
    RunFrames();
    EXPECT_TRUE(Input::KeyDown(Key::Return) && Input::KeyHeld(Key::Return) && !Input::KeyUp(Key::Return));
    EXPECT_TRUE(Input::MouseDown(MouseButton::Left) && !Input::MouseUp(MouseButton::Left));
    // The move to (50, 50) was pushed after the key's release. As that release waits for the next
    // frame, everything behind it waits too, and the first frame still shows (10, 10).
    EXPECT_EQ(Input::MousePosition(), (Vec2{10, 10}));
    RunFrames();
    EXPECT_TRUE(!Input::KeyDown(Key::Return) && !Input::KeyHeld(Key::Return) && Input::KeyUp(Key::Return));
    EXPECT_TRUE(Input::MouseUp(MouseButton::Left));
    RunFrames();
    EXPECT_FALSE(Input::KeyUp(Key::Return) || Input::MouseUp(MouseButton::Left));
}

TEST_F(PolledInput, FingersTakeTheLowestFreeIdAndCountInTheirLastFrame) {
    Input::Push(Raw::Finger{Action::Down, 70, {}});
    Input::Push(Raw::Finger{Action::Down, 80, {}});
    Input::Push(Raw::Finger{Action::Up, 70, {}});
    Input::Push(Raw::Finger{Action::Down, 90, {}});
    Input::Push(Raw::Finger{Action::Move, 80, {5, 0}});
    Input::Push(Raw::FocusLost{});
    // Finger 70 goes down and up in one batch, so its end waits for frame 2, where it still
    // counts. Finger 90 comes in frame 3 and takes the freed id 0; the move of finger 80 was
    // queued behind it and shows in that same frame. The lost focus cancels both in frame 4, and
    // frame 5 is empty.
    for (const char* expected : {"0B 1B ", "0E 1S ", "0B 1M ", "0C 1C ", ""}) EXPECT_EQ(NextTouches(), expected);
    EXPECT_FALSE(Input::MouseHeld(MouseButton::Left));
}

TEST_F(PolledInput, SdlEventsArriveInPixelsFromTheBottomLeftWithoutEchoesOrRepeats) {
    // The window measures 640 by 360 units but 1280 by 720 pixels, so mouse positions double.
    const auto push = [](SDL_Event event) { PushSdlEvent(event, {640, 360}, {1280, 720}); };
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 64, .y = 90}});
    // SDL marks mouse events that it makes up from touches with this id. The finger event already
    // covers them, so no mouse button may go down.
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = 1, .state = SDL_PRESSED}});
    push({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 4, .x = 0.5f, .y = 0.25f}});
    push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_AC_BACK}}});
    push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = 1, .keysym = {.sym = SDLK_BACKSPACE}}});
    push({.text = {.type = SDL_TEXTINPUT, .text = "ž"}});
    ASSERT_EQ(NextTouches(), "0B ");
    // SDL gives fingers as fractions from the top: 0.5 * 1280 = 640 and 720 - 0.25 * 720 = 540.
    // The mouse's y of 90 becomes 720 - 180 = 540 as well.
    EXPECT_EQ(Input::Touches()[0].position, (Vec2{640, 540}));
    EXPECT_EQ(Input::MousePosition(), (Vec2{128, 540}));
    EXPECT_FALSE(Input::MouseDown(MouseButton::Left));
    EXPECT_TRUE(Input::KeyDown(Key::Escape));
    // A repeat from a held key counts as typing, not as a new press.
    EXPECT_TRUE(Input::KeyTyped(Key::Backspace) && !Input::KeyDown(Key::Backspace));
    EXPECT_EQ(Input::TypedText(), "ž");
}

}  // namespace
