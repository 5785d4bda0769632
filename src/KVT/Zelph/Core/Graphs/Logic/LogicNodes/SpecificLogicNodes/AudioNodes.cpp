/*
 * Controls a scene's audio from a logic graph, from single sounds to the choice of album. Playing
 * and stopping go through the AudioManager instance, the music player nodes reach their player
 * through SceneMusicPlayer, and the others work on components found by object ID. Each node does
 * its work in NodeExecutionFinish and leaves by S1 whether or not its target was found, so a scene
 * without audio does not hold the graph up.
 */
#include "KVT/Zelph/Core/Audio/AudibleObject.h"
#include "KVT/Zelph/Core/Audio/MusicPlayer.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Audio;
using KVT::Zelph::Core::Managers::AudioManager;

namespace KVT::Zelph::Core::Graphs::Logic {
namespace {

/// Numbered otherwise than the audio manager's own kinds.
enum class AudioTypeEnum { Music, Ambient, Sound };

// Gives null when there is no audio manager and otherwise passes on what the manager returns, so
// callers need a single test for both cases.
Ref<MusicPlayer> SceneMusicPlayer() {
    const auto audio = AudioManager::Instance();
    return audio ? audio->MusicPlayer() : nullptr;
}

}  // namespace

class PlayAudio : public NodeKind<PlayAudio> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Play Audio", Categories::Audio})
            .About("Plays an audio item as a sound, the music or the ambience, at an object or under one if given.")
            .Field("audioType", &Self::audioType)
            .Field("audioItemName", &Self::audioItemName)
            .Field("positionID", &Self::positionID)
            .Field("parentID", &Self::parentID);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto audio = AudioManager::Instance();
        if (!audio) return S1;
        const auto place = ComponentOf<Transform>(positionID);
        const auto parent = ComponentOf<Transform>(parentID);
        // Read once, as the node runs. Without a place the position is the zero vector, even when
        // a parent is given.
        const Vec3 position = place ? place->Position() : Vec3::Zero;
        // The kinds are matched by name and not cast to the manager's own, because the two are
        // numbered differently.
        switch (audioType) {
        case AudioTypeEnum::Music: audio->PlayAudioMusic(audioItemName, position, parent); break;
        case AudioTypeEnum::Ambient: audio->PlayAudioAmbient(audioItemName, position, parent); break;
        case AudioTypeEnum::Sound: audio->PlayAudioSound(audioItemName, position, parent); break;
        }
        return S1;
    }

    // Adds a test of the item name to the checks that the base class makes. The base call has to
    // stay, or those checks would be lost for this node.
    void Check(Checker& checker) const override {
        BaseLogicNode::Check(checker);
        AudioManager::CheckItemName(checker, *this, audioItemName, "audioItemName");
    }

    AudioTypeEnum audioType = AudioTypeEnum::Sound;
    std::string audioItemName;
    Ref<ObjectID> positionID;
    Ref<ObjectID> parentID;
};
ENGINE_TYPE(PlayAudio, BaseLogicNode);

class StopAudio : public NodeKind<StopAudio> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Stop Audio", Categories::Audio})
            .About("Fades out every sound of a name, or the music, or the ambience.")
            .Field("audioType", &Self::audioType)
            .Field("audioItemName", &Self::audioItemName);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto audio = AudioManager::Instance();
        if (!audio) return S1;
        switch (audioType) {
        case AudioTypeEnum::Music: audio->StopAudioMusic(); break;
        case AudioTypeEnum::Ambient: audio->StopAmbientAudio(); break;
        // Only sounds are stopped by name; for music and ambience audioItemName is not read.
        case AudioTypeEnum::Sound: audio->StopAudioSound(audioItemName); break;
        }
        return S1;
    }

    AudioTypeEnum audioType = AudioTypeEnum::Sound;
    std::string audioItemName;
};
ENGINE_TYPE(StopAudio, BaseLogicNode);

