/*
 * Plays puzzles with a simulated finger and checks the signals they send, where their parts end up
 * and which controls they lock. The shared fixture writes a small scene whose graph marks chosen
 * signals in a trail, enters the puzzle and empties that trail; the derived fixtures add the parts
 * that one kind of puzzle needs. A test then moves a part, usually waits until the controls are
 * free again, and reads the trail. Reading also clears it, so an expectation covers just what
 * happened since the reading before.
 */
#include <fmt/format.h>

#include <sstream>

#include "Engine/Content/Resources.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"
#include "KVT/Zelph/Core/InputControl/MotionObservers.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/InputControl/VozerMirrorActionObject.h"
#include "KVT/Zelph/Core/LogicHandler.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "Support/TheatreTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::Graphs::Value::ValueNode;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

/// The puzzle "Puzzle", whose signals the stage marks, beside a part or two.
class Placement : public TheatreTest {
protected:
    // The kind becomes the key of the puzzle's component and the fields go into its body, so both
    // must be spelt as the scene loader expects them. The objects are put in as further elements
    // of the scene's list and need commas between them, but none in front.
    void OpenPuzzle(const std::string& kind, const std::string& fields, const std::string& objects,
                    const std::vector<std::string>& signals = {"MGFinished"}, const std::string& graph = "") {
        // Every mark ends in a comma, so something must follow the last one to keep the JSON
        // valid: either the caller's graph or, when that is empty, the filler entry "-".
        std::string marks;
        for (const std::string& signal : signals) marks += fmt::format(R"("{}": {}, )", signal, Mark(signal));
        Open(fmt::format(R"({{"name": "Puzzle", "components": {{"IdentifiableComponent": {{"id": "Puzzle"}},
                               "{}": {{"IReceiveSignalHandler": "Stalls", {}}}}}}}, {})",
                         kind, fields, objects),
             fmt::format(R"("graph": {{"on": {{{}{}}}}})", marks, graph.empty() ? R"("-": {"type": "Mark"})" : graph));
        Puzzle().enterMiniGame();
        // Whatever opening and entering have marked is dropped here, so that a test's first
        // reading starts from an empty trail.
        TakeTrail();
    }

    // The component is looked up at each call instead of being kept, because some tests open the
    // stage more than once and a kept reference would point into the old one.
    BaseMiniGame& Puzzle() const { return *Find<BaseMiniGame>("Puzzle"); }
    Vec3 PositionOf(const char* name) const { return Find(name)->GetTransform().Position(); }
    // A part counts as grabbable while the first of its rigid body's colliders is enabled. The
    // list must not be empty, since its front is read directly.
    bool Grabbable(const char* part) const {
        return Find<BaseActionObject>(part)->RigidBodyColliders().front()->Enabled();
    }
    void Send(const char* signal) { Find<LogicHandler>("Stalls")->SendSignal(signal); }

    // The id also names the groove object, as in "Tile1Grooves", and the "graph" field refers to
    // that same name. Two walkers in one scene thus keep to their own grooves; change the two
    // places together.
    static std::string Walker(const char* id, float x, const char* receiver = "Puzzle",
                              const char* kind = "Parts/Walker") {
        return fmt::format(R"({{"template": "{}", "position": [{}, 0, 0], "rotation": [-90, 0, 0],
            "with": {{"id": "{}", "receiver": "{}", "graph": "{}Grooves"}},
            "children": [{{"template": "Workbench/Grooves", "name": "{}Grooves"}}]}})",
                           kind, x, id, receiver, id, id);
    }
    // A wheel comes to rest on its notches, which by default lie 90° apart over a full turn either
    // way. A turn of 60° therefore ends at 90°, which the tower test relies on.
    static std::string Wheel(const char* id, float x, int every = 90) {
        return fmt::format(R"({{"template": "Parts/Wheel", "position": [{}, 0, 0], "rotation": [-90, 0, 0],
            "with": {{"id": "{}", "receiver": "Puzzle", "size": [0.15, 0.02, 0.15], "loop": true,
                     "notches": {{"from": -360, "to": 360, "every": {}}}}}}})",
                           x, id, every);
    }

    // A failed ASSERT leaves only this helper: the test is marked as failed but carries on with
    // its next line.
    void WaitUntilFree() {
        ASSERT_TRUE(RunUntil([] { return IsFree(); }));
    }

    /// The trail, with a signal that came several times in a row named once: a part may start moving more than once in
    /// a turn, and a solved puzzle says so at every check.
    std::string Signals() {
        std::istringstream words(TakeTrail());
        std::string result, word, last;
        // Only neighbours are compared, so "A A B A" becomes "A B A": the order of the signals and
        // a later return of the same one stay visible.
        while (words >> word) {
            if (word != last) result += (result.empty() ? "" : " ") + word;
            last = word;
        }
        return result;
    }
};

