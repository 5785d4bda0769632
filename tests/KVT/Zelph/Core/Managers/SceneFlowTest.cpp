/*
 * Tests the change from one scene to the next, with its fade to black, loading screen, sound and
 * locked control, and then pausing, holding to skip and settings chosen by device. Most scene
 * tests start a change with Restart and step frames until the active scene's name changes, reading
 * darkness, time scale or recorded loudness on the way. Time is simulated in steps of frameTime,
 * so durations are exact only to about a frame, and the tests that measure sound choose 1/60 s
 * instead of the usual 0.1 s. The device tests set the hardware facts before the scene loads, then
 * read what the manager made of them.
 */
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Picture.h"
#include "Engine/Render/Screen.h"
#include "Engine/Services/Device.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "KVT/Zelph/Core/Managers/AudioMixerManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/DeviceOrientationManager.h"
#include "KVT/Zelph/Core/Managers/GlobalInputManager.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"
#include "KVT/Zelph/Core/Managers/QualitySettingsManager.h"
#include "KVT/Zelph/Core/Managers/SceneLoaderManager.h"
#include "Support/ChapterTest.h"
#include "Support/Listening.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;
using testing::ElementsAre;

namespace {

class SceneFlow : public ChapterTest {
protected:
    SceneFlow() { frameTime = 0.1f; }

    // Starts a change by way of the loading screen and returns at once, unlike the Restart that
    // the device tests call, which is WorldTest's.
    static void Restart(const std::string& next = "Gallery") {
        SceneLoaderManager::Instance()->LoadSceneAdditiveWithUnload("Loading", "Gallery", next);
    }

    /// Returns the real seconds that the change took.
    float AwaitNextScene() {
        const float began = Time::RealNow();
        // Both waits are needed: before the loading screen is up the old scene is still active, so
        // the second condition alone would hold at once.
        EXPECT_TRUE(RunUntil([] { return ActiveScene().Name() == "Loading"; }));
        EXPECT_TRUE(RunUntil([] { return ActiveScene().Name() != "Loading"; }));
        RunFrames();
        return Time::RealNow() - began;
    }

    // The alpha of the fading colour: 0 shows the picture, 1 is black.
    static float Darkness() { return CameraManager::Instance()->CurrentFadingColor().a; }
};

TEST_F(SceneFlow, SlowFiveChangesInARowEachLoadOnceAndEndWithControlFree) {
    // A copy that is destroyed has the survivor's Init run again.
    Destroy(SceneObject::Create("Copy")->Add<SceneLoaderManager>());
    RunFrames();
    std::vector<std::string> loaded;
    SceneNotifications().loaded.Join(SceneLoaderManager::Instance().Get(),
                                     [&](Ref<Scene> scene, LoadMode) { loaded.push_back(scene->Name()); });
    for (int change = 0; change < 5; ++change) {
        Restart();
        // Asked for while a change is under way, this one is dropped: Gallery is loaded and
        // MainMenu never is.
        Restart("MainMenu");
        EXPECT_GE(AwaitNextScene(), 4.5f);
        // Empties the list for the next round. A scene loaded twice, as by a manager that had
        // joined an event twice, would show up here as an extra name.
        EXPECT_THAT(std::exchange(loaded, {}), ElementsAre("Loading", "Gallery"));
        EXPECT_EQ(LoadedScenes().size(), 1u);
        EXPECT_EQ(CurrentStage(), "Hall");
        EXPECT_TRUE(IsFree());
    }
}

TEST_F(SceneFlow, LeavingAPausedGameFadesInRealTimeWithControlLocked) {
    PauseManager::Instance()->Pause();
    RunFrames(5);
    Restart();
    RunFrames(6);
    // Six frames of 0.1 s are 0.6 s of a fade that lasts one second. The game is paused, so a fade
    // in game time would still be at 0.
    EXPECT_NEAR(Darkness(), 0.6f, 0.15f);
    EXPECT_FALSE(IsFree(Flags::PauseMenuAccess));
    AwaitNextScene();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(SceneLoaderManager::Instance()->IsLoading());
}

TEST_F(SceneFlow, TheLoadingScreensSoundComesInWithItsPictureAndGoesWithIt) {
    frameTime = 1.f / 60;
    Envelope heard;
    heard.Add(Listen(*this, 0.2f).samples);
    const size_t call = heard.decibels.size();
    // Nothing may sound before the call, or the peaks below would measure something other than the
    // loading screen.
    ASSERT_EQ(heard.Peak(0, call), Envelope::Silence);

    Restart();
    AwaitNextScene();
    heard.Add(TakeHeard().samples);
    // The picture is black from 1 s after the call, and the loading screen has come in 2 s later.
    const float comingIn = heard.Peak(call + 1000, call + 1300);
    const float inFull = heard.Peak(call + 3000, call + 3300);
    EXPECT_GT(inFull, -45) << "the loading screen is heard";
    EXPECT_LT(comingIn, inFull - 15) << "it comes in, not at once";
    EXPECT_FALSE(heard.SuddenSilence(call)) << "nor is it cut off";
}

TEST_F(SceneFlow, EverythingTheSceneLeftPlaysFadesOutWithItsPicturePausedOrNot) {
    AddFile("Tone.wav", ToneFile(1));
    frameTime = 1.f / 60;
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "playing");
        Reopen();
        // The loading screen's own sound, which comes in as this goes out, plays among the ambience.
        AudioMixerManager::Instance()->SetAmbientVol(0);
        AudioSource& loop = *SceneObject::Create("Loop")->Add<AudioSource>();
        loop.SetClip(LoadMedia<AudioClip>("Tone.wav"));
        loop.loop = true;
        loop.Play();
        if (paused) PauseManager::Instance()->Pause();
        Envelope heard;
        heard.Add(Listen(*this, 0.2f).samples);
        const size_t call = heard.decibels.size();
        // The tone must be clearly heard first, or its silence later would prove nothing.
        ASSERT_GT(heard.Peak(0, call), -20);

