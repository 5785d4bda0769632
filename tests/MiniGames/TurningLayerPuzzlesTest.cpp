/*
 * Tests two puzzles in which a wheel picks a group of objects and that group is turned: cubes
 * carried by a selector, and stacks of blocks turned by a crank. A shared fixture writes the scene
 * as JSON, enters the puzzle and offers the lookups. Input comes from finger strokes on the wheels
 * or from calls to the puzzle's receiver interfaces. The results are read from parents, rotations
 * and colliders, and from the trail, where "MGFinished" marks a solved puzzle.
 */
#include <fmt/format.h>

#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "Support/TheatreTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

// Fixture for scenes with a single puzzle object named "Puzzle". Derived fixtures supply the
// component's name, its fields and the other objects.
class TurningLayers : public TheatreTest {
protected:
    // Both texts are pasted in behind a comma, so neither may be empty or start with a comma. The
    // puzzle is entered last, once the objects its fields name exist.
    void OpenPuzzle(const std::string& kind, const std::string& fields, const std::string& objects) {
        Open(fmt::format(
                 R"({{"name": "Puzzle", "components": {{"{}": {{"IReceiveSignalHandler": "Stalls", {}}}}}}}, {})", kind,
                 fields, objects),
             Marking({"MGFinished"}));
        Puzzle().enterMiniGame();
    }

    // Looked up anew on each call, so it stays right when a test opens a second scene.
    BaseMiniGame& Puzzle() const { return *Find<BaseMiniGame>("Puzzle"); }
    bool Grabbable(const char* part) const {
        // Looks at the first collider only, taking it to speak for the whole part.
        return Find<BaseActionObject>(part)->RigidBodyColliders().front()->Enabled();
    }
    // Parents are compared as plain pointers, so a check asks for the very same transform and not
    // for an equal one.
    Transform* ParentOf(const char* name) const { return Find(name)->GetTransform().Parent().Get(); }
    Transform* Named(const char* name) const { return &Find(name)->GetTransform(); }
    void WaitUntilFree() {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(RunUntil([] { return IsFree(); }));
    }

    static std::string Wheel(const char* id, float x) {
        return fmt::format(R"({{"template": "Parts/Wheel", "position": [{}, 0, 0], "rotation": [-90, 0, 0],
            "with": {{"id": "{}", "receiver": "Puzzle", "size": [0.15, 0.02, 0.15], "loop": true,
                     "notches": {{"from": -360, "to": 360, "every": 90}}}}}})",
                           x, id);
    }
};

/// Two selectors, the first with a box behind it that holds one cube inside and one on its face, and a finish marker
/// whose ray points at a collider of the puzzle's layer.
class Cubes : public TurningLayers {
protected:
    // Box1 reaches 0.05 from its centre. "Inside" is 0.03 and 0.02 off the centre and so within;
    // "OnTheFace" is exactly 0.05 above it and counts as outside. The target's near face is 0.045
    // - 0.005 = 0.04 m from the marker along z, which a forward ray reaches and a ray the other
    // way does not.
    void OpenCubes(bool forward) {
        OpenPuzzle("RubikCubeMiniGame",
                   fmt::format(R"("cubes": ["Inside", "OnTheFace"],
                       "selectors": [{{"selector": "Selector1", "boundingBox": "Box1"}},
                                     {{"selector": "Selector2", "boundingBox": "Box2"}}],
                       "finishCubes": [{{"finishBoxCollider": "Target", "finishRayCastPosition": "Marker",
                                        "originForward": {}}}])",
                               forward),
                   Wheel("Selector1", -0.2f) + "," + Wheel("Selector2", 0.2f) + R"(,
                     {"name": "Box1", "position": [-0.2, 0, 0.2],
                      "components": {"BoxCollider": {"size": [0.1, 0.1, 0.1], "isTrigger": true, "enabled": false}}},
                     {"name": "Box2", "position": [0.2, 0, 0.2],
                      "components": {"BoxCollider": {"size": [0.1, 0.1, 0.1], "isTrigger": true, "enabled": false}}},
                     {"name": "Inside", "position": [-0.17, 0.02, 0.2]}, {"name": "OnTheFace", "position": [-0.2, 0.05, 0.2]},
                     {"name": "Marker", "position": [0.6, 0, 0]},
                     {"name": "Target", "position": [0.6, 0, 0.045], "layer": "CustomMiniGameCollider",
                      "components": {"BoxCollider": {"size": [0.01, 0.01, 0.01], "enabled": false}}})");
    }

    void TurnSelector() {
        // The cubes change parent on the press, before any turning, so this is checked while the
        // finger is still down.
        finger.Press(Place("Selector1", {0.06f, 0, 0}));
        EXPECT_EQ(ParentOf("Inside"), Named("Selector1")) << "it turns what lies strictly inside its box";
        EXPECT_EQ(ParentOf("OnTheFace"), Named("Puzzle"));
        // Going from the selector's x axis to its z axis at the same radius makes a quarter turn.
        finger.MoveTo(Place("Selector1", {0, 0, 0.06f}));
        finger.Release();
        ASSERT_TRUE(RunUntil([&] { return Find<SnapNormalRotationActionObject>("Selector1")->InSnap(); }, 2));
        EXPECT_FALSE(Grabbable("Selector2")) << "while one turns into place the others stand still";
        // Returns as soon as the snap is over, so the caller can still see the frames before the
        // block is tested.
        ASSERT_TRUE(RunUntil([&] { return !Find<SnapNormalRotationActionObject>("Selector1")->InSnap(); }, 2));
    }
};

