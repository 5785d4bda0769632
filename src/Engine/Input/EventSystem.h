#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Input/PointerEvent.h"

#include <vector>

namespace Engine {

/// Turns the mouse and the fingers into pointer events, for the interface and the world alike.
/// Of several enabled ones, the one enabled first does the work.
class EventSystem : public Behaviour {
public:
    static void Describe(Type<EventSystem>& type);

    /// The one at work; null while none is enabled.
    static EventSystem* Current();

    /// Replaces `hits` with what every enabled caster finds under the pointer, frontmost first.
    static void RaycastAll(const PointerEvent& event, std::vector<PointerHit>& hits);

    /// The control that has the keyboard. A press anywhere else clears it.
    Ref<SceneObject> Selected() const { return selected; }
    void SetSelected(Ref<SceneObject> object);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> selected;
};

}  // namespace Engine