        Restart();
        RunSeconds(0.5f);
        heard.Add(TakeHeard().samples);
        EXPECT_NEAR(Darkness(), 0.5f, 0.05f);
        // Halfway, the volume is 0.5 squared, 0.25, and 20 log10(0.25) is about -12 dB. A volume
        // that fell evenly would be only 6 dB down.
        EXPECT_NEAR(heard.Peak(call + 480, call + 500) - heard.Peak(0, call), -12, 1.5f)
            << "a quarter of the volume halfway";
        AwaitNextScene();
        heard.Add(TakeHeard().samples);
        // Begins 20 ms after the fade's one second, which leaves room for the last frame.
        EXPECT_EQ(heard.Peak(call + 1020, call + 2000), Envelope::Silence) << "silent once the picture is black";
        EXPECT_FALSE(heard.SuddenSilence(call));
    }
}

TEST_F(SceneFlow, APauseBehindTheLoadingScreenDoesNotHoldItUp) {
    RunSteps(R"({"type": "SkippingEnable", "enable": true})");
    Restart();
    ASSERT_TRUE(RunUntil([] { return ActiveScene().Name() == "Loading"; }));
    // Time stands still from here on, so the loading screen can only end if it counts real time.
    // The new scene must also undo the pause and the wakefulness that skipping had turned on.
    PauseManager::Instance()->Pause();
    ASSERT_EQ(Time::Scale(), 0);
    AwaitNextScene();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Screen::KeptAwake());
}

TEST_F(SceneFlow, TheProgressBarFillsByDegrees) {
    Restart();
    ASSERT_TRUE(RunUntil([] { return ActiveScene().Name() == "Loading"; }));
    const Slider& bar = *Find<Slider>("LoadingScreen/Progress");
    ASSERT_TRUE(RunUntil([&] { return bar.Value() > 0; }));
    // Caught on the first frame above 0, the bar must not have jumped past the middle.
    EXPECT_LT(bar.Value(), 0.5f);
    EXPECT_TRUE(RunUntil([&] { return bar.Value() == 1; }, 1));
}

