/*
 * Fills a page of slots with profile names, and lets a click choose or create a profile. With the
 * cloud off, the panel loads the list as soon as it is shown. With the cloud on it runs a pass:
 * wait for the cloud manager, authenticate, synchronise, then load. After links these steps
 * through handlers that serve once, and isSynchronising stays set for the whole pass to keep a
 * second one from starting. DrawPage sets up every slot anew from profileNames and currentPage.
 */
#include "KVT/Zelph/Core/UI/UIProfileSelectPanel.h"

#include <fmt/core.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Input/Dispatch.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Button.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/Managers/CloudManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/UIPanelsManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core::UI {

ENGINE_TYPE(UIProfileButton, Behaviour);
ENGINE_TYPE(UIProfileSelectPanel, Behaviour);

void UIProfileButton::Describe(Type<UIProfileButton>& type) {
    type.Field("button", &UIProfileButton::button)
        .Field("butttonsText", &UIProfileButton::butttonsText)
        .Field("mainMenuPanelAnimator", &UIProfileButton::mainMenuPanelAnimator)
        .Field("createProfilePanelAnimator", &UIProfileButton::createProfilePanelAnimator);
}

// A profile's name is not translated, so the slot gives up its localisation key before it takes
// the plain text.
void UIProfileButton::SetShownText(std::string text) {
    butttonsText->setStringByLocalizationKey(nullptr);
    butttonsText->changeTextByString(std::move(text));
}

void UIProfileButton::SetShownText(Ref<General::Language::LocalisationKey> key) {
    butttonsText->NewLocalKey(key);
}

void UIProfileButton::SetOnClickEmpty() {
    button->onClick.Clear();
}

// The old handler goes first, whether it selected or created, so that redrawing a page does not
// pile up actions on one click.
void UIProfileButton::SetOnClickSelectProfile() {
    SetOnClickEmpty();
    button->onClick.Join(this, &UIProfileButton::SelectProfile);
}

void UIProfileButton::SetOnClickCreateProfile() {
    SetOnClickEmpty();
    button->onClick.Join(this, &UIProfileButton::CreateProfile);
}

// Uses the name that DrawPage last gave the slot. On any result but success the panel stays open
// and the result is logged.
void UIProfileButton::SelectProfile() {
    using Result = ProfileManager::ActivateProfileResultEnum;
    const Result result = ProfileManager::Instance()->ActivateAnotherProfile(ProfileName);
    if (result == Result::Succefull) {
        return UIPanelsManager::Instance()->OpenPanel_PUSH(mainMenuPanelAnimator, mainMenuPanelAnimator);
    }
    General::Debugging::Logging::LogError(
        fmt::format("Activating profile error encountered: {}", EnumeratorName(result)));
}

void UIProfileButton::CreateProfile() {
    UIPanelsManager::Instance()->OpenPanel_PUSH(createProfilePanelAnimator);
}

void UIProfileSelectPanel::Describe(Type<UIProfileSelectPanel>& type) {
    using Self = UIProfileSelectPanel;
    type.Field("mainMenuProfButtonNewProfile", &Self::mainMenuProfButtonNewProfile)
        .Field("mainMenuProfButtonSynchronising", &Self::mainMenuProfButtonSynchronising)
        .Field("mainMenuProfButtonDamaged", &Self::mainMenuProfButtonDamaged)
        .Field("buttonEnableCloud", &Self::buttonEnableCloud)
        .Field("enableCloudAndEnabSprite", &Self::enableCloudAndEnabSprite)
        .Field("enableCloudAndDisabSprite", &Self::enableCloudAndDisabSprite)
        .Field("enableCloudIosEnabSprite", &Self::enableCloudIosEnabSprite)
        .Field("enableCloudIosDisabSprite", &Self::enableCloudIosDisabSprite)
        .Field("buttonUp", &Self::buttonUp)
        .Field("buttonDown", &Self::buttonDown)
        .Field("profileList", &Self::profileList)
        .Method("EnableCloudClick", &Self::EnableCloudClick)
        .Method("ProfilePageInc", &Self::ProfilePageInc)
        .Method("ProfilePageDcr", &Self::ProfilePageDcr)
        .Method("SetSkipSynchronisation", &Self::SetSkipSynchronisation);
}

void UIProfileSelectPanel::OnEnable() {
    if (CloudManager::EnableCloud()) return MenuSynchronisationAndroidAndIOS();
    LoadProfilesAndUpdateGUI();
}

void UIProfileSelectPanel::ButtonEnableCloudUpdate() {
    buttonEnableCloud->TargetGraphic().As<Image>()->sprite =
        CloudManager::EnableCloud() ? enableCloudAndEnabSprite : enableCloudAndDisabSprite;
}

// Turning the cloud off starts nothing here: a pass already under way runs on to its end, and the
// list stays as it is.
void UIProfileSelectPanel::EnableCloudClick() {
    CloudManager::SetEnableCloud(!CloudManager::EnableCloud());
    ButtonEnableCloudUpdate();
    if (CloudManager::EnableCloud()) MenuSynchronisationAndroidAndIOS();
}

// Runs the step once, at the next raising of the event. The event's arguments are dropped, so the
// step has to ask the manager itself how things went.
template <class... Args>
void UIProfileSelectPanel::After(Event<Args...>& event, Step step) {
    event.Join(this, [this, &event, step](Args...) {
        // Leaving comes before the step, because the step may join the same event again. After
        // waiting for another menu synchronisation, Synchronise joins
        // OnMenuSynchronisationFinished anew, and leaving later would remove that handler too.
        event.LeaveAll(this);
        (this->*step)();
    });
}

