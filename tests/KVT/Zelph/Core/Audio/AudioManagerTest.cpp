/*
 * Plays named sounds in a small theatre and listens to the result. Items come from a JSON table
 * made for the tests; AudioManager plays them as effects, ambience or music, MusicPlayer schedules
 * the music, and AudioMixerManager holds the volumes and saves them. The items use two clips,
 * heard at 400 for Low.wav and 1000 for High.wav, so two sounds can be told apart in one
 * recording. Fades and pauses take time, so many checks first let a set number of seconds pass.
 */
#include "KVT/Zelph/Core/Managers/AudioManager.h"

#include "Engine/Content/Resources.h"
#include "Engine/Services/Storage.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Audio/AudioItem.h"
#include "KVT/Zelph/Core/Audio/MusicPlayer.h"
#include "KVT/Zelph/Core/Managers/AudioMixerManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "Support/TheatreTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Audio;
using namespace KVT::Zelph::Core::Managers;

namespace {

/// Stands in for the game's items, out of order.
constexpr char Items[] = R"({"type": "AudioItemCollection", "AudioItems": [
    {"audioItemName": "twice", "maxInstances": 2, "audioItemVolume": 0.5,
     "audioSubItems": {"subItemAudioClip": "High.wav", "subItemVolume": 0.5}},
    {"audioItemName": "low", "loop": true, "audioObjectOverride": "@Audio/Objects/Ambience", "maxInstances": 1,
     "audioSubItems": {"subItemAudioClip": "Low.wav", "subItemFadeIn": 1, "subItemFadeOutOnStop": 1}},
    {"audioItemName": "high", "loop": true, "audioObjectOverride": "@Audio/Objects/Ambience",
     "audioSubItems": {"subItemAudioClip": "High.wav", "subItemFadeIn": 1, "subItemFadeOutOnStop": 1}},
    {"audioItemName": "Zing", "loop": true, "stopWhenSceneLoads": false, "audioSubItems": "High.wav"},
    {"audioItemName": "placed", "loop": true, "audioObjectOverride": "@Audio/Objects/Placed", "audioSubItems": "Low.wav"},
    {"audioItemName": "hollow"},
    {"audioItemName": "Menu_M", "audioObjectOverride": "@Audio/Objects/Music", "audioSubItems": "Low.wav"}]})";

// Puts the test's items in place of the game's before a test opens the theatre. The managers are
// looked up again on each call, so a test can use Audio() and Mixer() on both sides of a
// Restart().
class NamedSounds : public TheatreTest {
public:
    NamedSounds() { AddFile("Audio/Items.json", Items); }

    static AudioManager& Audio() { return *AudioManager::Instance(); }
    static AudioMixerManager& Mixer() { return *AudioMixerManager::Instance(); }
    static size_t LiveSounds() { return SceneObject::FindAllAnywhere<AudioObject>().size(); }
    static std::string SettingsPath() { return ProfileManager::Instance()->getRootProfilesPath("Audio"); }
};

TEST_F(NamedSounds, PlayUpToTheirLimitAndAreSweptAway) {
    Open();
    // The third "twice" exceeds its limit of 2. An unknown name, an item without sub-items and an
    // empty name start nothing and must do no harm.
    for (const char* name : {"twice", "twice", "twice", "unknown", "hollow", ""}) Audio().PlayAudioSound(name);
    EXPECT_EQ(LiveSounds(), 2u);
    // Item and sub-item volumes multiply: 0.5 * 0.5 = 0.25 for one sound, and two together give
    // 0.5.
    EXPECT_NEAR(Listen(*this).LevelAt(1000), 0.5, 0.05);

    RunSeconds(1);
    EXPECT_EQ(LiveSounds(), 0u);
    // The limit counts living sounds, so after the sweep there is room again, and one alone is
    // heard at 0.25.
    Audio().PlayAudioSound("twice");
    EXPECT_NEAR(Listen(*this).LevelAt(1000), 0.25, 0.03);
    Audio().StopAudioSound("twice");
    EXPECT_LT(Listen(*this).Level(), 0.01);
}