TEST_F(Cubes, ASelectorCarriesTheCubesInItsBoxAndTheBlockIsTestedTwoFrameEndsLater) {
    OpenCubes(true);
    TurnSelector();
    EXPECT_EQ(TakeTrail(), "");
    EXPECT_TRUE(Grabbable("Selector2"));
    RunFrames(2);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    EXPECT_FALSE(Grabbable("Selector1")) << "solved, it lets go of its selectors";
    // The cube was at (0.03, 0.02) from the selector's centre, and a quarter turn swaps the two
    // distances: 0.02 in x and 0.03 in y. Taking absolute values makes the check hold for either
    // sense of rotation.
    EXPECT_NEAR(std::abs(Find("Inside")->GetTransform().Position().x + 0.2f), 0.02f, 0.002f)
        << "a quarter turn round the selector";
    EXPECT_NEAR(std::abs(Find("Inside")->GetTransform().Position().y), 0.03f, 0.002f);
    EXPECT_NEAR(Find("OnTheFace")->GetTransform().Position().y, 0.05f, 1e-6);
}

TEST_F(Cubes, AMarkerWhoseRayMeetsNothingWithinReachKeepsTheBlockUnsolved) {
    OpenCubes(false);
    TurnSelector();
    RunFrames(3);
    EXPECT_EQ(TakeTrail(), "");
    Find("Marker")->GetTransform().SetPosition({0.6f, 0, 0});
    // The centre is 0.055 m from the marker and half the box is 0.005, so the near face lies 0.05
    // m away, right at the limit.
    Find("Target")->GetTransform().SetPosition({0.6f - 0.055f, 0, 0});
    // Reports the end of a snap directly to have the block tested again without another turn. The
    // cast to a reference throws if the puzzle lacks the interface, which fails the test.
    dynamic_cast<IEndSnappingHandlerActionObject&>(Puzzle()).OnEndSnappingActionObject(
        true, *Find<BaseActionObject>("Selector1"));
    RunFrames(3);
    EXPECT_EQ(TakeTrail(), "") << "0.05 m is as far as a ray looks";
}

