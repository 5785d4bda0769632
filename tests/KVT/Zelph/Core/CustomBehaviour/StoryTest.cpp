/*
 * Plays the parts of the game that tell its story and checks them from the outside, by pixels,
 * sound, object state and the trail of signals they leave. The video tests drive a player through
 * graph nodes, and the chronicle tests page through its scenes by taps. The rest cover the splash
 * screen, a letter dragged in the world, the two skies and the small surprises. The tests share no
 * state: each one loads its own scene and then moves time on with RunSeconds, RunFrames or
 * RunUntil, so the durations in the scene and in the test belong together.
 */
#include "Engine/Render/GpuObjects.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Text.h"
#include "KVT/Zelph/Core/CustomBehaviour/Kronika.h"
#include "KVT/Zelph/Core/Managers/AudioMixerManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/DiaryManager.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"
#include "Support/Pixels.h"
#include "Support/TheatreTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::CustomBehaviour;
using namespace KVT::Zelph::Core::Managers;

namespace {

// The graph ties a player to the trail: the player sends "over" when it ends, and the graph marks
// that. An empty trail therefore means that no end was signalled.
class GameVideo : public TheatreTest {
public:
    /// Plays the test video on an object with these further components.
    void PlayOn(const std::string& components, const std::string& settings) {
        // Both arguments are spliced into JSON. The components follow a finished entry, so the
        // text is empty or starts with a comma; the settings come last in their step, after a
        // comma, so they must hold at least one field and end without a comma.
        Open(R"({"name": "Screen", "components": {"IdentifiableComponent": {"id": "Screen"},
                 "ZelphVideoPlayer": {"MuteAudio": false})" +
                 components + "}}",
             R"("graph": {"on": {"over": {"type": "Mark", "text": "over"}, "play": [
                 {"type": "ZelphVideoPlayerSet", "zelphVideoPlayerObjectID": "Screen", "eventSignal": "over",
                  "videoClip": "TestVideos/RedThenGreen.webm", )" +
                 settings + R"(},
                 {"type": "ZelphVideoPlayerPlaybackControl", "zelphVideoPlayerObjectID": "Screen"}]}})");
        Find<LogicHandler>("Stalls")->SendSignal("play");
        RunFrames();
    }
};

// A mesh override needs a renderer to draw on, so only that case adds a cube. The first frames of
// the clip are red, and 1.2 seconds are enough to reach its end.
TEST_F(GameVideo, ShowsOnTheCameraOrAMeshAndSignalsItsEnd) {
    for (const auto& [components, mode] : {std::pair{"", "CameraFarPlane"},
                                           {"", "CameraNearPlane"},
                                           {R"(, "MeshRenderer": {"mesh": "Cube"})", "MeshMaterialOverride"}}) {
        PlayOn(components, fmt::format(R"("renderMode": "{}")", mode));
        EXPECT_THAT(PixelAt(Screen::Capture()), Shows(Color::Red, 0.15f)) << mode;
        RunSeconds(1.2f);
        EXPECT_EQ(TakeTrail(), "over") << mode;
    }
}

// The object has no UI component to draw on. The end must be signalled even so, or a graph that
// waits for it would never go on.
TEST_F(GameVideo, WithoutItsTargetItStillEnds) {
    PlayOn("", R"("renderMode": "UIMaterialOverride")");
    RunSeconds(1.2f);
    EXPECT_EQ(TakeTrail(), "over");
}

// With the music at 0.5, the level at 400 should be near 0.4 while the one at 1000 stays near 1,
// so the music volume must not act on both tracks alike. The level at 1600 is the control, where
// next to nothing should be heard.
TEST_F(GameVideo, RoutesTwoTracksFollowsThePauseMenuAndLoopsUntilStopped) {
    PlayOn("", R"("isInLoop": true)");
    AudioMixerManager::Instance()->SetMusicVol(0.5f);
    const Heard heard = Listen(*this);
    EXPECT_NEAR(heard.LevelAt(400), 0.4, 0.05);
    EXPECT_NEAR(heard.LevelAt(1000), 1, 0.1);
    EXPECT_LT(heard.LevelAt(1600), 0.02);

    TogglePause();
    // Regaining the focus must not start the video while the pause menu is open; only closing the
    // menu may bring the sound back.
    world->NotifyFocus(true);
    EXPECT_LT(Listen(*this).Level(), 0.01);
    TogglePause();
    EXPECT_GT(Listen(*this).Level(), 0.5);

    ZelphVideoPlayer& player = *Find<ZelphVideoPlayer>("Screen");
    // This runs past the end of the clip, and the empty trail below shows that a loop does not
    // count as an end. The player is then paused by hand, and opening and closing the menu must
    // not resume it.
    RunSeconds(1.5f);
    player.Pause();
    TogglePause();
    TogglePause();
    EXPECT_LT(Listen(*this).Level(), 0.01);
    EXPECT_EQ(TakeTrail(), "");

    // Each Stop signals the end, the second one too, which makes two marks. Resume after a stop
    // adds no mark and no sound.
    player.Stop();
    player.Stop();
    player.Resume();
    EXPECT_EQ(TakeTrail(), "over over");
    EXPECT_LT(Listen(*this).Level(), 0.01);
}

