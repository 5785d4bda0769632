#pragma once

#include <string>

#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace KVT::Zelph::Core::UI {
class ControlAnimator;
}

namespace KVT::Zelph::Core::Managers {

/// While a graph allows it, holding a finger or the button down sends the current stage a signal to skip a sequence.
class SkippingManager : public General::DesingPatterns::MonoSingleton<SkippingManager> {
public:
    static constexpr float TimeWindowForFastForwardOrContinue = 0.3f;  ///< Seconds before a press counts as a hold.
    static constexpr float TimeForCancelWhenHold = 3;                  ///< Seconds of hold that skip.
    static constexpr char DEFAULT_SKIP_SIGNAL[] = "SKIP_DIALOGUE";

    static void Describe(Engine::Type<SkippingManager>& type);

    /// Shows or hides the skip panel in place of the hints, and keeps the screen awake meanwhile.
    void setSkippingEnable(bool enable, const std::string& signal = "");
    bool SkippingEnabled() const { return skippingEnable; }

    /// With how far the hold has come, from 0 to 1.
    Engine::Event<float> RefreshSkippingUI;

private:
    void Init() override;
    void OnDestroy() override;
    void OnFocusChanged(bool) override { Cancel(); }
    void OnPressed();
    void OnReleased();
    void Cancel();
    void ShowPhase(float phase);
    Engine::Routine Skipping();

    float CurrentSkippingDialogProgress_PHASE = 0;
    std::string skip_signal;
    bool skippingEnable = false;
    Engine::Ref<UI::ControlAnimator> controlAnimator;
};

}  // namespace KVT::Zelph::Core::Managers
