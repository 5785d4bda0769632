#pragma once

#include <memory>
#include <vector>

#include "Engine/Audio/AudioSource.h"

namespace Engine {

class Scene;

/// Keeps the time of every playing source and gives the device's voices to the loudest. With a window it plays on the
/// speakers; without one, or without speakers, all goes on in silence.
class AudioSystem {
public:
    static constexpr int MostVoices = 48;

    AudioSystem();

    /// Mixes into memory from now on, as much in each frame as the frame lasts.
    void StartRecording();
    /// What was mixed since the last call: left and right in turn, at `AudioDevice::OutputRate`.
    std::vector<float> TakeRecording();

    /// Scales every sound that the objects of that scene play, from 1, as they are, to 0, silent. It lasts as long as
    /// the scene.
    void SetSceneVolume(const Scene& scene, float volume);
    float SceneVolume(const Scene& scene) const;
    /// The volume of sounds that fade out with a picture, when it has faded this far, 0 to 1. It falls as the square,
    /// so that the last step of a fade is nearly silent already, even at a few frames a second.
    static float FadedVolume(float faded);

    /// How many sounds the device is playing.
    int VoiceCount() const { return voiceCount; }

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Candidate {
        AudioSource::Sound* sound;
        Voice::Settings settings;
    };

    void Add(AudioSource& source);
    void Step();
    void AdvanceSources();
    void GatherAudible();
    void Offer(AudioSource::Sound& sound, Voice::Settings settings);
    void PlayLoudest();
    void Sound(AudioSource::Sound& sound, const Voice::Settings& settings);
    void Record();

    std::unique_ptr<AudioDevice> device;
    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;
    std::vector<std::pair<Ref<const Scene>, float>> sceneVolumes;  ///< Only those below 1.
    std::vector<Candidate> audible;                                ///< Kept between frames only for its memory.
    int voiceCount = 0;

    bool isRecording = false;
    std::vector<float> recording;
    double unrecorded = 0;  ///< The fraction of a sample that the last frame left over.
};

}  // namespace Engine
