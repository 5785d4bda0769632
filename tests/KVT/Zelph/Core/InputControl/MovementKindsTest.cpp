/*
 * Moves one mechanical part at a time with a simulated hand and checks where it lies, what it
 * reports and whether anything stays held or locked. Tests open a bench by the part's name and
 * give places in the part's mount, which Over turns into targets for the hand and At into expected
 * positions. The first suite repeats over two hands and two frame rates, so its limits must hold
 * for all four pairings; the second uses the mouse for behaviour that belongs to one kind of part.
 * TakeReports empties the log as it reads it, so each call covers only what happened since the
 * last.
 */
#include "KVT/Zelph/Core/InputControl/MultilinearGraph.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearCustomCurveMovementActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearPathMovementActionObject.h"
#include "KVT/Zelph/Core/InputControl/VozerMirrorActionObject.h"
#include "Support/WorkbenchTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using testing::HasSubstr;
using testing::Not;

namespace {

/// By mouse and by finger, at 30 and at 60 frames a second.
class EveryKind : public WorkbenchTest, public testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    // Set in the constructor, so it is in force before a test body opens its first bench; 30
    // frames a second gives steps of about 0.033 s.
    EveryKind() { frameTime = 1.f / std::get<1>(GetParam()); }

    /// The finger's parts hang on a slanting wall at the far end of a room.
    void HangBenchForFinger() {
        // Compares addresses, so the mouse keeps the default pose. Expected positions go through
        // At and therefore hold in either pose.
        if (&hand == &finger) benchPose = R"("position": [12, 2, -9], "rotation": [-70, 130, 10])";
    }

    // A reference to a hand of the base fixture, which is already constructed when this is bound.
    Hand& hand = std::get<0>(GetParam()) ? mouse : finger;
};

// The empty prefix leaves names such as Mouse30 and Finger60 to tell the four runs apart.
INSTANTIATE_TEST_SUITE_P(, EveryKind, testing::Combine(testing::Bool(), testing::Values(30, 60)), [](const auto& info) {
    return fmt::format("{}{}", std::get<0>(info.param) ? "Mouse" : "Finger", std::get<1>(info.param));
});

TEST_P(EveryKind, OfSlidingPartFollowsWithoutJitterAndSettles) {
    // The hand follows way; held is where the part must be while still pressed, rest where it lies
    // after release. For Slider the hand ends 0.03 off the rail, so held keeps x 0.17 but has z 0,
    // and the snap then carries it to 0.2. Where snaps is false, held and rest are equal, because
    // the part stays where it was left.
    const struct {
        std::string name;
        std::vector<Vec3> way;
        Vec3 held, rest;
        bool snaps;
    } cases[] = {
        {"Slider", {{0.17f, 0, 0.03f}}, {0.17f, 0, 0}, {0.2f, 0, 0}, true},
        {"ZoneSlider", {{0.13f, 0, 0}}, {0.13f, 0, 0}, {0.15f, 0, 0}, true},
        {"Puck", {{0.085f, 0, 0.05f}}, {0.085f, 0, 0.05f}, {0.1f, 0, 0.06f}, true},
        {"CurveSlider", {{0.07f, 0, 0.047f}}, {0.07f, 0, 0.047f}, {0.1f, 0, 0.05f}, true},
        {"CurveRider", {{0.07f, 0, 0.047f}}, {0.07f, 0, 0.047f}, {0.1f, 0, 0.05f}, true},
        {"MirrorRider", {{0.1f, 0, 0.06f}}, {0.1f, 0, 0.05f}, {0.1f, 0, 0.05f}, false},
        {"Cart", {{0.1f, 0, 0}, {0.105f, 0, 0.07f}}, {0.1f, 0, 0.07f}, {0.1f, 0, 0.07f}, false},
        {"Walker", {{0.1f, 0, 0.09f}}, {0.12f, 0, 0.1f}, {0.12f, 0, 0.1f}, true},
        {"BlockableWalker", {{0.1f, 0, 0.09f}}, {0.12f, 0, 0.1f}, {0.12f, 0, 0.1f}, true},
    };
    HangBenchForFinger();
    for (const auto& [name, way, held, rest, snaps] : cases) {
        SCOPED_TRACE(name);
        Open(name);
        // A part that nobody has touched must not be running.
        ASSERT_FALSE(Find<Part>(name)->Enabled());
        hand.Press(Over(name, {}));
        for (Vec3 place : way) hand.MoveTo(Over(name, place));
        // The suffix matches both Walker and BlockableWalker. They get longer because they must
        // already stand on their node while held, which is why their held and rest agree.
        RunSeconds(name.ends_with("Walker") ? 0.3f : 0.1f);
        EXPECT_THAT(PositionOf(name), IsWithin(0.003f, At(name, held)));

        // The jitter check: after this extra time a motionless hand must leave the part still,
        // within 1e-4 over three frames.
        RunSeconds(0.2f);
        const Vec3 still = PositionOf(name);
        RunFrames(3);
        EXPECT_THAT(PositionOf(name), IsWithin(1e-4f, still));

        hand.Release();
        ASSERT_TRUE(Settles(name, 0.8f));
        // A snap has to land on its notch almost exactly, while a part that merely stops may keep
        // the small lag it had behind the hand.
        EXPECT_THAT(PositionOf(name), IsWithin(snaps ? 4e-6f : 0.003f, At(name, rest)));
        EXPECT_EQ(TakeReports().find("snapped") != std::string::npos, snaps);
        EXPECT_FALSE(IsAnyHeld() || IsAnyLocked());
    }
}

