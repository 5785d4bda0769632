#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

class Graphic;

/// What all controls share: a press selects one, and it tints a graphic by its state, in real time.
class Selectable : public RectElement,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    /// The one that is tinted; unless content names another, the one on the same object.
    Ref<Graphic> TargetGraphic() const;

    /// Makes it the event system's selected control.
    void Select();

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Whether it answers this pointer.
    bool Accepts(const PointerEvent& event) const;

private:
    Color StateTint() const;
    void ShowState();
    Routine FadeTint();

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalTint = Color::White;
    Color hoveredTint = Color::White;
    Color pressedTint{0.75f, 0.75f, 0.75f};
    Color disabledTint{0.75f, 0.75f, 0.75f, 0.5f};
    bool hovered = false, pressed = false;
    RoutineHandle fade;
};

}  // namespace Engine
