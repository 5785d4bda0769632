#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Behaviour.h"

namespace KVT::Zelph::Core::Audio {

/// Plays random tracks of the selected album, with a random pause after each. It sits beside the audio manager.
class MusicPlayer : public Engine::Behaviour {
public:
    struct Music {
        static void Describe(Engine::Type<Music>& type);

        int album = 0;
        std::string name;  ///< Of an audio item.
    };

    static void Describe(Engine::Type<MusicPlayer>& type);

    /// Puts the next track a random pause from now.
    void ScheduleMusicRandom() { playNextMusicIn = RandomPause(); }
    /// In seconds; a negative delay brings the next track forward.
    void DelayScheduledMusic(float delay) { playNextMusicIn += delay; }

    /// An album without tracks plays nothing.
    void PlayNextMusicRandom();
    void PlayNextMusicSelected(std::string_view musicName);

    /// Seconds of game time.
    float PlayNextMusicIn() const { return playNextMusicIn; }
    void SetPlayNextMusicIn(float value) { playNextMusicIn = value; }
    int SelectedAlbum() const { return selectedAlbum; }
    void SetSelectedAlbum(int value) { selectedAlbum = value; }

private:
    void Wake() override;
    void FrameStep() override;
    void OnDestroy() override;
    void Check(Engine::Checker& checker) const override;

    void BuildMusicAlbums();
    float RandomPause() const;
    void Instance_MusicStarted(float clipLenght) { playNextMusicIn = RandomPause() + clipLenght; }

    std::vector<Music> MusicAudioItems;
    int selectedAlbum = 0;
    float MinWaitAfterLastMusic = 30;   ///< Seconds.
    float MaxWaitAfterLastMusic = 180;  ///< Seconds.

    std::map<int, std::vector<std::string>> musicAlbums;
    float playNextMusicIn = 0;  ///< Only a track that really starts winds it up again.
};

}  // namespace KVT::Zelph::Core::Audio