TEST_P(EveryKind, OfTurningPartFollowsAndSettlesOnTheNearestNotch) {
    HangBenchForFinger();
    // Each pair is the angle turned to and the notch expected: 110 goes back 20 to 90, and -80
    // goes on to -90, so the nearest notch wins in both directions and on both sides of zero.
    for (auto [turn, notch] : {std::pair{40.f, 45.f}, {110.f, 90.f}, {-80.f, -90.f}}) {
        Open("Wheel");
        // Reads the angle as the hand lets go, before the snap can hide how well the wheel
        // followed.
        On("up", [&] { EXPECT_NEAR(WheelAngle(), turn, 1); });
        hand.Turn("Wheel", turn, Vec3::Up);
        ASSERT_TRUE(Settles("Wheel", 0.8f));
        // Exact on purpose: the snap must end on the notch's own value, both in the wheel's count
        // and in its transform, with no remainder from the last step.
        EXPECT_EQ(WheelAngle(), notch);
        EXPECT_EQ(Find("Wheel")->GetTransform().LocalRotation(), Quat::Euler(0, notch, 0));
    }

    Open("Drum");
    // The drum is turned by a straight drag, not by a circling hand, and its total must still end
    // on a whole notch.
    hand.DragBy("Drum", {0, 88});
    ASSERT_TRUE(Settles("Drum", 0.8f));
    EXPECT_EQ(Find<Wheel>("Drum")->SignedTotalDeltaAngle(), 72);
}

TEST_P(EveryKind, OfRollingPartFollowsAndComesToRest) {
    Open("Ball");
    hand.Press(Over("Ball", {}));
    // The second place lies off the first axis, so the ball has to follow across the plane as well
    // as along a line. The tolerance is wider than for sliding parts, and no resting place is
    // demanded after release.
    for (Vec3 place : {Vec3{0.15f, 0, 0}, Vec3{0.1f, 0, 0.1f}}) {
        hand.MoveTo(Over("Ball", place));
        RunSeconds(0.4f);
        EXPECT_THAT(PositionOf("Ball"), IsWithin(0.015f, At("Ball", place)));
    }
    hand.Release();
    EXPECT_TRUE(Settles("Ball"));
    EXPECT_THAT(TakeReports(), HasSubstr("move"));
}

