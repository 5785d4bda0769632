/*
 * Tests two mechanisms that turn a large platform over time: a ladder platform driven step by step
 * by its crank, and a pergola that swings between two positions. While either turns, a lock is
 * held, the rings involved are frozen and stage colliders are switched off, and the end of the
 * turn undoes this as far as the new position allows. The tests start a turn through the finger, a
 * receiver call or a named method, look at the state midway and wait for the lock to clear. For
 * the ladder, a signal then asks the puzzle where it stands and the answer is read from the trail.
 */
#include <fmt/format.h>

#include "Engine/Physics/Rigidbody.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "Support/PuzzleTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;

namespace {

class TurningPlatforms : public PuzzleTest {
protected:
    bool On(const char* collider) const { return Find<Collider>(collider)->Enabled(); }
    /// Degrees about the local z, within a turn either way.
    float TurnOf(const char* name) const {
        // Euler angles come as 0 to 360, so those above 180 are folded to negative ones: 300
        // becomes -60 and 255 becomes -105.
        const float z = Find<Transform>(name)->LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

/// A platform turned by a crank whose ranges "Left" and "Right" lie 60 degrees either way, while the ladder crank
/// rests.
class Ladder : public TurningPlatforms {
protected:
    // The crank has notches 60 degrees apart, and its ranges cover 55 to 65 on either side. The
    // bad move is a jerk of 10 degrees and back, 0.2 s each way. The names at the end are the
    // graph signals these tests look for on the trail.
    void OpenLadder() {
        OpenWithPuzzle(
            fmt::format(
                R"({{"name": "Platform"}}, {}, {},
                           {{"name": "Puzzle", "components": {{"LadderMiniGame": {{"IReceiveSignalHandler": "Stalls",
                             "mainCrank": "Crank", "crankCatapult": "LadderCrank", "crankCatapultStage": "CrankStage",
                             "cattapultUpStage": "UpStage", "catapult": "Platform",
                             "badMove": [{{"Angle": 10, "Duration": 0.2}}, {{"Angle": -10, "Duration": 0.2}}]}}}},
                            "children": [{}, {}]}})",
                Box("CrankStage", {0, 0.4f, 0.5f}, "", 0.05f, false),
                Box("UpStage", {0.2f, 0.4f, 0.5f}, "", 0.05f, false),
                RingAt("Crank", {-0.15f, 0, 0}, 60,
                       R"("overrides": {"Crank": {"components": {"SnapNormalRotationActionObject": {"triggerInfo": [
                                   {"RangeDown": 5, "triggerAngle": 60, "RangeUp": 5, "triggerZone": "Left"},
                                   {"RangeDown": 5, "triggerAngle": -60, "RangeUp": 5, "triggerZone": "Right"}]}}}})"),
                RingAt("LadderCrank", {0.15f, 0, 0})),
            {"BadRotationLadderToMove", "LadderBadPositionToRotate", "Scaffolding", "LadderNothingPosition",
             "DefaultPosition", "FirstPosition", "SecondPosition", "ThirdPosition"});
    }

    // Reports a range without turning the crank and waits until the platform is still, so calls
    // can follow one another without regard to the crank's own angle.
    void Range(const std::string& range) {
        PuzzleAs<IEnterTriggerZoneHandleActionObject>().OnEnterTriggerZoneHandlerActionObject(range,
                                                                                              RingNamed("Crank"));
        ASSERT_TRUE(RunUntil([&] { return IsFree(); }));
    }

    // Asks the puzzle where it stands and returns its answer. Signals left on the trail from
    // before would be returned too, so they must be taken first.
    std::string Enter() {
        PuzzleAs<IReceiveSignalHandler>().OnReceiveSignal(Puzzle(), "LadderEnter", false);
        return TakeTrail();
    }

    void SetLadderCrank(float angle) { RingNamed("LadderCrank").SetSignedTotalDeltaAngle(angle); }
};

