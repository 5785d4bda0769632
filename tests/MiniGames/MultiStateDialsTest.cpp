/*
 * Tests two puzzles whose parts step through several angles: a selector ring that turns covers,
 * and a lever that turns drums. The tests move a control, give the answering movement time to
 * finish and compare the angles with worked-out values. Angles are read as local Euler z between 0
 * and 360, so a step of 45 degrees back from 0 reads as 315.
 */
#include <fmt/format.h>

#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "Support/Near.h"
#include "Support/PuzzleTest.h"

using namespace Engine;

namespace {

/// A zodiac selector with notches every 30 degrees, four covers and a lock slider for each, which it may use once the
/// value "A" is set.
class Zodiac : public PuzzleTest {
protected:
    static constexpr const char* Corners[] = {"LB", "RB", "RT", "LT"};

    // The finals follow the order of Corners and fields: left bottom, right bottom, right top,
    // left top. One index walks all three, so they have to stay parallel.
    void Open(const std::array<int, 4>& finals = {0, 0, 0, 0}) {
        const char* fields[] = {"LeftBotPlanetCover", "RightBotPlanetCover", "RightTopPlanetCover",
                                "LeftTopPlanetCover"};
        std::string puzzle = R"("ZodiacSelector": "Zodiac", "ZodiacSwitchDoneNode": "A")";
        std::string pieces = RingAt("Zodiac", {0, 0.15f, 0}, 30);
        for (int i = 0; i < 4; ++i) {
            const std::string corner = Corners[i];
            puzzle += fmt::format(R"(, "{}": {{"CoverTransform": "Cover{}", "CoverFinalAngle": "Ang_{}",
                                     "LockAO": "Lock{}", "UnlockedPosition": "Free{}"}})",
                                  fields[i], corner, finals[i], corner, corner);
            const Vec3 at{-0.35f + 0.2f * static_cast<float>(i), -0.2f, 0};
            pieces += "," + SliderAt("Lock" + corner, at, 1,
                                     "[" + Range("unlocked", 0, 0.05f) + "," + Range("locked", 0.95f, 1) + "]");
            pieces += fmt::format(R"(, {{"name": "Cover{}", "position": [0, 0, 2]}},
                                     {{"name": "Free{}", "position": [{}, {}, {}]}})",
                                  corner, corner, at.x, at.y, at.z);
        }
        // The tests enter the puzzle themselves, since what entering frees depends on the value A
        // at that moment.
        OpenPuzzle("ZodiacPlanetsMiniGame", puzzle, pieces, {"MGFinished"}, false);
    }

    float CoverAngle(const std::string& corner) const {
        return Find("Cover" + corner)->GetTransform().LocalEulerAngles().z;
    }
};

TEST_F(Zodiac, EverySectorCrossedQueuesAQuarterTurnOfItsCoverWhileTheStagesWaitAndNoneWithoutTheStory) {
    Open();
    Puzzle().enterMiniGame();
    EXPECT_FALSE(Grabbable("Zodiac"));
    EXPECT_TRUE(Grabbable("LockLB"));
    ValueNamed("A").SetValue(1);
    Puzzle().enterMiniGame();
    ASSERT_TRUE(Grabbable("Zodiac"));

    // The notches -30, 0 and 30 belong to the left bottom cover and -60 to the right bottom one.
    // Entering a notch turns its cover by 45 degrees, so going to -60 steps each of the two once,
    // to 360 - 45 = 315.
    TurnBy("Zodiac", -60);
    ASSERT_EQ(Find<Ring>("Zodiac")->SignedTotalDeltaAngle(), -60);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsFree());
    EXPECT_NEAR(CoverAngle("LB"), 315, 1e-3) << "into the left bottom's last sector, against the clock";
    EXPECT_NEAR(CoverAngle("RB"), 315, 1e-3) << "into the right bottom's first";
    EXPECT_NEAR(CoverAngle("RT"), 0, 1e-3);

    // The way back enters -30 and 0, both the left bottom's: 315 + 2 * 45 = 405, which reads as
    // 45. The notch that is left does not count, so the right bottom cover keeps 315.
    TurnBy("Zodiac", 60);
    RunSeconds(0.5f);
    EXPECT_NEAR(CoverAngle("LB"), 45, 1e-3) << "back twice with the clock";
    EXPECT_NEAR(CoverAngle("RB"), 315, 1e-3);
    EXPECT_EQ(TakeTrail(), "");

    // The angle is set and reported directly, so the flags can be read while the cover turns, with
    // no drag to settle first. Entering 30 adds one step: 45 + 45 = 90.
    Find<Ring>("Zodiac")->SetSignedTotalDeltaAngle(30);
    PuzzleAs<KVT::Zelph::Core::InputControl::IMovingHandlerActionObject>().OnMovingActionObject(false,
                                                                                                *Find<Ring>("Zodiac"));
    EXPECT_FALSE(IsFree(Flags::MoveBetweenStages)) << "while a cover turns";
    EXPECT_TRUE(IsFree(Flags::UseInventory | Flags::Input));
    RunSeconds(0.3f);
    EXPECT_TRUE(IsFree());
    EXPECT_NEAR(CoverAngle("LB"), 90, 1e-3);
}

TEST_F(Zodiac, ALockedCoverStaysAndLockingASecondLetsTheFirstSlideBack) {
    Open();
    ValueNamed("A").SetValue(1);
    Puzzle().enterMiniGame();
    SlideTo("LockLB", 1);
    TurnBy("Zodiac", 30);
    RunSeconds(0.5f);
    EXPECT_NEAR(CoverAngle("LB"), 0, 1e-3);

    const Vec3 free = PositionOf("FreeLB");
    SlideTo("LockRB", 1);
    RunSeconds(0.6f);
    EXPECT_THAT(PositionOf("LockLB"), IsWithin(1e-5f, free));
    // From 30 to 0 is one step against the clock. Reading 315 and not 0 shows that the freed cover
    // does not catch up on the step it missed while locked.
    TurnBy("Zodiac", -30);
    RunSeconds(0.5f);
    EXPECT_NEAR(CoverAngle("LB"), 315, 1e-3) << "the sector changed under the lock, so it is the left bottom's again";
}

