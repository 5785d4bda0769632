/*
 * Carries the profile side of the menus: making a profile, deleting the current one, showing its
 * name, and signing in to the cloud. ProfileManager holds the active profile that these classes
 * read, and its events keep the shown name up to date. Making and deleting end in a move to
 * another panel, started before the modal window is destroyed. The cloud button waits for its
 * answer through an event that it joins before asking and leaves on the first reply.
 */
#include <fmt/core.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Text/Strings.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/Managers/CloudManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/UIPanelsManager.h"
#include "KVT/Zelph/Core/UI/ModalOwner.h"
#include "KVT/Zelph/Core/UI/UIProfileSelectPanel.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;
using KVT::General::Debugging::Logging;

namespace KVT::Zelph::Core::UI {

/// Makes a profile of the name that was typed, and tells the player what came of it.
class UICreateProfile : public ModalOwner {
public:
    static void Describe(Type<UICreateProfile>& type) {
        using Self = UICreateProfile;
        type.Field("inputField", &Self::inputField)
            .Field("modPanNewProfileSuccessHeader", &Self::modPanNewProfileSuccessHeader)
            .Field("modPanNewProfileSuccessText", &Self::modPanNewProfileSuccessText)
            .Field("modPanNewProfileExistHeader", &Self::modPanNewProfileExistHeader)
            .Field("modPanNewProfileExistText", &Self::modPanNewProfileExistText)
            .Field("modPanNewProfileWrongCharactersHeader", &Self::modPanNewProfileWrongCharactersHeader)
            .Field("modPanNewProfileWrongCharactersText", &Self::modPanNewProfileWrongCharactersText)
            .Field("mainMenuPanelAnimator", &Self::mainMenuPanelAnimator)
            .Field("profileSelectPanel", &Self::profileSelectPanel)
            .Method("newProfile", &Self::newProfile, "newProfName");
    }

    /// A blank name goes back to the list.
    void newProfile(const std::string& newProfName) {
        // The input keeps the keyboard while the panel closes.
        if (UIPanelsManager::Instance()->IsClosingPanel()) return;
        // The trimmed name is the one checked and passed on, so " Hero " becomes "Hero" and spaces
        // alone count as blank.
        const std::string name(Trim(newProfName));
        if (!name.empty()) return AddingProfileAndModalWindows(name);
        // The flag is set before closing, so the list already has it when it comes back.
        profileSelectPanel->SetSkipSynchronisation();
        UIPanelsManager::Instance()->ClosePanel_POP();
    }

private:
    void AddingProfileAndModalWindows(const std::string& name) {
        switch (ProfileManager::Instance()->AddNewPlayerProfile(name, false)) {
            using enum ProfileManager::AddProfileResultEnum;
        case Succefull: return Welcome(name);
        case DuplicitName: return Refuse(modPanNewProfileExistHeader, modPanNewProfileExistText);
        case WrongCharacters: return Refuse(modPanNewProfileWrongCharactersHeader, modPanNewProfileWrongCharactersText);
        case NameTooLong:
            // Only logged, with no window for the player, as the input field is expected to limit
            // the length.
            return Logging::LogError("AddProfileResultEnum.NameTooLong -> Nemalo by nastat Input ma byt je Limitovany");
        case TooManyProfiles:
            return Logging::LogError(
                "AddProfileResultEnum.TooManyProfiles -> Nemalo by nastat. Design MainMenu umoznuje vytvorit len tolko "
                "profilov, kolko je slotov volnych.");
        // newProfile has already sent blank names back to the list, so nothing is left to tell.
        case EmptyName: return;
        }
    }

    void Welcome(const std::string& name) {
        // The new profile must be active before ActiveProfile is read below, since the cloud is
        // given that profile's folder name and not the typed name.
        ProfileManager::Instance()->ActivateAnotherProfile(name);
        inputField->SetText("");
        const auto profile = ProfileManager::ActiveProfile();
        const auto cloud = CloudManager::Instance(true);
        // Either may be missing. The welcome is still shown then, just without a cloud
        // synchronisation.
        if (cloud && profile) cloud->SynchroniseInMenuCreatedProfile(profile->folderName);
        ShowModal(ModalPanel::ModalType::INFORMATION, modPanNewProfileSuccessHeader, modPanNewProfileSuccessText)
            .modalPanelconfirmClick.Join(this, &UICreateProfile::OpenMainMenu);
    }

    void Refuse(ModalPanel::Key header, ModalPanel::Key text) {
        // Confirming only closes the window, and the typed name is not cleared here, so the player
        // can correct it.
        ShowModal(ModalPanel::ModalType::INFORMATION, header, text)
            .modalPanelconfirmClick.Join(this, &UICreateProfile::CloseModal);
    }

    void OpenMainMenu() {
        UIPanelsManager::Instance()->OpenPanel_PUSH(mainMenuPanelAnimator, mainMenuPanelAnimator);
        DestroyModal();
    }

