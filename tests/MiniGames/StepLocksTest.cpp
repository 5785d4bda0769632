/*
 * Builds two step-by-step puzzles from JSON text and drives them with a simulated finger, turning
 * helpers and direct receiver calls. SetUp opens the puzzle before each test, so a test begins
 * with the first step due. A ring that comes to rest reports to the puzzle, which moves a part or
 * a tube and, once solved, puts "MGFinished" on the trail. Taking the trail empties it, so a check
 * sees just what came since the one before.
 */
#include <fmt/format.h>

#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "Support/Near.h"
#include "Support/PuzzleTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;

namespace {

/// A dial that swings back to 0 from either side, where it reports "LTrig" below -50 and "RTrig" above 50, and the
/// steps Left, Right, Left, each moving the part from "A" to "B".
class SixSidedBox : public PuzzleTest {
protected:
    void SetUp() override {
        // The literal ends inside an open quote: the name of the move goes in next, and the last
        // piece closes both the string and the object.
        const auto step = [](const std::string& move) {
            return R"({"StepPositionForMovingPartStart": "A", "StepPositionForMovingPartEnd": "B",
                       "Mod": [[0, 0], [1, 1]], "CorrectMove": ")" +
                   move + "\"}";
        };
        OpenPuzzle("SixSidedBoxMiniGame",
                   R"("Hexagon": "Dial", "MovingPart": "Part", "PositionToReset": "Reset",
                      "ResetingMOD": [[0, 0], [0.5, 1]], "minigameSteps": [)" +
                       step("Left") + "," + step("Right") + "," + step("Left") + "]",
                   R"({"template": "Parts/Wheel", "position": [0, 0.1, 0], "rotation": [-90, 0, 0],
                       "with": {"id": "Dial", "receiver": "Puzzle", "from": -60, "to": 60, "size": [0.25, 0.02, 0.25]},
                       "overrides": {"Dial": {"components": {"SnapNormalRotationActionObject": {
                           "snapsInfo": [{"snapAngle": 0, "RangeDown": 60, "RangeUp": 60}],
                           "triggerInfo": [)" +
                       Angles("LTrig", -60, -50) + "," + Angles("RTrig", 50, 60) + R"(]}}}}},
                   {"name": "Part", "position": [0, -0.3, 0]}, {"name": "Reset", "position": [0, -0.3, 0]},
                   {"name": "A", "position": [-0.2, -0.2, 0]}, {"name": "B", "position": [0.2, -0.2, 0]})");
    }

    void Swing(float degrees) { TurnBy("Dial", degrees); }
};

TEST_F(SixSidedBox, EachRightSwingDoesAStepAndAWrongOneUndoesThemAllAndSendsThePartBack) {
    // Left and Right are the first two moves due: -58 falls in "LTrig" (-60 to -50) and 58 in
    // "RTrig" (50 to 60). The dial springs back to 0 in between, so 58 is measured from 0 and not
    // from -58.
    Swing(-58);
    Swing(58);
    EXPECT_EQ(TakeTrail(), "");
    // Left is due now, so a second swing to the right is the wrong one.
    Swing(58);
    EXPECT_THAT(PositionOf("Part"), IsWithin(1e-4f, PositionOf("Reset")));
    EXPECT_TRUE(Grabbable("Dial"));

    Swing(-58);
    Swing(58);
    Swing(-58);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    // Kept for an exact comparison: the extra swing must not shift the part even by a rounding
    // error.
    const Vec3 done = PositionOf("Part");
    Swing(58);
    EXPECT_EQ(PositionOf("Part"), done) << "no step is left to drive";
    EXPECT_EQ(TakeTrail(), "MGFinished") << "judged at every end of a snap";
    Puzzle().exitMiniGame();
    EXPECT_FALSE(Grabbable("Dial"));
    EXPECT_FALSE(Read<bool>("InMinigame"));
}

/// Five handles that rest at -45, 0 or 45 degrees, right at 45 and -45 in turn, and five tubes.
class LampHandles : public PuzzleTest {
protected:
    // Handle i sits at x = -0.6 + 0.2i, so from -0.4 to 0.4, and tube i at x = 0.1i. "Stray" is a
    // wheel of the same kind that also reports to the puzzle but is left out of lampHandles.
    void SetUp() override {
        std::string handles, pieces;
        for (int i = 1; i <= 5; ++i) {
            handles += fmt::format(R"({}{{"circle": "H{}", "finishSnap": {}, "startRotation": "Rest"}})",
                                   i == 1 ? "" : ",", i, i % 2 ? 45 : -45);
            // Each entry ends in a comma because "Rest" follows the last one. The handles form a
            // complete list of their own, so there the comma goes in front, from the second entry
            // on.
            pieces += fmt::format(R"({{"template": "Parts/Wheel", "position": [{}, 0.15, 0], "rotation": [-90, 0, 0],
                "with": {{"id": "H{}", "receiver": "Puzzle", "from": -45, "to": 45, "size": [0.15, 0.02, 0.15],
                         "notches": {{"from": -45, "to": 45, "every": 45}}}}}},
                {{"name": "T{}", "position": [{}, -0.2, 0]}},)",
                                  -0.6f + 0.2f * static_cast<float>(i), i, i, 0.1f * static_cast<float>(i));
        }
        OpenPuzzle("PetrolLampHandleMiniGame",
                   fmt::format(R"("lampHandles": [{}], "telescopicTubes": ["T1", "T2", "T3", "T4", "T5"])", handles),
                   pieces + R"({"name": "Rest"},
                       {"template": "Parts/Wheel", "position": [0, -0.4, 0], "with": {"id": "Stray", "receiver": "Puzzle",
                        "from": -45, "to": 45, "notches": {"from": -45, "to": 45, "every": 45}}})");
    }

    // The tubes start at z 0, so the local z is the distance a tube has come out.
    float Out(int tube) const { return Find(fmt::format("T{}", tube))->GetTransform().LocalPosition().z; }

    /// Turns a handle to one side and waits for what that sets off.
    void Turn(int handle, float degrees) {
        TurnBy(fmt::format("H{}", handle), degrees);
        EXPECT_TRUE(RunUntil([] { return IsFree(); }));
    }
};

TEST_F(LampHandles, EveryRightHandleExtendsTheNextTubeAndAWrongOneRetractsThemAll) {
    finger.Tap("H1");
    RunSeconds(1);
    EXPECT_EQ(Out(1), 0) << "a handle at rest says nothing";
    Turn(1, 45);
    EXPECT_FALSE(Grabbable("H1"));
    Turn(2, -45);
    EXPECT_NEAR(Out(1), 0.38f, 1e-6);
    EXPECT_NEAR(Out(2), 0.38f, 1e-6);
    // The third handle is due at 45, so -45 is wrong. H1 was locked after its right turn and has
    // to come back to 0 and be grabbable again like the other two.
    Turn(3, -45);
    EXPECT_EQ(Out(1), 0);
    EXPECT_EQ(Out(2), 0);
    for (const char* handle : {"H1", "H2", "H3"}) {
        EXPECT_EQ(Find<Ring>(handle)->SignedTotalDeltaAngle(), 0) << handle;
        EXPECT_TRUE(Grabbable(handle)) << handle;
    }
    EXPECT_EQ(TakeTrail(), "");

    for (int handle = 1; handle <= 5; ++handle) Turn(handle, handle % 2 ? 45 : -45);
    EXPECT_NEAR(Out(4), 0.38f, 1e-6);
    EXPECT_NEAR(Out(5), 0.5f, 1e-6) << "the last tube reaches further";
    EXPECT_EQ(TakeTrail(), "MGFinished");
}

TEST_F(LampHandles, AHandleThatComesToRestWhileATubeExtendsIsJudgedOnceItIsOut) {
    // TurnBy returns while the tube is still moving, which leaves a gap in which a second handle
    // can report.
    TurnBy("H1", 45);
    EXPECT_FALSE(IsFree()) << "the first tube is on its way";
    // The angle is set and the end of the snap reported directly, so that the report arrives
    // inside that gap.
    SetAngle("H2", -45);
    PuzzleAs<IEndSnappingHandlerActionObject>().OnEndSnappingActionObject(false, RingNamed("H2"));
    EXPECT_TRUE(RunUntil([] { return IsFree(); }));
    EXPECT_NEAR(Out(1), 0.38f, 1e-6) << "extended once";
    EXPECT_NEAR(Out(2), 0.38f, 1e-6);

    // H3 is right at 45, but H4 is due at -45. The third tube comes out before that mistake is
    // judged and the tubes go back in, hence the longer limit of 5 seconds.
    TurnBy("H3", 45);
    SetAngle("H4", 45);
    PuzzleAs<IEndSnappingHandlerActionObject>().OnEndSnappingActionObject(false, RingNamed("H4"));
    EXPECT_TRUE(RunUntil([] { return IsFree(); }, 5));
    for (int tube = 1; tube <= 5; ++tube) EXPECT_EQ(Out(tube), 0) << "tube " << tube;
    Turn(1, 45);
    EXPECT_NEAR(Out(1), 0.38f, 1e-6) << "counting starts again from the first tube";
    EXPECT_EQ(Out(2), 0);
}

TEST_F(LampHandles, AWheelThatIsNoHandleIsNotHeard) {
    // 45 would be right for H1, the handle due first, so a puzzle that took this wheel for a
    // handle would bring out a tube.
    SetAngle("Stray", 45);
    PuzzleAs<IEndSnappingHandlerActionObject>().OnEndSnappingActionObject(false, RingNamed("Stray"));
    RunSeconds(1);
    EXPECT_TRUE(IsFree());
    for (int tube = 1; tube <= 5; ++tube) EXPECT_EQ(Out(tube), 0) << "tube " << tube;
}

TEST_F(LampHandles, AfterALoadEveryTubeStandsOutAndTheHandlesStayAsTheyWere) {
    // The load puts the tubes out without going through the steps: the index stays 0 and the
    // handles are not locked.
    Invoke("loadMiniGameDone");
    RunFrames();
    EXPECT_NEAR(Out(1), 0.38f, 1e-6);
    EXPECT_NEAR(Out(5), 0.5f, 1e-6);
    EXPECT_EQ(Read<int>("indexTube"), 0);
    EXPECT_TRUE(Grabbable("H1"));
}

}  // namespace