TEST_F(NamedSounds, AmbiencesCrossFadeAndAreNotLimited) {
    Open();
    Audio().PlayAudioAmbient("low");
    // The item fades in over one second, so it is still faint at its start.
    EXPECT_LT(Listen(*this).Level(), 0.15);
    RunSeconds(1);

    Audio().PlayAudioAmbient("high");
    RunSeconds(0.2f);
    const Heard crossing = Listen(*this);
    // The old ambience falls while the new one rises over the same second. Listening takes a
    // little time as well, so the middle of the recording is near 0.27 seconds: 1 - 0.27 = 0.73
    // for the old one.
    EXPECT_NEAR(crossing.LevelAt(400), 0.73, 0.07);
    EXPECT_NEAR(crossing.LevelAt(1000), 0.27, 0.07);
    RunSeconds(1);
    // The faded one must be gone and not just silent.
    EXPECT_EQ(LiveSounds(), 1u);

    Audio().PlayAudioAmbient("low");
    const auto first = Audio().CurrentAmbientAudioObject();
    Audio().PlayAudioAmbient("low");
    // The item allows one instance, but ambience goes past that limit: a repeat starts a new
    // object and does not keep the old.
    EXPECT_NE(Audio().CurrentAmbientAudioObject(), first);
}

TEST_F(NamedSounds, ThePauseMenuHoldsEffectsAndHushesTheAmbience) {
    Open();
    Audio().PlayAudioAmbient("low");
    // A little longer than the fade, so that the ambience is at its full level before the pause.
    RunSeconds(1.1f);
    Audio().PlayAudioSound("twice");
    TogglePause();
    RunSeconds(1);
    const Heard paused = Listen(*this);
    EXPECT_LT(paused.LevelAt(1000), 0.01);
    // Paused, the ambience goes on at a quarter of its level, while effects fall silent.
    EXPECT_NEAR(paused.LevelAt(400), 0.25, 0.03);

    TogglePause();
    RunSeconds(0.2f);
    const Heard resumed = Listen(*this);
    // The effect is held in the pause and not merely muted: the clip lasts less than a second, so
    // it would have run out by now.
    EXPECT_NEAR(resumed.LevelAt(1000), 0.25, 0.03);
    EXPECT_NEAR(resumed.LevelAt(400), 1, 0.07);
}

TEST_F(NamedSounds, OnlyMarkedOnesPauseForTheDiaryOrOutliveTheScene) {
    Open();
    Audio().PlayAudioSound("placed");
    Audio().PlayAudioSound("Zing");
    // The item with the "Placed" object answers to this call, and it goes on when released.
    Audio().Pause3DAmbientSounds();
    EXPECT_LT(Listen(*this).LevelAt(400), 0.01);
    Audio().UnPause3DAmbientSounds();
    EXPECT_GT(Listen(*this).LevelAt(400), 0.9);

    // Loading another scene ends "placed", while "Zing" goes on because its stopWhenSceneLoads is
    // false.
    Load("[]");
    const Heard after = Listen(*this);
    EXPECT_LT(after.LevelAt(400), 0.01);
    EXPECT_GT(after.LevelAt(1000), 0.9);
}

TEST_F(NamedSounds, MusicComesAfterItsPauseUnlessStoppedForGood) {
    Open();
    MusicPlayer& player = *Audio().MusicPlayer();
    player.SetSelectedAlbum(7);
    // The delay is added to the waiting time, so a negative one brings the music forward. Music is
    // due now, but album 7 yields none.
    player.DelayScheduledMusic(-1000);
    RunFrames(2);
    EXPECT_FALSE(Audio().CurrentMusicAudioObject());

    // The music that is due starts in the next frame, as soon as an album can supply it.
    player.SetSelectedAlbum(2);
    RunFrames();
    EXPECT_EQ(Audio().CurrentMusicAudioObject()->AudioItemName(), "Menu_M");
    EXPECT_EQ(player.PlayNextMusicIn(), 1001);

    Audio().StopAudioMusicAndNeverPlayAgain();
    EXPECT_LT(Listen(*this).Level(), 0.01);
    // The largest float as waiting time keeps the schedule from coming due.
    EXPECT_EQ(player.PlayNextMusicIn(), MaxFloat);
    // Asking for a piece by name still works after that, and an ordinary stop sets the usual wait
    // of 1000 again.
    player.PlayNextMusicSelected("Menu_M");
    Audio().StopAudioMusic();
    EXPECT_EQ(player.PlayNextMusicIn(), 1000);
}

