#include "KVT/Zelph/Core/Managers/BaseUIManager.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/UI/Canvas.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/GlobalInputManager.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"
#include "KVT/Zelph/Core/UI/PanelAnimation.h"

using namespace Engine;
using KVT::General::Language::LocalisationKey;

namespace KVT::Zelph::Core::Managers {

ENGINE_TYPE(PopupText, Behaviour);
ENGINE_TYPE(TutorialManager, PopupText);
ENGINE_TYPE(QTXManager, PopupText);
ENGINE_TYPE(UnsavedProgressNotice, PopupText);

void PopupText::Describe(Type<PopupText>& type) {
    type.Field("controlAnimator", &PopupText::controlAnimator)
        .Field("playSound", &PopupText::playSound)
        .Method("showText", &PopupText::showText, "item")
        .Method("hideText", &PopupText::hideText);
}

void PopupText::Check(Checker& checker) const {
    if (!playSound.empty()) AudioManager::CheckItemName(checker, *this, playSound, "playSound");
}

void PopupText::showText(Ref<LocalisationKey> item) {
    if (!item) return;
    StopAllRoutines();
    if (controlAnimator->panelInClosedState()) return Open(item);
    StartRoutine(CloseAndOpen(item));
}

void PopupText::hideText() {
    if (!controlAnimator->panelIsActive()) return;
    // A text that waits for the last one to close would otherwise come after all.
    StopAllRoutines();
    // A panel that was told to open in this very frame still reads as closed.
    const bool opening = controlAnimator->PanelAnimator()->GetBool(UI::PanelAnimation::OpenParamName);
    // Closed already, perhaps only to change its text: it goes to its parking place.
    if (controlAnimator->panelInClosedState() && !opening) return controlAnimator->CloseAnimationPanel(true);
    controlAnimator->DelayedClosePanel(false, true);
}

void PopupText::Open(Ref<LocalisationKey> item) {
    controlAnimator->changeTextKey(controlAnimator->UITexts().at(0), item);
    controlAnimator->OpenAnimationPanel(true);
    if (!playSound.empty()) AudioManager::Instance()->PlayAudioSound(playSound);
}

Routine PopupText::CloseAndOpen(Ref<LocalisationKey> item) {
    controlAnimator->CloseAnimationPanel(false);
    do {
        co_await EndOfFrame{};
    } while (!UI::PanelAnimation::RestsClosed(*controlAnimator->PanelAnimator()));
    Open(item);
}

void QTXManager::showTextUntilPress(Ref<LocalisationKey> item) {
    if (!item) return;
    showText(item);
    if (std::exchange(listening, true)) return;
    GlobalInputManager::Instance()->ClickedDown.Join(this, &QTXManager::Dismiss);
    GlobalInputManager::Instance()->RightClick.Join(this, &QTXManager::Dismiss);
}

void QTXManager::Dismiss() {
    if (PauseManager::IsMenuShown()) return;
    listening = false;
    GlobalInputManager::Instance()->ClickedDown.Leave(this, &QTXManager::Dismiss);
    GlobalInputManager::Instance()->RightClick.Leave(this, &QTXManager::Dismiss);
    hideText();
}

void UnsavedProgressNotice::Describe(Type<UnsavedProgressNotice>& type) {
    type.Field("full", &UnsavedProgressNotice::full)
        .Field("locked", &UnsavedProgressNotice::locked)
        .Field("missing", &UnsavedProgressNotice::missing)
        .Field("failed", &UnsavedProgressNotice::failed)
        .Field("seconds", &UnsavedProgressNotice::seconds);
}

void UnsavedProgressNotice::FrameStep() {
    using Reason = General::Helpers::PersistenceHelper::UnsavedReason;
    if (const auto reason = General::Helpers::PersistenceHelper::TakeUnsavedNotice()) {
        switch (*reason) {
        case Reason::Full: showText(full); break;
        case Reason::Locked: showText(locked); break;
        case Reason::Missing: showText(missing); break;
        case Reason::Failed: showText(failed); break;
        }
        seenFor = 0;
        telling = true;
    }
    if (!telling) return;
    // Only time in which it can be read counts: not while the picture is faded out, as a scene comes in, nor more than
    // a short frame's worth for one that took long, as the first frames of a scene may while the driver compiles.
    const auto camera = CameraManager::Instance(true);
    const auto canvas = FindInParents<Canvas>();
    const bool faded = camera && canvas && camera->FadeHides(canvas->sortingOrder);
    if (controlAnimator->panelInOpenedState() && !faded) seenFor += std::min(Time::RealDelta(), longestCounted);
    if (seenFor < seconds) return;
    telling = false;
    hideText();
}

void UnsavedProgressNotice::OnDestroy() {
    // Gone with its scene before it could be read, it is told again by the next scene's notice.
    if (telling) General::Helpers::PersistenceHelper::GiveBackUnsavedNotice();
}

}  // namespace KVT::Zelph::Core::Managers
