/*
 * Connects the settings panel with the managers that keep the values, and adds two small scene
 * helpers. Enabling the panel fills its switchers from the global settings and the active profile,
 * and a changed language or hint choice goes back there and is saved at once. The language and the
 * interface scale are global, while the hint choice belongs to the profile. The volumes are read
 * from the mixer in Start.
 */
#include "Engine/Content/Scenes.h"
#include "Engine/UI/Slider.h"
#include "KVT/General/UI/UISwitcher.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/AudioMixerManager.h"
#include "KVT/Zelph/Core/Managers/GlobalSettingsManager.h"
#include "KVT/Zelph/Core/Managers/HintManager.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;
using KVT::General::UI::UISwitcher;

namespace KVT::Zelph::Core::UI {

/// The settings panel of the main menu and of the pause menu. Content binds the sliders to the managers themselves.
class UISwitchersGamePlayHandler : public Behaviour {
public:
    static void Describe(Type<UISwitchersGamePlayHandler>& type) {
        using Self = UISwitchersGamePlayHandler;
        type.Field("switcherChangeLanguage", &Self::switcherChangeLanguage)
            .Field("switcherChangeHintEnable", &Self::switcherChangeHintEnable)
            .Field("switcherSound", &Self::switcherSound)
            .Field("switcherSoundSFX", &Self::switcherSoundSFX)
            .Field("switcherScale", &Self::switcherScale)
            .Field("mainMenuScene", &Self::mainMenuScene)
            .Method("ChangeCamSensitivity", &Self::ChangeCamSensitivity, "value");
    }

    static void initLanguageSwitcher(std::string_view option, UISwitcher& switcher) {
        const auto found = std::ranges::find(Marks, option);
        // The index is the mark's place in the table, so the third mark gives 2. An unknown mark
        // falls back to the first.
        switcher.initIndex(found == Marks.end() ? 0 : static_cast<int>(found - Marks.begin()));
    }

    static void initHintEnabledSwitcher(std::string_view option, UISwitcher& switcher) {
        // The switcher's first place, 0, means on, and 1 means off. Any word but OFF counts as on.
        switcher.initIndex(option == "OFF" ? HintsOff : 0);
    }

    /// A language whose pack fails to load is not saved, and the saved one comes back.
    void changeLanguageValue(int value) {
        const auto settings = GlobalSettingsManager::Instance();
        const auto languages = LocalisationManager::Instance();
        // A reference into the current settings, so assigning to it below changes the settings
        // that are then saved. Until the new pack has loaded it still holds the old mark, which
        // the failure path loads again.
        std::string& saved = settings->CurrentGlobalSettings().language;
        const std::string mark = value >= 0 && value < std::ssize(Marks) ? Marks[value] : "";
        if (!mark.empty() && !languages->LanguagePackLoad(mark)) {
            languages->LanguagePackLoad(saved);
            return;
        }
        saved = mark;
        settings->SaveCurrentSettings();
    }

    void changeHintValue(int value) {
        // Without an active profile there is nowhere to keep the choice, but in the pause menu the
        // hint button still follows it.
        if (const auto profile = ProfileManager::ActiveProfile()) {
            profile->SetBitOnProfileDataFlagNonSynchronize(Hint, value != HintsOff);
            ProfileManager::Instance()->saveProfile();
        }
        if (!mainMenuScene) HintManager::Instance()->panelHintButtonEnabled(value != HintsOff);
    }

    /// The sensitivity is fixed.
    void ChangeCamSensitivity(float) {}

private:
    static constexpr auto& Marks = LocalisationManager::Marks;
    static constexpr auto Hint = Profile::ProfileDataNonSynchronize::HINT;
    static constexpr int HintsOff = 1;

    void Start() override {
        using Self = UISwitchersGamePlayHandler;
        switcherChangeLanguage->DelegateChangeSwitcherValue.Join(this, &Self::changeLanguageValue);
        switcherChangeHintEnable->DelegateChangeSwitcherValue.Join(this, &Self::changeHintValue);
        AudioMixerManager& mixer = *AudioMixerManager::Instance();
        // Content binds these sliders to the managers, so filling them can come back as a change.
        // The flag tells the mixer that values are only being loaded, and it must be cleared
        // afterwards.
        mixer.SetLoadingAudio(true);
        switcherSound->SetValue(mixer.GetMusicVol());
        switcherSoundSFX->SetValue(mixer.GetSFXVol());
        mixer.SetLoadingAudio(false);
    }

    void OnEnable() override {
        const auto profile = ProfileManager::ActiveProfile();
        // Without an active profile no switcher is refreshed here, not even those for the global
        // settings.
        if (!profile) return;
        const auto& settings = GlobalSettingsManager::Instance()->CurrentGlobalSettings();
        initLanguageSwitcher(settings.language, *switcherChangeLanguage);
        switcherScale->SetValue(settings.uiScaleValue);
        initHintEnabledSwitcher(profile->IsSetProfileDataFlagNonSynchronize(Hint) ? "ON" : "OFF",
                                *switcherChangeHintEnable);
    }

    Ref<UISwitcher> switcherChangeLanguage, switcherChangeHintEnable;
    Ref<Slider> switcherSound, switcherSoundSFX, switcherScale;
    bool mainMenuScene = true;  ///< False in the pause menu, where hints come and go at once.
};

/// Moves its object under another parent, with no offset and no size of its own.
class UIReparentOnStart : public Behaviour {
public:
    static void Describe(Type<UIReparentOnStart>& type) {
        type.Field("NewParentOnStart", &UIReparentOnStart::NewParentOnStart);
    }

private:
    void Start() override {
        // The parent comes first, as the anchored position and the size are measured against it.
        // Keeping the local pose carries the old numbers over, so scale, offset and size are then
        // reset.
        GetTransform().SetParent(NewParentOnStart->GetTransform(), Keep::LocalPose);
        GetTransform().SetLocalScale(Vec3::One);
        Get<RectTransform>()->SetAnchoredPosition({});
        Get<RectTransform>()->SetSizeDelta({});
    }

    Ref<RectTransform> NewParentOnStart;
};

/// For development: jumps straight into a chapter. It switches itself off on waking.
class UICheatingCanvas : public Behaviour {
public:
    static void Describe(Type<UICheatingCanvas>& type) {
        type.Field("ChaptersPanel", &UICheatingCanvas::ChaptersPanel)
            .Method("ActivatePanel", &UICheatingCanvas::ActivatePanel)
            .Method("DeactivatePanel", &UICheatingCanvas::DeactivatePanel)
            .Method("LoadChapter", &UICheatingCanvas::LoadChapter, "ChName");
    }

    void ActivatePanel() { ChaptersPanel->SetActive(true); }
    void DeactivatePanel() { ChaptersPanel->SetActive(false); }

    void LoadChapter(const std::string& ChName) {
        // The music is stopped before the scene is replaced. The name goes to LoadScene just as
        // content gives it, so it must match a scene.
        AudioManager::Instance()->StopAudioMusic();
        LoadScene(ChName);
    }

private:
    void Wake() override { Owner().SetActive(false); }

    Ref<SceneObject> ChaptersPanel;
};

ENGINE_TYPE(UISwitchersGamePlayHandler, Behaviour);
ENGINE_TYPE(UIReparentOnStart, Behaviour);
ENGINE_TYPE(UICheatingCanvas, Behaviour);

}  // namespace KVT::Zelph::Core::UI