TEST_F(NamedSounds, TheAmbienceFollowsTheCameraOutOfItsZone) {
    // Extents of 2 at a scale of 2 reach 4 to either side: A covers x from 1 to 9, B from -4 to 4
    // and C from 8 to 16.
    const auto zone = [](const char* name, int x) {
        return fmt::format(R"({{"name": "{}", "position": [{}, 0, 0], "scale": 2,
                               "components": {{"AmbientZone": {{"bounds": {{"extents": [2, 2, 2]}}}}}}}})",
                           name, x);
    };
    Open(zone("A", 5) + "," + zone("B", 0) + "," + zone("C", 12), R"("zones": [{"zone": "/A", "zoneSound": "low"},
        {"zone": "/B", "zoneSound": "high"}, {"zone": "/C", "zoneSound": "low"}])");
    const auto ambienceAt = [&](float x) {
        Find("Seat")->GetTransform().SetPosition({x, 0, 0});
        RunSeconds(1);
        return Audio().CurrentAmbientAudioObject();
    };
    EXPECT_EQ(ambienceAt(0)->AudioItemName(), "high");
    // At 3 both A and B hold the camera, and the zone it was in keeps the ambience although A is
    // listed first.
    EXPECT_EQ(ambienceAt(3)->AudioItemName(), "high") << "in the overlap";
    const auto low = ambienceAt(6);
    EXPECT_EQ(low->AudioItemName(), "low");
    // The objects are compared, not the names: C wants the same sound, so the playing one goes on
    // and does not start again.
    EXPECT_EQ(ambienceAt(12), low) << "in another zone of the same sound";
    EXPECT_EQ(ambienceAt(50), low) << "in no zone";
}

TEST_F(NamedSounds, VolumesAreHeardAfterARestart) {
    Open();
    Mixer().SetSFXVol(0.5f);
    Mixer().SetMusicVol(0);
    bool exists = false;
    // The setters write the file themselves; no frame has run since they were called.
    EXPECT_EQ(KVT::General::Helpers::PersistenceHelper::loadData(SettingsPath(), exists),
              R"({"currentSFXVol":0.5,"currentMusicVol":0,"currentAmbientVol":1,"masterEnabled":1})");
    Mixer().SetLoadingAudio(true);
    RunSeconds(0.3f);
    // Set while loading audio is on, this 1 must not replace the saved 0.5: "Zing" is heard at
    // more than 0.9 when the volume is full, but at 0.397 after the restart.
    Mixer().SetSFXVol(1);

    Restart();
    Open();
    Audio().PlayAudioSound("Zing");
    Audio().PlayAudioMusic("Menu_M");
    const Heard heard = Listen(*this);
    EXPECT_NEAR(heard.LevelAt(1000), 0.397, 0.03);
    EXPECT_LT(heard.LevelAt(400), 0.005);
}

TEST_F(NamedSounds, AMuteSurvivesASetterInTheFirstFrame) {
    Open();
    Mixer().SetMasterVol(AudioMixerManager::MasterSoundEnabled::OFF);
    Restart();
    LoadGraph("{}", R"({"template": "Theatre"})");
    // No frames are run here before the setter, so it comes ahead of the first update. Changing
    // one volume must not undo the stored mute.
    Mixer().SetMusicVol(0.8f);
    RunFrames(2);
    Audio().PlayAudioSound("Zing");
    EXPECT_EQ(Listen(*this).Level(), 0);
}