using BareVideo = WorldTest;

// The paused player must not finish, although the time that passes is enough for the whole clip.
// With no pause menu in the scene, the returning focus resumes it, and the same time then takes it
// to its end.
TEST_F(BareVideo, ComesBackWithTheFocusInASceneWithoutAPauseMenu) {
    Load(R"([{"name": "Screen", "components": {"ZelphVideoPlayer": {"VideoClip": "TestVideos/RedThenGreen.webm"}}}])");
    ZelphVideoPlayer& player = *Find<ZelphVideoPlayer>("Screen");
    player.Play();
    RunFrames();
    player.Pause();
    RunSeconds(1.2f);
    EXPECT_FALSE(player.IsFinished());
    world->NotifyFocus(true);
    RunSeconds(1.2f);
    EXPECT_TRUE(player.IsFinished());
}

// The constructor opens the chronicle and starts it, so each test begins with the first scene
// already running. SkipKronika is marked in the trail, which is how the tests notice that the
// story is over.
class Chronicle : public TheatreTest {
public:
    Chronicle() {
        // At 20 frames a second, the 2.2 seconds that Page waits are 44 frames.
        frameTime = 1.f / 20;
        Open(R"({"template": "Templates/Chronicle"})", Marking({"SkipKronika"}));
        chronicle = Find<Kronika>("Chronicle");
        chronicle->startKronika();
    }

    /// Waits out the fades, calls the arrows and presses where one would be.
    void Page(const char* arrow) {
        RunSeconds(2.2f);
        finger.Tap(Place::OfScreen({0.5f, 0.5f}));
        // Building a string makes this a comparison of text; two plain character pointers would be
        // compared by address. "back" presses at 4% of the width, and any other word at 96%.
        finger.Tap(Place::OfScreen({arrow == std::string("back") ? 0.04f : 0.96f, 0.5f}));
    }

    std::string Story() const { return Find<Text>("Story")->GetText(); }

    Ref<Kronika> chronicle;
};

using ChronicleSlow = Chronicle;

TEST_F(ChronicleSlow, PlaysThroughWithPicturesWordsAndVoice) {
    // Each pass looks into the middle of a scene and then waits for the index to move on. The last
    // scene ends by raising the index to SceneCount, which also ends the last wait.
    for (int scene = 0; scene < Kronika::SceneCount; ++scene) {
        RunSeconds(4.5f);
        EXPECT_EQ(chronicle->CurrentSceneIndex(), scene);
        EXPECT_TRUE(Find<AudioSource>("Chronicle")->IsPlaying());
        EXPECT_GT(Listen(*this, 0.3f).Level(), 0.02);
        EXPECT_GT(PixelAt(Screen::Capture(), 0.5f, 0.9f).r, 0.3) << "the page of scene " << scene;
        EXPECT_EQ(TakeTrail(), "");
        ASSERT_TRUE(RunUntil([&] { return chronicle->CurrentSceneIndex() > scene; }));
    }
    EXPECT_EQ(TakeTrail(), "SkipKronika");

    // The language changes after the story has ended, and then an arrow is pressed. SkipKronika is
    // expected in the trail once more, while the index must stay at SceneCount.
    TogglePause();
    LocalisationManager::Instance()->LanguagePackLoad("DE");
    TogglePause();
    Page("on");
    EXPECT_EQ(TakeTrail(), "SkipKronika") << "an arrow after the end";
    EXPECT_EQ(chronicle->CurrentSceneIndex(), Kronika::SceneCount);
}

// Going back from scene 0 stays there. Two steps on and one back then lead from 0 to 2 to 1, whose
// text is checked.
TEST_F(ChronicleSlow, IsPagedToItsEnd) {
    Page("back");
    EXPECT_EQ(chronicle->CurrentSceneIndex(), 0);
    Page("on");
    Page("on");
    Page("back");
    RunSeconds(1);
    EXPECT_THAT(Story(), testing::StartsWith("There an astronomer"));

    // Starting from scene 1, SceneCount - 1 presses lead just past the last scene. Stopping and
    // turning off a story that has already ended must still leave the panel hidden.
    for (int scene = 1; scene < Kronika::SceneCount; ++scene) Page("on");
    EXPECT_EQ(TakeTrail(), "SkipKronika");
    chronicle->stopKronika();
    chronicle->turnOffKronikaUI();
    EXPECT_FALSE(Find("Chronicle/Panel")->IsActive());
}