void UIProfileSelectPanel::MenuSynchronisationAndroidAndIOS() {
    CloudManager& cloud = *CloudManager::Instance();
    // The exchange gives the old value, so a call during a pass returns here. FinishPass alone
    // clears the flag, and every path of the pass must therefore end there.
    if (std::exchange(isSynchronising, true)) return;
    ShowSynchronising();
    constexpr Step next = &UIProfileSelectPanel::Authenticate;
    // A busy manager is waited for through the event that belongs to its present state.
    switch (cloud.State()) {
        using enum CloudManager::CloudManagerState;
    case ReadyForSynchronisation: return Authenticate();
    case InGameSynchronisation: return After(cloud.OnInGameSynchronisationFinished, next);
    case MenuSynchronisation: return After(cloud.OnMenuSynchronisationFinished, next);
    case MenuSynchronisationCreatedProfile: return After(cloud.OnMenuSynchronisationCreatedProfileFinished, next);
    case ResetCloudForDevice: return After(cloud.OnResetCloudForDevice, next);
    }
}

void UIProfileSelectPanel::ShowPageButtons(bool up, bool down, bool paged) {
    // Each stands in a row of its own, which keeps its place on every page while there are pages.
    for (const auto& [button, shown] : {std::pair{buttonUp, up}, {buttonDown, down}}) {
        button->Owner().SetActive(shown);
        if (const auto row = ParentOf(button->Owner())) row->SetActive(paged);
    }
}

// Takes away names and clicks, so that no profile can be chosen during the pass. The page buttons
// go too, since TurnTo would draw the old names again.
void UIProfileSelectPanel::ShowSynchronising() {
    ShowPageButtons(false, false, false);
    for (const auto& slot : profileList) {
        slot->SetOnClickEmpty();
        slot->ProfileName.clear();
        slot->SetShownText(mainMenuProfButtonSynchronising);
        slot->Owner().SetActive(true);
    }
}

void UIProfileSelectPanel::Authenticate() {
    CloudManager& cloud = *CloudManager::Instance();
    if (cloud.IsAuthenticated() || !CloudManager::AutomaticAuthenticationEnabled()) return Synchronise();
    // Joined before the call, so that the event is not missed if it is raised during it.
    After(cloud.OnAuthenticationFinished, &UIProfileSelectPanel::Synchronise);
    cloud.Authenticate();
}

void UIProfileSelectPanel::Synchronise() {
    CloudManager& cloud = *CloudManager::Instance();
    // The skip flag is read and reset only when signed in, so a pass without a sign-in leaves it
    // for a later one.
    if (!cloud.IsAuthenticated() || std::exchange(skipSynchronisation, false)) return FinishPass();
    After(cloud.OnMenuSynchronisationFinished, &UIProfileSelectPanel::FinishPass);
    cloud.SynchroniseInMenu();
}

void UIProfileSelectPanel::FinishPass() {
    LoadProfilesAndUpdateGUI();
    // Cleared last, so that IsSynchronising holds until the new list is drawn.
    isSynchronising = false;
}

void UIProfileSelectPanel::LoadProfilesAndUpdateGUI() {
    ProfileManager::Instance()->LoadProfilesList("");
    profileNames = ProfileManager::Instance()->ProfileNames();
    const size_t slots = profileList.size();
    // Rounds up: 7 names in 3 slots give (7 + 2) / 3 = 3 pages, 6 names give 2, and no names give
    // 0. A panel without slots would divide by zero, so it has no pages.
    pagesCount = slots == 0 ? 0 : static_cast<int>((profileNames.size() + slots - 1) / slots);
    currentPage = 0;
    DrawPage();
}

// A step past either end is ignored, which also keeps currentPage from going negative.
void UIProfileSelectPanel::TurnTo(int page) {
    if (page < 0 || page >= pagesCount) return;
    currentPage = page;
    DrawPage();
}

// With 7 names and 3 slots, page 2 starts at name 6: the first slot takes it and the other two are
// hidden. Free slots offer a new profile only on page 0.
void UIProfileSelectPanel::DrawPage() {
    size_t next = currentPage * profileList.size();
    for (const auto& slot : profileList) {
        const bool taken = next < profileNames.size();
        slot->ProfileName = taken ? profileNames[next++] : "";
        slot->SetShownText(slot->ProfileName);
        slot->SetOnClickEmpty();
        // An empty name in the list marks a damaged profile. Only taken tells it from a free slot,
        // and it gets no click action.
        if (taken && slot->ProfileName.empty()) {
            // Its file stays as it is, and keeps its place, for a backup or the player to mend.
            slot->SetShownText(mainMenuProfButtonDamaged);
        } else if (taken) {
            slot->SetOnClickSelectProfile();
        } else if (currentPage == 0) {
            slot->SetShownText(mainMenuProfButtonNewProfile);
            slot->SetOnClickCreateProfile();
        }
        slot->Owner().SetActive(taken || currentPage == 0);
    }
    // On page 0 of 3 this passes false, true, true; with a single page all three are false.
    ShowPageButtons(currentPage > 0, currentPage + 1 < pagesCount, pagesCount > 1);
}

}  // namespace KVT::Zelph::Core::UI