// Single cases, all played with the mouse. Pull leaves the button down, so several pulls can
// follow one press.
class Kinds : public WorkbenchTest {
protected:
    /// A trigger at a point of the part's mount.
    void AddObstacle(const std::string& name, Vec3 place) {
        // The cube reaches 0.01 to each side of the given place. It is moved with At, so the place
        // is read in the mount's coordinates like the hand's targets.
        const auto box = SceneObject::Create("Obstacle")->Add<BoxCollider>();
        box->SetSize(Vec3::One * 0.02f);
        box->SetTrigger(true);
        box->GetTransform().SetPosition(At(name, place));
    }

    // Moves the hand and then waits for the part to catch up. A small seconds value makes a fast
    // pull that could carry a part across a limit within one frame.
    void Pull(const std::string& name, Vec3 to, float seconds = 0.6f) {
        mouse.MoveTo(Over(name, to), seconds);
        RunSeconds(0.3f);
    }

    Vec3 LocalOf(const std::string& name) const { return Find(name)->GetTransform().LocalPosition(); }
};

// The drag ends at 0.16 of a way 0.2 long, phase 0.8, so the slider enters and leaves the zone
// around 0.5 before it is dropped. The snap then covers the rest.
TEST_F(Kinds, ASliderReportsItsRangesAndTheEndOfItsSnapBeforeItReadsExactlyOne) {
    Open("Slider", R"({"SnapLinearBasicMovementCustomDefinedActionObject": {"triggerInfo":
        {"triggerLeft": 0.1, "triggerPoint": 0.5, "triggerRight": 0.1, "triggerZone": "Middle"}}})");
    const auto slider = Find<Slider>("Slider");
    // Runs at the moment of the report, when the slider must still be short of its end; only after
    // settling may the phase read exactly 1.
    On("snapped", [&] { EXPECT_NE(PositionOf("Slider"), PositionOf("End")); });
    mouse.Drag(Over("Slider", {}), Over("Slider", {0.16f, 0, 0}));
    ASSERT_TRUE(Settles("Slider"));
    EXPECT_THAT(TakeReports(),
                testing::MatchesRegex("grab drag move .*\\+Middle -Middle .*snap up drop .*stop snapped stop"));
    EXPECT_EQ(slider->GetPhaseofAOFromStartToEnd(), 1);
}

TEST_F(Kinds, ASliderWhoseSharedNotchesChangeUnderItsSnapEndsIt) {
    Open("Slider");
    const auto slider = Find<Slider>("Slider");
    mouse.Drag(Over("Slider", {}), Over("Slider", {0.16f, 0, 0}));
    ASSERT_TRUE(IsAnyLocked());
    // Inserting at the front shifts all entries while a snap is under way, so a notch remembered
    // by its place in the list would now be another one. The snap must give its lock back; where
    // the slider stops is left open.
    slider->snapsInfo->insert(slider->snapsInfo->begin(), Slider::SnapInfo{0, -5, 0});
    RunSeconds(0.5f);
    EXPECT_FALSE(IsAnyLocked());
}

TEST_F(Kinds, AThrownSliderCoastsAndStopsOnItsEnd) {
    Open("ZoneSlider");
    // Without this zone nothing can catch the slider on its way to the end.
    Find("Catch")->SetActive(false);
    mouse.Press(Over("ZoneSlider", {}));
    mouse.MoveTo(Over("ZoneSlider", {0.19f, 0, 0}), 0.15f);
    mouse.Release();
    // Still short of the end when let go, so the remaining distance is covered by coasting and not
    // by the hand.
    EXPECT_LT(LocalOf("ZoneSlider").x, 0.195f);
    ASSERT_TRUE(Settles("ZoneSlider"));
    EXPECT_THAT(PositionOf("ZoneSlider"), IsExactly(PositionOf("End")));
}