TEST_F(Ladder, TurnsFifteenDegreesPastEachStepAndTakesLongerStepsWithTheirOwnSound) {
    OpenLadder();
    EXPECT_TRUE(On("CrankStage"));
    // 60 lies in the range "Left". The checks that follow cover the state while the platform is
    // moving.
    finger.Turn("Crank", 60);
    EXPECT_FALSE(IsFree());
    EXPECT_FALSE(On("UpStage"));
    EXPECT_TRUE(RingNamed("LadderCrank").RigidBody()->IsKinematic());
    EXPECT_EQ(TakeSounds(), "platform_turn1_S");
    ASSERT_TRUE(RunUntil([&] { return IsFree(); }));
    // The first step is 105 degrees, that is 90 and 15 more.
    EXPECT_NEAR(TurnOf("Platform"), 105, 0.01f);
    EXPECT_TRUE(On("UpStage"));
    EXPECT_FALSE(On("CrankStage")) << "nothing to reach from there";
    EXPECT_FALSE(RingNamed("LadderCrank").RigidBody()->IsKinematic());
    EXPECT_EQ(Enter(), "LadderNothingPosition");

    // Called directly and not through Range, which would wait out the turn and leave nothing to
    // time. The waits of 1.45 s and 0.1 s bracket the end of the turn at 1.5 s.
    PuzzleAs<IEnterTriggerZoneHandleActionObject>().OnEnterTriggerZoneHandlerActionObject("Left", RingNamed("Crank"));
    RunSeconds(1.45f);
    EXPECT_FALSE(IsFree()) << "a turn takes a second and a half";
    ASSERT_TRUE(RunUntil([&] { return IsFree(); }, 0.1f));
    EXPECT_EQ(TakeSounds(), "platform_turn2_S");
    // 105 + 195 = 300, which reads as -60.
    EXPECT_NEAR(TurnOf("Platform"), -60, 0.01f) << "195 more";
    EXPECT_TRUE(On("CrankStage"));
    EXPECT_EQ(Enter(), "Scaffolding");
    Range("Right");
    EXPECT_NEAR(TurnOf("Platform"), 105 + 195 - 195, 0.01f);
    EXPECT_EQ(Enter(), "LadderNothingPosition");
    // From the position with nothing to reach, one step right leads back to the start and the next
    // one on to the scaffolding, so the three positions form a ring.
    Range("Right");
    Range("Right");
    EXPECT_EQ(Enter(), "Scaffolding") << "round the other way";
}

TEST_F(Ladder, OnlyJerksWhileTheLadderCrankIsTurnedAndTellsTheGraphWhereThatStands) {
    OpenLadder();
    // With the ladder crank a full turn away from 0, a range of the main crank starts the bad move
    // in place of a step.
    SetLadderCrank(-360);
    PuzzleAs<IEnterTriggerZoneHandleActionObject>().OnEnterTriggerZoneHandlerActionObject("Left", RingNamed("Crank"));
    EXPECT_FALSE(IsFree());
    // After 0.2 s the jerk is near its peak of 10 degrees; the second half then takes the platform
    // back to 0.
    RunSeconds(0.2f);
    EXPECT_GT(TurnOf("Platform"), 5);
    ASSERT_TRUE(RunUntil([&] { return IsFree(); }));
    EXPECT_EQ(TakeTrail(), "BadRotationLadderToMove");
    EXPECT_LT(std::abs(TurnOf("Platform")), 0.01f);
    EXPECT_EQ(TakeSounds(), "");

    // Whole turns each have a name, while -540 lies halfway between two and gets no answer. The
    // entry for 0 has to stay last: it puts the ladder crank back to rest, without which the step
    // to the right below would be a jerk.
    for (const auto& [angle, said] : {std::pair{-360.f, "FirstPosition"},
                                      {-720.f, "SecondPosition"},
                                      {-1080.f, "ThirdPosition"},
                                      {-540.f, ""},
                                      {0.f, "DefaultPosition"}}) {
        SetLadderCrank(angle);
        EXPECT_EQ(Enter(), said) << angle;
    }
    Range("ScaffoldLadder");
    EXPECT_EQ(TakeTrail(), "") << "only on the scaffolding";
    // One step right from the start reaches the scaffolding, where the same range now does send
    // its signal.
    Range("Right");
    Range("ScaffoldLadder");
    EXPECT_EQ(TakeTrail(), "LadderBadPositionToRotate");
}

