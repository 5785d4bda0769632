/*
 * Plays the opening and closing of a panel and moves it between its own place and a parking
 * parent. Wake records the panel's parent, position, size and depth, and Restore writes them back,
 * so Wake has to run before either is useful. Opening and closing go through Switch, which turns
 * away an inactive panel and stops running routines before it sets the animator. A delayed close
 * adds a routine that waits for the closed state before it finishes.
 */
#include "KVT/Zelph/Core/UI/ControlAnimator.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/UI/RectTransform.h"
#include "KVT/Zelph/Core/UI/PanelAnimation.h"

using namespace Engine;

namespace KVT::Zelph::Core::UI {

ENGINE_TYPE(ControlAnimator, Behaviour);

void ControlAnimator::Describe(Type<ControlAnimator>& type) {
    using Self = ControlAnimator;
    type.Field("panelAnimator", &Self::panelAnimator)
        .Field("outOfRenderPanel", &Self::outOfRenderPanel)
        .Field("setPanelsOutOfRenderOnInit", &Self::setPanelsOutOfRenderOnInit)
        .Field("uiTexts", &Self::uiTexts)
        .Method("OpenAnimationPanel", &Self::OpenAnimationPanel, "returnParentOnTheRenderPosition")
        .Method("CloseAnimationPanel", &Self::CloseAnimationPanel, "getPanelOutOfRenderPosition")
        .Method("DelayedClosePanel", &Self::DelayedClosePanel, "shouldDeactivateGui", "getPanelOutOfRenderPosition")
        .Method("activateGUI", &Self::activateGUI)
        .Method("deactivateGUI", &Self::deactivateGUI);
}

Ref<Animator> ControlAnimator::PanelAnimator() const {
    return panelAnimator ? panelAnimator : Get<Animator>();
}

void ControlAnimator::Wake() {
    panelRectTransform = PanelAnimator()->Get<RectTransform>();
    // Without a RectTransform nothing is recorded, and Park and Restore do nothing.
    if (!panelRectTransform) return;
    const Transform& panel = panelRectTransform->GetTransform();
    oldParent = panel.Parent();
    oldAnchoredPosition = panelRectTransform->AnchoredPosition();
    oldSizeDelta = panelRectTransform->SizeDelta();
    oldFixZ = panel.LocalPosition().z;
    // Comes last, because parking overwrites the very values recorded above.
    if (setPanelsOutOfRenderOnInit) Park();
}

void ControlAnimator::Park() {
    if (!outOfRenderPanel || !panelRectTransform) return;
    panelRectTransform->GetTransform().SetParent(outOfRenderPanel, Keep::LocalPose);
    panelRectTransform->SetAnchoredPosition({});
    panelRectTransform->SetSizeDelta({});
}

void ControlAnimator::Restore() {
    if (!outOfRenderPanel || !panelRectTransform) return;
    Transform& panel = panelRectTransform->GetTransform();
    // A panel already at home is not attached again, but its position, size and scale are still
    // reset.
    if (panel.Parent() != oldParent) panel.SetParent(oldParent, Keep::LocalPose);
    panelRectTransform->SetAnchoredPosition(oldAnchoredPosition);
    panelRectTransform->SetSizeDelta(oldSizeDelta);
    panel.SetLocalScale(Vec3::One);
    // Keeps the x and y that follow from the anchored position and puts back only the recorded
    // depth.
    panel.SetLocalPosition(ToVec3(panel.LocalPosition().XY(), oldFixZ));
}

bool ControlAnimator::Switch(bool open) {
    if (!panelIsActive()) return false;
    // Ends a FinishClosing that is still waiting. Otherwise it could deactivate or park a panel
    // that has been opened again in the meantime.
    StopAllRoutines();
    PanelAnimation::SetOpen(*PanelAnimator(), open);
    return true;
}

void ControlAnimator::OpenAnimationPanel(bool returnParentOnTheRenderPosition) {
    // Happens even if the panel is inactive and Switch then refuses to open it.
    if (returnParentOnTheRenderPosition) Restore();
    Switch(true);
}

void ControlAnimator::CloseAnimationPanel(bool getPanelOutOfRenderPosition) {
    Switch(false);
    // Does not depend on the result of Switch, so an inactive panel is parked too, unlike in
    // SetPanelToClosedState.
    if (getPanelOutOfRenderPosition) Park();
}

void ControlAnimator::DelayedClosePanel(bool shouldDeactivateGui, bool getPanelOutOfRenderPosition) {
    // On an inactive panel no routine starts, so no parking and no DelayedCloseFinished follow.
    if (Switch(false)) StartRoutine(FinishClosing(shouldDeactivateGui, getPanelOutOfRenderPosition));
}

// Checks once a frame. The event comes last, so its listeners find the panel already deactivated
// and parked where that was asked.
Routine ControlAnimator::FinishClosing(bool deactivate, bool park) {
    while (!PanelAnimation::RestsClosed(*PanelAnimator())) co_await NextFrame{};
    if (deactivate) deactivateGUI();
    if (park) Park();
    DelayedCloseFinished.Raise();
}

void ControlAnimator::SetPanelToClosedState(bool shouldDeactivateGui, bool getPanelOutOfRenderPosition) {
    if (!Switch(false)) return;
    if (getPanelOutOfRenderPosition) Park();
    if (shouldDeactivateGui) deactivateGUI();
}

void ControlAnimator::activateGUI() {
    PanelAnimator()->Owner().SetActive(true);
}

void ControlAnimator::deactivateGUI() {
    PanelAnimator()->Owner().SetActive(false);
}

bool ControlAnimator::panelIsActive() const {
    // Not IsLive: a component that wakes before the animator on its object may already open the panel.
    const auto animator = PanelAnimator();
    return animator && animator->Enabled() && animator->Owner().IsActive();
}

bool ControlAnimator::panelInClosedState() const {
    return PanelAnimator()->IsInState(PanelAnimation::StringClosedStateName, 0);
}

bool ControlAnimator::panelInOpenedState() const {
    return PanelAnimator()->IsInState(PanelAnimation::StringOpenedStateName, 0);
}

bool ControlAnimator::checkTransitionLayer(int layer) const {
    return PanelAnimator()->IsInTransition(layer);
}

void ControlAnimator::changeTextKey(Ref<UISetterLanguage> onWhat, Ref<General::Language::LocalisationKey> dynamicKey) {
    // A null setter is ignored as well, even if the list holds an empty entry.
    if (onWhat && std::ranges::count(uiTexts, onWhat)) onWhat->changeDynamicKey(dynamicKey);
}

float ControlAnimator::GetCurrentLengthOfText(Ref<UISetterLanguage> ofWhat) const {
    return ofWhat && std::ranges::count(uiTexts, ofWhat) ? ofWhat->GetCurrentLengthOfText() : 0;
}

}  // namespace KVT::Zelph::Core::UI