TEST_F(SceneFlow, TheNextSceneIsDrawnAheadWhileTheLoadingScreenIsUpSoThatItsFirstFrameCompilesNothing) {
    // The shine is lit by the probe, which it finds only once the vault has woken, unless it is looked for there.
    AddFile("Sky.png", Picture::Filled(12, 2, {0, 0.5f, 0}).ToPng());
    AddFile("Scenes/Vault.json", R"({"assets": {
          "Ghost": {"type": "Material", "shader": "Shaders/XRay"},
          "Spark": {"type": "Material", "shader": "Shaders/Particle"},
          "Shine": {"type": "Material", "shader": "Shaders/Lit"}},
        "objects": [{"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}}},
          {"name": "Probe", "components": {"ReflectionProbe": {"texture": "Sky.png", "size": [8, 8, 8]}}},
          {"name": "Floor", "position": [0, -1, 2],
           "components": {"MeshRenderer": {"mesh": "Quad", "materials": "Shine", "useProbes": true}}},
          {"name": "Wall", "position": [0, 0, 2], "components": {"MeshRenderer": {"mesh": "Quad", "materials": "Ghost"}}},
          {"name": "Sparks", "position": [0, 0, 1],
           "components": {"ParticleSystem": {"rate": 50, "playOnEnable": false, "materials": "Spark"}}}]})");
    Screen::Capture();
    size_t atTheLoadingScreen = 0, atTheVault = 0;
    // Notes how many kinds of drawing are known as each scene reports itself loaded: "Loading"
    // goes to the first count and the vault to the second.
    SceneNotifications().loaded.Join(SceneLoaderManager::Instance().Get(), [&](Ref<Scene> scene, LoadMode) {
        (scene->Name() == "Loading" ? atTheLoadingScreen : atTheVault) = Graphics::DrawingKinds();
    });
    Restart("Vault");
    ASSERT_TRUE(RunUntil([] { return ActiveScene().Name() == "Vault"; }));
    EXPECT_GT(atTheVault, atTheLoadingScreen) << "drawn ahead before it replaced the loading screen";
    Screen::Capture();
    // Drawing the vault for real adds no kind, so everything it needs was prepared beforehand.
    EXPECT_EQ(Graphics::DrawingKinds(), atTheVault);
}

TEST_F(SceneFlow, AChapterLeftWhileANodeHoldsControlEndsQuietly) {
    RunSteps(R"({"type": "Delay", "nodeDuration": 5, "controlFlags": "Everything"})");
    RunFrames();
    // The node holds control for 5 s, so being free two frames after the load can only come from
    // leaving the scene.
    ASSERT_FALSE(IsFree());
    Load("Gallery");
    RunFrames(2);
    EXPECT_TRUE(IsFree());
}

TEST_F(SceneFlow, AnUnknownSceneStartsNothing) {
    Restart("Atlantis");
    ExpectError("Atlantis");
    RunSeconds(1);
    // The name is checked before anything begins: after a second there is neither a fade nor a
    // lock.
    EXPECT_EQ(Darkness(), 0);
    EXPECT_TRUE(IsFree());
}

TEST_F(SceneFlow, ADirectLoadInTheBackgroundWaitsForItsFadeAndItsSoundFadesWithIt) {
    AddFile("Scenes/Empty.json", R"({"objects": []})");
    AddFile("Tone.wav", ToneFile(1));
    AudioSource& loop = *SceneObject::Create("Loop")->Add<AudioSource>();
    loop.SetClip(LoadMedia<AudioClip>("Tone.wav"));
    loop.loop = true;
    loop.Play();
    WorldLocal<AudioSystem>().StartRecording();
    const std::string where = Marked(R"("type": "CheckActiveScene", "sceneToCheck": "Gallery")", 2);
    EXPECT_EQ(RunSteps("[[" + Marked(R"("type": "LoadLevelDirect", "levelToLoad": "Empty", "asyncLoad": true)") + "]," +
                       where + "]"),
              "1");
    ASSERT_TRUE(RunUntil([] { return Darkness() == 1; }));
    Envelope heard;
    heard.Add(TakeHeard().samples);
    // The last 100 ms of the recording, as SIZE_MAX stands for its end.
    EXPECT_EQ(heard.Peak(heard.decibels.size() - 100, SIZE_MAX), Envelope::Silence) << "silent once it is black";
    EXPECT_FALSE(heard.SuddenSilence());
    EXPECT_TRUE(RunUntil([] { return ActiveScene().Name() == "Empty"; }, 0.6f));
    EXPECT_EQ(TakeTrail(), "");
}

TEST_F(SceneFlow, PauseStopsTimeAndEndsOnlyWhenItsPanelHasClosed) {
    frameTime = 0.02f;
    PauseManager& pause = *PauseManager::Instance();
    std::vector<PauseManager::GameState> states;
    pause.PauseStateChengedEvent.Join(&pause, [&](PauseManager::GameState state) { states.push_back(state); });
    RunSteps(R"({"type": "Delay", "nodeDuration": 0.01, "controlFlags": "PauseMenuAccess"})");
    // The step has just locked the pause menu, so this call does nothing.
    pause.Pause();
    EXPECT_FALSE(pause.PauseMenuShowed());

    // One frame of 0.02 s outlasts the delay of 0.01 s and frees the menu.
    RunFrames();
    pause.Pause();
    // Pause works as a switch, but a call while the panel is still moving is ignored. Otherwise
    // this one would undo the pause at once.
    pause.Pause();
    RunSeconds(0.6f);
    EXPECT_EQ(Time::Scale(), 0);
    pause.Pause();
    pause.Pause();
    // Time runs again as soon as closing begins, though the menu counts as shown until its panel
    // has closed.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(pause.PauseMenuShowed());
    RunSeconds(0.6f);
    EXPECT_FALSE(pause.PauseMenuShowed());
    EXPECT_THAT(states, ElementsAre(PauseManager::GameState::Paused, PauseManager::GameState::UnPaused));
}