TEST_F(Chronicle, TakesTapsAfterARestartAndSkipsNothingForALanguage) {
    RunSeconds(2.2f);
    // This tap calls the arrows, so the restart happens while they are up. Page must work as usual
    // afterwards.
    finger.Tap(Place::OfScreen({0.5f, 0.5f}));
    chronicle->stopKronika();
    chronicle->startKronika();
    Page("on");
    EXPECT_EQ(chronicle->CurrentSceneIndex(), 1);

    LocalisationManager::Instance()->LanguagePackLoad("DE");
    RunSeconds(4);
    // The place in the voice is noted before the pause and compared after the language has changed
    // under it. The narration has to go on from about the same moment, neither starting again nor
    // jumping to the next scene.
    const float heard = Find<AudioSource>("Chronicle")->Position();
    TogglePause();
    LocalisationManager::Instance()->LanguagePackLoad("FR");
    TogglePause();
    EXPECT_NEAR(Find<AudioSource>("Chronicle")->Position(), heard, 0.15);
    RunSeconds(6);
    EXPECT_EQ(chronicle->CurrentSceneIndex(), 2);
    EXPECT_THAT(Story(), testing::StartsWith("Elle"));
}

// The number of compiled variants is read right after the first capture and again once the picture
// has had time to appear. An equal count means that nothing was compiled while the scene was
// fading in. The check against zero keeps the test from passing when no variant was compiled at
// all.
TEST_F(Chronicle, CompilesWhatItsVideoIsShownWithInTheFrameThatPreparesTheScene) {
    const Shader& shown = *Shader::Find(ZelphVideoPlayer::VIDEOMATERIAL_UI_SHADER);
    Screen::Capture();
    const size_t compiled = GpuShader::VariantCount(shown);
    RunSeconds(2.2f);
    Screen::Capture();
    EXPECT_GT(compiled, 0u);
    EXPECT_EQ(GpuShader::VariantCount(shown), compiled);
}

using Splash = WorldTest;

TEST_F(Splash, ShowsTheLogoForItsTimeAndLeavesUnderCover) {
    // An empty main menu takes the place of the next scene, so that leaving the splash screen
    // loads nothing else.
    AddFile("Scenes/MainMenu.json", R"({"objects": []})");
    Load("SplashScreen");
    const auto cover = Find<Image>("Cover");
    EXPECT_EQ(cover->GetColor(), Color::Black);
    RunSeconds(2);
    EXPECT_EQ(cover->GetColor(), Color::Clear);
    EXPECT_GT(Find("Logo")->GetTransform().LocalScale().x, 1.03);

    Color last;
    // The condition turns true only once the cover is gone with its scene. Until then the comma
    // expression stores the cover's colour and yields false, so last ends up with the colour of
    // the final frame before the change, which must be black.
    ASSERT_TRUE(RunUntil([&] { return !cover || (last = cover->GetColor(), false); }));
    EXPECT_EQ(last, Color::Black);
    EXPECT_EQ(ActiveScene().Name(), "MainMenu");
    EXPECT_NEAR(Time::Now(), 3.1, 0.15);
}

using WorldLetter = TheatreTest;

TEST_F(WorldLetter, SlidesWithTheDragUnderItsLocks) {
    Open(
        R"({"template": "Templates/WorldLetter", "name": "Note", "with": {"id": "Note", "key": "CHRONICLE_8"}})",
        R"("graph": {"on": {"show": {"type": "Reflection", "objectID": "Note", "call": "WorldOpenLetter.ShowWorldScroll"}}})");
    const Transform& letter = Find("Note")->GetTransform();
    EXPECT_FALSE(letter.Owner().IsActive());
    // The second pass, with the finger, also shows that a letter put away can be shown again and
    // starts from its lowest place.
    for (Hand* hand : {&mouse, &finger}) {
        Find<LogicHandler>("Stalls")->SendSignal("show");
        EXPECT_FALSE(IsFree(Flags::UseDiary));
        const float lowest = letter.Position().y;
        // The height is measured from the lowest place and not from the previous drag, so the
        // drags add up. Dragging down first must give 0. A sixth of the screen gives half; another
        // half screen would bring the sum to four times that, but the letter must stop at twice.
        const auto raisedBy = [&](float heights) {
            hand->DragBy(Place::OfScreen({0.5f, 0.4f}), {0, heights * Screen::Height()}, 0.2f);
            return letter.Position().y - lowest;
        };
        EXPECT_EQ(raisedBy(-0.2f), 0);
        const float half = raisedBy(1.f / 6);
        EXPECT_GT(half, 0.01);
        EXPECT_NEAR(raisedBy(0.5f), 2 * half, 0.002);

        hand->Tap("PutAway");
        EXPECT_TRUE(IsFree() && !letter.Owner().IsActive());
    }
}

