/*
 * Counts down game time and, when it runs out, asks the audio manager for a random track of the
 * selected album. The request does not wind the countdown up again: the manager's MusicStarted
 * signal does, with a random pause plus the clip's length. Waking groups the flat track list by
 * album, so that a pick is one look-up in the map.
 */
#include "KVT/Zelph/Core/Audio/MusicPlayer.h"

#include "Engine/Content/Type.h"
#include "Engine/Math/Random.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"

using namespace Engine;
using KVT::Zelph::Core::Managers::AudioManager;

namespace KVT::Zelph::Core::Audio {

ENGINE_TYPE(MusicPlayer, Behaviour);

void MusicPlayer::Music::Describe(Type<Music>& type) {
    type.Field("album", &Music::album).Field("name", &Music::name);
}

void MusicPlayer::Describe(Type<MusicPlayer>& type) {
    type.Field("MusicAudioItems", &MusicPlayer::MusicAudioItems)
        .Field("selectedAlbum", &MusicPlayer::selectedAlbum)
        .Field("MinWaitAfterLastMusic", &MusicPlayer::MinWaitAfterLastMusic)
        .Field("MaxWaitAfterLastMusic", &MusicPlayer::MaxWaitAfterLastMusic);
}

void MusicPlayer::PlayNextMusicRandom() {
    const auto album = musicAlbums.find(selectedAlbum);
    if (album == musicAlbums.end()) return;
    const std::vector<std::string>& tracks = album->second;
    // An album enters the map only together with a track, so the list has at least one entry here.
    PlayNextMusicSelected(tracks[WorldRandom().Range(0, static_cast<int>(tracks.size()))]);
}

void MusicPlayer::PlayNextMusicSelected(std::string_view musicName) {
    if (const auto audio = AudioManager::Instance(true)) audio->PlayAudioMusic(musicName);
}

void MusicPlayer::Wake() {
    if (const auto audio = AudioManager::Instance())
        audio->MusicStarted.Join(this, &MusicPlayer::Instance_MusicStarted);
    BuildMusicAlbums();
    ScheduleMusicRandom();
}

void MusicPlayer::FrameStep() {
    playNextMusicIn -= Time::Delta();
    // The countdown stays at or below zero until a track starts, so a request that starts nothing
    // is repeated the next frame.
    if (playNextMusicIn <= 0) PlayNextMusicRandom();
}

void MusicPlayer::OnDestroy() {
    if (const auto audio = AudioManager::Instance(true)) audio->MusicStarted.LeaveAll(this);
}

void MusicPlayer::Check(Checker& checker) const {
    for (const Music& track : MusicAudioItems) AudioManager::CheckItemName(checker, *this, track.name);
}

void MusicPlayer::BuildMusicAlbums() {
    // A name listed twice in an album is stored twice and so has twice the chance.
    for (const Music& track : MusicAudioItems) musicAlbums[track.album].push_back(track.name);
}

float MusicPlayer::RandomPause() const {
    return WorldRandom().Range(MinWaitAfterLastMusic, MaxWaitAfterLastMusic);
}

}  // namespace KVT::Zelph::Core::Audio
