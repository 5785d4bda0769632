/*
 * Leads from a hidden tap area to the restoring of a backup. Enough taps on the caller open the
 * panel, which then deals the backup folders out to its fixed set of buttons. A button that has a
 * folder asks first and, once confirmed, hands the folder to the backup manager. The panel writes
 * dirInfo directly, so it has to call reload afterwards to bring the button's label and state into
 * line.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Files/Path.h"
#include "KVT/Zelph/Core/Managers/BackupManager.h"
#include "KVT/Zelph/Core/Managers/UIPanelsManager.h"
#include "KVT/Zelph/Core/UI/ModalOwner.h"
#include "KVT/Zelph/Core/UI/UIProfileSelectPanel.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core::UI {

/// Restores one backup, after asking.
class UIBackupButton : public ProfileQuestion {
public:
    static void Describe(Type<UIBackupButton>& type) { type.Method("loadBackup", &UIBackupButton::loadBackup); }

    // Clearing pressedOK lets the button be confirmed again after an earlier restore.
    void reload() {
        pressedOK = false;
        Get<General::Language::UISetterLanguage>()->changeTextByString(dirInfo.empty() ? "---" : Path::Stem(dirInfo));
    }

    void loadBackup() {
        if (!dirInfo.empty()) Ask();
    }

    std::string dirInfo;  ///< The backup's folder; empty for none.

private:
    /// The question stays where it is: the backup manager opens the profile list over it.
    void Confirm() override {
        // The exchange lets only the first confirmation through, so pressing again cannot start a
        // second restore. The flag holds until the next reload.
        if (!std::exchange(pressedOK, true)) BackupManager::Instance()->loadBackup(dirInfo, selectProfilePanelAnimator);
    }

    void Cancel() override {
        // Once confirmed, the question is no longer this button's to close, so a late cancel does
        // nothing.
        if (!pressedOK) CloseModal();
    }

    bool pressedOK = false;
};

class UIProfileBackupPanel : public Behaviour {
public:
    static void Describe(Type<UIProfileBackupPanel>& type) {
        type.Field("backupButtons", &UIProfileBackupPanel::backupButtons);
    }

    /// Gives the buttons the backups, newest first.
    void reloadBackupOptions() {
        const std::vector<std::string> folders = BackupManager::Instance()->getBackupDirectories();
        // Runs over the buttons and not the folders. With three buttons and two folders the third
        // gets an empty dirInfo, which also wipes a folder left from an earlier opening; with five
        // folders the last two are not offered.
        for (size_t i = 0; i < backupButtons.size(); ++i) {
            backupButtons[i]->dirInfo = i < folders.size() ? folders[i] : "";
            backupButtons[i]->reload();
        }
    }

private:
    std::vector<Ref<UIBackupButton>> backupButtons;
};

ENGINE_TYPE(UIBackupButton, ProfileQuestion);
ENGINE_TYPE(UIProfileBackupPanel, Behaviour);

}  // namespace KVT::Zelph::Core::UI

/// An unseen area of the profile list that opens the backups after a run of quick taps.
class UIProfileBackupPanelCaller : public Behaviour {
public:
    static void Describe(Type<UIProfileBackupPanelCaller>& type) {
        using Self = UIProfileBackupPanelCaller;
        type.Field("buttonImage", &Self::buttonImage)
            .Field("resetDelayAfterTap", &Self::resetDelayAfterTap)
            .Field("requiredNumberOfTas", &Self::requiredNumberOfTas)
            .Field("profileBackupPanelAnimator", &Self::profileBackupPanelAnimator)
            .Field("profileBackupPanelScript", &Self::profileBackupPanelScript)
            .Field("profileSelectPanelScript", &Self::profileSelectPanelScript)
            .Method("Click", &Self::Click);
    }

    void Click() {
        // Taps during synchronising don't count. The timer is left running, so it may still clear
        // the earlier taps.
        if (profileSelectPanelScript->IsSynchronising()) return;
        StopRoutine(timer);
        // Each tap has stopped the previous wait, so the delay runs from the latest tap and not
        // from the first. If 5 are required, taps 1 to 4 each start a new wait, and the fifth
        // opens the panel with no timer pending. With a requirement of 0 or 1 the first tap opens
        // it.
        if (++noTaps < requiredNumberOfTas) {
            timer = StartRoutine(ForgetTaps());
            return;
        }
        noTaps = 0;
        UIPanelsManager::Instance()->OpenPanel_PUSH(profileBackupPanelAnimator);
        profileBackupPanelScript->reloadBackupOptions();
    }

private:
    void Wake() override { buttonImage->SetColor(Color::Clear); }
    // Keeps an unfinished run from counting when the area is enabled again.
    void OnDisable() override { noTaps = 0; }

    Routine ForgetTaps() {
        co_await Seconds{resetDelayAfterTap};
        noTaps = 0;
    }

    Ref<Image> buttonImage;
    float resetDelayAfterTap = 0;  ///< The longest gap between two taps, in seconds.
    int requiredNumberOfTas = 0;
    Ref<Animator> profileBackupPanelAnimator;
    Ref<KVT::Zelph::Core::UI::UIProfileBackupPanel> profileBackupPanelScript;
    Ref<KVT::Zelph::Core::UI::UIProfileSelectPanel> profileSelectPanelScript;
    int noTaps = 0;
    RoutineHandle timer;
};

ENGINE_TYPE(UIProfileBackupPanelCaller, Behaviour);