TEST_F(Kinds, APushedSliderIsDrivenByForces) {
    Open("ZoneSlider",
         R"({"SnapLinearBasicMovementActionObject": {"movingType": "Force", "dragForMovingObject": 12}})");
    mouse.Press(Over("ZoneSlider", {}));
    Pull("ZoneSlider", {0.08f, 0, 0});
    // A velocity above zero shows that the body is driven by physics. The two seconds after it let
    // the forces die down before the position is compared.
    EXPECT_GT(Find<Rigidbody>("ZoneSlider")->Velocity().x, 0);
    RunSeconds(2);
    EXPECT_NEAR(LocalOf("ZoneSlider").x, 0.08f, 0.005f);
}

TEST_F(Kinds, ContactsLetASliderMoveOnlyBack) {
    for (const auto& [name, type] :
         {std::pair<std::string, std::string>{"ZoneSlider", "SnapLinearBasicMovementActionObject"},
          {"CurveSlider", "SnapLinearCustomCurveMovementActionObject"}}) {
        Open(name, "{\"" + type + R"(": {"useTriggerEvents": true}})");
        // The boxes overlap, so a part can touch both at once. They begin at x 0.08, and the
        // part's centre has to stop before that, near 0.065.
        for (float z : {0.02f, 0.025f}) AddObstacle(name, {0.09f, 0, z});
        mouse.Press(Over(name, {}));
        Pull(name, {0.18f, 0, 0.02f});
        EXPECT_NEAR(LocalOf(name).x, 0.065f, 0.01f) << name;
        // Aims beyond the start: the contact must allow the way back, and the start still limits
        // it at 0.
        Pull(name, {-0.02f, 0, 0});
        EXPECT_NEAR(LocalOf(name).x, 0, 0.002f) << name;
        mouse.Release();
    }
}

TEST_F(Kinds, APuckStopsWithItsSurfaceOnABoundaryAndCanLeaveIt) {
    Open("Puck");
    mouse.Press(Over("Puck", {}));
    // Pulls far past the boundary in a tenth of a second, so a check made only at the hand's final
    // place would be too late.
    Pull("Puck", {0.3f, 0, 0}, 0.1f);
    EXPECT_NEAR(LocalOf("Puck").x, 0.18f, 3e-4f);
    Pull("Puck", {0.05f, 0, 0});
    EXPECT_NEAR(LocalOf("Puck").x, 0.05f, 0.002f);
}

TEST_F(Kinds, APartInAZoneKeepsRunningUntilItIsTakenOut) {
    Open("ZoneSlider");
    const auto slider = Find<BaseZoneActionObject>("ZoneSlider");
    mouse.Drag(Over("ZoneSlider", {}), Over("ZoneSlider", {0.13f, 0, 0}));
    RunSeconds(1.5f);
    EXPECT_THAT(TakeReports(), HasSubstr("+Catch"));
    EXPECT_TRUE(slider->Enabled());

    // Moves the part while it still counts as being in the zone, then takes it out. Afterwards it
    // must report only the exit, stay at 0.14 instead of being drawn back, and stop running.
    slider->RigidBody()->MovePosition(At("ZoneSlider", {0.14f, 0, 0}));
    slider->ExitAllZones();
    RunSeconds(0.6f);
    EXPECT_EQ(TakeReports(), "-Catch");
    EXPECT_NEAR(LocalOf("ZoneSlider").x, 0.14f, 1e-6);
    EXPECT_FALSE(slider->Enabled());
}

TEST_F(Kinds, ACurveSliderKnowsItsNotchAndSkipsOneThatIsGone) {
    Open("CurveSlider");
    const auto slider = Find<BaseCurveMovementActionObject>("CurveSlider");
    mouse.Drag(Over("CurveSlider", {}), Over("CurveSlider", {0.08f, 0, 0.05f}));
    EXPECT_EQ(slider->getCurrentSnapInfoIfExist(), Find<CustomSnapForCurvePoint>("Notch"));

    // Removes the notch right after the release, while the slider may still be on its way to it.
    // It must settle all the same, and a later tap must not start a snap to it.
    Destroy(Find("Notch"));
    ASSERT_TRUE(Settles("CurveSlider"));
    TakeReports();
    mouse.Tap("CurveSlider");
    EXPECT_THAT(TakeReports(), Not(HasSubstr("snap")));
}

