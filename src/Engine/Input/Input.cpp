/*
 * Turns a queue of raw device events into a steady picture of the input for each frame. Push only
 * adds to the queue. At Phase::Input, BeginFrame clears what belonged to the last frame and then
 * takes events in order until one would hide an earlier one; that event and all behind it wait.
 * The query functions read the resulting state, so their answers hold still until the next
 * BeginFrame.
 */
#include "Engine/Input/Input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "Engine/Core/World.h"

namespace Engine::Input {
namespace {

/// A family of things that go down and up.
template <class Id>
struct Switches {
    // An id in `changed` has changed exactly once in this frame, so `held` alone tells which way
    // it went.
    std::set<Id> held;
    std::set<Id> changed;

    bool WentDown(Id id) const { return changed.contains(id) && held.contains(id); }
    bool WentUp(Id id) const { return changed.contains(id) && !held.contains(id); }

    /// False when the switch has already changed in this frame.
    bool Set(Id id, bool down) {
        if (held.contains(id) == down) return true;
        // A press and a release that arrive together are spread over two frames: the press is
        // taken now, and the refused release stays in the queue, so WentDown is seen before
        // WentUp.
        if (!changed.insert(id).second) return false;
        if (!held.erase(id)) held.insert(id);
        return true;
    }

    // Everything held counts as gone up in this frame. A switch that went down in the same frame
    // would lose its WentDown, so the caller first checks that nothing has changed.
    void ReleaseAll() { changed.merge(std::exchange(held, {})); }
};

/// Each Take answers false for an event that would hide an earlier one of this frame; it then waits for the next.
struct Devices {
    Devices() {
        Schedule(Phase::Input, [this] { BeginFrame(); });
    }

    void BeginFrame() {
        ForgetLastFrame();
        // After ForgetLastFrame no Take has a reason left to refuse, so at least the front event
        // gets through and the queue cannot stall.
        while (!queue.empty() && std::visit([this](const auto& event) { return Take(event); }, queue.front())) {
            queue.pop_front();
        }
    }

    void ForgetLastFrame() {
        keys.changed.clear();
        buttons.changed.clear();
        repeated.clear();
        text.clear();
        wheel = {};
        focusLost = false;
        std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
        for (Touch& touch : touches) {
            touch.phase = Touch::Phase::Stationary;
            touch.delta = {};
        }
    }

    bool Take(const Raw::KeyChange& event) { return keys.Set(event.key, event.down); }
    // KeyTyped answers once a frame, so a repeat waits if the key's press or an earlier repeat
    // already counts in this one.
    bool Take(const Raw::KeyRepeat& event) { return !keys.WentDown(event.key) && repeated.insert(event.key).second; }

    bool Take(const Raw::Text& event) {
        text += event.utf8;
        return true;
    }

    bool Take(const Raw::MouseMove& event) {
        // Keeps the position at which a button changed for the whole frame, so that a click lands
        // where it was made.
        if (!buttons.changed.empty()) return false;
        mousePosition = event.position;
        mouseInUse = true;
        return true;
    }

    bool Take(const Raw::MouseButtonChange& event) {
        mouseInUse = true;
        return buttons.Set(event.button, event.down);
    }

    bool Take(const Raw::MouseWheel& event) {
        wheel += event.notches;
        return true;
    }

    bool Take(const Raw::Finger& event) {
        const auto known = fingerIds.find(event.device);
        // Moves and lifts of an unknown finger are taken and ignored, as happens after a loss of
        // focus has cleared the ids.
        if (known == fingerIds.end()) return event.action != Raw::Finger::Action::Down || Land(event);

        // The search always succeeds, since an id leaves `fingerIds` no later than its touch
        // leaves `touches`.
        Touch& touch = *std::ranges::find(touches, known->second, &Touch::fingerId);
        if (touch.phase == Touch::Phase::Began) return false;
        if (event.position != touch.position) touch.phase = Touch::Phase::Moved;
        // Several moves in one frame add up: from 10 to 14 and on to 19 gives a delta of 9.
        touch.delta += event.position - touch.position;
        touch.position = event.position;
        if (event.action == Raw::Finger::Action::Up) {
            touch.phase = Touch::Phase::Ended;
            fingerIds.erase(known);
        }
        return true;
    }

    bool Take(const Raw::FocusLost&) {
        // Waits for a frame without fresh presses, releases or landings, which letting go of
        // everything would hide.
        if (!keys.changed.empty() || !buttons.changed.empty() || AnyTouchIs(Touch::Phase::Began)) return false;
        keys.ReleaseAll();
        buttons.ReleaseAll();
        for (Touch& touch : touches) {
            if (touch.IsDown()) touch.phase = Touch::Phase::Canceled;
        }
        fingerIds.clear();
        focusLost = true;
        return true;
    }

    bool Land(const Raw::Finger& event) {
        // A finger that has just left still has its id, and a quick second tap must not pass for a second finger.
        if (!std::ranges::all_of(touches, &Touch::IsDown)) return false;
        int id = 0;
        while (id < std::ssize(touches) && touches[id].fingerId == id) ++id;
        // The loop above finds the lowest free id, and inserting there keeps the touches sorted by
        // id, on which the loop relies. With 0 and 2 down, the new finger becomes 1 and goes
        // between them.
        touches.insert(touches.begin() + id, Touch{id, Touch::Phase::Began, event.position, {}});
        fingerIds[event.device] = id;
        mouseInUse = false;
        return true;
    }

    bool AnyTouchIs(Touch::Phase phase) const { return std::ranges::count(touches, phase, &Touch::phase) > 0; }

    std::deque<RawInput> queue;
    Switches<Key> keys;
    std::set<Key> repeated;
    std::string text;
    bool textEntryActive = false;
    Switches<MouseButton> buttons;
    Vec2 mousePosition;
    Vec2 wheel;
    bool mouseInUse = false;
    bool focusLost = false;
    std::vector<Touch> touches;
    std::map<std::int64_t, int> fingerIds;  ///< Of the fingers that are down, by the device's number.
};

Devices& State() {
    return WorldLocal<Devices>();
}

}  // namespace

void Push(RawInput event) {
    State().queue.push_back(std::move(event));
}

bool KeyDown(Key key) {
    return State().keys.WentDown(key);
}
bool KeyHeld(Key key) {
    return State().keys.held.contains(key);
}
bool KeyUp(Key key) {
    return State().keys.WentUp(key);
}
bool KeyTyped(Key key) {
    return KeyDown(key) || State().repeated.contains(key);
}

// The text is cleared when the next frame begins, so copy it to keep it longer.
const std::string& TypedText() {
    return State().text;
}
bool TextEntryActive() {
    return State().textEntryActive;
}
void SetTextEntryActive(bool active) {
    State().textEntryActive = active;
}

bool MouseDown(MouseButton button) {
    return State().buttons.WentDown(button);
}
bool MouseHeld(MouseButton button) {
    return State().buttons.held.contains(button);
}
// Also true for buttons that a loss of focus has let go; FocusLost tells the two apart.
bool MouseUp(MouseButton button) {
    return State().buttons.WentUp(button);
}
Vec2 MousePosition() {
    return State().mousePosition;
}
Vec2 MouseWheel() {
    return State().wheel;
}
bool MouseInUse() {
    return State().mouseInUse;
}

bool FocusLost() {
    return State().focusLost;
}

// The span points into the live list, which the next BeginFrame changes, so do not keep it across
// frames.
std::span<const Touch> Touches() {
    return State().touches;
}

}  // namespace Engine::Input
