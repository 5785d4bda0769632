/*
 * Two components answer the back button, both by joining the BackButtonClicked signal of
 * GlobalInputManager. One passes the press on to the Button beside it. The other opens a modal
 * question, joins its confirm signal to Quit and its cancel signal to Cancel, and lets a timer and
 * a flag decide whether a press counts. Both ignore a press while there is no current event system
 * or their object is inactive.
 */
#include "Engine/Content/Type.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/UI/Button.h"
#include "KVT/General/Language/LocalisationKey.h"
#include "KVT/Zelph/Core/Managers/GlobalInputManager.h"
#include "KVT/Zelph/Core/Managers/UIPanelsManager.h"
#include "KVT/Zelph/Core/UI/ModalPanel.h"

using namespace Engine;

namespace KVT::Zelph::Core::InputControl {

using General::Language::LocalisationKey;
using Managers::GlobalInputManager;
using Managers::UIPanelsManager;
using UI::ModalPanel;

/// Lets the back button press the button on this object.
class BackButtonTrigger : public Component {
public:
    static void Describe(Type<BackButtonTrigger>& type) {
        type.Field("isOneStackPanel", &BackButtonTrigger::isOneStackPanel);
    }

private:
    void Wake() override {
        // The button is fetched before the signal is joined, so that OnBackButton finds it ready.
        compButton = Get<Button>();
        GlobalInputManager::Instance()->BackButtonClicked.Join(this, &BackButtonTrigger::OnBackButton);
    }

    void OnBackButton() {
        if (!EventSystem::Current() || !Owner().IsActive()) return;
        // With isOneStackPanel set, a count of 0 or 1 clicks and a count of 2 does not. With it
        // unset, the stack is not asked.
        if (!isOneStackPanel || UIPanelsManager::Instance()->CountPanelsOnStack() <= 1) compButton->Click();
    }

    bool isOneStackPanel = false;  ///< Only while no other panel lies over this one.
    Ref<Button> compButton;
};

ENGINE_TYPE(BackButtonTrigger, Component);

/// Lets the back button ask whether to quit, once each time that this is enabled.
class FakeExitButton : public Behaviour {
public:
    static constexpr float MODAL_PANEL_DESTROY_DELAY = 1;

    static void Describe(Type<FakeExitButton>& type) {
        type.Field("modPanDelProfileQuestionHeaderKey", &FakeExitButton::modPanDelProfileQuestionHeaderKey)
            .Field("modPanDelProfileQuestionTextKey", &FakeExitButton::modPanDelProfileQuestionTextKey)
            .Field("modalPanel", &FakeExitButton::modalPanel)
            .Method("Quit", &FakeExitButton::Quit);
    }

    void Quit() { World::Current().RequestQuit(); }

private:
    /// The press that brought the player to this menu must not also leave it.
    static constexpr float GuardSeconds = 1.35f;

    void OnEnable() override {
        // A wait left from an earlier enabling must go: enabled again after 1 s, it would set
        // readyExit only 0.35 s into the new wait.
        StopAllRoutines();
        StartRoutine(BecomeReady());
        GlobalInputManager::Instance()->BackButtonClicked.Join(this, &FakeExitButton::Ask);
    }

    void OnDisable() override {
        // Undoes the join made in OnEnable, so that joins do not pile up. The manager may be
        // absent here, hence the null test.
        if (const auto input = GlobalInputManager::Instance(true)) input->BackButtonClicked.LeaveAll(this);
    }

    Routine BecomeReady() {
        readyExit = false;
        co_await Seconds{GuardSeconds};
        readyExit = true;
    }

    void Ask() {
        // The exchange comes last, so a press turned away by the earlier tests does not use up the
        // one chance. Once it is used, readyExit stays false until BecomeReady runs again; Cancel
        // does not restore it.
        if (!EventSystem::Current() || !Owner().IsActive() || !std::exchange(readyExit, false)) return;
        modalPanelInstance = modalPanel->Show(ModalPanel::ModalType::QUESTION, modPanDelProfileQuestionHeaderKey,
                                              modPanDelProfileQuestionTextKey);
        modalPanelInstance->modalPanelconfirmClick.Join(this, &FakeExitButton::Quit);
        modalPanelInstance->modalPanelcancelClick.Join(this, &FakeExitButton::Cancel);
    }

    void Cancel() {
        // A cancel that comes too early is dropped, but the instance is kept, so a later one can
        // still close the panel.
        if (!modalPanelInstance->readyModal) return;
        UIPanelsManager::Instance()->ClosePanel_POP();
        std::exchange(modalPanelInstance, nullptr)->Dismiss(MODAL_PANEL_DESTROY_DELAY);
    }

    Ref<LocalisationKey> modPanDelProfileQuestionHeaderKey;
    Ref<LocalisationKey> modPanDelProfileQuestionTextKey;
    Ref<ModalPanel> modalPanel;  ///< A template.

    Ref<ModalPanel> modalPanelInstance;
    bool readyExit = true;
};

ENGINE_TYPE(FakeExitButton, Behaviour);

}  // namespace KVT::Zelph::Core::InputControl