    Ref<InputField> inputField;
    ModalPanel::Key modPanNewProfileSuccessHeader, modPanNewProfileSuccessText;
    ModalPanel::Key modPanNewProfileExistHeader, modPanNewProfileExistText;
    ModalPanel::Key modPanNewProfileWrongCharactersHeader, modPanNewProfileWrongCharactersText;
    Ref<Animator> mainMenuPanelAnimator;
    Ref<UIProfileSelectPanel> profileSelectPanel;
};

/// Deletes the current profile, after asking.
class UIDeleteProfileButton : public ProfileQuestion {
public:
    static void Describe(Type<UIDeleteProfileButton>& type) {
        type.Method("DeleteProfile", &UIDeleteProfileButton::DeleteProfile);
    }

    void DeleteProfile() { Ask(); }

private:
    void Confirm() override {
        const auto profile = ProfileManager::ActiveProfile();
        const auto result = ProfileManager::Instance()->RemovePlayerProfile(profile ? profile->profileName : "");
        // Any other result leaves the player on the same panel: the question closes and the reason
        // goes to the log.
        if (result != ProfileManager::RemoveProfileResultEnum::Succefull) {
            CloseModal();
            return Logging::LogError(fmt::format("Delete Profile failed: {}", EnumeratorName(result)));
        }
        UIPanelsManager::Instance()->OpenPanel_PUSH(selectProfilePanelAnimator);
        DestroyModal();
    }
};

/// Shows the current profile's name in the text beside it. Its parent's parent is hidden while there is none.
class UICurrentProfile : public Behaviour, public General::Helpers::RegisterEventInterface {
public:
    void RegisterEvents() override {
        profileText = Get<Text>();
        ProfileManager& profiles = *ProfileManager::Instance();
        profiles.AnotherProfileActivated.Join(this, &UICurrentProfile::Refresh);
        profiles.ProfileDeactivated.Join(this, &UICurrentProfile::Refresh);
        // A profile may have been activated before the events were joined, so the current state is
        // read once here.
        Refresh();
    }

private:
    void Refresh() {
        const auto profile = ProfileManager::ActiveProfile();
        profileText->SetText(profile ? profile->profileName : "");
        // Reaches two levels up, so the text must sit at least that deep in the scene, and moving
        // it to another depth means changing this line too.
        GetTransform().Parent()->Parent()->Owner().SetActive(profile != nullptr);
    }

    Ref<Text> profileText;
};

/// Signs in to the cloud and out of it. It switches itself off on waking.
class CloudManagerAndroidSingInOut : public Behaviour {
public:
    static void Describe(Type<CloudManagerAndroidSingInOut>& type) {
        using Self = CloudManagerAndroidSingInOut;
        type.Field("uiProfileSelectPanel", &Self::uiProfileSelectPanel)
            .Field("lblbtnAndroidSignInOut", &Self::lblbtnAndroidSignInOut)
            .Field("imgbtnAndroidSignInOut", &Self::imgbtnAndroidSignInOut)
            .Method("SignInOut", &Self::SignInOut);
    }

    void SignInOut() {
        CloudManager& cloud = *CloudManager::Instance();
        // A press during a synchronisation is dropped, so this button does not change the account
        // in the middle of one.
        if (cloud.IsSynchronizing() || uiProfileSelectPanel->IsSynchronising()) return;
        // Stores the state this press is heading for: on when signing in, off when signing out. A
        // failed sign-in turns it off again in SignInResponse.
        CloudManager::SetAutomaticAuthenticationEnabled(!cloud.IsAuthenticated());
        if (cloud.IsAuthenticated()) {
            cloud.SignOut();
            return UpdateButton(cloud.IsAuthenticated());
        }
        // Joined before the request, so that an answer that comes at once is not missed.
        cloud.OnAuthenticationFinished.Join(this, &CloudManagerAndroidSingInOut::SignInResponse);
        cloud.Authenticate();
    }

private:
    void Wake() override { Owner().SetActive(false); }

    void SignInResponse(bool authentificationResult) {
        // Leaves the event first, or a second sign-in would join again and have its answer handled
        // twice.
        CloudManager::Instance()->OnAuthenticationFinished.LeaveAll(this);
        AuthenticationResponse(authentificationResult);
        if (!authentificationResult) return CloudManager::SetAutomaticAuthenticationEnabled(false);
        // The answer may come late, after the panel has gone, so that is checked first.
        if (uiProfileSelectPanel->IsLive()) uiProfileSelectPanel->MenuSynchronisationAndroidAndIOS();
    }

    void AuthenticationResponse(bool authentificationResult) { UpdateButton(authentificationResult); }

    void UpdateButton(bool IsAuthenticated) {
        // The label names what the next press does, not the present state: SignOut in red while
        // signed in.
        lblbtnAndroidSignInOut->SetText(IsAuthenticated ? "SignOut" : "SignIn");
        imgbtnAndroidSignInOut->SetColor(IsAuthenticated ? Color::Red : Color::Green);
    }

    Ref<UIProfileSelectPanel> uiProfileSelectPanel;
    Ref<Text> lblbtnAndroidSignInOut;
    Ref<Image> imgbtnAndroidSignInOut;
};

ENGINE_TYPE(UICreateProfile, ModalOwner);
ENGINE_TYPE(UIDeleteProfileButton, ProfileQuestion);
ENGINE_TYPE(UICurrentProfile, Behaviour);
ENGINE_TYPE(CloudManagerAndroidSingInOut, Behaviour);

}  // namespace KVT::Zelph::Core::UI
