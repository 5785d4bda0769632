/*
 * Plays small scenes and measures what reaches the ears. A test loads a source beside a listener,
 * changes the source, the listener or a mixer, and compares loudness by side or by frequency with
 * a worked-out value. Tone.wav is measured at 400 Hz and High.wav at 1000 Hz, so two sounds
 * playing together can be told apart. Listening takes game time of its own, so the order of
 * listening, seeking and running on matters in the timed tests.
 */
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/LipSync.h"
#include "Engine/Content/Resources.h"
#include "Support/Listening.h"

using namespace Engine;

namespace {

class Sound : public WorldTest {
public:
    // Tone.wav lasts a second, long enough for two listens in a row without looping.
    Sound() {
        AddFile("Tone.wav", ToneFile(1));
        AddFile("High.wav", ToneFile(0.3f, 1000));
    }

    /// A source with these fields, and ears at the origin.
    Ref<AudioSource> Source(const std::string& fields) {
        // The fields follow a comma inside an open object, so they are one or more JSON pairs
        // without braces. A call loads a new scene, and the source starts by itself because of
        // playOnWake.
        Load(R"([{"name": "Ears", "components": {"AudioListener": {}}},
                 {"name": "Source", "components": {"AudioSource": {"playOnWake": true, )" +
             fields + "}}}]");
        return Find<AudioSource>("Source");
    }
};

// Full spatial blend makes loudness fall as one over the distance: 1 at one unit, 0.25 at four.
TEST_F(Sound, ComesFromWhereItsObjectIs) {
    const auto source = Source(R"("clip": "Tone.wav", "loop": true, "spatialBlend": 1)");
    const auto heardFrom = [&](Vec3 place) {
        source->GetTransform().SetPosition(place);
        return Listen(*this);
    };
    EXPECT_NEAR(heardFrom({0, 0, 1}).Level(), 1, 0.05);
    EXPECT_NEAR(heardFrom({0, 0, -4}).Level(), 0.25, 0.02);

    const Heard right = heardFrom({1, 0, 0});
    EXPECT_GT(right.Right(), 10 * right.Left());
    // Half a turn about the upright axis puts the source at +x on the left side. The ears stay
    // turned for the rest of the test.
    Find("Ears")->GetTransform().SetEulerAngles({0, 180, 0});
    const Heard turned = Listen(*this);
    EXPECT_GT(turned.Left(), 10 * turned.Right());

    // Half the sound is now placed and half is flat. At 400 units the placed half has faded to
    // about 0.5 / 400, so the level stays near 0.5, yet the left side must still be the louder and
    // the right still audible.
    source->spatialBlend = 0.5f;
    const Heard partly = heardFrom({400, 0, 0});
    EXPECT_NEAR(partly.Level(), 0.5, 0.1);
    EXPECT_GT(partly.Left(), 1.5 * partly.Right());
    EXPECT_GT(partly.Right(), 0.1);
}

// The clip changes from 400 Hz to 1000 Hz shortly after 3.7 seconds, so the frequency heard tells
// the playing position.
TEST_F(Sound, PausesAndGoesOnFromWhereItWas) {
    const auto source = Source(R"("clip": "TestSounds/LowThenHigh.ogg")");
    source->Seek(3.7f);
    EXPECT_GT(Listen(*this).LevelAt(400), 0.9);

    source->Pause();
    // A whole second passes here. Had the position moved on meanwhile, the low tone would be over
    // by the time of Resume.
    EXPECT_LT(Listen(*this, 1).Level(), 0.01);
    EXPECT_FALSE(source->IsPlaying());

    source->Resume();
    EXPECT_GT(Listen(*this).LevelAt(400), 0.9);
    RunSeconds(0.1f);
    EXPECT_GT(Listen(*this).LevelAt(1000), 0.9);

    source->Stop();
    // Resume continues a paused source but does not bring back a stopped one.
    source->Resume();
    EXPECT_LT(Listen(*this).Level(), 0.01);
}

TEST_F(Sound, LoopsWithoutAGapWhetherStreamedOrNot) {
    for (const std::string clip : {"Tone.wav", "TestSounds/LongTone.ogg"}) {
        const auto source = Source(R"("loop": true, "clip": ")" + clip + '"');
        // Starting 0.3 seconds before the end and listening for 0.6 puts the seam in the middle of
        // what is heard. A gap would lower the level, and a click would show as a sharp step
        // between samples.
        source->Seek(source->Clip()->Length() - 0.3f);
        const Heard acrossTheSeam = Listen(*this, 0.6f);
        EXPECT_NEAR(acrossTheSeam.LevelAt(400), 1, 0.06) << clip;
        EXPECT_LT(acrossTheSeam.SharpestStep(), 0.05) << clip;
    }
}

// The one-shot's own volume is multiplied by the source's: 0.5 * 0.5 = 0.25. Doubling the pitch
// moves the 400 Hz clip to 800 Hz.
TEST_F(Sound, OneShotsOverlapTheClipAndPitchRaisesAll) {
    const auto source = Source(R"("clip": "Tone.wav", "volume": 0.5)");
    source->PlayOneShot(LoadMedia<AudioClip>("High.wav"), 0.5f);
    const Heard both = Listen(*this);
    EXPECT_NEAR(both.LevelAt(400), 0.5, 0.05);
    EXPECT_NEAR(both.LevelAt(1000), 0.25, 0.05);

    source->pitch = 2;
    EXPECT_NEAR(Listen(*this).LevelAt(800), 0.5, 0.05);
}

// A one-second clip at pitch 2 lasts half a second, which at sixty frames a second is about 30
// frames. The count must match with and without recording, and a time scale of 0 must not hold the
// sound back.
TEST_F(Sound, KeepsTheSameTimeWithoutADeviceAndWhileTheGameIsPaused) {
    const auto framesOfAClip = [&](bool recorded) {
        Restart();
        Time::SetScale(0);
        // Recording belongs to the world, so it has to start after Restart has made a new one.
        if (recorded) WorldLocal<AudioSystem>().StartRecording();
        const auto source = Source(R"("clip": "Tone.wav", "pitch": 2)");
        EXPECT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
        return Time::Frame();
    };
    const int64_t heard = framesOfAClip(true);
    EXPECT_NEAR(heard, 31, 1);
    EXPECT_EQ(framesOfAClip(false), heard);
}

// Sources at volume 0 take up no voice, which leaves one for the loud copy. At 0.001 the other 201
// sources do ask for voices, so the limit is reached, and the loud one must still be among those
// chosen.
TEST_F(Sound, IsHeardAmongHundredsOfSilentAndFaintLoops) {
    const auto source = Source(R"("clip": "Tone.wav", "loop": true, "volume": 0)");
    for (int i = 0; i < 200; ++i) Instantiate(source->Owner());
    const auto loud = Instantiate(source->Owner())->Get<AudioSource>();
    loud->SetClip(LoadMedia<AudioClip>("High.wav"));
    loud->SetVolume(1);
    loud->Play();
    EXPECT_NEAR(Listen(*this).LevelAt(1000), 1, 0.1);
    EXPECT_EQ(WorldLocal<AudioSystem>().VoiceCount(), 1);

    for (const auto& each : SceneObject::FindAllAnywhere<AudioSource>()) each->SetVolume(each == loud ? 1 : 0.001f);
    EXPECT_NEAR(Listen(*this).LevelAt(1000), 1, 0.1);
    EXPECT_EQ(WorldLocal<AudioSystem>().VoiceCount(), AudioSystem::MostVoices);
}

TEST_F(Sound, EndsWithItsObject) {
    const auto source = Source(R"("clip": "Tone.wav", "loop": true)");
    EXPECT_GT(Listen(*this).Level(), 0.9);
    // Switching the object off silences even a loop, and switching it on again makes it play
    // without a call to Play.
    source->Owner().SetActive(false);
    EXPECT_LT(Listen(*this).Level(), 0.01);
    source->Owner().SetActive(true);
    EXPECT_GT(Listen(*this).Level(), 0.9);
    Destroy(Ref(source->Owner()));
    EXPECT_LT(Listen(*this).Level(), 0.01);
}

// Volumes are in decibels and add up along the output chain. Lower at -6 gives about 0.5, and with
// Top also at -6 the sum of -12 gives about 0.25.
TEST_F(Sound, GroupsFollowExposedVolumesAndSnapshots) {
    AddFile("Desk.json", R"({"type": "AudioMixer", "groups": ["Top", "Lower"], "assets": {
        "Top": {"type": "AudioMixerGroup", "exposedAs": "top"},
        "Lower": {"type": "AudioMixerGroup", "output": "Top", "volume": -6},
        "Hushed": {"type": "AudioMixerSnapshot",
                   "levels": [{"group": "Lower", "change": -20}, {"group": "Top", "change": -40}]}}})");
    const std::string fields = R"("clip": "Tone.wav", "loop": true, "output": "Desk#Lower")";
    Source(fields);
    EXPECT_NEAR(Listen(*this).Level(), 0.5, 0.03);