TEST_F(Kinds, ACartKeepsOffAClosedRail) {
    Open("Cart");
    // With the siding open the cart would turn off the main rail; closed, it may follow the hand's
    // x but must keep z at 0.
    Find<MultilinearLine>("Siding")->lineIgnored = true;
    mouse.Press(Over("Cart", {}));
    Pull("Cart", {0.12f, 0, 0.1f});
    EXPECT_THAT(LocalOf("Cart"), IsWithin(0.003f, Vec3{0.12f, 0, 0}));
}

TEST_F(Kinds, AMirrorRiderNeverJumpsAShortBlockedStretch) {
    Open("MirrorRider");
    const auto rider = Find<VozerMirrorActionObject>("MirrorRider");
    // The block is only 0.001 long, while the hand covers 0.2 in 0.1 s, about 0.033 a frame at 60
    // frames a second. Comparing only the end points of a step would miss it.
    rider->SetNewBlocksOnLineList({{0.05f, 0.001f}});
    mouse.Press(Over("MirrorRider", {}));
    Pull("MirrorRider", {0.2f, 0, 0}, 0.1f);
    EXPECT_LT(rider->CurrentLengthOnCurve(), 0.05f);

    rider->SetNewBlocksOnLineList({{0, 0.06f}});
    // 0.07 lies outside the new block, so the rider must take exactly that length and not be
    // pushed elsewhere.
    rider->SetPositionToSafeFromBlock(0.07f);
    EXPECT_EQ(rider->CurrentLengthOnCurve(), 0.07f);
}

TEST_F(Kinds, AWalkerThatIsLetGoFinishesItsEdgeUnlessItIsStopped) {
    for (bool stopped : {false, true}) {
        Open("Walker");
        const auto walker = Find<SnapLinearPathMovementActionObject>("Walker");
        mouse.Press(Over("Walker", {}));
        mouse.MoveTo(Over("Walker", {0.12f, 0, 0.1f}), 0.05f);
        mouse.Release();
        ASSERT_TRUE(IsAnyLocked());
        // Stopping gives the lock back at once and leaves the walker counted on A, the node it set
        // out from; otherwise it stays locked until it reaches B.
        if (stopped) walker->StopFollowPath();
        EXPECT_EQ(IsAnyLocked(), !stopped);
        ASSERT_TRUE(Settles("Walker"));
        EXPECT_EQ(walker->WhatNodeAmIOn()->Name(), stopped ? "A" : "B");
    }
}

TEST_F(Kinds, ABlockedWalkerWaitsUntilItIsTurnedBackOrLetGo) {
    Open("BlockableWalker");
    AddObstacle("BlockableWalker", {0.1f, 0, 0});
    mouse.Press(Over("BlockableWalker", {}));
    for (bool letGo : {false, true}) {
        Pull("BlockableWalker", {0.12f, 0, 0});
        // Aims round the corner while the way is blocked: the walker must wait at about 0.076 and
        // neither pass the obstacle nor turn back by itself.
        Pull("BlockableWalker", {0.12f, 0, 0.1f});
        EXPECT_NEAR(LocalOf("BlockableWalker").x, 0.076f, 0.007f);
        EXPECT_THAT(TakeReports(), HasSubstr("bump"));
        // The first round turns the walker back with the button down, the second lets go. Both
        // must bring it to exactly zero, and the same obstacle serves both rounds.
        letGo ? mouse.Release() : Pull("BlockableWalker", {});
        RunSeconds(0.4f);
        EXPECT_EQ(LocalOf("BlockableWalker"), Vec3::Zero);
    }
    EXPECT_FALSE(IsAnyLocked());
}

}  // namespace