TEST_F(SceneFlow, OnlyOneWholeHoldSkips) {
    const Vec2 middle = Screen::Size() / 2;
    AddGraph("Stages/Hall", R"({"on": {"SKIP_DIALOGUE": )" + Mark("skip") + "}}");
    // Held before skipping is enabled, so even 4 s must have no effect.
    mouse.Hold(middle, 4);
    RunSteps(R"({"type": "SkippingEnable", "enable": true})");
    EXPECT_TRUE(Screen::KeptAwake());
    mouse.Hold(middle, 3);
    RunSeconds(1);
    EXPECT_EQ(TakeTrail(), "");

    // As after a release over a control, which is never heard.
    GlobalInputManager::Instance()->ClickedDown.Raise();
    RunSeconds(1);
    GlobalInputManager::Instance()->ClickedDown.Raise();
    mouse.Press(middle);
    RunSeconds(1.8f);
    // 1.8 s filling 0.6 makes a whole hold about 3 s. Had the second that passed before the new
    // press counted, 2.8 s would show about 0.93.
    EXPECT_NEAR(Find<Image>("SkipPanel/Progress")->fillAmount, 0.6f, 0.05f);
    RunSeconds(5);
    // The button stays down for 6.8 s, longer than two whole holds, yet skips once: another skip
    // needs a new press.
    EXPECT_EQ(TakeTrail(), "skip");
    EXPECT_FALSE(Find("SkipPanel/Progress")->ActiveSelf());

    mouse.Release();
    mouse.Press(middle);
    // Losing focus ends the hold, so the 4 s that follow do not add up to a skip.
    world->NotifyFocus(false);
    RunSeconds(4);
    EXPECT_EQ(TakeTrail(), "");
}

using Devices = WorldTest;

TEST_F(Devices, EffectsAreOffOnlyWhenBothMemoryAndShadersAreWeak) {
    // Only 400 MB together with level 45 turns effects off. With 600 MB or with level 50, the
    // stronger one of the two is enough to keep them.
    for (auto [level, megabytes, effects] : {std::tuple{45, 600, true}, {45, 400, false}, {50, 400, true}}) {
        Restart();
        Screen::Resize(1920, 1080);
        GraphicsFacts::Current() = {.memoryMegabytes = megabytes, .shaderLevel = level};
        Load(R"([{"name": "Quality", "components": {"QualitySettingsManager": {}}}])");
        EXPECT_EQ(QualitySettingsManager::Instance()->UsePostProcessing(), effects);
        EXPECT_EQ(QualitySettingsManager::Instance()->UseFog(), effects);
        EXPECT_FLOAT_EQ(QualitySettingsManager::Instance()->MainDownscaling(), 1.6591796875f);
    }
}

TEST_F(Devices, TexturesAreHalvedOnlyWithLittleMemory) {
    // The limit is 1500 MB, which itself still counts as enough. One dropped mip level halves a
    // texture's width and height.
    for (auto [megabytes, dropped] : {std::pair{1499, 1}, {1500, 0}}) {
        Restart();
        Device::Current().memoryMegabytes = megabytes;
        Load(R"([{"name": "Quality", "components": {"QualitySettingsManager": {}}}])");
        EXPECT_EQ(GraphicsFacts::Current().droppedMipLevels, dropped);
    }
}

TEST_F(Devices, OnlyATurnToTheOtherLandscapeIsAnnounced) {
    using enum Screen::Orientation;
    Screen::SetOrientation(LandscapeRight);
    Load(R"([{"name": "Orientation", "components": {"DeviceOrientationManager": {}}}])");
    DeviceOrientationManager& manager = *DeviceOrientationManager::Instance();
    std::vector<Screen::Orientation> heard;
    manager.landScapeOrientation.Join(&manager, [&](Screen::Orientation now) { heard.push_back(now); });
    // Each turn is compared with the last landscape, not the last orientation: Right after
    // Portrait is no news while Right was the last one. Left is announced, and then Right,
    // although Portrait comes between them.
    for (const auto turn : {LandscapeRight, Portrait, LandscapeRight, LandscapeLeft, Portrait, LandscapeRight}) {
        Screen::SetOrientation(turn);
        RunFrames(2);
    }
    EXPECT_THAT(heard, ElementsAre(LandscapeLeft, LandscapeRight));
}

}  // namespace
