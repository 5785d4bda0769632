/*
 * Tests three locks worked by sliders and rings: a cabinet whose selector picks the dial, a lock
 * opened by a clear sight line, and a gate that ends at a reported range. Each fixture builds its
 * scene, then the tests move the parts with SlideTo and TurnBy and read the signals and the
 * colliders. Blocking colliders start switched off in the scenes, so finding one on shows that
 * entering the puzzle did it.
 */
#include "Engine/Physics/Collider.h"
#include "Support/PuzzleTest.h"

using namespace Engine;

namespace {

/// Two dials, and a selector whose ends enable one each and whose middle tests them.
class FakeCabinet : public PuzzleTest {
protected:
    // The selector reports 0 to 0.05 as left, 0.45 to 0.55 as middle and 0.95 to 1 as right. The
    // dials are solved at 90 and -90.
    void Open(bool enter = true) {
        OpenPuzzle(
            "FakeCabinetMiniGame", R"(
            "leftAngular": "Left", "rightAngular": "Right", "leftFinishSnaps": [90], "rightFinishSnaps": [-90],
            "Selector": "Selector", "SymbolsBlockingCollider": "Symbols")",
            RingAt("Left", {-0.25f, 0.1f, 0}, 90) + "," + RingAt("Right", {0.25f, 0.1f, 0}, 90) + "," +
                SliderAt("Selector", {-0.1f, -0.2f, 0}, 0.5f,
                         "[" + Range("SelectorLeft", 0, 0.05f) + "," + Range("SelectorMid", 0.45f, 0.55f) + "," +
                             Range("SelectorRight", 0.95f, 1) + "]") +
                R"(, {"name": "Symbols", "position": [0, 0, 2], "components": {"BoxCollider": {"enabled": false}}})",
            {"MGFinished"}, enter);
    }
};

TEST_F(FakeCabinet, TheSelectorsEndChoosesTheDialThatTurnsAndItsMiddleTurnsNeither) {
    Open();
    EXPECT_TRUE(Grabbable("Left"));
    EXPECT_FALSE(Grabbable("Right"));
    EXPECT_TRUE(Find<Collider>("Symbols")->Enabled());
    SlideTo("Selector", 0.5f);
    EXPECT_FALSE(Grabbable("Left"));
    Puzzle().exitMiniGame();
    EXPECT_FALSE(Find<Collider>("Symbols")->Enabled());
    // Entering again must respect where the selector was left: it still stands in the middle, so
    // neither dial comes back on.
    Puzzle().enterMiniGame();
    EXPECT_FALSE(Grabbable("Left"));
    EXPECT_FALSE(Grabbable("Right"));
    SlideTo("Selector", 1);
    EXPECT_TRUE(Grabbable("Right"));
    EXPECT_FALSE(Grabbable("Left"));
}

TEST_F(FakeCabinet, BothDialsAreTestedOnlyWhenTheSelectorComesBackToTheMiddle) {
    Open();
    TurnBy("Left", 90);
    SlideTo("Selector", 1);
    TurnBy("Right", -90);
    // Both dials are right by now, but the selector is still at its right end.
    EXPECT_EQ(TakeTrail(), "");
    SlideTo("Selector", 0.5f);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    EXPECT_FALSE(Grabbable("Left"));
    EXPECT_FALSE(Grabbable("Right"));
}

/// A slider and a ring in front of a sight line that runs down from "Sight".
class Selectors : public PuzzleTest {
protected:
    // The bar lies 0.1 m straight below Sight, so it blocks the line until it is slid away.
    void SetUp() override {
        OpenPuzzle("SelectorsMiniGame", R"(
            "sliders": ["Bar"], "circles": [{"circle": "Ring1", "collisionColliders": ["Gear"]}],
            "finishRayCastPoint": "Sight")",
                   SliderAt("Bar", {-0.1f, -0.2f, 0}) + "," + RingAt("Ring1", {0.25f, 0.1f, 0}, 90) + R"(,
            {"name": "Sight", "position": [-0.1, -0.1, 0]},
            {"name": "Gear", "position": [0, 0, 2], "components": {"BoxCollider": {"enabled": false}}})");
    }
};

TEST_F(Selectors, OpenAtTheFirstSnapAfterTheSightLineIsClear) {
    EXPECT_TRUE(Find<Collider>("Gear")->Enabled());
    TurnBy("Ring1", 90);
    EXPECT_EQ(TakeTrail(), "") << "the bar is in the way";
    // The ring's snap did not open the lock, but it is not lost: clearing the line is enough,
    // without another turn.
    SlideTo("Bar", 1);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    Puzzle().exitMiniGame();
    EXPECT_FALSE(Find<Collider>("Gear")->Enabled());
    EXPECT_FALSE(Grabbable("Bar"));
}

/// Bars of which one reports a range at its far end.
class CorridorGate : public PuzzleTest {
protected:
    void Open(bool enter) {
        OpenPuzzle(
            "CorridorXRAYGateMiniGame", R"("sliders": ["Bar1"], "mainSlider": "Main", "collisionColliders": ["Wall"])",
            SliderAt("Bar1", {-0.2f, 0.1f, 0}, 0.5f, "[" + Range("Through", 0.9f, 1) + "]") + "," +
                SliderAt("Main", {-0.1f, -0.2f, 0}) +
                R"(, {"name": "Wall", "position": [0, 0, 2], "components": {"BoxCollider": {"enabled": false}}})",
            {"MGFinished"}, enter);
    }
};

TEST_F(CorridorGate, TheFirstRangeReportedWhileEnteredEndsItAndTellsTheStageOnce) {
    Open(false);
    SlideTo("Bar1", 1);
    EXPECT_EQ(TakeTrail(), "") << "not entered";
    // Takes the bar out of its range again, so that sliding it to 1 after entering reports the
    // range anew.
    SlideTo("Bar1", 0);
    Puzzle().enterMiniGame();
    EXPECT_TRUE(Find<Collider>("Wall")->Enabled());
    SlideTo("Bar1", 1);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    EXPECT_FALSE(Puzzle().InMiniGame());
    // Ending the gate leaves the puzzle without marking it finished, so this flag cannot tell that
    // MGFinished was sent.
    EXPECT_FALSE(Puzzle().MinigameAlreadyFinished());
    EXPECT_FALSE(Grabbable("Bar1"));
    EXPECT_FALSE(Grabbable("Main"));
    EXPECT_FALSE(Find<Collider>("Wall")->Enabled());
}

}  // namespace
