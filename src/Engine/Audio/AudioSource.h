#pragma once

#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Component.h"

namespace Engine {

/// Plays a clip from its object's place. It keeps the engine's real time, whatever the time scale and whether or not
/// it is heard, and stops when it is disabled.
class AudioSource final : public Component {
public:
    /// How the volume falls between the two distances: as one over the distance, or evenly to silence.
    enum class Rolloff { Logarithmic, Linear };

    static void Describe(Type<AudioSource>& type);

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(std::shared_ptr<AudioClip> value);

    /// 0 to 1. It applies to one-shots too.
    float Volume() const { return volume; }
    void SetVolume(float value);

    /// Seconds into the clip. While stopped, where the next `Play` begins.
    float Position() const { return static_cast<float>(main.position); }
    void Seek(float seconds);

    /// Starts the clip anew, or goes on with it when it is paused. Does nothing without a clip or while disabled.
    void Play();
    /// Plays a clip once, over whatever else this source is playing.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    /// Stops and rewinds, one-shots too.
    void Stop();
    void Pause();
    /// Acts only on a paused source.
    void Resume();

    /// The clip or a one-shot is running and not paused.
    bool IsPlaying() const { return HasSounds() && !paused; }

    bool loop = false;
    bool playOnWake = false;  ///< Plays whenever it is enabled.
    float pitch = 1;          ///< Factor of speed and frequency.
    float spatialBlend = 0;   ///< 0 is the same everywhere; 1 is wholly placed in the scene.
    float minDistance = 1;    ///< Full volume up to here.
    float maxDistance = 500;  ///< No quieter beyond this.
    Rolloff rolloff = Rolloff::Logarithmic;
    Ref<AudioMixerGroup> output;  ///< Empty bypasses the mixer.

private:
    friend class AudioSystem;

    struct Sound {
        std::shared_ptr<AudioClip> clip;  ///< Null once it has ended.
        double position = 0;
        float volumeScale = 1;
        std::unique_ptr<Voice> voice;  ///< Only while it is heard.
        bool begun = false;            ///< Time counts from the frame in which it is first mixed.
        bool damaged = false;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    bool HasSounds() const { return main.clip || !oneShots.empty(); }
    void ReleaseVoices();
    void Advance(float seconds);
    void Advance(Sound& sound, float seconds, bool loops) const;
    float Speed() const;
    Voice::Settings HeardFrom(const Transform* listener) const;
    float Attenuation(float distance) const;

    std::shared_ptr<AudioClip> clip;
    float volume = 1;

    Sound main;
    std::vector<Sound> oneShots;
    bool paused = false;
    bool listed = false;  ///< On the audio system's list.
};

/// The ears of the scene, usually on its camera. Of several, the one enabled last hears. Without any, placed sounds
/// play as if they were at the ear.
class AudioListener final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
