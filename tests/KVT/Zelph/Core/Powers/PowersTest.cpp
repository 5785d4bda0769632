/*
 * Tests the eyepiece, through which the player sees the other time and, by holding a portal,
 * travels there. The fixture loads a scene with a red wall for the present and a green one for the
 * past, so reading a few pixels tells which time is drawn where. Tests work the power by scripted
 * input, by direct calls or by signals to the current stage, then let time run before looking.
 * Times matter throughout: a hold takes about 3 s to carry the player over.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueGraph.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/CheckPointManager.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Core/Powers/XRayObjectGroup.h"
#include "Support/Pixels.h"
#include "Support/PlayTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using Flags = GameControlingFlagsEnum;

namespace {

// Neither wall has blue in it, which WallAt relies on to tell them from sparks and from the ball.
constexpr Color PresentWall{0.5f, 0, 0}, PastWall{0, 0.5f, 0};

class Eyepiece : public PlayTest {
public:
    Eyepiece() {
        Screen::Resize(320, 180);
        Load("Start");
        Load("TwoTimes");
        RunSeconds(0.5f);
    }

    static Managers::PowersManager& Power() { return *Managers::PowersManager::Instance(); }
    static LogicControllerManager& Control() { return *LogicControllerManager::Instance(); }
    static Camera& OtherCamera() { return *Managers::CameraManager::Instance()->OtherWorldCamera(); }
    static void Signal(const std::string& signal) {
        Managers::StageManager::Instance()->SendSignalToCurrentStage(signal);
    }

    void SwitchOn() {
        Power().enabledPower(true);
        RunSeconds(1.1f);
    }

    /// What the dial's wheels read, once they rest.
    std::string Year() {
        std::string year;
        for (const char* wheel : {"Thousands", "Hundreds", "Tens", "Ones"}) {
            // A digit is a tenth of the wheel's turn: an offset of 0.7 reads 7, and 1.2 gives 12
            // and reads 2. Rounding keeps a stored 0.69999 from reading 6.
            year += std::to_string(RoundToInt(Find<Image>(wheel)->material->GetFloat("_NumbersOffset") * 10) % 10);
        }
        return year;
    }

    /// Sparks only add light, so the darkest of a few pixels is the wall's.
    static Color WallAt(float x) {
        const Picture picture = Screen::Capture();
        Color darkest = Color::White;
        // When something else covers all five points, the result is no longer the wall. The ball
        // test uses this by asking for blue even in the darkest one.
        for (float y : {0.46f, 0.48f, 0.5f, 0.52f, 0.54f}) {
            if (PixelAt(picture, x, y).b < darkest.b) darkest = PixelAt(picture, x, y);
        }
        return darkest;
    }
};

TEST_F(Eyepiece, APortalShowsTheOtherTimeAndHoldingItGoesThere) {
    // The second round starts in the time where the first one ended, so the order of the two cases
    // matters.
    for (const auto& [portal, here, there, arrival] :
         {std::tuple{"PortalNow", PresentWall, PastWall, "Then"}, {"PortalThen", PastWall, PresentWall, "Now"}}) {
        EXPECT_THAT(WallAt(0.5f), Shows(here));
        EXPECT_FALSE(OtherCamera().Enabled());
        Play("tap EyepieceButton\nwait 2.6");
        EXPECT_THAT(WallAt(0.5f), Shows(there));
        EXPECT_THAT(WallAt(0.8f), Shows(here));
        EXPECT_THAT(PixelAt(OtherCamera().target->Read(), 0.9f), Shows(Color::Black)) << "only the hole is drawn";

        // Arrival falls between 2.8 and 3.1 s of holding, and the diary is locked until then. The
        // last wait lets the view close again, as the next round expects the other camera to be
        // off.
        Play(fmt::format(R"(
            press {}
            wait 2.8
            expect not free UseDiary
            until stage {} within 0.3
            release
            expect free
            wait 2.6)",
                         portal, arrival));
        EXPECT_EQ(Power().PlayerInPresent(), there == PresentWall);
    }
}

TEST_F(Eyepiece, AHoldThatIsLetGoRunsBackAndCanBeTakenUp) {
    SwitchOn();
    const auto material = Find<Renderer>("PortalNow")->SharedMaterial();
    const float resting = material->GetFloat("_MyScale");
    Play("press PortalNow\nwait 2");
    EXPECT_GT(material->GetFloat("_MyScale"), resting + 0.1f);
    EXPECT_EQ(Year(), "1874");

    Play("release\nexpect free\nwait 1.5");
    // The hold runs back as fast as it ran forward: 2 s held less 1.5 s released leaves 0.5 s. The
    // next press goes on from there, so 2.3 s more makes 2.8 s, still short of arrival, and up to
    // 0.4 s more completes it.
    EXPECT_NEAR(Power().TeleportElapsedTime(), 0.5f, 0.1f);
    EXPECT_EQ(Year(), "1904");
    Play("press PortalNow\nwait 2.3\nexpect stage Now\nuntil stage Then within 0.4");
}

TEST_F(Eyepiece, EveryWayOfEndingAHoldFreesTheDiary) {
    // The "close" signal has to come last, because afterwards the portal is no longer there when
    // the power is switched on.
    const std::function<void()> endings[] = {[&] { Play("back"); }, [] { Power().enabledPower(false); },
                                             [] { Signal("close"); }};
    for (const auto& end : endings) {
        SwitchOn();
        Play("press PortalNow\nwait 0.5\nexpect not free UseDiary");
        end();
        // The button is still pressed while the hold ends, so this also shows that neither the
        // continued press nor the late release moves the player.
        Play("expect free\nwait 0.7\nrelease\nexpect stage Now");
        EXPECT_EQ(Power().PortalOpeningProgress(), 0);
    }
    EXPECT_FALSE(Power().PowerActive());
    EXPECT_FALSE(OtherCamera().Enabled());
    SwitchOn();
    EXPECT_FALSE(Find("PortalNow")->IsActive()) << "it was taken away";
}

TEST_F(Eyepiece, LocksAndTheStoryForbidItsUse) {
    Control().lockControl(Flags::UsePowers);
    Play("tap EyepieceButton\nwait 1.1");
    EXPECT_FALSE(Power().PowerActive());
    EXPECT_EQ(Find<Image>("EyepieceButton")->material->GetFloat("_Monochrome"), 1);
    Control().unlockControl(Flags::UsePowers);
    SwitchOn();
    EXPECT_EQ(Find<Image>("EyepieceButton")->material->GetFloat("_Monochrome"), 0);

    Power().enableTeleporting(false);
    // With teleporting allowed, 3.2 s would be long enough to arrive.
    Play("hold PortalNow for 3.2\nexpect stage Now");

    Power().deactivateUsePower(false);
    RunSeconds(1);
    EXPECT_TRUE(Power().PowerActive());
    // The power itself stays active; what changes is that the panel now hangs under its parking
    // place.
    EXPECT_EQ(Find<Transform>("EyepiecePanel")->Parent()->Name(), "EyepieceParking");
}

TEST_F(Eyepiece, XRayObjectsShowThroughWallsAtTheirPointOfTheStory) {
    const auto story = Managers::CheckPointManager::Instance()->ValueProgressGraph();
    const float ball = Camera::Main()->WorldToViewportPoint(Find<Transform>("Ball")->Position()).x;
    EXPECT_THAT(WallAt(ball), Shows(PresentWall));
    SwitchOn();
    // Even the darkest of the five points is blue now, so the ball is seen through the wall and
    // not just a spark.
    EXPECT_GT(WallAt(ball).b, 0.3f);
    EXPECT_FALSE(Find<Renderer>("Lid")->Enabled());
    const auto motes = Find("Ball")->FindInChildren<ParticleSystem>();
    EXPECT_GT(motes->ParticleCount(), 0);

    for (const auto& [value, shown] : {std::pair{"Found", false}, {"Solved", true}}) {
        story->FindValueNodeByName(value)->SetValue(1);
        // A changed value takes effect only when the power is next switched on, so the ball is
        // still in its former state: visible after Found is set, hidden after Solved is set. The
        // values must come in this order for both checks to mean something.
        EXPECT_NE(Find<Renderer>("Ball")->Enabled(), shown) << "not before the power is switched";
        Power().enabledPower(false);
        EXPECT_EQ(motes->ParticleCount(), 0);
        Power().enabledPower(true);
        EXPECT_EQ(Find<Renderer>("Ball")->Enabled(), shown);
    }
}

TEST_F(Eyepiece, TheTimeJumpDissolvesFromTheMiddle) {
    Signal("jump");
    RunSeconds(0.5f);
    EXPECT_THAT(WallAt(0.5f), Shows(PastWall));
    // Half a second in, the corner has not been reached yet; after 1.1 s the whole jump is over
    // and the present is back in the middle.
    EXPECT_THAT(PixelAt(Screen::Capture(), 0, 0), Shows(PresentWall));
    RunSeconds(0.6f);
    EXPECT_THAT(WallAt(0.5f), Shows(PresentWall));
    EXPECT_FALSE(OtherCamera().Enabled());
}

TEST_F(Eyepiece, PuttingItToTheEyeAndTurningTimeCompileAndUploadNothing) {
    // This first picture pays for whatever the scene itself needs, so the counts taken next rise
    // only through the eyepiece or the jump.
    Screen::Capture();
    const size_t kinds = Graphics::DrawingKinds(), uploads = Graphics::TextureUploads();
    SwitchOn();
    RunSeconds(1);
    Screen::Capture();
    EXPECT_EQ(Graphics::DrawingKinds(), kinds) << "put to the eye";
    EXPECT_EQ(Graphics::TextureUploads(), uploads) << "put to the eye";
    Power().enabledPower(false);
    Signal("jump");
    RunSeconds(0.5f);
    Screen::Capture();
    EXPECT_EQ(Graphics::DrawingKinds(), kinds) << "as time turns";
}

}  // namespace