TEST_F(Placement, TilesAreSolvedOnTheirPlacesAndOnlyTheSnappingOneMoves) {
    // Each walker's groove runs 0.12 m right from A to B, then 0.1 m up to C.
    OpenPuzzle("TileMiniGame",
               R"("tiles": ["Tile1", "Tile2"], "finishZones": [{"colorObject": "Tile1", "finishPosition": "Mark1"},
                  {"colorObject": "Tile2", "finishPosition": "Mark2"}],
                  "loadTilePositions": [{"colorObject": "Tile1", "finishPosition": "Mark2"}])",
               Walker("Tile1", -0.3f) + "," + Walker("Tile2", 0.1f) +
                   R"(, {"name": "Mark1", "position": [-0.18, 0.04, 0]}, {"name": "Mark2", "position": [0.1, 0.1, 0]})",
               {"MGFinished"},
               R"("load": {"type": "Reflection", "objectID": "Puzzle", "call": "TileMiniGame.SetLoadTilePositions"})");
    // Tile1 goes from x = -0.3 to -0.18 and ends 0.04 m below Mark1, which is near enough. Tile2
    // is still 0.1 m from Mark2, so the puzzle as a whole stays unsolved.
    finger.Press("Tile1");
    finger.MoveTo(Place("Tile1", {0.12f, 0, 0}));
    finger.Release();
    // The lock has to be caught while the snap is running, because the two checks below hold only
    // until the controls are free again.
    ASSERT_TRUE(RunUntil([&] { return !IsFree(); }, 1)) << "the tile finishes its edge as a snap";
    EXPECT_FALSE(Grabbable("Tile2"));
    EXPECT_TRUE(Grabbable("Tile1"));
    WaitUntilFree();
    EXPECT_TRUE(Grabbable("Tile2")) << "unsolved, every tile comes back";
    EXPECT_EQ(TakeTrail(), "");

    Send("load");
    EXPECT_EQ(PositionOf("Mark2"), PositionOf("Tile1")) << "a place moved onto its piece after a load";
    // Mark2 has just been moved to Tile1, so it gets a new place that Tile2 can reach. Once the
    // tile has slid 0.12 m to the right, 0.045 m of height is left between them, just under the
    // limit of 0.05 m.
    Find("Mark2")->GetTransform().SetPosition(PositionOf("Tile2") + Vec3{0.12f, 0.045f, 0});
    finger.Slide("Tile2", {0.12f, 0, 0});
    WaitUntilFree();
    EXPECT_EQ(TakeTrail(), "MGFinished") << "both tiles within 0.05 m of their places";
}