TEST_F(NamedSounds, DefaultsReplaceADamagedFile) {
    Open();
    Mixer().SetSFXVol(0.2f);
    // Taken before the restart, because SettingsPath() asks the running ProfileManager.
    const std::string path = SettingsPath();
    Restart();
    // The file is spoiled between the two runs, so that the second one meets it as it starts.
    Files().Replace(path, "rubbish");
    Open();
    EXPECT_EQ(Mixer().GetSFXVol(), 1);
    // The defaults are also written back, so the file is whole again and not just ignored.
    EXPECT_TRUE(KVT::General::Helpers::PersistenceHelper::IsIntact(Files().Read(path)));
}

TEST_F(NamedSounds, GraphsPlayAndStopEachKind) {
    Open("", R"("graph": {"on": {
        "play": [{"type": "PlayAudio", "audioType": "Ambient", "audioItemName": "high"},
                 {"type": "PlayAudio", "audioItemName": "placed", "positionID": "Seat", "parentID": "Seat"},
                 {"type": "MusicPlayerAlbumChange", "albumIndex": 2, "playMusicImmediately": true, "randomMusic": true},
                 {"type": "MusicPlayerDelayScheduledMusic", "delay": -500}],
        "stop": [{"type": "StopAudio", "audioType": 1}, {"type": "StopAudio", "audioType": "Music"},
                 {"type": "StopAudio", "audioItemName": "placed"}]}})");
    // The seat moves before the signal, so the placed sound must take the position of that moment.
    Find("Seat")->GetTransform().SetPosition({3, 0, 0});
    Find<KVT::Zelph::Core::LogicHandler>("Stalls")->SendSignal("play");
    EXPECT_EQ(Audio().CurrentAmbientAudioObject()->AudioItemName(), "high");
    EXPECT_EQ(Audio().CurrentMusicAudioObject()->AudioItemName(), "Menu_M");
    // Starting the music sets 1001, and the delay step that follows adds -500.
    EXPECT_EQ(Audio().MusicPlayer()->PlayNextMusicIn(), 501);
    EXPECT_EQ(Find("Seat")->FindInChildren<AudioObject>()->GetTransform().Position(), (Vec3{3, 0, 0}));

    Find<KVT::Zelph::Core::LogicHandler>("Stalls")->SendSignal("stop");
    // Stopping the ambience fades it out over one second, so its object lives on for that long.
    RunSeconds(1.2f);
    EXPECT_EQ(LiveSounds(), 0u);
}

TEST_F(NamedSounds, AGraphChangesAClipWithoutPlayingIt) {
    LoadSteps(R"([{"type": "AudioSourceClipChange", "audioSourceObjectID": "Horn", "clipToPlay": "High.wav"},
                  {"type": "AudioSourceClipChange", "audioSourceObjectID": "Horn"}])",
              R"({"name": "Horn", "components": {"IdentifiableComponent": {"id": "Horn"}, "AudioSource": {}}})");
    Send();
    // Neither step may start the source. The second names no clip and must leave the first one's
    // in place, as the next check hears.
    EXPECT_EQ(Listen(*this).Level(), 0);
    Find<AudioSource>("Horn")->Play();
    EXPECT_GT(Listen(*this).LevelAt(1000), 0.9);
}

using GameSoundsSlow = TheatreTest;

// Goes through the game's own audio folder and plays each .ogg file on one source. The low limit
// of 0.003 lets quiet recordings pass but not silent ones.
TEST_F(GameSoundsSlow, EveryClipIsHeard) {
    Load(R"([{"name": "Speaker", "components": {"AudioSource": {}}}])");
    AudioSource& source = *Find<AudioSource>("Speaker");
    for (const std::string& path : ListContent("Audio")) {
        if (!path.ends_with(".ogg")) continue;
        // Stopping before the clip is changed keeps the previous one from being heard in its
        // place.
        source.Stop();
        source.SetClip(LoadMedia<AudioClip>(path));
        source.Play();
        EXPECT_GT(Listen(*this, 1).Level(), 0.003) << path;
    }
}

}  // namespace
