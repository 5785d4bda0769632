#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace KVT::Zelph::Core::Audio {
class AmbientPlayer;
class AudioItem;
class AudioItemCollection;
class AudioObject;
class MusicPlayer;
}  // namespace KVT::Zelph::Core::Audio

namespace KVT::Zelph::Core::Managers {

/// Plays audio items by name: one piece of music, one ambience and any number of sounds. A name that no collection
/// holds plays nothing.
class AudioManager : public General::DesingPatterns::MonoSingleton<AudioManager> {
public:
    enum class AudioType { Music, Sound, Ambient };

    static void Describe(Engine::Type<AudioManager>& type);

    /// For content checks: reports a name that the checked scene's audio manager could not play, at the place of the
    /// culprit's field that holds it.
    static void CheckItemName(Engine::Checker& checker, const Engine::Object& culprit, std::string_view itemName,
                              std::string_view field = {});

    void PlayAudioSound(std::string_view itemName, Engine::Vec3 startPosition = {},
                        Engine::Ref<Engine::Transform> parent = {});
    /// These two fade out what played before.
    void PlayAudioMusic(std::string_view itemName, Engine::Vec3 startPosition = {},
                        Engine::Ref<Engine::Transform> parent = {});
    void PlayAudioAmbient(std::string_view itemName, Engine::Vec3 startPosition = {},
                          Engine::Ref<Engine::Transform> parent = {});

    /// Fades out every sound of that name.
    void StopAudioSound(std::string_view itemName);
    /// The music player goes on after a random pause.
    void StopAudioMusic();
    /// The music player stays quiet until something else starts music.
    void StopAudioMusicAndNeverPlayAgain();
    void StopAmbientAudio();

    void PauseAll(bool exceptAmbient);
    void UnPauseAll(bool exceptAmbient);
    void Pause3DAmbientSounds();
    void UnPause3DAmbientSounds();

    const std::vector<Engine::Ref<Audio::AudioItemCollection>>& AudioItemCollections() const {
        return _audioItemCollections;
    }
    Engine::Ref<Audio::AudioObject> DefaultAudioObject() const { return _defaultAudioObject; }
    void SetDefaultAudioObject(Engine::Ref<Audio::AudioObject> value) { _defaultAudioObject = value; }
    Engine::Ref<Audio::AudioObject> CurrentMusicAudioObject() const { return _currentMusicAudioObject; }
    Engine::Ref<Audio::AudioObject> CurrentAmbientAudioObject() const { return _currentAmbientAudioObject; }

    /// The players on this object; empty when it has none.
    Engine::Ref<Audio::MusicPlayer> MusicPlayer();
    Engine::Ref<Audio::AmbientPlayer> AmbientPlayer();

    Engine::Event<float> MusicStarted;  ///< With the clip's length in seconds, just before it plays.

private:
    void FrameStep() override;

    void PlayAudio(AudioType type, std::string_view itemName, Engine::Vec3 startPosition,
                   Engine::Ref<Engine::Transform> parent);
    Engine::Ref<Audio::AudioItem> GetAudioItem(std::string_view itemName) const;
    bool IsNotBelowMaxInstancesCount(std::string_view itemName, int maxInstances) const;
    void File(AudioType type, Audio::AudioObject& spawned, float clipLength);
    void AddToFirstNotNullPosition(Audio::AudioObject& sound);
    void ForAll(bool exceptAmbient, void (Audio::AudioObject::*act)());
    void For3DAmbientSounds(void (Audio::AudioObject::*act)());

    /// For the bindings of buttons and clips.
    void PlayAudioSoundByName(const std::string& itemName) { PlayAudioSound(itemName); }

    std::vector<Engine::Ref<Audio::AudioItemCollection>> _audioItemCollections;  ///< Searched in this order.
    Engine::Ref<Audio::AudioObject> _defaultAudioObject;  ///< The template for items that name none.
    Engine::Ref<Audio::AudioObject> _currentMusicAudioObject;
    Engine::Ref<Audio::AudioObject> _currentAmbientAudioObject;
    std::vector<Engine::Ref<Audio::AudioObject>> _currentSoundAudioObjects{5};  ///< Slots, reused once empty.
    Engine::Ref<Audio::MusicPlayer> musicPlayer;
    Engine::Ref<Audio::AmbientPlayer> ambientPlayer;
};

}  // namespace KVT::Zelph::Core::Managers