/// A pergola with a crank, a gear that is frozen with it, a camera point and a stage point.
class Pergola : public TurningPlatforms {
protected:
    // No graph signals are asked for here; the two methods listed at the end are those the tests
    // start by name through Call.
    void OpenPergola() {
        OpenWithPuzzle(fmt::format(R"({{"name": "Pergola"}}, {{"name": "View"}}, {{"name": "StagePoint"}}, {}, {},
                                  {{"name": "Puzzle", "components": {{"IdentifiableComponent": {{"id": "Puzzle"}},
                                    "PergolaRotateMechanism": {{"IReceiveSignalHandler": "Stalls", "mainCrank": "Crank",
                                      "cameraPoints": "View", "physicObjectsToHandle": "Gear", "beforePergolaStage": "Before",
                                      "exitGate": "Exit", "pergola": "Pergola", "stagePoint": "StagePoint",
                                      "stagePointAngle": 90}}}},
                                   "children": [{}, {}]}})",
                                   Box("Before", {0, 0.4f, 0.5f}, "", 0.05f, false),
                                   Box("Exit", {0.2f, 0.4f, 0.5f}, "", 0.05f, false), RingAt("Crank", {-0.15f, 0, 0}),
                                   RingAt("Gear", {0.15f, 0, 0})),
                       {}, {"PergolaRotateMechanism.RotatePergola", "PergolaRotateMechanism.loadPergolaToExitGate"});
        // Turning the crank by finger, and the check of its collider after a turn, need its
        // colliders to be on.
        PuzzleKitActivate("Crank");
    }

    void PuzzleKitActivate(const std::string& ring) { RingNamed(ring).enabledAllRigidBodyColliders(true); }

    float StagePointTurn() const { return Find<Transform>("StagePoint")->EulerAngles().y; }
    float ViewTurn() const { return Find<Transform>("View")->LocalEulerAngles().y; }
};

TEST_F(Pergola, TurnsOnceAtATimeWithItsCrankAndGearFrozenAndTheCrankWoundBack) {
    OpenPergola();
    // Gives the crank an angle that the turn has to wind back to 0.
    SetAngle("Crank", 120);
    Call("PergolaRotateMechanism.RotatePergola");
    EXPECT_FALSE(IsFree());
    EXPECT_TRUE(RingNamed("Crank").RigidBody()->IsKinematic());
    EXPECT_EQ(RingNamed("Gear").RigidBody()->Frozen(), Freeze::All);
    EXPECT_FALSE(On("Before"));
    RunSeconds(0.5f);
    // A second call in mid-turn must be ignored; if it were taken up, the pergola would not end at
    // -105.
    Call("PergolaRotateMechanism.RotatePergola");
    ASSERT_TRUE(RunUntil([&] { return IsFree(); }));
    EXPECT_NEAR(TurnOf("Pergola"), -105, 0.01f) << "once only";
    EXPECT_NEAR(StagePointTurn(), 90, 0.01f);
    // 270 is how a turn of -90 reads, so the camera point goes the opposite way from the stage
    // point's 90.
    EXPECT_NEAR(ViewTurn(), 270, 0.01f);
    EXPECT_LT(Angle(RingNamed("Crank").GetTransform().LocalRotation(), Quat::Identity), 0.01f);
    EXPECT_EQ(RingNamed("Crank").SignedTotalDeltaAngle(), 0);
    EXPECT_FALSE(RingNamed("Crank").RigidBody()->IsKinematic());
    // The two rings are released differently: the crank keeps its position frozen and can just
    // rotate, the gear is wholly free.
    EXPECT_EQ(RingNamed("Crank").RigidBody()->Frozen(), Freeze::Position);
    EXPECT_EQ(RingNamed("Gear").RigidBody()->Frozen(), Freeze::None);
    EXPECT_TRUE(RingNamed("Crank").RigidBodyColliders().front()->Enabled());
    EXPECT_TRUE(On("Exit"));
    EXPECT_FALSE(On("Before"));
    // The collider is on but the component is off, so the crank does not yet work as a ring.
    EXPECT_FALSE(RingNamed("Crank").Enabled()) << "the graph enables it again";
}

