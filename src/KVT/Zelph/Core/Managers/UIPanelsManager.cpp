/*
 * Runs menu panels as a stack and changes between them with routines. Opening or closing a panel
 * edits uiStack at once, activates the next panel and starts CrossFade, which waits for the old
 * panel to close, deactivates it and starts Open. Open waits until its panel rests opened, then
 * selects its first usable control. The panels on their way out are held in closingPanels, apart
 * from the stack, which may have dropped them already.
 */
#include "KVT/Zelph/Core/Managers/UIPanelsManager.h"

#include <ranges>

#include "Engine/Content/Type.h"
#include "Engine/Text/Numbers.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Selectable.h"
#include "KVT/General/UI/ScrollSnapRect.h"
#include "KVT/Zelph/Core/Managers/GlobalSettingsManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/UI/PanelAnimation.h"

using namespace Engine;

namespace KVT::Zelph::Core::Managers {
namespace {

namespace PanelAnimation = UI::PanelAnimation;

constexpr int LastChapterPage = 5;

/// The number that a chapter has left behind when it was played again after the end of the game.
std::optional<int> TakeFinishedChapter() {
    // Taking the number also clears it, so one finished chapter steers the menu only once.
    return ParseInt(std::exchange(GlobalSettingsManager::FINISHED_CHAPTER_AFTER_WHOLE_GAME(), {}));
}

}  // namespace

ENGINE_TYPE(UIPanelsManager, Behaviour);

void UIPanelsManager::Describe(Type<UIPanelsManager>& type) {
    using Self = UIPanelsManager;
    type.Field("uiOpenOnInit", &Self::uiOpenOnInit)
        .Field("uiOpenOnFirstRunApplication", &Self::uiOpenOnFirstRunApplication)
        .Field("animatorForSelectedChapters", &Self::animatorForSelectedChapters)
        .Field("snapRect", &Self::snapRect)
        .Method("OpenPanel_PUSH", static_cast<void (Self::*)(Panel)>(&Self::OpenPanel_PUSH), "anim")
        .Method("ClosePanel_POP", &Self::ClosePanel_POP);
}

void UIPanelsManager::Start() {
    if (uiOpenOnInit && uiOpenOnFirstRunApplication && animatorForSelectedChapters) OpenMainMenu();
}

void UIPanelsManager::OpenMainMenu() {
    // The profile is tested first, so the number of a finished chapter is not used up on the panel
    // for players without a profile.
    if (!ProfileManager::ActiveProfile()) return OpenPanel_PUSH(uiOpenOnFirstRunApplication);
    const auto finished = TakeFinishedChapter();
    if (!finished) return OpenPanel_PUSH(uiOpenOnInit);
    // The root goes underneath without being activated, so that closing the chapter pages leads
    // back to it.
    uiStack.push_back(uiOpenOnInit);
    OpenFirst(animatorForSelectedChapters);
    // A finished 2 starts at page 3, the one after it, while 5 has no successor and starts at page
    // 0.
    snapRect->setStartingPage(*finished == LastChapterPage ? 0 : std::min(*finished, LastChapterPage) + 1);
}

void UIPanelsManager::OpenPanel_PUSH(Panel anim) {
    if (!anim) return;
    if (uiStack.empty()) return OpenFirst(anim);
    // A panel that is still closing is active too, so it can't be pushed again until CrossFade has
    // deactivated it.
    if (anim->Owner().ActiveSelf()) return;
    const Panel previous = uiStack.back();
    uiStack.push_back(anim);
    ChangeTo(anim, previous);
}

void UIPanelsManager::OpenPanel_PUSH(Panel anim, Panel deleteUntil) {
    if (!anim) return;
    if (uiStack.empty()) return OpenFirst(anim);
    // The flag holds off a second call until the old panel has closed. Without it, two quick calls
    // could remove entries twice.
    if (panelWithRemoveStacksIsClosing || anim->Owner().ActiveSelf()) return;
    panelWithRemoveStacksIsClosing = true;
    // Must be read before the loop, which may take this entry off the stack although it still has
    // to be closed.
    const Panel previous = uiStack.back();
    // The pop runs after the comparison, so the match itself goes too: with panels 1, 2, 3 and
    // `deleteUntil` 2, only 1 is left below the new panel. An empty `deleteUntil` removes nothing.
    for (bool reached = !deleteUntil; !reached && !uiStack.empty(); uiStack.pop_back()) {
        reached = uiStack.back() == deleteUntil;
    }
    uiStack.push_back(anim);
    ChangeTo(anim, previous);
}

void UIPanelsManager::ClosePanel_POP() {
    const Panel popped = TopPanelOnStack();
    // A panel that is still opening fails this test, so a quick second call can't pop two panels.
    if (!popped || !popped->IsInState(PanelAnimation::StringOpenedStateName, 0)) return;
    uiStack.pop_back();
    // A question that was answered by opening another panel is destroyed where it lies.
    while (!uiStack.empty() && (!uiStack.back() || uiStack.back() == popped)) uiStack.pop_back();
    // With nothing left below, the popped panel stays active while the stack is empty. The next
    // push then goes through OpenFirst, which also takes a panel that is already active.
    if (!uiStack.empty()) ChangeTo(uiStack.back(), popped);
}

void UIPanelsManager::closedAllPanelsOnStack() {
    // This also stops a CrossFade in the middle of its wait, so the lines below do what it still
    // owed: input back on, the flag cleared and its closing panel deactivated.
    StopAllRoutines();
    if (IsClosingPanel()) enableGraphicRaysters(true);
    panelWithRemoveStacksIsClosing = false;
    // Both lists are emptied before the first panel is deactivated, so code that runs in response
    // finds an empty stack.
    for (const auto& panels : {std::exchange(closingPanels, {}), std::exchange(uiStack, {})}) {
        for (const Panel& panel : std::views::reverse(panels)) {
            if (panel) panel->Owner().SetActive(false);
        }
    }
}

void UIPanelsManager::OpenFirst(Panel panel) {
    uiStack.push_back(panel);
    panel->Owner().SetActive(true);
    StartRoutine(Open(panel));
}

void UIPanelsManager::ChangeTo(Panel panel, Panel previous) {
    // Listed before the routine starts, so IsClosingPanel holds from the moment of the change.
    closingPanels.push_back(previous);
    panel->Owner().SetActive(true);
    StartRoutine(CrossFade(previous, panel));
}

Routine UIPanelsManager::CrossFade(Panel from, Panel to) {
    enableGraphicRaysters(false);
    closePanelAnimation.Raise();
    // A panel that is destroyed or no longer live ends the wait below, which might otherwise keep
    // input off for good.
    if (from) PanelAnimation::SetOpen(*from, false);
    while (from && from->IsLive() && !PanelAnimation::RestsClosed(*from)) co_await NextFrame{};

    if (from) from->Owner().SetActive(false);
    std::erase(closingPanels, from);
    enableGraphicRaysters(true);
    openPanelAnimation.Raise();
    panelWithRemoveStacksIsClosing = false;
    StartRoutine(Open(to));
}

Routine UIPanelsManager::Open(Panel panel) {
    // Asked again after each frame, since the panel may be covered, closed or destroyed while it
    // opens. The routine then ends without moving the selection.
    const auto isOnTop = [&] { return panel && panel == TopPanelOnStack(); };
    if (isOnTop()) PanelAnimation::SetOpen(*panel, true);
    while (isOnTop() && !PanelAnimation::RestsOpened(*panel)) co_await NextFrame{};
    if (!isOnTop()) co_return;
    if (const auto first = FindFirstEnabledSelectable(panel->Owner())) first->Select();
}

Ref<Selectable> UIPanelsManager::FindFirstEnabledSelectable(const SceneObject& gameObject) {
    for (const auto& control : gameObject.FindAllInChildren<Selectable>(Inactive::Include)) {
        if (control->IsLive() && control->Interactable()) return control;
    }
    return {};
}

void UIPanelsManager::enableGraphicRaysters(bool enable) {
    // Those that were switched off are remembered, since their canvas may be inactive by the time they are due again.
    for (const auto& caster : SceneObject::FindAllAnywhere<GraphicRayCaster>()) disabledCasters.push_back(caster);
    // A caster may be listed more than once when changes overlap, which does no harm because all
    // get the same value. Destroyed ones are skipped.
    for (const auto& caster : disabledCasters) {
        if (caster) caster->SetEnabled(enable);
    }
    if (enable) disabledCasters.clear();
}

}  // namespace KVT::Zelph::Core::Managers
