/*
 * Drives the pointers, one for each finger and three for the mouse buttons, from the state that
 * Input holds for the frame. Event systems and ray casters enter themselves into the lists of the
 * shared Pointers when enabled and leave them when disabled. Step moves the pointers on behalf of
 * the first system in its list, or drops them all when there is none. RaycastAll asks the listed
 * casters what lies under a pointer.
 */
#include "Engine/Input/EventSystem.h"

#include <algorithm>
#include <array>
#include <map>

#include "Engine/Content/Type.h"
#include "Engine/Core/World.h"
#include "Engine/Input/Dispatch.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Pointer.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Input/RayCaster.h"

namespace Engine {
namespace {

constexpr float DragThresholdPixels = 10;

/// The pointers outlast any one event system, so that a press can end in another scene than it began in.
class Pointers {
public:
    Pointers() {
        Schedule(Phase::Pointers, [this] { Step(); });
    }

    std::vector<Ref<EventSystem>> systems;
    std::vector<Ref<RayCaster>> casters;

private:
    void Step() {
        EventSystem* system = EventSystem::Current();
        if (!system) return DropAll();
        for (const Touch& touch : Input::Touches()) StepFinger(*system, touch);
        StepMouse(*system);
    }

    void StepFinger(EventSystem& system, const Touch& touch) {
        // The pointer stays in the map after its finger has left, and serves the next touch with
        // the same id.
        Pointer& finger = fingers.try_emplace(touch.fingerId, touch.fingerId, MouseButton::Left).first->second;
        if (touch.phase == Touch::Phase::Canceled) return Drop(finger);
        finger.Place(touch.position, touch.delta);
        finger.Hover();
        if (touch.phase == Touch::Phase::Began) finger.Press(system);
        finger.Drag(DragThresholdPixels);
        if (touch.phase == Touch::Phase::Ended) {
            finger.Release();
            finger.Leave();
        }
    }

    void StepMouse(EventSystem& system) {
        Pointer& left = mouse.front();
        const Vec2 position = Input::MousePosition();
        // Stored whether or not the mouse is in use, so that the delta never spans more than one
        // call.
        const Vec2 delta = position - std::exchange(mousePosition, position);
        // A new touch puts the mouse out of use, which ends its hovering, but a press of the left
        // button is still followed to its end.
        if (Input::MouseInUse() || left.IsPressed()) {
            left.Place(position, delta);
            left.Hover();
            left.Scroll(Input::MouseWheel());
        } else {
            left.Leave();
        }
        for (Pointer& pointer : mouse) {
            const MouseButton button = pointer.Record().button;
            if (!pointer.IsPressed() && !Input::MouseDown(button)) continue;
            if (&pointer != &left) pointer.Place(position, delta);
            if (Input::MouseDown(button)) pointer.Press(system);
            pointer.Drag(DragThresholdPixels);
            // Input lets go of every button when focus is lost. Such a press is cancelled, since
            // the player did not release it.
            if (!Input::MouseHeld(button)) Input::FocusLost() ? pointer.Cancel() : pointer.Release();
        }
    }

    static void Drop(Pointer& pointer) {
        pointer.Cancel();
        pointer.Leave();
    }

    void DropAll() {
        for (auto& [id, finger] : fingers) Drop(finger);
        for (Pointer& button : mouse) Drop(button);
    }

    std::map<int, Pointer> fingers;
    // The fingers' ids count up from 0 in Input, so -2 and -3 cannot clash with them.
    std::array<Pointer, 3> mouse{Pointer(PointerEvent::LeftButtonId, MouseButton::Left),
                                 Pointer(-2, MouseButton::Right), Pointer(-3, MouseButton::Middle)};
    Vec2 mousePosition;
};

}  // namespace

void RayCaster::OnEnable() {
    WorldLocal<Pointers>().casters.push_back(this);
}

void RayCaster::OnDisable() {
    std::erase(WorldLocal<Pointers>().casters, this);
}

void EventSystem::Describe(Type<EventSystem>&) {}

ENGINE_TYPE(EventSystem, Behaviour);

void EventSystem::OnEnable() {
    WorldLocal<Pointers>().systems.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(WorldLocal<Pointers>().systems, this);
}

EventSystem* EventSystem::Current() {
    const auto& systems = WorldLocal<Pointers>().systems;
    return systems.empty() ? nullptr : systems.front().Get();
}

void EventSystem::RaycastAll(const PointerEvent& event, std::vector<PointerHit>& hits) {
    // Back to front, each caster with a list of its own, since one may rework the list that it is given.
    auto casters = WorldLocal<Pointers>().casters;
    // Sorts a copy, since a caster's code may enable or disable casters during the loop. Casters
    // of equal order stay in the order of enabling, which puts the later one in front.
    std::ranges::stable_sort(casters, {}, [](const Ref<RayCaster>& caster) { return caster->InterfaceOrder(); });
    hits.clear();
    for (const auto& caster : casters) {
        std::vector<PointerHit> found;
        Guard(caster, [&](RayCaster& alive) { alive.Raycast(event, found); });
        // If order 0 finds {a, b} and order 5 finds {c}, `hits` goes from {a, b} to {c, a, b}.
        hits.insert(hits.begin(), found.begin(), found.end());
    }
}

void EventSystem::SetSelected(Ref<SceneObject> object) {
    if (object == selected) return;
    // `selected` already holds the new object when OnDeselect runs. If that handler selects
    // something else, the check below sees it, and OnSelect is not sent for an outdated choice.
    Send(std::exchange(selected, object), &ISelectHandler::OnDeselect);
    if (object == selected) Send(object, &ISelectHandler::OnSelect);
}

}  // namespace Engine
