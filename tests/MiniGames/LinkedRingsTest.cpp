/*
 * Tests two puzzles made of snapping rings by turning, pressing and sliding their pieces and then
 * reading positions, collider states and the recorded trail. In the first, a ring carries an
 * anchor that sets the end of a slider's track when it rests in a box, and a touched piece blocks
 * the others. In the second, a pointer ring chooses the disc that the main ring turns, and a
 * button starts the judgement. The rings have notches 90 degrees apart, so the tests turn them by
 * multiples of 90.
 */
#include "Engine/Core/Time.h"
#include "Support/Near.h"
#include "Support/PuzzleTest.h"

using namespace Engine;

namespace {

/// A ring that carries an anchor to a box, and the slider whose end the anchor sets, beside a second ring.
class CircleControllers : public PuzzleTest {
protected:
    void SetUp() override {
        // Ring1 is right at 0 and Ring2 at 90, so the scene opens with one ring still wrong. The
        // colliders start disabled, so a test that finds one enabled sees the work of the puzzle.
        OpenPuzzle("CircleControllersMiniGame", R"(
            "circles": [{"circle": "Ring1", "finishSnaps": [0], "collisionColliders": ["Gear"],
                         "points": [{"points": ["Anchor"], "controller": "Track", "typePoint": "End"}]},
                        {"circle": "Ring2", "finishSnaps": [90]}],
            "controllers": [{"controller": "Track", "collisionCollider": "Guard"}],
            "mainBoxForPoints": "Box")",
                   RingAt("Ring1", {-0.2f, 0.1f, 0}, 90) + "," + RingAt("Ring2", {0.25f, 0.1f, 0}, 90) + "," +
                       SliderAt("Track", {-0.1f, -0.2f, 0}) + R"(,
            {"name": "Anchor", "position": [-0.1, 0.1, 0]},
            {"name": "Box", "position": [-0.1, 0.1, 0],
             "components": {"BoxCollider": {"size": [0.04, 0.04, 0.04], "isTrigger": true, "enabled": false}}},
            {"name": "Gear", "position": [0, 0, 2], "components": {"BoxCollider": {"enabled": false}}},
            {"name": "Guard", "position": [0, 0, 3], "components": {"BoxCollider": {"enabled": false}}})");
        // From here the anchor circles Ring1's axis at a distance of 10 cm. The scene lists both
        // side by side, so without this the ring would turn alone.
        Find("Anchor")->GetTransform().SetParent(Find("Ring1")->GetTransform());
        trackEnd = Find<Slider>("Track")->endPoint->Position();
    }

    Vec3 trackEnd;
};

TEST_F(CircleControllers, ARingThatSnapsWithItsAnchorInTheBoxMovesTheTrackThereAndTheLockIsTestedThen) {
    EXPECT_TRUE(Find<Collider>("Box")->Enabled());
    EXPECT_TRUE(Find<Collider>("Gear")->Enabled());
    // A quarter turn moves the anchor about 14 cm, far beyond the 2 cm that the box reaches to
    // each side.
    TurnBy("Ring1", 90);
    EXPECT_EQ(Find<Slider>("Track")->endPoint->Position(), trackEnd) << "the anchor is out of the box";
    EXPECT_EQ(TakeTrail(), "");

    // Ring2 is now right but Ring1 stands at 90, so this snap must not solve the puzzle.
    TurnBy("Ring2", 90);
    EXPECT_EQ(TakeTrail(), "");
    TurnBy("Ring1", -90);
    RunFrames(3);
    EXPECT_THAT(Find<Slider>("Track")->endPoint->Position(), IsWithin(1e-4f, PositionOf("Anchor")));
    EXPECT_EQ(TakeTrail(), "MGFinished");
    EXPECT_FALSE(Grabbable("Ring1")) << "the puzzle left itself";
    EXPECT_FALSE(Find<Collider>("Box")->Enabled());
}

TEST_F(CircleControllers, ATouchedPieceIsTheOnlyOneThatCanMoveUntilItHasSnapped) {
    for (const char* touched : {"Track", "Ring2"}) {
        finger.Press(touched);
        RunFrames(2);
        // The name is compared as a std::string, since comparing two char pointers would compare
        // addresses.
        for (const char* piece : {"Ring1", "Ring2", "Track"})
            EXPECT_EQ(Grabbable(piece), piece == std::string(touched)) << piece << " while " << touched << " is held";
        EXPECT_TRUE(Find<Collider>("Gear")->Enabled()) << "the mechanism stays";
        finger.Release();
        ASSERT_TRUE(Settles(touched));
    }
    // Neither move solves the puzzle, as Ring2 goes to -90 and not to 90. A solved puzzle would
    // leave its pieces disabled and spoil the last check.
    SlideTo("Track", 0.5f);
    TurnBy("Ring2", -90);
    RunFrames(3);
    for (const char* piece : {"Ring1", "Ring2", "Track"}) EXPECT_TRUE(Grabbable(piece)) << piece;
}

