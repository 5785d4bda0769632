#pragma once

#include "Engine/UI/BoundEvent.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

/// Raises its event when it is pressed and released.
class Button final : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Button>& type);

    /// Raises the event, interactable or not.
    void Click() { onClick.Raise(); }

    void OnPointerClick(PointerEvent& event) override;

    BoundEvent<> onClick;
};

}  // namespace Engine