TEST_F(Placement, SlidersSetTheirValuesOnTheirMarksAndHoldTheStageWhileTouched) {
    // The value file is added before the stage opens, because the slider's "valueNode" refers to
    // the node One in it.
    AddFile("Sliders.json", R"({"type": "ValueGraph", "nodes": {"One": {}}})");
    OpenPuzzle(
        "RubikMiniGame", R"("sliders": [{"slider": "Slider", "finishPosition": "Mark", "valueNode": "Sliders#One"}])",
        Walker("Slider", 0, "Puzzle", "Parts/BlockableWalker") + R"(, {"name": "Mark", "position": [0.12, 0.04, 0]})");
    const auto& value = *LoadAsset<ValueNode>(ActiveScene(), "Sliders#One");
    finger.Press("Slider");
    // A touch alone already takes these controls, before the slider has moved. The next check
    // shows that the pause menu, the powers and the input itself are left out of that lock.
    EXPECT_FALSE(IsFree(Flags::UseInventory | Flags::MoveBetweenStages));
    EXPECT_TRUE(IsFree(Flags::PauseMenuAccess | Flags::UsePowers | Flags::Input));
    finger.MoveTo(Place("Slider", {0.12f, 0, 0}));
    finger.Release();
    WaitUntilFree();
    // At x = 0.12 the slider is 0.04 m below its mark, which counts as on it. The slide up by 0.1
    // m then leaves it 0.06 m above the mark, which no longer does.
    EXPECT_EQ(value.Value(), 1);
    finger.Slide("Slider", {0, 0.1f, 0});
    WaitUntilFree();
    EXPECT_EQ(value.Value(), 0) << "away from its mark, it keeps the 0 of its start";
    EXPECT_EQ(TakeTrail(), "") << "the graph decides";
}

/// A frame that turns about two axes, with one bead, and an observer that the vertical axis drives.
class Abacus : public Placement {
protected:
    // The bead stays at x = 0.3 and the mark is put markOffset beside it, so this argument alone
    // decides whether the bead is on its mark. The first format call has no arguments, yet it is
    // needed to turn the doubled braces into single ones.
    void OpenAbacus(float markOffset) {
        OpenPuzzle(
            "AbacusMiniGame",
            fmt::format(R"("horizontalRotation": {{"ao": "Horizontal"}}, "verticalRotation": {{"ao": "Vertical"}},
                       "verticalObserver": "Observer", "selectors": [{{"ao": "Bead", "finishPoint": "Mark"}}])"),
            Wheel("Horizontal", -0.2f) + "," + Wheel("Vertical", 0.1f) +
                fmt::format(R"(, {{"template": "Parts/ZoneSlider", "position": [0.3, 0, 0], "rotation": [-90, 0, 0],
                                      "with": {{"id": "Bead", "receiver": "Puzzle"}}}},
                                  {{"name": "Mark", "position": [{}, 0, 0]}},
                                  {{"name": "Observer", "components": {{"ChangeAnglesServeObserver": {{}}}}}})",
                            0.3f + markOffset));
    }

    bool Inverted() const { return Find<ChangeAnglesServeObserver>("Observer")->invertSourcePhase; }
    // Waits for the snap after the turn, so that checks see the wheel at rest on a notch and not
    // on its way there.
    void Turn(const char* wheel, float degrees) {
        finger.Turn(wheel, degrees);
        WaitUntilFree();
    }
};

TEST_F(Abacus, IsSolvedWithTheBeadsOnTheirMarksAndTheFrameHalfRoundBothWays) {
    OpenAbacus(0.049f);
    // The vertical axis alone is not enough, and it leaves the observer's direction as it was.
    // Only the horizontal half turn that follows solves the puzzle and inverts the observer.
    Turn("Vertical", 180);
    EXPECT_EQ(TakeTrail(), "");
    EXPECT_FALSE(Inverted());
    Turn("Horizontal", 180);
    EXPECT_TRUE(Inverted()) << "half round, the vertical axis drives its observer the other way";
    EXPECT_EQ(Signals(), "MGFinished");
    Turn("Horizontal", 180);
    EXPECT_FALSE(Inverted());
    EXPECT_EQ(TakeTrail(), "") << "a full turn is no half turn";

    // The stage is opened afresh with the mark 0.002 m further off than before. Both axes are
    // again turned by half a round, so the distance of the bead is what keeps the puzzle unsolved.
    OpenAbacus(0.051f);
    Turn("Vertical", -180);
    Turn("Horizontal", -180);
    EXPECT_EQ(TakeTrail(), "") << "the bead is too far from its mark";
}