/// A main ring that turns the disc that the pointer ring chooses, two discs, a button and a symbol holder.
class CirclesWithPointer : public PuzzleTest {
protected:
    void SetUp() override {
        // MarkA starts inside ZoneA. MarkB starts 10 cm above its disc's centre and ZoneB lies 10
        // cm below it, so solving takes the pointer at 90 and then half a turn of the main ring.
        OpenPuzzle("CirclesWithPointerMiniGame", R"(
            "mainCircle": "Main", "pointerCircle": "Pointer", "mainButton": "Button",
            "buttonDown": "ButtonDown", "buttonUp": "ButtonUp",
            "circles": [{"puzzle": "DiscA", "angleOfThisObserverByPointer": 0, "finishZone": "ZoneA", "finishPoint": "MarkA"},
                        {"puzzle": "DiscB", "angleOfThisObserverByPointer": 90, "finishZone": "ZoneB", "finishPoint": "MarkB"}],
            "symbolHolders": [{"mainHolder": "Holder", "start": "HolderIn", "end": "HolderOut"}])",
                   RingAt("Main", {-0.2f, 0, 0}, 90) + "," + RingAt("Pointer", {0.2f, 0, 0}, 90) + R"(,
            {"name": "DiscA", "position": [-0.2, 0, 0], "children": [{"name": "MarkA", "position": [0.1, 0, 0]}]},
            {"name": "DiscB", "position": [-0.2, 0, 0], "children": [{"name": "MarkB", "position": [0, 0.1, 0]}]},
            {"name": "ZoneA", "position": [-0.1, 0, 0],
             "components": {"BoxCollider": {"size": [0.04, 0.04, 0.04], "isTrigger": true, "enabled": false}}},
            {"name": "ZoneB", "position": [-0.2, -0.1, 0],
             "components": {"BoxCollider": {"size": [0.04, 0.04, 0.04], "isTrigger": true, "enabled": false}}},
            {"name": "Button", "position": [0, -0.25, 0], "layer": "CustomMiniGameCollider",
             "components": {"BoxCollider": {"size": [0.08, 0.05, 0.02], "enabled": false},
                            "SendSignalOnClickDownToReceiveSignal": {"IReceiveSignalHandler": "Puzzle", "eventName": "press"}}},
            {"name": "ButtonUp", "position": [0, -0.25, 0]}, {"name": "ButtonDown", "position": [0, -0.25, 0.01]},
            {"name": "Holder", "position": [0.3, -0.25, 0]}, {"name": "HolderIn", "position": [0.3, -0.25, 0]},
            {"name": "HolderOut", "position": [0.3, -0.15, 0]})");
    }

    /// Presses the button and follows the answer until the controls are free again.
    void Press() {
        const float start = Time::Now();
        finger.Tap("Button");
        EXPECT_FALSE(IsFree());
        // Positions are compared exactly, so each move has to end on its target's very position.
        // The wait for free controls comes last because a wrong answer still has its way back to
        // go.
        EXPECT_TRUE(RunUntil([&] { return PositionOf("Button") == PositionOf("ButtonDown"); }));
        EXPECT_TRUE(RunUntil([&] { return PositionOf("Holder") == PositionOf("HolderOut"); }));
        EXPECT_FALSE(IsFree());
        EXPECT_TRUE(RunUntil([] { return IsFree(); }));
        took = Time::Now() - start;
    }

    float took = 0;  ///< By the last press.
};

TEST_F(CirclesWithPointer, TheButtonShowsTheAnswerUnderLockAndStaysDownOnlyWhenEveryMarkIsInItsZone) {
    Press();
    EXPECT_EQ(TakeTrail(), "");
    // Four moves in about 2 seconds make half a second each; the right answer below skips the way
    // back and takes 1.
    EXPECT_NEAR(took, 2, 0.1f) << "two moves there, two frames and two moves back";
    EXPECT_EQ(PositionOf("Button"), PositionOf("ButtonUp"));
    EXPECT_EQ(PositionOf("Holder"), PositionOf("HolderIn"));

    const Vec3 markA = PositionOf("MarkA");
    TurnBy("Pointer", 90);
    // Half a turn takes MarkB from y = 0.1 to y = -0.1, where ZoneB is.
    TurnBy("Main", 180);
    EXPECT_THAT(PositionOf("MarkB"), IsWithin(1e-3f, PositionOf("ZoneB")));
    EXPECT_THAT(PositionOf("MarkA"), IsWithin(1e-5f, markA)) << "the first disc stays behind";
    Press();
    EXPECT_NEAR(took, 1, 0.1f);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    EXPECT_EQ(PositionOf("Button"), PositionOf("ButtonDown"));
    EXPECT_EQ(PositionOf("Holder"), PositionOf("HolderOut"));
    EXPECT_FALSE(Grabbable("Main"));
}

TEST_F(CirclesWithPointer, APointerInANotchThatNoDiscListsCouplesNoneUntilItMovesOn) {
    // The discs list 0 and 90, so 180 belongs to neither.
    TurnBy("Pointer", 180);
    const Vec3 markA = PositionOf("MarkA"), markB = PositionOf("MarkB");
    TurnBy("Main", 90);
    EXPECT_THAT(PositionOf("MarkA"), IsWithin(1e-5f, markA));
    EXPECT_THAT(PositionOf("MarkB"), IsWithin(1e-5f, markB));
    // The pointer stays at 180 meanwhile, so the next turn of the main ring shows whether entering
    // couples a disc by default.
    Puzzle().exitMiniGame();
    Puzzle().enterMiniGame();
    TurnBy("Main", 90);
    EXPECT_THAT(PositionOf("MarkA"), IsWithin(1e-5f, markA)) << "entering couples no disc either";

    // 180 - 90 = 90 is DiscB's notch. A quarter turn then carries its mark about 14 cm, well past
    // the 1 mm tolerance.
    TurnBy("Pointer", -90);
    TurnBy("Main", 90);
    EXPECT_THAT(PositionOf("MarkB"), testing::Not(IsWithin(1e-3f, markB)));
}

}  // namespace