using Skies = TheatreTest;

TEST_F(Skies, HangUnderTheCameraOfTheirTimeAndHideBehindTheDiary) {
    // Builds one sky named after its time, such as PresentSky. It starts at 5, 5, 5, so a local
    // position of zero later shows that it was really moved to its camera.
    const auto sky = [](const std::string& time) {
        return R"({"name": ")" + time + R"(Sky", "position": [5, 5, 5], "components": {"MeshRenderer": {},
                   "SkyBox": {"skyboxRenderer": ".", "from": ")" +
               time + R"("}}})";
    };
    Open(sky("Present") + "," + sky("Past") + R"(, {"name": "Now"}, {"name": "Then", "position": [100, 0, 0]},
         {"template": "Powers/Manager", "with": {"present": "Now", "past": "Then"}},
         {"name": "Tools", "components": {"DiaryManager": {}, "InventoryManager": {"inventoryCamera": "ItemCamera"}},
          "children": [{"name": "ItemCamera", "components": {"Camera": {}}}]})");
    const auto cameraOf = [&](const char* name) { return Find(name)->GetTransform().Parent()->Get<Camera>(); };
    const CameraManager& cameras = *CameraManager::Instance();
    EXPECT_EQ(cameraOf("PresentSky"), cameras.GameCamera());
    EXPECT_EQ(cameraOf("PastSky"), cameras.OtherWorldCamera());
    EXPECT_EQ(Find("PastSky")->GetTransform().LocalPosition(), Vec3::Zero);

    // The game camera is moved to where Then stands and the event is raised by hand in place of a
    // real teleport. The skies must change cameras with each other.
    cameras.GameCamera()->GetTransform().SetPosition({100, 0, 0});
    PowersManager::Instance()->TeleportSucess.Raise();
    EXPECT_EQ(cameraOf("PastSky"), cameras.GameCamera());
    EXPECT_EQ(cameraOf("PresentSky"), cameras.OtherWorldCamera());

    // Only the renderer is switched off while the diary is shown, and it must come back
    // afterwards.
    DiaryManager::Instance()->DiaryStartShow.Raise();
    EXPECT_FALSE(Find<Renderer>("PastSky")->Enabled());
    DiaryManager::Instance()->DiaryStopShow.Raise();
    EXPECT_TRUE(Find<Renderer>("PastSky")->Enabled());
}

using Surprises = TheatreTest;

// The ghost needs 1 second of staring. Two looks of 0.7 seconds, broken by moving it aside for a
// few frames, add up to 1.4 but must not call it.
TEST_F(Surprises, TheGhostAnswersAnUnbrokenStareAndThenRests) {
    Open(R"({"name": "Ghost", "position": [0, 0, 3], "components": {
             "MeshRenderer": {"mesh": "Cube", "materials": {"shader": "Shaders/UnlitTransparent"}},
             "GhostEE": {"Timing": 1, "GhostShowTime": 1, "CooldownTime": 2, "GhostShakingRadius": 0.1}}})");
    Renderer& ghost = *Find<Renderer>("Ghost");
    RunSeconds(0.7f);
    ghost.GetTransform().SetPosition({3, 0, 3});
    RunFrames();
    ghost.GetTransform().SetPosition({0, 0, 3});
    RunSeconds(0.7f);
    EXPECT_FALSE(ghost.Enabled());

    // The second look has now lasted 1.5 seconds, so the ghost is halfway through its 1 second of
    // showing and its alpha is near 0.5.
    RunSeconds(0.8f);
    EXPECT_TRUE(ghost.Enabled());
    EXPECT_NEAR(ghost.OwnMaterial()->GetColor("_Color").a, 0.5, 0.1);
    EXPECT_GT(Listen(*this).Level(), 0.01);
    // Counted from the start of the second look, the ghost shows from 1 to 2 and rests until 4,
    // and a new stare then needs 1 second more. It is hidden at about 4.5 and back at about 5.2,
    // leaving aside the time spent listening.
    RunSeconds(3);
    EXPECT_FALSE(ghost.Enabled());
    RunSeconds(0.7f);
    EXPECT_TRUE(ghost.Enabled());
}

// The owl stands at a height of 5, yet its forward direction must come out level, so the height
// may not tilt it.
TEST_F(Surprises, TheOwlTurnsOnlyAboutTheVertical) {
    Open(R"({"name": "Owl", "position": [2, 5, -1], "components": {"OwlEE": {}}})");
    EXPECT_NEAR(Angle(Find("Owl")->GetTransform().Forward(), Vec3::Left), 0, 0.5);
}

}  // namespace
