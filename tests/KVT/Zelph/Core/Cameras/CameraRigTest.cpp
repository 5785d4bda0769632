/*
 * Drives the camera rig of a courtyard scene by gestures, play scripts and direct calls, and
 * checks the view, the eye's pose, lens, fog, fades, sound and pixels. Most tests travel between
 * the stages Yard and Well, whose differing lens and fog show how far a move or blend has come.
 * Where a test needs another kind of move or camera, it builds a module from JSON and puts it into
 * the live stage before setting off. Timing is part of the checks: many expected values are those
 * of a certain frame within a move.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Resources.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Screen.h"
#include "KVT/Zelph/Core/Cameras/TheZelphEffect.h"
#include "KVT/Zelph/Core/Cameras/TransitionModules.h"
#include "Support/CourtyardTest.h"
#include "Support/Listening.h"
#include "Support/Pixels.h"

using namespace Engine;
using namespace KVT::Zelph::Core;

namespace {

// Gives back what it is given between 0 and 1, so the expected values below are plain fractions of
// the elapsed time.
const Curve Linear = Curve::Linear(0, 0, 1, 1);

class CameraRig : public CourtyardTest {
public:
    /// Lets go while moving.
    void Fling(Vec2 pixels, float seconds) {
        finger.Press(Place::OfScreen({0.5f, 0.8f}));
        finger.MoveTo(finger.Position() + pixels, seconds);
        finger.Release();
    }

    StageManager::Control Stage(std::string_view name) { return Find<Graphs::Stage::StageControl>(name); }
    // Returns the stage's own entry, so assigning to its members changes the running scene. The
    // stage must have at least one transition, and inserting another at the front changes which
    // one this finds.
    Graphs::Stage::StageTransition& WayFrom(std::string_view stage) {
        return *Stage(stage)->ControledStage->StageTransitions.front();
    }

    // Only the way out of Yard gets the long blend. The way back from Well keeps its own, which
    // the tests of reversed and cut blends depend on.
    void BlendForTwoSeconds() {
        WayFrom("Yard").TransitionPostProcessModule = Make<Cameras::BaseTransitionPostProcessModule>(
            R"({"type": "BasicTransitionPostProcessModule", "overridePPEDuration": 2})");
    }

    /// An asset from its JSON.
    template <class T>
    Ref<T> Make(const std::string& json) {
        // The counter gives each asset a file name of its own, so a second asset in the same test
        // never loads under the name of an earlier one. It keeps counting across a restart with
        // Begin.
        const std::string name = fmt::format("Made{}", ++made);
        AddFile(name + ".json", json);
        return LoadAsset<T>(ActiveScene(), name);
    }

    int made = 0;
};

TEST_F(CameraRig, IsPlayedByMouseAndByFinger) {
    for (std::string device : {"mouse", "finger"}) {
        Begin();
        // Dragging left raises the view's x. 20 of 80 degrees is a quarter of the range, which
        // takes x from the middle at 0.5 to just under 0.75.
        Play("use " + device + R"(
            expect stage Yard
            drag 50%,80% by -288,0  # 20 of the 80 degrees, less what it takes to start a drag.
            expect view x > 0.73
            expect view x < 0.76
            spread 50%,80% by 0.4 holding
            until zoom > 0.95
            release
            until zoom = 0 within 1.1
            double-tap WellHead
            expect moving
            expect not free Input
            wait 0.3
            back
            until stage Yard within 1
            expect free
            spread WellHead in 0.1
            until stage Well within 1.1
            back
            until stage Yard
            expect free)");
    }
}

TEST_F(CameraRig, DriftsAfterAFlingAndBouncesOffTheEdge) {
    Fling({-200, 0}, 0.2f);
    const float released = View().x;
    RunSeconds(1);
    EXPECT_GT(View().x, released + 0.05f);

    // This fling is strong enough to reach the edge at 1. Coming to rest between 0.9 and 1 shows
    // that the view was thrown back a little instead of sticking there.
    Fling({-600, 0}, 0.2f);
    RunSeconds(1);
    EXPECT_THAT(View().x, testing::AllOf(testing::Gt(0.9f), testing::Lt(1.f)));
}

TEST_F(CameraRig, StandsStillWhilePausedAndAfterASecondFinger) {
    Fling({100, 0}, 0.1f);
    // The first fling is still drifting when time stops, so this covers both the drift under way
    // and a new drag during the pause.
    Time::SetScale(0);
    const Vec2 paused = View();
    Fling({100, 0}, 0.1f);
    EXPECT_EQ(View(), paused);
    Time::SetScale(1);

    finger.Press(Vec2{600, 600});
    finger.MoveTo(Vec2{500, 600}, 0.1f);
    const Vec2 interrupted = View();
    // A second finger goes down in the middle of the drag. From then on neither the first finger's
    // further movement nor its release may move the view, and the wait afterwards would reveal a
    // leftover drift.
    Input::Push(Raw::Finger{Raw::Finger::Action::Down, 1, {900, 600}});
    finger.MoveTo(Vec2{490, 600}, 0.05f);
    finger.Release();
    RunSeconds(0.3f);
    EXPECT_EQ(View(), interrupted);
}

TEST_F(CameraRig, ZoomMovesAlongTheLineOfSightAndTurnsToTheFingers) {
    // The last argument keeps the fingers down, since letting go would send the zoom back to 0.
    // The wait lets the smoothed zoom settle.
    finger.Spread(Place::OfScreen({0.25f, 0.5f}), 0.5f, 0.3f, false);
    RunSeconds(1.5f);
    // The eye moves 1.6 forward while the rig's source position stays where it was. The fingers
    // were left of the middle, so the eye has also turned left.
    EXPECT_THAT(Eye().Position(), IsAt(Vec3{0, 1.5f, 4 * 0.4f}));
    EXPECT_LT(Eye().Forward().x, -0.1f);
    EXPECT_THAT(Rig().CameraSourceActualWPosition(), IsAt(Vec3{0, 1.5f, 0}));
    finger.Release();

    finger.Spread(Place::OfScreen(), -0.4f, 0.3f, false);
    RunSeconds(1.5f);
    // Pinching goes the other way, to 0.8 behind the source.
    EXPECT_THAT(Eye().Position(), IsAt(Vec3{0, 1.5f, -4 * 0.2f}));
}

TEST_F(CameraRig, AMoveEndsExactlyAtTheStagesPoseLensAndLook) {
    mouse.DoubleTap("WellHead");
    // About halfway through the move, the lens is midway between 55 and 40 degrees, and the fog
    // midway between 0.2 and 0.8.
    RunSeconds(0.48f);
    EXPECT_NEAR(Rig().FieldOfView(), 47.5f, 1);
    EXPECT_NEAR(Rig().ZelphEffect->FOG_Strength(), 0.5f, 0.03f);
    Play("until stage Well\nwait 0.05");
    // Compared exactly, because the last step has to land on the stage's own value and not merely
    // come close.
    EXPECT_EQ(Rig().GameCamera()->fieldOfView, 40);
    // The eye stands 2 back from the point it looks at, along a line of sight pitched by 20
    // degrees, which is about (2, 1.68, 3.12).
    EXPECT_THAT(Eye().Position(), IsAt(Vec3{2, 1, 5} - Quat::Euler(20, 0, 0) * Vec3{0, 0, 2}));
    EXPECT_THAT(Rig().ZelphPostEffect->DOF_FocalPoint, IsAt(Vec3{2, 1, 5}));
    EXPECT_FLOAT_EQ(Rig().ZelphEffect->FOG_Strength(), 0.8f);
}

TEST_F(CameraRig, AReversedBlendRunsBackToItsStartEvenAfterTheCameraIsHome) {
    // After 30 frames camera and blend are both well under way. After a single frame the camera is
    // home almost at once, while the blend still has to find its way back by itself.
    for (int framesOnTheWay : {30, 1}) {
        Begin();
        BlendForTwoSeconds();
        Stages().SetNewStage(Stage("Well"));
        RunFrames(framesOnTheWay);
        Stages().SendBackSignalToCurrentStage();
        // The wait is longer than the whole blend of 2 seconds, so a blend that ran on towards
        // Well would show in the fog.
        Play("until stage Yard\nwait 2.1");
        EXPECT_FLOAT_EQ(Rig().ZelphEffect->FOG_Strength(), 0.2f) << framesOnTheWay;
        EXPECT_EQ(Rig().FieldOfView(), 55);
    }
}

TEST_F(CameraRig, ABlendOutlastsACutUntilTheNextCut) {
    BlendForTwoSeconds();
    const auto cut = Make<Cameras::BaseTransitionModule>(R"({"type": "EmptyTransitionModule"})");
    // Both directions must be cuts, so that the stage changes at once and the fog alone takes
    // time.
    WayFrom("Yard").TransitionModule = WayFrom("Well").TransitionModule = cut;
    Play("double-tap WellHead\nexpect stage Well\nwait 1");
    // One of the two seconds has passed, so the fog is midway between 0.2 and 0.8.
    EXPECT_NEAR(Rig().ZelphEffect->FOG_Strength(), 0.5f, 0.03f);
    // 2.1 seconds after the first cut its blend would have reached 0.8. Finding 0.2 shows that the
    // second cut ended it.
    Play("back\nexpect stage Yard\nwait 1.1");
    EXPECT_FLOAT_EQ(Rig().ZelphEffect->FOG_Strength(), 0.2f);
}

TEST_F(CameraRig, ATravelSoundSwellsWithTheMoveAndSoundsOnlyWhileTheCameraMoves) {
    AddFile("Rumble.wav", ToneFile(0.2f));
    WayFrom("Yard").TransitionModule = Make<Cameras::BaseTransitionModule>(R"({"type": "BasicTransitionModule",
        "TransitionDuration": 4, "traversingSound": "Custom", "TransitionAudioClip": "Rumble.wav", "TransitionVolumeMod": 0.5})");
    const AudioSource& source = *Rig().CameraMovementAudioSource();
    mouse.DoubleTap("WellHead");
    EXPECT_LT(Listen(*this).Level(), 0.05f);
    // Brings the listening close to the middle of the 4 second move, where the level must come
    // near the TransitionVolumeMod of 0.5.
    RunSeconds(1.7f);
    EXPECT_NEAR(Listen(*this).Level(), 0.5f, 0.05f);

    // Stopped time must silence the sound without ending it: once time runs again it is back at
    // its level.
    Time::SetScale(0);
    EXPECT_LT(Listen(*this).Level(), 0.001f);
    Time::SetScale(1);
    EXPECT_NEAR(Listen(*this).Level(), 0.5f, 0.05f);
    Play("back\nuntil stage Yard");
    EXPECT_FALSE(source.IsPlaying());

    Play("double-tap WellHead\nwait 1");
    EXPECT_TRUE(source.IsPlaying());
    // Jumping to this inventory stage in the middle of the move ends the travel, so the sound must
    // stop at once and not play to its end.
    Add(R"([{"name": "Item", "components": {"StageControl": {"IsInventoryStage": true, "ControledStage": {"type": "StageNode",
        "StageCameraModule": {"type": "SimplePointCameraModule", "SimplePointID": "YardPoint"}}}}}])");
    Stages().SetNewStage(Stage("Item"));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(CameraRig, TheFirstWayThatSuitsTheViewAndTheDirectionIsTakenAndMapsTheView) {
    // The doubled braces are literal ones for the formatter; the two empty pairs take the
    // condition and the transformation.
    const auto way = [&](const char* condition, const char* transformation) {
        const auto made = Make<Graphs::Stage::StageTransition>(fmt::format(R"({{"type": "StageTransition",
            "TransitionConditionModule": {{"type": "BasicTransitionConditionModule", {}}}, "Transformation": {},
            "TransitionModule": {{"type": "EmptyTransitionModule"}}}})",
                                                                           condition, transformation));
        // The JSON names no stages, so both ends are tied to the running ones by hand.
        made->StageOrigin = Stage("Yard")->ControledStage;
        made->StageDestination = Stage("Well")->ControledStage;
        return made;
    };
    // View on leaving, direction, and view on arrival. Going backward takes the first way,
    // although (0.2, 0.75) would suit the second too, and arrives at (0, 0). Forward, the second
    // way needs y to be no less than x and flips y: 0.75 becomes 0.25. (0.25, 0.25) lies on the
    // limit and still passes. (0.75, 0.5) lies below it and falls through to the stage's own way,
    // which arrives in the middle.
    const std::tuple<Vec2, bool, Vec2> cases[] = {{{0.2f, 0.75f}, true, {0, 0}},
                                                  {{0.25f, 0.75f}, false, {0.25f, 0.25f}},
                                                  {{0.25f, 0.25f}, false, {0.25f, 0.75f}},
                                                  {{0.75f, 0.5f}, false, {0.5f, 0.5f}}};
    for (auto [view, backward, arrival] : cases) {
        Begin();
        auto& ways = Stage("Yard")->ControledStage->StageTransitions;
        // Inserted at the front, in this order, because the first way that suits is taken.
        ways.insert(ways.begin(),
                    {way(R"("InputCondition": "RightClickOrPinch")", R"({"type": "EmptyTransformationModule"})"),
                     way(R"("LowerCondition": "linear")",
                         R"({"type": "CurvedTransformationModule", "VerticalTransformation": [[0, 1], [1, 0]]})")});
        Stages().changeInternalModuleValues(view);
        Stages().SetNewStage(Stage("Well"), backward);
        EXPECT_LT(Distance(View(), arrival), 1e-4f) << view.x << ", " << view.y;
    }
}

TEST_F(CameraRig, ABacklightKeepsItsPlaceBeforeTheCamera) {
    Add(R"([{"name": "Light", "components": {"LightInventorySetAsBacklight": {"BacklightDistanceFromCamera": 2, "UoDownOffset": 0.5}}}])");
    Play("double-tap WellHead\nuntil stage Well\nwait 0.1");
    // The eye at Well is 2 away from the point it looks at, so a light at distance 2 lands on that
    // point, shifted by 0.5 along the eye's own up.
    EXPECT_THAT(Find("Light")->GetTransform().Position(), IsAt(Vec3{2, 1, 5} + Eye().Up() * 0.5f));
}

TEST_F(CameraRig, ACurvedMoveKeepsTheShapeOfItsSpline) {
    // A and C share a place, and B rises 6 above them. The curve therefore has to be fitted
    // between two stages that lie apart without losing its hump.
    Add(R"([{"name": "Arc", "components": {"Spline": {}, "IdentifiableComponent": {"id": "Arc"}}, "children": [
        {"name": "A", "components": {"SplinePoint": {}}}, {"name": "B", "position": [1, 6, 2], "components": {"SplinePoint": {}}},
        {"name": "C", "components": {"SplinePoint": {}}}]}])");
    WayFrom("Yard").TransitionModule = Make<Cameras::BaseTransitionModule>(
        R"({"type": "CurvedTransitionModule", "SourceCurveID": "Arc", "SourceInvertedUsage": true})");
    mouse.DoubleTap("WellHead");
    RunFrames();
    EXPECT_LT(Distance(Eye().Position(), {0, 1.5f, 0}), 0.1f);
    RunSeconds(0.48f);
    // Both ends of the move lie below a height of 2, so a height above 5 can only come from the
    // curve.
    EXPECT_GT(Eye().Position().y, 5);
    // With SourceInvertedUsage the curve is travelled from C to A, so it is C that comes to lie at
    // the starting point.
    EXPECT_THAT(Find("Arc/C")->GetTransform().Position(), IsAt(Vec3{0, 1.5f, 0}));
}

TEST_F(CameraRig, ModulesTurnDragsIntoPoses) {
    // A straight spline 4 long in x at the given depth, also findable by its id. Near and Far run
    // side by side, 2 apart.
    const auto line = [](const char* id, float z) {
        return fmt::format(
            R"({{"name": "{0}", "position": [0, 0, {1}], "components": {{"Spline": {{}}, "IdentifiableComponent": {{"id": "{0}"}}}},
            "children": [{{"name": "A", "components": {{"SplinePoint": {{}}}}}}, {{"name": "B", "position": [4, 0, 0], "components": {{"SplinePoint": {{}}}}}}]}})",
            id, z);
    };
    Add("[" + line("Near", 0) + "," + line("Far", 2) + "]");
    const std::string point = R"("type": "SimplePointCameraModule", "SimplePointID": "Near", )";
    const std::string floating =
        R"("type": "FloatingPointCameraModule", "SourceCurveID": "Near", "TargetCurveID": "Far", )";
    const std::string quarter = R"("negativeVerticalAngle": -30, "positiveVerticalAngle": 30)";
    const float root3 = std::sqrt(3.f);
    // Vertical turns end at 30 degrees, where the sine is 0.5 and the cosine root3 / 2. For the
    // floating module the distance is the 2 between the curves, which gives a height of 1 and a
    // depth of root3. ToTarget moves the source about a fixed target, FromSource the target about
    // a fixed source. Of the listed distances the 16x9 one, 3, must be chosen. The drag of -100
    // goes past the start of the curve and stops at x = 0.
    const struct {
        std::string module;
        Vec2 drag;
        Vec3 source, target;
    } cases[] = {
        {point + R"("negativeHorizontalAngle": -180, "positiveHorizontalAngle": 180)", {450, 0}, {}, {-1, 0, 0}},
        {point + R"("CameraType": "ToTarget", )" + quarter, {0, -100}, {0, 0.5f, -root3 / 2}, {}},
        {point + R"("negativeHorizontalAngle": 0, "positiveHorizontalAngle": 0, "ARCamDistances": [{"Distance": 2},
            {"AspectRatio": "AR_16x9", "Distance": 3}, {"AspectRatio": "AR_39x18", "Distance": 4}])",
         {5, 0},
         {},
         {0, 0, 3}},
        {floating + quarter, {12.5f, -30}, {3, 1, 2 - root3}, {3, 0, 2}},
        {floating + R"("CameraType": "FromSource", )" + quarter, {-100, -30}, {}, {0, 1, root3}},
        {R"("type": "PanningCameraModule", "TargetCurveID": "Far", "InvertCross": true, "LoopedHorizontaly": true)",
         {37.5f, -25},
         {1, 1, 1},
         {1, 1, 2}},
    };
    for (const auto& [json, drag, source, target] : cases) {
        const auto module = Make<Cameras::BaseCameraModule>("{" + json + "}");
        // Must come before the drag, which changes the values that the module starts with.
        module->InitInGameCameraModule();
        module->DeltaMovement(drag);
        EXPECT_THAT(module->GetCameraPositionsBasedOnCurrentValues().source, IsAt(source)) << json;
        EXPECT_THAT(module->GetCameraPositionsBasedOnCurrentValues().target, IsAt(target)) << json;
    }
}

TEST_F(CameraRig, APointModuleFindsTheValuesThatLookAtAnObject) {
    auto& module = *Stages().GetCurrentStageControl()->ControledStage->StageCameraModule;
    module.SetInternalModuleValues({0.83f, 0.21f});
    // The ball is put exactly where the module looks for known values, so the inverse has to
    // return those same values.
    Find("Ball")->GetTransform().SetPosition(module.GetCameraPositionsBasedOnCurrentValues().target);
    EXPECT_LT(Distance(module.InversCalc(*Find("Yard"), *Find("Ball")), {0.83f, 0.21f}), 1e-3f);
}

TEST_F(CameraRig, ACutSceneBlendsInAndOnlyOutWhenItKnowsWhereTo) {
    // The pose of the Well stage seen from the middle of its range, which is what the values 0.5,
    // 0.5 ask for.
    const Vec3 well = Vec3{2, 1, 5} - Quat::Euler(20, 0, 0) * Vec3{0, 0, 2};
    for (auto [ending, rest] :
         {std::pair{"", Vec3{2, 1, 5}},
          {R"(, "BlendingEndsInStageID": "Well", "BlendingEndsInStageWithVals": [0.5, 0.5])", well}}) {
        Begin();
        const auto module = Make<Cameras::BaseCameraModule>(fmt::format(R"({{"type": "Folow2PointsCameraModule",
            "SourcePointID": "WellPoint", "TargetPointID": "Yard", "FOVCameraOverrideID": "WellPoint",
            "InitialBlendingTime": 0.2, "TotalStageTime": 0.5, "EndingBlendingTime": 0.2 {}}})",
                                                                        ending));
        module->InitInGameCameraModule();
        Rig().SetCameraModule(module);
        // Six frames are 0.1 seconds, half of the initial blend, so the eye is midway between (0,
        // 1.5, 0) and (2, 1, 5).
        RunFrames(6);
        EXPECT_THAT(Eye().Position(), IsAt(Vec3{1, 1.25f, 2.5f}));
        EXPECT_NEAR(Rig().FieldOfView(), 2 * RadToDeg, 1e-3f);
        // 0.7 seconds after the start the scene is over. Without a stage to end in, the eye stays
        // at the source point; with one, it has blended into that stage's pose.
        RunSeconds(0.6f);
        EXPECT_THAT(Eye().Position(), IsAt(rest));
    }
}

TEST_F(CameraRig, AFadeTakesOverFromTheLastAndNeverSwallowsAPress) {
    // Fades run on while game time stands still.
    Time::SetScale(0);
    Rig().StartCameraFading(Color::Black, 1, Linear, 10, true);
    RunSeconds(0.5f);
    Rig().StartCameraFading(Color::Clear, 1, Linear, 10, false);
    RunSeconds(0.5f);
    // Halfway from full black to clear is 0.5. A fade that set out from the half-black picture
    // would be at 0.25 by now.
    EXPECT_NEAR(Rig().CurrentFadingColor().a, 0.5f, 0.03f);
    Time::SetScale(1);
    // The fade still has about half a second to go, and the double-tap must reach the stage all
    // the same.
    Play("double-tap WellHead\nuntil stage Well\nwait 0.1");
    EXPECT_EQ(Rig().CurrentFadingColor(), Color::Clear);
}

TEST_F(CameraRig, TimeJumpsShareTheOtherWorldCameraWithPortals) {
    // The second jump starts while the first is running. Afterwards the camera must be off, so the
    // replaced jump may not leave a claim on it.
    for (float duration : {0.2f, 0.2f}) Rig().StartTimeJumpEffect(Linear, duration, {}, Linear);
    EXPECT_TRUE(Rig().OtherWorldCamera()->Enabled() && Find("TimeJumpEffectPlane")->IsActive());
    EXPECT_THAT(Find("TimeJumpEffectPlane")->GetTransform().LocalPosition(), IsAt(Vec3{0, 0, 0.06f}));
    RunSeconds(0.3f);
    EXPECT_FALSE(Rig().OtherWorldCamera()->Enabled() || Find("TimeJumpEffectPlane")->IsActive());

    Rig().RefreshEnabledStatusOtherWorldCamera(+1);
    // A jump without length is over at once. It may give up only its own claim, so the camera
    // stays on for the one made above.
    Rig().StartTimeJumpEffect(Linear, 0, {}, Linear);
    EXPECT_TRUE(Rig().OtherWorldCamera()->Enabled());
}

TEST_F(CameraRig, AfterACutIntoThePastATimeJumpBurnsThePresentAwayTowardsTheMiddle) {
    const Color present{0.5f, 0, 0}, past{0, 0.5f, 0};
    Screen::Resize(160, 90);
    Load("TwoTimes");
    RunFrames();
    Stages().SetNewStage(Stage("Then"));
    // The burning runs down from 1 to 0 within a second, with an edge of constant width.
    Rig().StartTimeJumpEffect(Curve::Linear(0, 1, 1, 0), 1, {}, Curve::Linear(0, 0.01f, 1, 0.01f));
    // The first picture comes before the frame step of any other manager.
    Rig().CoreTimingLateUpdate();
    // Taken at about 0, 0.52 and 1.04 seconds: nothing burnt, the corner burnt but not the middle,
    // then everything.
    for (auto [middle, corner] : {std::pair{present, present}, {present, past}, {past, past}}) {
        const Picture picture = Screen::Capture();
        EXPECT_THAT(PixelAt(picture), Shows(middle));
        EXPECT_THAT(PixelAt(picture, 0.99f, 0.01f), Shows(corner));
        RunSeconds(0.52f);
    }
}

TEST_F(CameraRig, ABumpCanOnlyBeInterruptedOnItsWayHome) {
    const auto bump = [] { Rig().StartCameraBump(0.2f, 0.4f, 1, Linear, Curve::Linear(0, 1, 1, 0)); };
    // The way out takes 12 frames and the way home 24. The first check finds 7/12. The second bump
    // comes on the way out and is ignored: 24 frames after the first bump the eye is halfway home,
    // at -0.5, where a restart would give -0.75. The third comes on the way home and goes on from
    // -0.5, reaching -1 in 6 frames.
    for (auto [frames, z] : {std::pair{6, -0.58f}, {17, -0.5f}, {5, -1.f}}) {
        bump();
        RunFrames(frames);
        EXPECT_NEAR(Eye().Position().z, z, 0.06f);
    }
    RunSeconds(0.5f);
    EXPECT_EQ(Eye().Position().z, 0);
}

TEST_F(CameraRig, AFadeCoversTheWholeScreenAtAnySize) {
    Screen::Resize(160, 90);
    // Taken before the fade as the colour to mix with black. The corner is the place a plane that
    // is too small would leave bare.
    const Color ground = PixelAt(Screen::Capture(), 0.99f, 0.01f);
    Rig().StartCameraFading(Color::Black, 1, Linear, 10, false);
    RunFrames(31);
    EXPECT_THAT(PixelAt(Screen::Capture(), 0.99f, 0.01f), Shows(Lerp(ground, Color::Black, 0.5f)));
    // The new shape is much wider than the old, so the plane has to be fitted again while the fade
    // is running.
    Screen::Resize(300, 100);
    RunSeconds(0.6f);
    for (float x : {0.f, 0.99f}) EXPECT_THAT(PixelAt(Screen::Capture(), x, 0), Shows(Color::Black));
}

TEST_F(CameraRig, ItsPlanesStandJustBeforeTheLensHoweverItIsTurnedAtTheStart) {
    // The rig is loaded already moved and turned, so a plane placed along the world's axes would
    // miss its lens.
    Restart();
    Load(R"([{"name": "Managers", "components": {"CoreTimingManager": {}, "LogicControllerManager": {}}},
             {"template": "Templates/CameraRig", "position": [3, 1, 2], "rotation": [30, 90, 0]}])");
    RunFrames();
    for (const auto& [plane, camera] :
         {std::pair{"TimeJumpEffectPlane", Rig().GameCamera()}, {"HackReset", Rig().OtherWorldCamera()}}) {
        const Transform& lens = camera->GetTransform();
        // Each plane stands 0.01 behind the near plane of its own camera; any closer and it would
        // be clipped away.
        EXPECT_THAT(Find(plane)->GetTransform().Position(),
                    IsAt(lens.Position() + lens.Forward() * (camera->nearPlane + 0.01f)))
            << plane;
    }
}

TEST_F(CameraRig, FollowsAResize) {
    Screen::Resize(2000, 500);
    RunFrames();
    EXPECT_EQ(Rig().OtherWorldCamera()->PixelSize(), (Vec2{2000, 500}));
    // The drag starts 1980 pixels across, close to the right edge of the new width, so input has
    // to follow the resize as well.
    Play("drag 99%,90% by -100,0\nexpect view x > 0.6");
}

}  // namespace
