/*
 * Plays small scenes built around a wheel, a cart and a knocker, and checks what they sound or
 * signal as they move. The sound tests move an object or let it rest, then measure the recorded
 * level, in places at the pitch of one clip: 400 hertz for Low.wav, 1000 for High.wav. The knocker
 * tests lift and drop by finger and compare the trail of marked signals. Order matters within a
 * test, because the wheel keeps its angle and the knocker its count from one step to the next.
 */
#include "KVT/Zelph/Core/Audio/AudibleObject.h"

#include "Engine/Render/Screen.h"
#include "Support/TheatreTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;

namespace {

class MovingSounds : public TheatreTest {
public:
    // The audible text is pasted as raw JSON members behind a comma, so it must hold at least one
    // member and end without a comma.
    void OpenWheel(const std::string& audible, const std::string& with = "") {
        Open(
            R"({"template": "Parts/Wheel", "rotation": [-90, 0, 0], "with": {"from": 0, "to": 180, "size": [0.4, 0.02, 0.4]},
                 "overrides": {"Wheel": {"components": {"AudibleObject": {"AudioOnRotationChange": true,
                     "_rotationVolumeCurve": {"maxX": 100}, )" +
                audible + "}}}}}",
            with);
    }

    /// What is heard while the wheel is turned.
    Heard Turning(float degrees, float seconds) {
        // Listening for no time first marks the start, so that what is taken below spans the turn
        // alone.
        Listen(*this, 0);
        mouse.Turn("Wheel", degrees, {}, seconds);
        return TakeHeard();
    }

    /// The loudest that the tone gets in any twentieth of a second.
    static float Peak(const Heard& heard, float hertz) {
        // A twentieth of a second is 2205 frames at 44100 a second, doubled for the two
        // interleaved channels.
        constexpr size_t stretch = 2 * 2205;
        float loudest = 0;
        // The remaining length is compared, so the iterator never passes the end. A last piece
        // shorter than a stretch is ignored, and a recording shorter than one gives 0.
        for (auto from = heard.samples.begin(); heard.samples.end() - from >= long{stretch}; from += stretch) {
            loudest = std::max(loudest, Heard{{from, from + stretch}}.LevelAt(hertz));
        }
        return loudest;
    }

    void Signal(const char* signal) const { Find<LogicHandler>("Stalls")->SendSignal(signal); }
};

TEST_F(MovingSounds, AWheelIsAsLoudAsItTurnsFastAndSilentAtRest) {
    OpenWheel(R"("LoopClip": "Low.wav", "HitLimitClip": "High.wav")");
    EXPECT_EQ(Listen(*this).Level(), 0);

    // 15 degrees a second lies low on a curve that ends at 100, while 100 degrees in 0.8 seconds
    // is 125 a second, past its end. The wheel then stands at 115 of its 180 degrees, so no hit
    // may be heard yet.
    const float slow = Peak(Turning(15, 1), 400);
    const Heard fast = Turning(100, 0.8f);
    EXPECT_THAT(slow, testing::FloatNear(0.25f, 0.15f));
    EXPECT_GT(Peak(fast, 400), 0.8);
    EXPECT_LT(Peak(fast, 1000), 0.05);

    // Only 65 degrees are left before the stop, so a turn of 120 runs into it.
    EXPECT_GT(Peak(Turning(120, 0.8f), 1000), 0.5) << "the hit at its stop";
    RunSeconds(1.2f);
    EXPECT_EQ(Listen(*this).Level(), 0);
}

TEST_F(MovingSounds, GraphsSilenceItAndAHitNeedsItsSource) {
    OpenWheel(R"("LoopClip": "Low.wav")", R"("graph": {"on": {
        "off": {"type": "EnabledAudio", "audObjectID": "Wheel"},
        "deaf": [{"type": "EnabledAudio", "audObjectID": "Wheel", "isEnabled": true},
                 {"type": "AudibleSetParams", "audibleObjectID": "Wheel", "operation": "OnRotationChange"}]}})");
    // The clip comes after loading, on a wheel that was opened without one. Turning by -40 from 0
    // pushes against the lower stop, and still no hit may sound.
    Find<Audio::AudibleObject>("Wheel")->ChangeHitLimitAudioClip(LoadMedia<AudioClip>("High.wav"));
    EXPECT_LT(Peak(Turning(-40, 0.3f), 1000), 0.01);
    // Both turns run at 120 degrees a second, which would be loud otherwise, and end at 60 and 120
    // degrees, clear of the stop. The level must lie between 0.005 and 0.015, so faint but not
    // zero. "deaf" enables the audio again, so its quiet comes from the rotation setting.
    for (const char* signal : {"off", "deaf"}) {
        Signal(signal);
        EXPECT_NEAR(Peak(Turning(60, 0.5f), 400), 0.01, 0.005) << signal;
    }
}

TEST_F(MovingSounds, AnIndependentOneHearsOnlyItsOwnMotionAndNotThePauseMenu) {
    Open(R"({"name": "Cart", "components": {"RotatePortalParticles": {}}, "children": [{"name": "Gear", "components": {
             "RotatePortalParticles": {"enabled": false},
             "AudibleObjectIndependent": {"LoopClip": "Low.wav", "AudioOnRotationChange": true}}}]})");
    RunSeconds(0.3f);
    EXPECT_EQ(Listen(*this).Level(), 0);

    // Until here Gear was merely carried round by Cart. Now it turns by itself, and the sound must
    // also survive switching the object off and on.
    Find("Gear")->ComponentAt(1)->SetEnabled(true);
    Find("Gear")->SetActive(false);
    Find("Gear")->SetActive(true);
    RunSeconds(0.3f);
    EXPECT_GT(Listen(*this).Level(), 0.9);
    TogglePause();
    EXPECT_EQ(Listen(*this).Level(), 0);
    TogglePause();
    EXPECT_GT(Listen(*this).Level(), 0.9);
}