TEST_F(Abacus, WhileOneAxisTurnsTheOtherAndTheBeadsStandStill) {
    OpenAbacus(0);
    finger.Press("Horizontal");
    finger.MoveTo(Place("Horizontal", {0.05f, 0, 0.05f}));
    EXPECT_FALSE(Grabbable("Vertical"));
    EXPECT_FALSE(Grabbable("Bead"));
    finger.Release();
    WaitUntilFree();
    EXPECT_TRUE(Grabbable("Vertical"));
    EXPECT_TRUE(Grabbable("Bead"));

    // Leaving and entering again must not leave the wheel disabled.
    Puzzle().exitMiniGame();
    Puzzle().enterMiniGame();
    EXPECT_TRUE(Grabbable("Horizontal"));
}

/// A tower with a wheel that chooses one of two parts: at 90° the part that starts with the pieces A and B, at 180° the
/// one that starts with B and C.
class Tower : public Placement {
protected:
    // The pieces hang under no part at first, and the button's collider starts disabled, so a test
    // can see the puzzle change both. FarAway lies 5 m off to keep the puzzle from being solved by
    // the way, which would add MGFinished to the trails. Part2 lists 180 and -180, the same
    // position reached from either side.
    void OpenTower() {
        OpenPuzzle(
            "CastelloMiniGame",
            R"("mainRotationObject": "Wheel", "button": "Button", "rotateWheel": "Turner",
                      "finishZones": [{"colorObject": "A", "finishPosition": "FarAway"}],
                      "rotateParts": [
                        {"mainRotatePart": "Part1", "firstColor": "A", "secondColor": "B", "snapAngles": [90],
                         "rotateTowerPartSignal": "TurnPart1"},
                        {"mainRotatePart": "Part2", "firstColor": "B", "secondColor": "C", "snapAngles": [180, -180],
                         "rotateTowerPartSignal": "TurnPart2"}])",
            Wheel("Wheel", 0) +
                R"(, {"name": "Button", "position": [0, 0, 3], "components": {"BoxCollider": {"size": [0.01, 0.01, 0.01], "enabled": false}}},
                      {"name": "Turner", "position": [0, 0.5, 0]}, {"name": "FarAway", "position": [5, 0, 0]},
                      {"name": "Part1"}, {"name": "Part2"}, {"name": "A"}, {"name": "B"}, {"name": "C"})",
            {"MGFinished", "ButtonClick", "LOCK_PART", "UNLOCK_PART", "LOCK_WHEEL", "TurnPart1", "TurnPart2"});
    }

    // Hands the signal straight to the puzzle, past the button's collider, so a click arrives even
    // while that is disabled. The cast to a reference throws if the puzzle does not handle
    // signals.
    void Click() { dynamic_cast<IReceiveSignalHandler&>(Puzzle()).OnReceiveSignal(Puzzle(), "ButtonClick", false); }
    Transform* ParentOf(const char* name) const { return Find(name)->GetTransform().Parent().Get(); }
    Transform* Named(const char* name) const { return &Find(name)->GetTransform(); }
};