    EXPECT_FALSE(LoadAsset<AudioMixer>(ActiveScene(), "Desk")->SetVolume("unknown", -6));
    // The volume is set on the exposed name, not on the group's name, and outlasts the scene
    // loaded next. An unknown name returns false.
    EXPECT_TRUE(LoadAsset<AudioMixer>(ActiveScene(), "Desk")->SetVolume("top", -6));
    Source(fields);
    EXPECT_NEAR(Listen(*this).Level(), 0.25, 0.02) << "in the next scene too";

    Time::SetScale(0);
    // The fade runs although game time stands still, and it is even in decibels. Halfway, Lower
    // has gone 10 of its 20 down: -12 - 10 = -22, or 0.079. It ends at -32, or 0.025, so the -40
    // for Top has no effect once that group's volume has been set by name.
    LoadAsset<AudioMixerSnapshot>(ActiveScene(), "Desk#Hushed")->TransitionTo(1);
    RunSeconds(0.42f);
    EXPECT_NEAR(Listen(*this).Level(), 0.079, 0.01);
    RunSeconds(0.5f);
    EXPECT_NEAR(Listen(*this).Level(), 0.025, 0.003);
}

// Nothing at all, noise, a file cut short, a tone of no length and an FFmpeg concat script must
// each give an empty reference and an error with the file's name.
TEST_F(Sound, ADamagedFileIsNamed) {
    const std::string whole = *LoadBytes("TestSounds/LongTone.ogg");
    for (const std::string& bytes : {std::string(), std::string(500, 'x'), whole.substr(0, 200), ToneFile(0),
                                     std::string("ffconcat version 1.0\nfile /etc/passwd\n")}) {
        Restart();
        AddFile("Broken.ogg", bytes);
        EXPECT_FALSE(LoadMedia<AudioClip>("Broken.ogg"));
        ExpectError("Broken.ogg");
    }
}

// At ten steps a second a digit lasts 0.1 seconds. Starting at 0.2 lands on the first 9, which
// opens the jaw by the whole openRotation of 20 degrees.
TEST_F(Sound, AVoiceMovesTheJawAndTheEyesFollowTheirTarget) {
    AddFile("Line.json",
            R"({"type": "LipSyncClip", "voice": "Tone.wav", "mouth": "0099900099", "stepsPerSecond": 10})");
    Load(R"([{"name": "Head", "rotation": [0, 90, 0], "children": [{"name": "Jaw"}, {"name": "Eye"}], "components": {
                 "LipSync": {"jaw": "Jaw", "openRotation": [20, 0, 0]},
                 "EyeController": {"eyes": "Eye", "target": "Guest"}}},
             {"name": "Guest", "position": [2, 1, 0]}])");
    const auto speaker = Find<LipSync>("Head");
    const auto opening = [&] { return Angle(Find("Jaw")->GetTransform().LocalRotation(), Quat::Identity); };

    speaker->Play(LoadAsset<LipSyncClip>(ActiveScene(), "Line"), 0.2f);
    EXPECT_GT(Listen(*this).Level(), 0.9);
    EXPECT_NEAR(opening(), 20, 0.1);
    speaker->Pause();
    // The run of 9s ends at 0.5 seconds, so 0.3 seconds of listening would reach the closed steps
    // if the pause stopped the voice but not the mouth.
    EXPECT_LT(Listen(*this, 0.3f).Level(), 0.01);
    EXPECT_NEAR(opening(), 20, 0.1);
    speaker->Stop();
    RunSeconds(0.2f);
    EXPECT_NEAR(opening(), 0, 0.1);

    const Transform& eye = Find("Eye")->GetTransform();
    // The head is turned by 90 degrees, so an eye at rest looks along +x. With lookAtAmount at 1
    // it turns to the guest at (2, 1, 0), seen from the origin.
    EXPECT_NEAR(Angle(eye.Forward(), Vec3::Right), 0, 0.1);
    Find<EyeController>("Head")->lookAtAmount = 1;
    RunSeconds(0.3f);
    EXPECT_NEAR(Angle(eye.Forward(), {2, 1, 0}), 0, 0.2);
}

}  // namespace