TEST_F(MovingSounds, TheKnockerCountsOnlyHardFalls) {
    Open(R"({"template": "Parts/Knocker", "position": [0, 0.1, 0], "with": {"receiver": "Stalls"}})",
         Marking({"KnockerKnockSignal", "KnockerTriggerSignal"}));
    const auto liftAndDrop = [&](float pixels, float seconds = 0.4f) {
        finger.DragBy("Knocker", {0, pixels}, seconds);
        RunSeconds(1);
        return TakeTrail();
    };
    EXPECT_EQ(liftAndDrop(13), "");
    // The first counted knock gives no trigger; from the second on, the trigger follows the knock.
    // The fall from 13 pixels before it must not have counted.
    EXPECT_EQ(liftAndDrop(100), "KnockerKnockSignal");
    EXPECT_EQ(liftAndDrop(400, 0.2f), "KnockerKnockSignal KnockerTriggerSignal") << "the strike at the top is none";

    finger.DragBy("Knocker", {0, 140});
    // Six frames after letting go, time stops for five frames and then runs on. The interrupted
    // fall must still count as a hard one.
    RunFrames(6);
    Time::SetScale(0);
    RunFrames(5);
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(TakeTrail(), "KnockerKnockSignal KnockerTriggerSignal") << "after frames without time";
}

TEST_F(MovingSounds, TheSameLiftKnocksInEveryWindowAtItsFrameRate) {
    // A large window drawn by the software rasteriser runs at a few frames a second.
    const std::tuple<int, int, float> windows[] = {{800, 600, 60}, {1280, 720, 30}, {2560, 1080, 8}, {2560, 1080, 4}};
    for (const auto& [width, height, framesPerSecond] : windows) {
        SCOPED_TRACE(fmt::format("{}x{} at {}", width, height, framesPerSecond));
        Screen::Resize(width, height);
        frameTime = 1 / framesPerSecond;
        Open(R"({"template": "Parts/Knocker", "position": [0, 0.1, 0], "with": {"receiver": "Stalls"}})",
             Marking({"KnockerKnockSignal", "KnockerTriggerSignal"}));
        for (int knock = 0; knock < 2; ++knock) {
            // The lift is a fifth of the window's height, 120 pixels of 600 or 216 of 1080, so it
            // means the same in each window. At 4 frames a second it lasts just two frames.
            finger.DragBy("Knocker", {0, 0.2f * height}, 0.5f);
            RunSeconds(1.5f);
        }
        EXPECT_EQ(TakeTrail(), "KnockerKnockSignal KnockerKnockSignal KnockerTriggerSignal");
    }
}

}  // namespace