class MusicPlayerAlbumChange : public NodeKind<MusicPlayerAlbumChange> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Music Player Album Change", Categories::Audio})
            .About("Selects an album. It can also play a random or named track at once, or begin a new pause.")
            .Field("albumIndex", &Self::albumIndex)
            .AtLeast(0)
            .Field("playMusicImmediately", &Self::playMusicImmediately)
            .Field("scheduleMusicRandom", &Self::scheduleMusicRandom)
            .Field("randomMusic", &Self::randomMusic)
            .Field("musicName", &Self::musicName);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto player = SceneMusicPlayer();
        if (!player) return S1;
        // Comes before any playing or scheduling, so that those calls find the new album selected.
        player->SetSelectedAlbum(albumIndex);
        // Here playMusicImmediately wins over scheduleMusicRandom, and randomMusic over musicName.
        // With all three flags set, a random track plays at once and nothing is scheduled. With
        // none set, only the album changes.
        if (playMusicImmediately) {
            randomMusic ? player->PlayNextMusicRandom() : player->PlayNextMusicSelected(musicName);
        } else if (scheduleMusicRandom) {
            player->ScheduleMusicRandom();
        }
        return S1;
    }

    // Passes musicName to the check whatever the flags say, even though it is played only with
    // playMusicImmediately on and randomMusic off.
    void Check(Checker& checker) const override {
        BaseLogicNode::Check(checker);
        AudioManager::CheckItemName(checker, *this, musicName, "musicName");
    }

    int albumIndex = 0;
    bool playMusicImmediately = false;
    bool scheduleMusicRandom = false;
    bool randomMusic = false;
    std::string musicName;
};
ENGINE_TYPE(MusicPlayerAlbumChange, BaseLogicNode);

class MusicPlayerDelayScheduledMusic : public NodeKind<MusicPlayerDelayScheduledMusic> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Music Player Delay Scheduled Music", Categories::Audio})
            .About("Puts the next track off by some seconds, or brings it forward.")
            .Field("delay", &Self::delay);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // A delay of 5 puts the track off by five seconds, and a negative delay brings it forward.
        if (const auto player = SceneMusicPlayer()) player->DelayScheduledMusic(delay);
        return S1;
    }

    float delay = 0;
};
ENGINE_TYPE(MusicPlayerDelayScheduledMusic, BaseLogicNode);

class EnabledAudio : public NodeKind<EnabledAudio> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Enabled Audio", Categories::Audio})
            .About("Switches the movement sounds of an object on or off.")
            .Field("audObjectID", &Self::audObjectID)
            .Field("isEnabled", &Self::isEnabled);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // Both kinds of component are tried, so an object that has both gets both switched.
        Switch(ComponentOf<AudibleObject>(audObjectID));
        Switch(ComponentOf<AudibleObjectIndependent>(audObjectID));
        return S1;
    }

    // Takes the common base, so that one method serves both kinds of component. It accepts null,
    // which lets the caller pass on a failed lookup untested.
    void Switch(Ref<MovementSound> sound) const {
        if (sound) sound->AudibleObjectEnabled = isEnabled;
    }

    Ref<ObjectID> audObjectID;
    bool isEnabled = false;
};
ENGINE_TYPE(EnabledAudio, BaseLogicNode);

class AudibleSetParams : public NodeKind<AudibleSetParams> {
public:
    enum class AudibleParam { OnPositionChange, OnRotationChange };

    static void Describe(Type<Self>& type) {
        Kind(type, {"Audible Set Params", Categories::Audio})
            .About("Sets whether an audible object sounds when it moves, or when it turns.")
            .Field("audibleObjectID", &Self::audibleObjectID)
            .Field("operation", &Self::operation)
            .Field("value", &Self::value);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto audible = ComponentOf<AudibleObject>(audibleObjectID);
        // A run writes one of the two flags and leaves the other as it was, so setting both takes
        // two nodes. Only an AudibleObject is looked for here, whereas EnabledAudio also handles
        // an AudibleObjectIndependent.
        if (audible && operation == AudibleParam::OnPositionChange) audible->AudioOnPositionChange = value;
        if (audible && operation == AudibleParam::OnRotationChange) audible->AudioOnRotationChange = value;
        return S1;
    }

    Ref<ObjectID> audibleObjectID;
    AudibleParam operation = AudibleParam::OnPositionChange;
    bool value = false;
};
ENGINE_TYPE(AudibleSetParams, BaseLogicNode);

class AudioSourceClipChange : public NodeKind<AudioSourceClipChange> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Audio Source Clip Change", Categories::Audio})
            .About("Gives an audio source another clip, without playing it.")
            .Field("audioSourceObjectID", &Self::audioSourceObjectID)
            .Field("clipToPlay", &Self::clipToPlay);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto source = ComponentOf<AudioSource>(audioSourceObjectID);
        // Without a clip the source keeps the one it has, so this node cannot be used to empty a
        // source.
        if (source && clipToPlay) source->SetClip(clipToPlay);
        return S1;
    }

    Ref<ObjectID> audioSourceObjectID;
    // Shared ownership: the clip stays alive at least as long as this node refers to it.
    std::shared_ptr<AudioClip> clipToPlay;
};
ENGINE_TYPE(AudioSourceClipChange, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
