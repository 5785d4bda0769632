#pragma once

#include <memory>
#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Behaviour.h"

namespace KVT::Zelph::Core::Audio {

/// One playing of an audio item, with its fades. It is spawned from a template, whose audio source decides the mixer
/// group and how the sound is placed.
class AudioObject : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AudioObject>& type);

    /// Plays the clip; without one, ends at once. One that does not loop ends after its length in game time.
    void StartAudio(const std::shared_ptr<Engine::AudioClip>& clip, std::string audioItemName, float itemVolume,
                    float subItemVolume, bool loop, bool stopWhenSceneLoads, float fadeInTime, float fadeOutOnStopTime);

    /// Fades out, and then reads as finished.
    void EndAudio() { End(false); }
    void EndAudioAndDestroy() { End(true); }

    /// These hold only the sound: fades and the timer of its end go on.
    void Pause() { ObjectAudioSource().Pause(); }
    void UnPause() { ObjectAudioSource().Resume(); }

    float GetCurrentVolume() const;
    void RefreshAudioSourceVolume() { ObjectAudioSource().SetVolume(GetCurrentVolume()); }

    const std::string& AudioItemName() const { return _audioItemName; }
    bool AudioFinished() const { return _audioFinished; }
    float FadeInTime() const { return _FadeInTime; }
    float FadeOutOnStopTime() const { return _FadeOutOnStopTime; }
    Engine::AudioSource& ObjectAudioSource();

    bool UseUnscaledTime = false;   ///< Fades go on while the game is paused.
    bool Is3DAmbientSound = false;  ///< A sound of the room, paused while the diary or an item is shown.

private:
    void End(bool destroyOnEnd);
    void SetFade(float factor);
    float FrameTime() const;

    Engine::Routine FadeIn();
    Engine::Routine EndWithFadeOut(bool destroyOnEnd);
    Engine::Routine DeathTimer(float clipLength);

    std::string _audioItemName;
    bool _audioFinished = false;
    float _ItemVolume = 1;
    float _SubItemVolume = 1;
    float _fadeVolModificator = 1;  ///< 0 to 1.
    float _FadeInTime = 0;          ///< Seconds.
    float _FadeOutOnStopTime = 0;   ///< Seconds.
    Engine::Ref<Engine::AudioSource> _objectAudioSource;
    Engine::RoutineHandle fadingIn;
};

}  // namespace KVT::Zelph::Core::Audio