TEST_F(Tower, TheWheelChoosesAPartAndTheButtonSwapsItsPiecesInEveryPartThatSharesThem) {
    OpenTower();
    Click();
    EXPECT_EQ(TakeTrail(), "ButtonClick LOCK_WHEEL") << "with no part chosen";
    // The wheel goes on from 60° to its notch at 90°, the angle that Part1 lists. UNLOCK_PART
    // comes with the turn, and LOCK_PART follows only if the new angle chooses a part.
    finger.Turn("Wheel", 60);
    WaitUntilFree();
    EXPECT_EQ(Signals(), "UNLOCK_PART LOCK_PART");
    EXPECT_TRUE(Find<Collider>("Button")->Enabled());
    Click();
    EXPECT_EQ(TakeTrail(), "ButtonClick TurnPart1");
    EXPECT_EQ(ParentOf("A"), Named("Part1"));
    EXPECT_EQ(ParentOf("B"), Named("Part1"));
    EXPECT_EQ(ParentOf("Part1"), Named("Turner"));

    // From 90° the wheel reaches 180°, which belongs to Part2.
    finger.Turn("Wheel", 90);
    WaitUntilFree();
    EXPECT_EQ(Signals(), "UNLOCK_PART LOCK_PART");
    Click();
    EXPECT_EQ(TakeTrail(), "ButtonClick TurnPart2");
    // The second part held B and C; since A and B swapped, it holds A and C.
    EXPECT_EQ(ParentOf("A"), Named("Part2"));
    EXPECT_EQ(ParentOf("C"), Named("Part2"));
    // B is in neither place of the chosen part now, so it hangs under the wheel and not under
    // Part1, where the last click had put it.
    EXPECT_EQ(ParentOf("B"), Named("Wheel"));

    // 180° and 80° make 260°, which snaps to 270°.
    finger.Turn("Wheel", 80);
    WaitUntilFree();
    EXPECT_EQ(Signals(), "UNLOCK_PART") << "an angle that no part lists chooses none";
    Click();
    EXPECT_EQ(TakeTrail(), "ButtonClick LOCK_WHEEL");
}

/// A cage with two cubes, each with two places.
class BirdCage : public Placement {
protected:
    // Gravity, the cubes' colliders and the floor's collider all start switched off. What a test
    // finds switched on after this call was therefore done by entering the puzzle.
    void OpenCage() {
        OpenPuzzle("CubePhysicMiniGameBirdCage",
                   R"("mainRotationObject": "Cage", "tmpColliders": ["Floor"],
                      "cubes": [{"collider": "Cube1", "finishPosition": "First1", "finishPosition2": "Second1"},
                                {"collider": "Cube2", "finishPosition": "First2", "finishPosition2": "Second2"}])",
                   Wheel("Cage", -0.3f) + R"(,
                      {"name": "Cube1", "position": [0, 2, 0], "components": {"Rigidbody": {"isKinematic": true, "useGravity": false},
                                                                "BoxCollider": {"size": [0.01, 0.01, 0.01], "enabled": false}}},
                      {"name": "Cube2", "position": [0.1, 2, 0], "components": {"Rigidbody": {"isKinematic": true, "useGravity": false},
                                                                  "BoxCollider": {"size": [0.01, 0.01, 0.01], "enabled": false}}},
                      {"name": "Floor", "position": [0, 1, 0], "components": {"BoxCollider": {"enabled": false}}},
                      {"name": "First1", "position": [0, 2, 0]}, {"name": "Second1", "position": [0, 2.5, 0]},
                      {"name": "First2", "position": [0.1, 2, 0]}, {"name": "Second2", "position": [0.1, 2.5, 0]})");
    }
    void Put(const char* cube, Vec3 at) { Find(cube)->GetTransform().SetPosition(at); }
};

TEST_F(BirdCage, IsSolvedWithAllCubesOnTheirFirstPlacesOrAllOnTheirSecond) {
    struct Case {
        float y1, y2;
        bool solved;
    };
    // The first places are at y = 2 and the second at 2.5. A cube 0.01 m off still counts and one
    // 0.011 m off does not, while one cube on its first place and the other on its second solve
    // nothing.
    for (const Case& c : {Case{2.01f, 2, true}, {2.5f, 2.5f, true}, {2.5f, 2, false}, {2.011f, 2, false}}) {
        OpenCage();
        EXPECT_TRUE(Find<Rigidbody>("Cube1")->UsesGravity());
        EXPECT_TRUE(Find<Collider>("Floor")->Enabled());
        // The cubes are placed before the cage is turned, because the puzzle's answer is read once
        // the snap of that turn is over.
        Put("Cube1", {0, c.y1, 0});
        Put("Cube2", {0.1f, c.y2, 0});
        finger.Press("Cage");
        finger.MoveTo(Place("Cage", {0.07f, 0, 0.07f}));
        finger.Release();
        // Unlike the touch of a slider, a snap also takes the pause menu and the input, so these
        // two flags tell it apart from a mere touch.
        ASSERT_TRUE(RunUntil([] { return !IsFree(Flags::PauseMenuAccess | Flags::Input); }, 2))
            << "a snap locks every action";
        WaitUntilFree();
        EXPECT_EQ(TakeTrail(), c.solved ? "MGFinished" : "") << c.y1 << ", " << c.y2;
        Puzzle().exitMiniGame();
        EXPECT_FALSE(Find<Rigidbody>("Cube1")->UsesGravity());
        EXPECT_FALSE(Find<Collider>("Cube2")->Enabled());
    }
}

