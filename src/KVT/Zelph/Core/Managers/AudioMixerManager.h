#pragma once

#include <string>

#include "Engine/Audio/AudioMixer.h"
#include "KVT/General/DesingPatterns/MonoSingleton.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"

namespace KVT::Zelph::Core::Managers {

/// Hands out the mixer's groups, follows the pause menu with snapshots, and applies and stores the player's volumes,
/// which all profiles share.
class AudioMixerManager : public General::DesingPatterns::MonoSingleton<AudioMixerManager> {
public:
    enum class MasterSoundEnabled { OFF, ON };

    /// The content of the settings file. Volumes are slider values, 0 to 1.
    struct SaveSoundSettings {
        static void Describe(Engine::Type<SaveSoundSettings>& type);

        float currentSFXVol = 1;
        float currentMusicVol = 1;
        float currentAmbientVol = 1;
        MasterSoundEnabled masterEnabled = MasterSoundEnabled::ON;
    };

    static constexpr float DELAY_SAVE_SETTINGS = 0.2f;  ///< Seconds.
    static constexpr char AUDIO_SETTINGS_FILENAME[] = "Audio";

    static void Describe(Engine::Type<AudioMixerManager>& type);

    /// From -80 at 0 to 0 at 1.
    static float GetDBFromSlider(float sliderVal);

    /// Each of these reaches the mixer at once, and saves.
    void SetSFXVol(float sfxVol);
    void SetMusicVol(float musicVol);
    void SetAmbientVol(float ambientVol);
    void SetMasterVol(MasterSoundEnabled enabled);

    float GetSFXVol() const { return currentSaveSoundSettings.currentSFXVol; }
    float GetMusicVol() const { return currentSaveSoundSettings.currentMusicVol; }
    float GetAmbientVol() const { return currentSaveSoundSettings.currentAmbientVol; }
    bool GetMasterVol() const { return currentSaveSoundSettings.masterEnabled == MasterSoundEnabled::ON; }

    /// Writes the file now, and once more shortly after the last call.
    void SaveCurrentSettings();

    /// While this is set nothing is saved, so that a screen can fill in its sliders.
    bool LoadingAudio() const { return loadingAudio; }
    void SetLoadingAudio(bool value) { loadingAudio = value; }

    Engine::Ref<Engine::AudioMixerGroup> soundMasterMixerGroup;
    Engine::Ref<Engine::AudioMixerGroup> soundMusicMixerGroup;
    Engine::Ref<Engine::AudioMixerGroup> soundEffectsMixerGroup;
    Engine::Ref<Engine::AudioMixerGroup> soundAmbrientMixerGroup;

private:
    void Init() override;
    void OnDestroy() override;

    void Instance_PauseMenuChangedEvent(PauseManager::GameState state);
    void Apply(const std::string& parameter, float decibels);
    bool Load();
    void Write() const;

    Engine::Routine initSoundByLoad();
    Engine::Routine DelayedSave(float delay);

    Engine::Ref<Engine::AudioMixer> masterMixer;
    float maxIntensityLevel = 0;    ///< Decibels of the master group while sound is on.
    float minIntensityLevel = -80;  ///< And while it is off.
    Engine::Ref<Engine::AudioMixerSnapshot> gameAudioSnapshot;
    Engine::Ref<Engine::AudioMixerSnapshot> gamePausedAudioSnapshot;
    float snapShotTransitionTime = 0.2f;  ///< Seconds.

    SaveSoundSettings currentSaveSoundSettings;
    bool loadingAudio = false;
    Engine::RoutineHandle delayedSave;
};

}  // namespace KVT::Zelph::Core::Managers