TEST_F(Zodiac, SolvedWhileAnotherCoverTurnsItFreezesThatCoverAndGivesBackItsLock) {
    Open({315, 0, 0, 0});
    ValueNamed("A").SetValue(1);
    Puzzle().enterMiniGame();
    finger.Turn("Zodiac", -60, {}, 0.15f);
    RunSeconds(0.6f);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    EXPECT_NEAR(CoverAngle("LB"), 315, 1e-3);
    // An untouched cover would read 0 and a finished step 315, so a value above 316 shows both
    // that the turn began and that it stopped early.
    EXPECT_GT(CoverAngle("RB"), 316) << "frozen on its way";
    EXPECT_TRUE(IsFree());
    TurnBy("Zodiac", 60);
    RunSeconds(0.5f);
    EXPECT_NEAR(CoverAngle("LB"), 315, 1e-3) << "a solved zodiac turns nothing";
}

/// A lever that turns two drums in turn, and a bottle holder that rises with the share of drums at their notch.
class VozerSafe : public PuzzleTest {
protected:
    void SetUp() override {
        // Drum1's top stands at 10 degrees, so its right notch, 30 from the top, reads as 40;
        // Drum2 has no offset and is right at 180. With none, one or both drums right, the bottle
        // stands at -0.2, 0 or 0.2. The lever starts in the middle, outside both end ranges.
        OpenPuzzle("VozerSafeMiniGame", R"(
            "SafeLever": "Lever", "BottleStrap": "Bottle", "BottleStrapDown": "BottleDown", "BottleStrapUp": "BottleUp",
            "SafeWheels": [
              {"Wheel": "Drum1", "CorrectWheelPosition": "FromTop_30", "AllTheWayUp_0_Z_Angle": 10,
               "WheelLock": "Latch1", "WheelLockUpPosition": "LatchUp", "WheelLockDownPosition": "LatchDown"},
              {"Wheel": "Drum2", "CorrectWheelPosition": "AllTheWayDown_180",
               "WheelLock": "Latch2", "WheelLockUpPosition": "LatchUp", "WheelLockDownPosition": "LatchDown"}])",
                   SliderAt("Lever", {-0.1f, -0.2f, 0}, 0.5f,
                            "[" + Range("TUp", 0, 0.05f) + "," + Range("TDown", 0.95f, 1) + "]", 0.5f) +
                       R"(,
            {"name": "Drum1", "position": [0, 0, 2]}, {"name": "Drum2", "position": [0, 0, 2]},
            {"name": "Latch1", "position": [0, 0, 2]}, {"name": "Latch2", "position": [0, 0, 2]},
            {"name": "LatchUp", "position": [0, 1, 2]}, {"name": "LatchDown", "position": [0, -1, 2]},
            {"name": "Bottle", "position": [0.3, -0.2, 0]}, {"name": "BottleDown", "position": [0.3, -0.2, 0]},
            {"name": "BottleUp", "position": [0.3, 0.2, 0]})");
    }

    /// Moves the lever to an end and back to the middle.
    void Pull(float end) {
        // The answer has to finish while the lever is still at its end. The way back to the middle
        // lets a second pull to the same end enter its range anew.
        SlideTo("Lever", end);
        EXPECT_TRUE(RunUntil([] { return IsFree(); }));
        EXPECT_TRUE(Grabbable("Lever"));
        SlideTo("Lever", 0.5f);
    }

    float DrumAngle(const char* drum) const { return Find(drum)->GetTransform().LocalEulerAngles().z; }
    float BottleHeight() const { return PositionOf("Bottle").y; }
};

TEST_F(VozerSafe, EachPullTurnsTheNextDrumANotchRoundAndTheHolderShowsTheShareThatIsRight) {
    Pull(1);
    EXPECT_NEAR(DrumAngle("Drum1"), 40, 1e-3);
    EXPECT_NEAR(BottleHeight(), 0, 1e-5) << "half of the drums";
    EXPECT_THAT(PositionOf("Latch1"), IsWithin(1e-5f, PositionOf("LatchUp")));
    EXPECT_EQ(TakeTrail(), "");

    Pull(0);
    EXPECT_NEAR(DrumAngle("Drum2"), 180, 1e-3) << "up from the top notch is the bottom one";
    EXPECT_NEAR(BottleHeight(), 0.2f, 1e-5);
    EXPECT_EQ(TakeTrail(), "MGFinished");
}

TEST_F(VozerSafe, APullBetweenWrongNotchesLeavesTheHolderAndOneOffTheRightNotchLowersIt) {
    Pull(1);
    // This pull moves Drum2 from the top to 30, wrong before and after, so the share stays at one
    // half.
    Pull(1);
    EXPECT_NEAR(DrumAngle("Drum2"), 30, 1e-3);
    EXPECT_NEAR(BottleHeight(), 0, 1e-5);
    // The turn is Drum1's again: 10 + 60 = 70 is one notch past the right one, and the share falls
    // to none.
    Pull(1);
    EXPECT_NEAR(DrumAngle("Drum1"), 70, 1e-3);
    EXPECT_NEAR(BottleHeight(), -0.2f, 1e-5);
    EXPECT_EQ(TakeTrail(), "");
}

}  // namespace
