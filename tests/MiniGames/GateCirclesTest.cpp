/*
 * Checks two gate puzzles made of rings that snap to notches and carry symbols. The first opens by
 * the angle its ring ends on, the second by which symbols face one another, and in both the signs
 * on a ring keep their world rotation while the ring turns beneath them. The second fixture reuses
 * the ring helper of the first. Tests turn a ring with the finger, wait for the snap and then
 * compare rotations, colliders and the recorded signal.
 */
#include <fmt/format.h>

#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "Support/PuzzleTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;

namespace {

class GateCircles : public PuzzleTest {
protected:
    /// A ring that carries a symbol half way out.
    static std::string SymbolRing(const char* id, Vec3 position) {
        // The sign is a child of the ring, so it would tilt with it if the puzzle did not turn it
        // back.
        return RingAt(
            id, position, 60,
            fmt::format(R"("overrides": {{"{}": {{"children": [{{"name": "{}Sign", "position": [0.05, 0, 0]}}]}}}})",
                        id, id));
    }
};

TEST_F(GateCircles, TheFirstGateKeepsItsSymbolsUprightAndOpensInTheListedNotches) {
    // The same puzzle is built for two stages. The turn that solves it is made in both, and the
    // signal is expected for Stalls alone.
    for (const char* stage : {"Aside", "Stalls"}) {
        // The angles -300 and 60 are one position reached from either side, since -300 + 360 = 60.
        // The name in the last list is the one that Call uses further down.
        OpenWithPuzzle(fmt::format(R"({{"name": "Aside", "components": {{"StageControl": {{"id": "Aside",
                                      "ControledStage": {{"type": "StageNode", "StageCameraModule":
                                        {{"type": "SimplePointCameraModule", "SimplePointID": "Seat"}}}}}}}}}},
                                  {{"name": "Puzzle", "components": {{"GateCirclesMiniGame": {{"IReceiveSignalHandler": "{}",
                                    "circles": {{"circle": "Ring1", "finishSnaps": [-300, 60], "subSigns": "Ring1Sign"}}}},
                                    "IdentifiableComponent": {{"id": "Puzzle"}}}},
                                   "children": [{}]}})",
                                   stage, SymbolRing("Ring1", {})),
                       {"MGFinished"}, {"GateCirclesMiniGame.loadCircles"});
        // Taken before the turn, as the rotation that the later checks compare with.
        const Quat upright = Find<Transform>("Ring1Sign")->Rotation();
        finger.Turn("Ring1", 60);
        RunSeconds(1);
        EXPECT_EQ(RingNamed("Ring1").SignedTotalDeltaAngle(), 60);
        EXPECT_LT(Angle(Find<Transform>("Ring1Sign")->Rotation(), upright), 0.01f) << stage;
        EXPECT_EQ(TakeTrail(), std::string(stage) == "Stalls" ? "MGFinished" : "") << "only at its own stage";

        Puzzle().exitMiniGame();
        // Outside the puzzle the sign follows its ring, so an angle of 120 tilts it.
        SetAngle("Ring1", 120);
        RunFrames();
        EXPECT_GT(Angle(Find<Transform>("Ring1Sign")->Rotation(), upright), 1) << "no longer held once left";
        // The load sets the sign upright although the puzzle has not been entered again.
        Call("GateCirclesMiniGame.loadCircles");
        EXPECT_LT(Angle(Find<Transform>("Ring1Sign")->Rotation(), upright), 0.01f) << "restored after a load";
    }
}

