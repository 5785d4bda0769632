/*
 * Plays audio items by name, each as a spawned AudioObject that is held in a slot: one for music,
 * one for ambience and a growing list for sounds. The three play methods meet in PlayAudio, which
 * finds the item, checks its instance limit, spawns the object, files it in a slot and then starts
 * it. FrameStep empties the slots whose audio has finished. A slot can be empty at any time, so
 * every walk over them tests for null first.
 */
#include "KVT/Zelph/Core/Managers/AudioManager.h"

#include <algorithm>

#include "Engine/Content/Checker.h"
#include "Engine/Content/Type.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/Audio/AmbientPlayer.h"
#include "KVT/Zelph/Core/Audio/AudioItem.h"
#include "KVT/Zelph/Core/Audio/MusicPlayer.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Audio;
using KVT::General::Debugging::Logging;

namespace KVT::Zelph::Core::Managers {
namespace {

/// The object is forgotten at once, and destroys itself when it has faded out.
void Replace(Ref<AudioObject>& current, Ref<AudioObject> next) {
    // With a null `next` this only stops what plays and leaves the slot empty.
    if (current) current->EndAudioAndDestroy();
    current = next;
}

// Destroys the whole object that carries the audio, not just the component. The emptied slot stays
// in the sound list, where AddToFirstNotNullPosition uses it again.
void Sweep(Ref<AudioObject>& slot) {
    if (!slot || !slot->AudioFinished()) return;
    Destroy(Ref(slot->Owner()));
    slot = nullptr;
}

// A sound that is fading out still matches until Sweep empties its slot, so it goes on counting
// towards the item's limit.
bool Plays(const Ref<AudioObject>& slot, std::string_view itemName) {
    return slot && slot->AudioItemName() == itemName;
}

}  // namespace

ENGINE_TYPE(AudioManager, Behaviour);

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Field("_audioItemCollections", &AudioManager::_audioItemCollections)
        .Field("_defaultAudioObject", &AudioManager::_defaultAudioObject)
        .Method("PlayAudioSound", &AudioManager::PlayAudioSoundByName, "itemName");
}

void AudioManager::CheckItemName(Checker& checker, const Object& culprit, std::string_view itemName,
                                 std::string_view field) {
    // An empty name means no audio, as in PlayAudio, and is no mistake. The name is looked up in
    // the first manager found; without a manager nothing is reported.
    if (itemName.empty() || !checker.IsWholeScene()) return;
    const auto managers = checker.All<AudioManager>();
    if (!managers.empty() && !managers.front()->GetAudioItem(itemName)) {
        checker.Report(culprit, fmt::format("there is no audio item \"{}\"", itemName), field);
    }
}

void AudioManager::PlayAudioSound(std::string_view itemName, Vec3 startPosition, Ref<Transform> parent) {
    PlayAudio(AudioType::Sound, itemName, startPosition, parent);
}

void AudioManager::PlayAudioMusic(std::string_view itemName, Vec3 startPosition, Ref<Transform> parent) {
    PlayAudio(AudioType::Music, itemName, startPosition, parent);
}

void AudioManager::PlayAudioAmbient(std::string_view itemName, Vec3 startPosition, Ref<Transform> parent) {
    PlayAudio(AudioType::Ambient, itemName, startPosition, parent);
}

void AudioManager::StopAudioSound(std::string_view itemName) {
    if (itemName.empty()) return;
    for (const Ref<AudioObject>& sound : _currentSoundAudioObjects) {
        // The sound keeps its slot while it ends, unlike music and ambience in Replace; FrameStep
        // clears it away once it has finished.
        if (Plays(sound, itemName) && !sound->AudioFinished()) sound->EndAudio();
    }
}

void AudioManager::StopAudioMusic() {
    // The call to MusicPlayer() fills the cached musicPlayer that the rest of the line uses.
    if (MusicPlayer()) musicPlayer->ScheduleMusicRandom();
    Replace(_currentMusicAudioObject, nullptr);
}

void AudioManager::StopAudioMusicAndNeverPlayAgain() {
    // The largest float as the waiting time puts the next piece off beyond any real session.
    if (MusicPlayer()) musicPlayer->SetPlayNextMusicIn(MaxFloat);
    Replace(_currentMusicAudioObject, nullptr);
}

void AudioManager::StopAmbientAudio() {
    Replace(_currentAmbientAudioObject, nullptr);
}

void AudioManager::PauseAll(bool exceptAmbient) {
    ForAll(exceptAmbient, &AudioObject::Pause);
}

void AudioManager::UnPauseAll(bool exceptAmbient) {
    ForAll(exceptAmbient, &AudioObject::UnPause);
}

void AudioManager::Pause3DAmbientSounds() {
    For3DAmbientSounds(&AudioObject::Pause);
}

void AudioManager::UnPause3DAmbientSounds() {
    For3DAmbientSounds(&AudioObject::UnPause);
}

Ref<MusicPlayer> AudioManager::MusicPlayer() {
    // Looked up on first use and again for as long as none is found. The type needs its namespace
    // here, because inside the class the plain name means this method.
    if (!musicPlayer) musicPlayer = Get<Audio::MusicPlayer>();
    return musicPlayer;
}

