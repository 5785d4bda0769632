/*
 * Keeps the player's three slider volumes and the master switch in one settings record, turns them
 * into decibels for the mixer and stores the record as JSON. Init loads the record first and
 * applies it two frame ends later through the public setters. A setter changes the record, then
 * Apply sends the value to the mixer and asks for a save, so memory, mixer and file follow one
 * path. The pause event only switches snapshots and leaves the record alone.
 */
#include "KVT/Zelph/Core/Managers/AudioMixerManager.h"

#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"

using namespace Engine;
using namespace KVT::General::Helpers;

namespace KVT::Zelph::Core::Managers {
namespace {

std::string SettingsPath() {
    return ProfileManager::Instance()->getRootProfilesPath(AudioMixerManager::AUDIO_SETTINGS_FILENAME);
}

}  // namespace

ENGINE_TYPE(AudioMixerManager, Behaviour);

void AudioMixerManager::SaveSoundSettings::Describe(Type<SaveSoundSettings>& type) {
    type.Field("currentSFXVol", &SaveSoundSettings::currentSFXVol)
        .Field("currentMusicVol", &SaveSoundSettings::currentMusicVol)
        .Field("currentAmbientVol", &SaveSoundSettings::currentAmbientVol)
        .Field("masterEnabled", &SaveSoundSettings::masterEnabled);
}

void AudioMixerManager::Describe(Type<AudioMixerManager>& type) {
    type.Field("masterMixer", &AudioMixerManager::masterMixer)
        .Field("soundMasterMixerGroup", &AudioMixerManager::soundMasterMixerGroup)
        .Field("soundMusicMixerGroup", &AudioMixerManager::soundMusicMixerGroup)
        .Field("soundEffectsMixerGroup", &AudioMixerManager::soundEffectsMixerGroup)
        .Field("soundAmbrientMixerGroup", &AudioMixerManager::soundAmbrientMixerGroup)
        .Field("maxIntensityLevel", &AudioMixerManager::maxIntensityLevel)
        .Field("minIntensityLevel", &AudioMixerManager::minIntensityLevel)
        .Field("gameAudioSnapshot", &AudioMixerManager::gameAudioSnapshot)
        .Field("gamePausedAudioSnapshot", &AudioMixerManager::gamePausedAudioSnapshot)
        .Field("snapShotTransitionTime", &AudioMixerManager::snapShotTransitionTime)
        .Method("SetSFXVol", &AudioMixerManager::SetSFXVol, "sfxVol")
        .Method("SetMusicVol", &AudioMixerManager::SetMusicVol, "musicVol")
        .Method("SetAmbientVol", &AudioMixerManager::SetAmbientVol, "ambientVol")
        .Method("SetMasterVol", &AudioMixerManager::SetMasterVol, "enabled")
        .Method("SaveCurrentSettings", &AudioMixerManager::SaveCurrentSettings);
}

float AudioMixerManager::GetDBFromSlider(float sliderVal) {
    // The lower end is 0.001 because the logarithm of 0 is minus infinity. log10(0.001) is -3, and
    // -3 * 26.666666 gives about -80; a slider at 0.5 becomes 0.5005, whose logarithm of about
    // -0.3 gives about -8.
    return std::log10(Lerp(0.001f, 1.f, sliderVal)) * 26.666666f;
}

void AudioMixerManager::SetSFXVol(float sfxVol) {
    currentSaveSoundSettings.currentSFXVol = sfxVol;
    Apply("sfxVol", GetDBFromSlider(sfxVol));
}

void AudioMixerManager::SetMusicVol(float musicVol) {
    currentSaveSoundSettings.currentMusicVol = musicVol;
    Apply("musicVol", GetDBFromSlider(musicVol));
}

void AudioMixerManager::SetAmbientVol(float ambientVol) {
    currentSaveSoundSettings.currentAmbientVol = ambientVol;
    Apply("ambientVol", GetDBFromSlider(ambientVol));
}

void AudioMixerManager::SetMasterVol(MasterSoundEnabled enabled) {
    currentSaveSoundSettings.masterEnabled = enabled;
    // Only the master parameter moves, so the other three volumes keep their values while sound is
    // off.
    Apply("masterVol", GetMasterVol() ? maxIntensityLevel : minIntensityLevel);
}

void AudioMixerManager::SaveCurrentSettings() {
    // A setter that runs while loadingAudio is set has already changed the record and the mixer;
    // only the file is left out.
    if (loadingAudio) return;
    StopRoutine(delayedSave);
    // Calls at 0, 0.1 and 0.15 seconds write three times at once, but only the last wait survives,
    // with one more write at about 0.35.
    delayedSave = StartRoutine(DelayedSave(DELAY_SAVE_SETTINGS));
    Write();
}

void AudioMixerManager::Init() {
    if (gameAudioSnapshot) gameAudioSnapshot->TransitionTo(0);
    // Has to come before the routine below, which applies what Load has put into the record.
    if (!Load()) Write();
    StartRoutine(initSoundByLoad());
    if (const auto pause = PauseManager::Instance(true)) {
        pause->PauseStateChengedEvent.Join(this, &AudioMixerManager::Instance_PauseMenuChangedEvent);
    }
}

void AudioMixerManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    if (const auto pause = PauseManager::Instance(true)) pause->PauseStateChengedEvent.LeaveAll(this);
}

void AudioMixerManager::Instance_PauseMenuChangedEvent(PauseManager::GameState state) {
    const auto& snapshot = state == PauseManager::GameState::Paused ? gamePausedAudioSnapshot : gameAudioSnapshot;
    if (snapshot) snapshot->TransitionTo(snapShotTransitionTime);
}

void AudioMixerManager::Apply(const std::string& parameter, float decibels) {
    if (masterMixer) masterMixer->SetVolume(parameter, decibels);
    SaveCurrentSettings();
}

bool AudioMixerManager::Load() {
    bool fileExists = false;
    const std::string payload = PersistenceHelper::loadData(SettingsPath(), fileExists);
    const auto stored = PersistenceHelper::ParseRecord<SaveSoundSettings>(payload);
    // The record is replaced in either case: content that cannot be parsed leaves the defaults,
    // and false tells Init to write them.
    currentSaveSoundSettings = stored.value_or(SaveSoundSettings{});
    return stored.has_value();
}

void AudioMixerManager::Write() const {
    PersistenceHelper::saveData(ToJson(currentSaveSoundSettings).ToText(), SettingsPath());
}

Routine AudioMixerManager::initSoundByLoad() {
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    // The getters are read only after the waits, so a volume set in the meantime is kept.
    SetSFXVol(GetSFXVol());
    SetMusicVol(GetMusicVol());
    SetAmbientVol(GetAmbientVol());
    SetMasterVol(currentSaveSoundSettings.masterEnabled);
}

Routine AudioMixerManager::DelayedSave(float delay) {
    co_await Seconds{delay};
    // Takes the record as it is when the wait ends, not as it was when the wait began.
    Write();
}

}  // namespace KVT::Zelph::Core::Managers