/// A circle that chooses a stack at 0° or 90°, and a crank. The blocks B1 and B2 are the stack at 90°, B3 that at 0°.
class Stacker : public TurningLayers {
protected:
    // Only B1 has a finish rotation, so B2 and B3 may stand at any angle. The argument is the turn
    // of that target about y.
    void OpenStacker(float targetDegrees) {
        OpenPuzzle(
            "BlockStackerMiniGame",
            R"("circle": "Circle", "crank": "Crank", "durationRotation": 0.5,
                      "stoneBlocks": [{"snapAngles": [90], "blocks": ["B1", "B2"]}, {"snapAngles": [0], "blocks": ["B3"]}],
                      "finishblockRotations": [{"block": "B1", "finishQuaternion": "T1"}])",
            Wheel("Circle", -0.2f) + "," + Wheel("Crank", 0.2f) +
                fmt::format(R"(, {{"name": "B1", "position": [0, 0.5, 0]}}, {{"name": "B2", "position": [0, 0.6, 0]}},
                                      {{"name": "B3", "position": [0, 0.7, 0]}},
                                      {{"name": "T1", "rotation": [0, {}, 0]}})",
                            targetDegrees));
    }

    // Reports the crank's trigger directly; the crank wheel itself is not moved.
    void Crank() {
        dynamic_cast<IEnterTriggerZoneHandleActionObject&>(Puzzle()).OnEnterTriggerZoneHandlerActionObject(
            "Turn", *Find<BaseActionObject>("Crank"));
    }
    // The angle is unsigned, so 90 is read for a turn either way. The sense of the turn shows in
    // whether the target at -90 is met.
    float Turned(const char* block) const { return Angle(Find(block)->GetTransform().Rotation(), Quat::Identity); }
};

TEST_F(Stacker, TheCrankTurnsEveryBlockOfTheChosenStackAQuarterRound) {
    OpenStacker(-90);
    Crank();
    EXPECT_FALSE(IsFree());
    // Half of the 0.5 s turn, so about 45 of the 90 degrees; the 4 degrees allow for the length of
    // a frame.
    RunSeconds(0.25f);
    EXPECT_NEAR(Turned("B3"), 45, 4);
    WaitUntilFree();
    EXPECT_NEAR(Turned("B3"), 90, 0.01f);
    EXPECT_EQ(Turned("B1"), 0);
    EXPECT_EQ(TakeTrail(), "");

    // The stroke from x to z turns the circle by -90. The crank is locked from the press until the
    // circle has settled.
    finger.Press(Place("Circle", {0.06f, 0, 0}));
    EXPECT_FALSE(Grabbable("Crank"));
    finger.MoveTo(Place("Circle", {0, 0, 0.06f}));
    finger.Release();
    WaitUntilFree();
    EXPECT_TRUE(Grabbable("Crank"));
    ASSERT_EQ(Find<SnapNormalRotationActionObject>("Circle")->SignedTotalDeltaAngle(), -90);
    Crank();
    WaitUntilFree();
    EXPECT_NEAR(Turned("B3"), 90, 0.01f) << "no stack lists -90";
    EXPECT_EQ(Turned("B1"), 0);
    // Two strokes the other way take the circle from -90 through 0 to 90, where the stack of B1
    // and B2 is chosen.
    for (int quarter = 0; quarter < 2; ++quarter) {
        finger.Press(Place("Circle", {0, 0, 0.06f}));
        finger.MoveTo(Place("Circle", {0.06f, 0, 0}));
        finger.Release();
        WaitUntilFree();
    }
    ASSERT_EQ(Find<SnapNormalRotationActionObject>("Circle")->SignedTotalDeltaAngle(), 90);
    Crank();
    WaitUntilFree();
    EXPECT_NEAR(Turned("B1"), 90, 0.01f);
    EXPECT_NEAR(Turned("B2"), 90, 0.01f);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    EXPECT_FALSE(Grabbable("Circle")) << "solved, it lets go of its circle and crank";
}

TEST_F(Stacker, ABlockWithinTwoDegreesOfItsTargetCounts) {
    // The crank brings B1 to -90, so the targets are off by 1.9, 1.9, 2.1 and 180 degrees. The
    // last one shows that a quarter turn in the wrong sense is not accepted.
    for (auto [target, solved] : {std::pair{-91.9f, true}, {-88.1f, true}, {-87.9f, false}, {90.f, false}}) {
        OpenStacker(target);
        // Sets the angle without a stroke, then reports the end of the snap as a turned circle
        // would.
        Find<SnapNormalRotationActionObject>("Circle")->SetSignedTotalDeltaAngle(90);
        dynamic_cast<IEndSnappingHandlerActionObject&>(Puzzle()).OnEndSnappingActionObject(
            true, *Find<BaseActionObject>("Circle"));
        Crank();
        WaitUntilFree();
        EXPECT_EQ(TakeTrail(), solved ? "MGFinished" : "") << target;
    }
}

}  // namespace