TEST_F(Pergola, ALoadTurnsItAtOnceWithoutTheStagePointAndTogglesItsPosition) {
    OpenPergola();
    Call("PergolaRotateMechanism.loadPergolaToExitGate");
    // Checked before a frame has run: the rotation is done within the call, while the lock and the
    // stage colliders follow in the next frames.
    EXPECT_NEAR(TurnOf("Pergola"), -105, 0.01f);
    RunFrames();
    EXPECT_TRUE(IsFree());
    EXPECT_NEAR(ViewTurn(), 270, 0.01f);
    EXPECT_NEAR(StagePointTurn(), 0, 0.01f);
    EXPECT_TRUE(On("Exit"));
    // A second load goes back to the first position, 0 degrees with "Before" open, and does not
    // add another -105.
    Call("PergolaRotateMechanism.loadPergolaToExitGate");
    RunFrames();
    EXPECT_NEAR(TurnOf("Pergola"), 0, 0.01f);
    EXPECT_TRUE(On("Before"));
}

TEST_F(Pergola, ALoadWhilePausedTurnsItWholeAtOnceAndFinishesOnceTimeRunsAgain) {
    OpenPergola();
    SetAngle("Crank", 120);
    // With a scale of 0 frames still run but no scaled time passes. The turn and the crank's
    // rewind must not depend on time, whereas the finish waits for it.
    Time::SetScale(0);
    RunFrames();
    Call("PergolaRotateMechanism.loadPergolaToExitGate");
    EXPECT_NEAR(TurnOf("Pergola"), -105, 0.01f);
    EXPECT_LT(Angle(RingNamed("Crank").GetTransform().LocalRotation(), Quat::Identity), 0.01f);
    RunFrames(3);
    EXPECT_NEAR(TurnOf("Pergola"), -105, 0.01f) << "and no further";
    // Time has to run again before the lock can clear.
    Time::SetScale(1);
    RunFrames(2);
    EXPECT_TRUE(IsFree());
    EXPECT_TRUE(On("Exit"));
}

TEST_F(Pergola, ACrankThatIsSnappingEndsItsSnapBeforeItIsFrozen) {
    OpenPergola();
    finger.Turn("Crank", 40);
    // Waits for the phase after letting go in which the ring moves to its notch by itself and
    // holds a lock of its own.
    ASSERT_TRUE(RunUntil([&] { return RingNamed("Crank").InSnap(); }));
    Call("PergolaRotateMechanism.RotatePergola");
    // Checked with no frame in between: the call itself has to end the snap, or the frozen ring
    // could never reach its notch and its lock would stay.
    EXPECT_FALSE(RingNamed("Crank").InSnap());
    ASSERT_TRUE(RunUntil([&] { return IsFree(); })) << "the snap's lock is given back";
}

}  // namespace

// Half of the strokes bring the crank from a trigger back to 0, where no range lies, so the
// platform stays put. 0 to 60 takes the step to the position with nothing, and 60 to 0 changes
// nothing. 0 to 60 again reaches the scaffolding, and 60 to 0 again changes nothing. Finally 0 to
// -60 goes one step back. The fixture is visible here because names in an unnamed namespace can be
// used in the enclosing scope.
TEST_F(Ladder, ItsCrankLetGoMidTurnCanBeTurnedAgainByHandBothWays) {
    OpenLadder();
    for (const auto& [degrees, said] : {std::pair{60.f, "LadderNothingPosition"},
                                        {-60.f, "LadderNothingPosition"},
                                        {60.f, "Scaffolding"},
                                        {-60.f, "Scaffolding"},
                                        {-60.f, "LadderNothingPosition"}}) {
        TurnBy("Crank", degrees);
        ASSERT_TRUE(RunUntil([&] { return IsFree(); }));
        EXPECT_EQ(Enter(), said) << "after turning by " << degrees << ", at "
                                 << RingNamed("Crank").SignedTotalDeltaAngle();
    }
}