TEST_F(Placement, TheMirrorRidesOnlyWhereNoMovableObjectBlocksItsWay) {
    // The arch runs 0.2 m from left to right through a top 0.05 m up; its length is about 0.24 m.
    OpenPuzzle("VozerMirrorMiniGame",
               R"("mirrorRiderAO": "Mirror", "RiderFinishPosition": "End",
                  "MovableObjects": [{"MovableObjectID": 1, "MovableObjectTransform": "Block",
                    "PossiblePositions": [{"PossiblePositionID": 0, "PossiblePositionTransform": "Aside"},
                                          {"PossiblePositionID": 1, "PossiblePositionTransform": "OnTheWay",
                                           "BlocksInThisPosition": [{"startPointDistance": 0.1, "blockDistance": 0.05}]}]}])",
               R"({"template": "Parts/MirrorRider", "position": [-0.1, 0, 0], "rotation": [-90, 0, 0],
                   "with": {"id": "Mirror", "receiver": "Puzzle", "curve": "Arch"},
                   "children": [{"template": "Workbench/Arch"}, {"name": "End", "position": [0.2, 0, 0]}]},
                  {"name": "Block"}, {"name": "Aside", "position": [0, -0.3, 0]},
                  {"name": "OnTheWay", "position": [0, 0.05, 0], "rotation": [0, 0, 45]})",
               {"MGFinished"},
               R"("block": {"type": "Reflection", "objectID": "Puzzle", "call": "VozerMirrorMiniGame.SetMovableObject",
                            "with": {"moID": 1, "posID": 1, "refreshBlocksOnRider": true}},
                  "free": {"type": "Reflection", "objectID": "Puzzle", "call": "VozerMirrorMiniGame.SetMovableObject",
                           "with": {"moID": 1, "posID": 0, "refreshBlocksOnRider": true}})");
    // Position 1 puts the block on the arch and closes the way from 0.1 m along the curve. The
    // object takes over the rotation of its place as well, here 45°.
    Send("block");
    EXPECT_EQ(PositionOf("Block"), PositionOf("OnTheWay"));
    EXPECT_LT(Angle(Find("Block")->GetTransform().Rotation(), Find("OnTheWay")->GetTransform().Rotation()), 0.01f);
    finger.Drag("Mirror", "End", 1);
    RunFrames(2);
    // The finger went all the way to the end, but the rider has to stop before the start of the
    // block.
    EXPECT_LT(Find<VozerMirrorActionObject>("Mirror")->CurrentLengthOnCurve(), 0.1f);
    EXPECT_EQ(TakeTrail(), "");

    // Position 0 lists no blocks, so refreshing them on the rider opens the way again for the same
    // drag.
    Send("free");
    EXPECT_EQ(PositionOf("Block"), PositionOf("Aside"));
    finger.Drag("Mirror", "End", 1);
    const std::string trail = TakeTrail();
    // The signal may come several times, so only the first ten characters, the length of
    // "MGFinished", are compared. An empty trail gives an empty string here and fails the check
    // without throwing.
    EXPECT_EQ(trail.substr(0, 10), "MGFinished") << "at the drags that end near its place";
}

}  // namespace
