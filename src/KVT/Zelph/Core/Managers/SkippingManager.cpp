/*
 * Turns a long press into a skip signal for the current stage. A press starts the Skipping
 * routine, which waits out a short window, raises the hold's progress frame by frame, and finally
 * hands the signal to StageManager. A release or a new press stops that routine and puts the
 * progress back to 0. The dialogue component at the end draws the progress and learns of it
 * through the RefreshSkippingUI event alone.
 */
#include "KVT/Zelph/Core/Managers/SkippingManager.h"

#include "Engine/Content/Type.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/Managers/GlobalInputManager.h"
#include "KVT/Zelph/Core/Managers/HintManager.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"

using namespace Engine;

namespace KVT::Zelph::Core::Managers {

ENGINE_TYPE(SkippingManager, Behaviour);

void SkippingManager::Describe(Type<SkippingManager>& type) {
    type.Field("controlAnimator", &SkippingManager::controlAnimator);
}

void SkippingManager::Init() {
    GlobalInputManager::Instance()->ClickedDown.Join(this, &SkippingManager::OnPressed);
    GlobalInputManager::Instance()->ClickedUp.Join(this, &SkippingManager::OnReleased);
}

void SkippingManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    // The screen is kept awake for as long as skipping is enabled, so an object destroyed in that
    // state has to give it back here.
    if (skippingEnable) Screen::KeepAwake(false);
}

void SkippingManager::setSkippingEnable(bool enable, const std::string& signal) {
    skippingEnable = enable;
    skip_signal = enable ? signal : "";
    const auto hints = HintManager::Instance(true);
    if (enable) {
        controlAnimator->OpenAnimationPanel(true);
        if (hints) hints->clearGuiForNextHint(false);
    } else {
        controlAnimator->DelayedClosePanel(false, true);
        if (hints) {
            hints->SetCurrentHint(nullptr);
            hints->checkResolveHint();
        }
    }
    Screen::KeepAwake(enable);
}

void SkippingManager::OnPressed() {
    if (!skippingEnable || PauseManager::IsMenuShown()) return;
    // A release over a control is never heard, so a hold may still be running.
    Cancel();
    StartRoutine(Skipping());
}

void SkippingManager::OnReleased() {
    // While the menu is up the release is ignored; once past the opening window, the routine sees
    // the menu for itself and ends.
    if (!PauseManager::IsMenuShown()) Cancel();
}

void SkippingManager::Cancel() {
    StopAllRoutines();
    ShowPhase(0);
}

void SkippingManager::ShowPhase(float phase) {
    CurrentSkippingDialogProgress_PHASE = phase;
    RefreshSkippingUI.Raise(CurrentSkippingDialogProgress_PHASE);
}

// With frames of 0.5 s, the first shows 0.5 / 3, about 0.17, and the sixth shows 1. That full
// phase stays up for one frame before the loop ends and the signal goes out.
Routine SkippingManager::Skipping() {
    co_await Seconds{TimeWindowForFastForwardOrContinue};
    for (float elapsed = 0; elapsed < TimeForCancelWhenHold && !PauseManager::IsMenuShown();) {
        elapsed += Time::Delta();
        ShowPhase(Clamp01(elapsed / TimeForCancelWhenHold));
        co_await NextFrame{};
    }
    // Comes before the menu test, so that the display is hidden whether the hold was completed or
    // broken off.
    ShowPhase(0);
    if (PauseManager::IsMenuShown()) co_return;
    StageManager::Instance()->SendSignalToCurrentStage(skip_signal.empty() ? DEFAULT_SKIP_SIGNAL : skip_signal);
}

/// Fills the image on its object as the hold goes on, and is hidden in between.
class UISkippingDialogue : public Component {
public:
    static void Describe(Type<UISkippingDialogue>& type) { type.Field("curve", &UISkippingDialogue::curve); }

private:
    void Wake() override {
        MaskImage = Get<Image>();
        SkippingManager::Instance()->RefreshSkippingUI.Join(this, &UISkippingDialogue::Show);
        // Hides the object until a hold raises its first phase above 0.
        Show(0);
    }

    void Show(float phase) {
        Owner().SetActive(phase != 0);
        MaskImage->fillAmount = Clamp01(curve.Evaluate(phase));
    }

    Ref<Image> MaskImage;
    Curve curve = Curve::Linear(0, 0, 1, 1);  ///< From the phase to the fill.
};
ENGINE_TYPE(UISkippingDialogue, Component);

}  // namespace KVT::Zelph::Core::Managers