Ref<AmbientPlayer> AudioManager::AmbientPlayer() {
    if (!ambientPlayer) ambientPlayer = Get<Audio::AmbientPlayer>();
    return ambientPlayer;
}

void AudioManager::FrameStep() {
    Sweep(_currentMusicAudioObject);
    Sweep(_currentAmbientAudioObject);
    std::ranges::for_each(_currentSoundAudioObjects, Sweep);
}

void AudioManager::PlayAudio(AudioType type, std::string_view itemName, Vec3 startPosition, Ref<Transform> parent) {
    if (itemName.empty()) return;
    // The default is required even for an item that brings its own override.
    if (!_defaultAudioObject) return Logging::LogError("AudioManager does not have AudioObject assigned!");
    const Ref<AudioItem> item = GetAudioItem(itemName);
    const AudioSubItem* variant = item ? item->GetNextAudioSubItem() : nullptr;
    // A refused request ends here, before anything is spawned: an unknown item, no variant, a
    // variant without a clip, or an item at its limit.
    if (!variant || !variant->subItemAudioClip || IsNotBelowMaxInstancesCount(itemName, item->maxInstances)) return;

    const AudioClip& clip = *variant->subItemAudioClip;
    const AudioObject& original = item->audioObjectOverride ? *item->audioObjectOverride : *_defaultAudioObject;
    // Made beside the manager, so that it belongs to the manager's scene even while a change of scene has made
    // another active, and fades and ends with it.
    const Ref<SceneObject> object = Instantiate(original.Owner(), startPosition, Quat::Identity, GetTransform());
    object->GetTransform().SetParent(parent);
    object->SetName(fmt::format("AudioObject: I: {} , SI: {}", itemName, clip.Name()));

    AudioObject& spawned = *object->Get<AudioObject>();
    // Filed before it starts, so the music or ambience that it replaces is already ending by then.
    // For music, MusicStarted is also raised before StartAudio runs.
    File(type, spawned, clip.Length());
    spawned.StartAudio(variant->subItemAudioClip, item->audioItemName, item->audioItemVolume, variant->subItemVolume,
                       item->loop, item->stopWhenSceneLoads, variant->subItemFadeIn, variant->subItemFadeOutOnStop);
}

Ref<AudioItem> AudioManager::GetAudioItem(std::string_view itemName) const {
    // The first collection that knows the name wins, so list order decides between duplicates.
    // Null collections are skipped.
    for (const Ref<AudioItemCollection>& collection : _audioItemCollections) {
        if (const Ref<AudioItem> item = collection ? collection->GetAudioItem(itemName) : nullptr) return item;
    }
    return {};
}

bool AudioManager::IsNotBelowMaxInstancesCount(std::string_view itemName, int maxInstances) const {
    // Zero means no limit.
    if (maxInstances == 0) return false;
    const auto playsIt = [itemName](const Ref<AudioObject>& slot) { return Plays(slot, itemName); };
    // The music slot adds 0 or 1 to the number of matching sounds; the ambient slot is not
    // counted. With a limit of 2, one matching sound gives 1 and lets another start, while two
    // give 2 and refuse it.
    return playsIt(_currentMusicAudioObject) + std::ranges::count_if(_currentSoundAudioObjects, playsIt) >=
           maxInstances;
}

void AudioManager::File(AudioType type, AudioObject& spawned, float clipLength) {
    switch (type) {
    case AudioType::Sound: return AddToFirstNotNullPosition(spawned);
    case AudioType::Ambient: return Replace(_currentAmbientAudioObject, spawned);
    // The new object is in its slot before listeners hear of it; they receive the length of its
    // clip.
    case AudioType::Music: Replace(_currentMusicAudioObject, spawned); return MusicStarted.Raise(clipLength);
    }
}

void AudioManager::AddToFirstNotNullPosition(AudioObject& sound) {
    // Takes the first empty slot, and adds one only when all are full, so the list grows no longer
    // than the most sounds held at once.
    const auto free = std::ranges::find_if(_currentSoundAudioObjects, [](const auto& slot) { return !slot; });
    (free != _currentSoundAudioObjects.end() ? *free : _currentSoundAudioObjects.emplace_back()) = sound;
}

void AudioManager::ForAll(bool exceptAmbient, void (AudioObject::*act)()) {
    if (_currentMusicAudioObject) std::invoke(act, *_currentMusicAudioObject);
    // `exceptAmbient` spares this slot only. Sounds marked Is3DAmbientSound sit in the sound list
    // and are still acted on.
    if (_currentAmbientAudioObject && !exceptAmbient) std::invoke(act, *_currentAmbientAudioObject);
    for (const Ref<AudioObject>& sound : _currentSoundAudioObjects) {
        if (sound) std::invoke(act, *sound);
    }
}

void AudioManager::For3DAmbientSounds(void (AudioObject::*act)()) {
    for (const Ref<AudioObject>& sound : _currentSoundAudioObjects) {
        if (sound && sound->Is3DAmbientSound) std::invoke(act, *sound);
    }
}

}  // namespace KVT::Zelph::Core::Managers
