#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Image.h"
#include "KVT/General/Language/UISetterLanguage.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

namespace KVT::Zelph::Core::UI {

/// One slot of the profile list.
class UIProfileButton : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<UIProfileButton>& type);

    void SetShownText(std::string text);
    void SetShownText(Engine::Ref<General::Language::LocalisationKey> key);

    /// Each of these replaces what a click does.
    void SetOnClickEmpty();
    void SetOnClickSelectProfile();
    void SetOnClickCreateProfile();

    /// Makes its profile the current one, and unwinds the panels to the main menu.
    void SelectProfile();
    void CreateProfile();

    std::string ProfileName;  ///< Empty in a free or hidden slot.

private:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<General::Language::UISetterLanguage> butttonsText;
    Engine::Ref<Engine::Animator> mainMenuPanelAnimator, createProfilePanelAnimator;
};

/// Lists the profiles page by page. While the cloud is on, it first synchronises each time it is shown.
class UIProfileSelectPanel : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<UIProfileSelectPanel>& type);

    bool IsSynchronising() const { return isSynchronising; }
    /// The next pass that gets as far as synchronising leaves that out.
    void SetSkipSynchronisation() { skipSynchronisation = true; }
    /// Waits until the cloud manager is free, signs in if it may, synchronises, and shows the list whatever came of it.
    void MenuSynchronisationAndroidAndIOS();

    void EnableCloudClick();
    void ProfilePageInc() { TurnTo(currentPage + 1); }
    void ProfilePageDcr() { TurnTo(currentPage - 1); }

private:
    using Step = void (UIProfileSelectPanel::*)();

    void Wake() override { ButtonEnableCloudUpdate(); }
    void OnEnable() override;

    void ButtonEnableCloudUpdate();
    void ShowPageButtons(bool up, bool down, bool paged);
    void ShowSynchronising();
    template <class... Args>
    void After(Engine::Event<Args...>& event, Step step);
    void Authenticate();
    void Synchronise();
    void FinishPass();
    void LoadProfilesAndUpdateGUI();
    void TurnTo(int page);
    void DrawPage();

    Engine::Ref<General::Language::LocalisationKey> mainMenuProfButtonNewProfile, mainMenuProfButtonSynchronising;
    Engine::Ref<General::Language::LocalisationKey>
        mainMenuProfButtonDamaged;  ///< For a profile whose file is damaged.
    Engine::Ref<Engine::Button> buttonEnableCloud;
    std::shared_ptr<Engine::Sprite> enableCloudAndEnabSprite, enableCloudAndDisabSprite;
    std::shared_ptr<Engine::Sprite> enableCloudIosEnabSprite, enableCloudIosDisabSprite;  ///< For another platform.
    Engine::Ref<Engine::Button> buttonUp, buttonDown;
    std::vector<Engine::Ref<UIProfileButton>> profileList;  ///< The slots of one page.

    bool skipSynchronisation = false;
    bool isSynchronising = false;
    std::vector<std::string> profileNames;
    int currentPage = 0, pagesCount = 0;
};

}  // namespace KVT::Zelph::Core::UI
