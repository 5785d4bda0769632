/*
 * Tracks whether a control is hovered, pressed and interactable, and shows this as a tint on a
 * graphic. The pointer handlers set flags and call ShowState, which replaces a running fade with a
 * new one. Enabling sets the tint at once. Button adds a click that passes the same Accepts test
 * as a press.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Content/Type.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"

namespace Engine {
namespace {

constexpr float FadeSeconds = 0.1f;

}  // namespace

ENGINE_TYPE(Selectable, RectElement);
ENGINE_TYPE(Button, Selectable);

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalTint", &Selectable::normalTint)
        .Field("hoveredTint", &Selectable::hoveredTint)
        .Field("pressedTint", &Selectable::pressedTint)
        .Field("disabledTint", &Selectable::disabledTint)
        .Method("Select", &Selectable::Select);
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

Ref<Graphic> Selectable::TargetGraphic() const {
    return targetGraphic ? targetGraphic : Get<Graphic>();
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current()) events->SetSelected(Owner());
}

bool Selectable::Accepts(const PointerEvent& event) const {
    return interactable && event.button == MouseButton::Left;
}

void Selectable::OnPointerEnter(PointerEvent&) {
    hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEvent&) {
    hovered = false;
    ShowState();
}

void Selectable::OnPointerDown(PointerEvent& event) {
    if (!Accepts(event)) return;
    pressed = true;
    ShowState();
    Select();
}

void Selectable::OnPointerUp(PointerEvent&) {
    // Not filtered by Accepts, so the press also ends if the control stopped being interactable
    // meanwhile.
    pressed = false;
    ShowState();
}

void Selectable::OnEnable() {
    RectElement::OnEnable();
    if (const auto graphic = TargetGraphic()) graphic->SetTint(StateTint());
}

void Selectable::OnDisable() {
    RectElement::OnDisable();
    // Otherwise a control disabled during a press would come back with its pressed tint.
    hovered = pressed = false;
}

Color Selectable::StateTint() const {
    // The order decides: disabled outranks pressed, and pressed outranks hovered.
    return !interactable ? disabledTint : pressed ? pressedTint : hovered ? hoveredTint : normalTint;
}

void Selectable::ShowState() {
    if (!IsLive()) return;
    // Two fades at once would overwrite each other's tint.
    StopRoutine(fade);
    fade = StartRoutine(FadeTint());
}

Routine Selectable::FadeTint() {
    const auto graphic = TargetGraphic();
    if (!graphic) co_return;
    // Starting from the tint now shown avoids a jump when a fade is cut short.
    const Color from = graphic->Tint();
    // The graphic is tested again after each wait, since it may be gone by then. Frames of 0.025
    // seconds add 0.25 each, so the fade takes four.
    for (float phase = 0; graphic && phase < 1;) {
        phase += Time::RealDelta() / FadeSeconds;
        graphic->SetTint(Lerp(from, StateTint(), phase));
        co_await NextFrame{};
    }
}

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::onClick).Method("Click", &Button::Click);
}

void Button::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) Click();
}

}  // namespace Engine