/// Two rings and three symbols: the first two look at each other, the third has no eye.
class SecondGate : public GateCircles {
protected:
    // The shapes go to West and East, the two symbols with an eye. The last argument names the
    // value that tells whether the left main ring is in place.
    void OpenGate(const char* first, const char* second, const char* placeLeft = "A") {
        // An eye looks along its own up direction: turned by -90 at West it points right, turned
        // by 90 at East it points left, and both lie at y = 0.2. Blind sits higher, at 0.3, out of
        // that line. The colliders start disabled, so the puzzle has to switch them on.
        const auto symbol = [](const char* name, float x, float y, float turn, bool eye) {
            return fmt::format(R"({{"name": "{}", "position": [{}, {}, 0], "layer": "CustomMiniGameCollider",
                                   "components": {{"BoxCollider": {{"size": [0.04, 0.04, 0.04], "enabled": false}}}},
                                   "children": [{}]}})",
                               name, x, y,
                               eye ? fmt::format(R"({{"name": "Eye", "rotation": [0, 0, {}]}})", turn) : "");
        };
        OpenWithPuzzle(fmt::format(R"({{"name": "Puzzle", "components": {{"SecondGateCirclesMiniGame": {{
                                     "IReceiveSignalHandler": "Stalls", "PlaceLeftCircle": "{}",
                                     "circles": [{{"circle": "Ring1", "subSigns": "Ring1Sign",
                                                   "finishSymbolDescription": [{{"colider": "West", "shapeType": "{}"}},
                                                                               {{"colider": "Blind", "shapeType": "Cross"}}]}},
                                                 {{"circle": "Ring2", "finishSymbolDescription": {{"colider": "East", "shapeType": "{}"}}}}],
                                     "leftMainCircle": {{"circle": "Left"}}, "rightMainCircle": {{"circle": "Right"}}}}}},
                                   "children": [{}, {}, {}, {}, {}, {}, {}]}})",
                                   placeLeft, first, second, SymbolRing("Ring1", {-0.25f, -0.1f, 0}),
                                   RingAt("Ring2", {0.25f, -0.1f, 0}), RingAt("Left", {-0.25f, -0.35f, 0}),
                                   RingAt("Right", {0.25f, -0.35f, 0}), symbol("West", -0.1f, 0.2f, -90, true),
                                   symbol("East", 0.1f, 0.2f, 90, true), symbol("Blind", 0, 0.3f, 0, false)));
    }

    // The first collider of the ring's body decides whether a finger can take hold of it.
    static bool Grabbable(const SnapNormalRotationActionObject& ring) {
        return ring.RigidBodyColliders().front()->Enabled();
    }
};

TEST_F(SecondGate, OpensWhenEverySymbolThatHasAnEyeSeesOneOfItsShapeAndLetsGoOfTheRings) {
    // Blind is a Cross with no partner in both cases. The first still opens, because a symbol
    // without an eye is not asked what it sees.
    for (const auto& [first, second, open] : {std::tuple{"Square", "Square", true}, {"Square", "Triangle", false}}) {
        OpenGate(first, second);
        EXPECT_TRUE(Grabbable(RingNamed("Ring1")));
        EXPECT_FALSE(Grabbable(RingNamed("Left"))) << "a main ring not yet in place is left alone";
        const Quat upright = Find<Transform>("Ring1Sign")->Rotation();
        // The symbols are not children of the ring, so the turn does not move them. It is the end
        // of its snap that makes the puzzle compare them.
        finger.Turn("Ring1", 60);
        ASSERT_TRUE(RunUntil([&] { return RingNamed("Ring1").InSnap(); }));
        // Input is blocked during the snap and has to come back afterwards, whether or not the
        // gate opened.
        EXPECT_FALSE(IsFree());
        RunSeconds(1);
        EXPECT_TRUE(IsFree());
        EXPECT_LT(Angle(Find<Transform>("Ring1Sign")->Rotation(), upright), 0.01f);
        EXPECT_EQ(TakeTrail(), open ? "MGFinished" : "") << first << " and " << second;
        // Solving makes the puzzle leave by itself, which also disables the rings and the symbols'
        // colliders.
        EXPECT_EQ(Puzzle().InMiniGame(), !open);
        EXPECT_EQ(Grabbable(RingNamed("Ring1")), !open);
        EXPECT_EQ(Find<Collider>("West")->Enabled(), !open);
    }
}

TEST_F(SecondGate, TakesInAMainRingOnlyOnceItIsInPlace) {
    OpenGate("Square", "Triangle");
    ValueNamed("A").SetValue(1);
    // The new value is picked up on entering, hence the way out and in again. The right ring has
    // no such value set and stays out of reach.
    Puzzle().exitMiniGame();
    Puzzle().enterMiniGame();
    EXPECT_TRUE(Grabbable(RingNamed("Left")));
    EXPECT_FALSE(Grabbable(RingNamed("Right")));
    Puzzle().exitMiniGame();
    EXPECT_FALSE(Grabbable(RingNamed("Left")));
}

}  // namespace
