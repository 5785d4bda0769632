/*
 * Tests the wall puzzle by sliding its levers and sending it signals, then reading the rods, the
 * wheels and the trail. The rods in the scene have no colliders, so no contact raises a signal:
 * the tests pass the sender, the operation and the signal text themselves. Pushes and moves take
 * time, so a test runs on for a while before it looks at where a rod came to rest. The last
 * fixture checks a scene file for errors instead of playing it.
 */
#include <fmt/format.h>
#include "Engine/Content/Checker.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"

#include "Support/Near.h"
#include "Support/PuzzleTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;

namespace {

/// One set of wheels with its two levers, two rods with their fixed places and finish zones, and a lever of no set.
class Wall : public PuzzleTest {
protected:
    void SetUp() override {
        // A lever counts as turned only from 0.95 to 1 of its way, so the tests slide it to 1.
        const std::string ends = "[" + Range("Turned", 0.95f, 1) + "]";
        OpenPuzzle("WallMiniGame", R"(
            "circleInformation": [{"leftDirectionAO": "LeverL", "rightDirectionAO": "LeverR", "colliders": ["Teeth"],
                                   "bigCircles": ["Big"], "smallCircle": "Small"}],
            "tmpColliders": ["Teeth"], "leftRodColliders": ["Teeth"], "rightRodColliders": ["Teeth"],
            "leftRod": "RodL", "rightRod": "RodR", "leftFinishZone": "ZoneL", "rightFinishZone": "ZoneR",
            "leftRodBackToStartPositionT": "LeftStart", "leftRodBackToTopPositionT": "LeftTop",
            "rightRodBackToStartPositionT": "RightStart", "rightRodBackToTopPositionT": "RightTop")",
                   SliderAt("LeverL", {-0.35f, -0.2f, 0}, 1, ends) + "," +
                       SliderAt("LeverR", {0.1f, -0.2f, 0}, 1, ends) + "," +
                       SliderAt("Stray", {-0.1f, 0.2f, 0}, 1, ends) + R"(,
            {"name": "Big"}, {"name": "Small"},
            {"name": "RodL", "position": [-0.2, 0, 0]}, {"name": "RodR", "position": [0.2, 0, 0]},
            {"name": "LeftStart", "position": [-0.2, 0, -0.3]}, {"name": "LeftTop", "position": [-0.2, 0, 0.3]},
            {"name": "RightStart", "position": [0.2, 0, -0.3]}, {"name": "RightTop", "position": [0.2, 0, 0.3]},
            {"name": "Teeth", "position": [0, 0, 2], "components": {"BoxCollider": {"enabled": false}}},
            {"name": "ZoneL", "position": [0, 0, 3], "components": {"BoxCollider": {"isTrigger": true, "enabled": false}}},
            {"name": "ZoneR", "position": [0, 0, 4], "components": {"BoxCollider": {"isTrigger": true, "enabled": false}}})");
    }

    // Rod signals are told apart by their text and can share the default sender. The zones are
    // told apart by the collider passed as the sender.
    void Signal(const std::string& signal, ZoneOperation operation = ZoneOperation::EnterZone,
                const char* sender = "Teeth") {
        PuzzleAs<IReceiveSignalHandlerOnZone>().OnReceiveSignalZone(*Find<Collider>(sender), operation, signal, false);
    }

    float Z(const char* rod) const { return Find(rod)->GetTransform().LocalPosition().z; }
};

TEST_F(Wall, ALeverTurnsItsWheelsAgainstEachOtherUnderLockAndSetsTheWayOfThePushes) {
    EXPECT_TRUE(Find<Collider>("ZoneL")->Enabled());
    SlideTo("LeverR", 1);
    EXPECT_TRUE(RunUntil([] { return IsFree(); }));
    EXPECT_NEAR(Find("Big")->GetTransform().LocalEulerAngles().z, 90, 0.01f);
    // The small wheel turns 2.2 times as far and the other way: 90 * 2.2 = 198, and -198 reads as
    // 162 between 0 and 360.
    EXPECT_NEAR(Find("Small")->GetTransform().LocalEulerAngles().z, 360 - 198, 0.01f);
    Signal("LEFT_ROD");
    Signal("RIGHT_ROD", ZoneOperation::LeaveZone);
    RunSeconds(0.4f);
    EXPECT_NEAR(Z("RodL"), -0.06f, 1e-6) << "against the way of the wheels";
    EXPECT_NEAR(Z("RodR"), 0.06f, 1e-6) << "a leave pushes as well";

    // The other lever turns the big wheel from 90 back to 0 and flips the way of the pushes, so
    // the right rod returns from 0.06 to 0.
    SlideTo("LeverL", 1);
    EXPECT_TRUE(RunUntil([] { return IsFree(); }));
    EXPECT_NEAR(Find("Big")->GetTransform().LocalEulerAngles().z, 0, 0.01f);
    Signal("RIGHT_ROD");
    RunSeconds(0.4f);
    EXPECT_NEAR(Z("RodR"), 0, 1e-6);
}

TEST_F(Wall, APushDuringAPushIsDroppedAndAMoveToAPlaceOverridesIt) {
    Signal("LEFT_ROD");
    RunFrames(2);
    // The first push is still under way after two frames. If this one were queued or added, the
    // rod would end at 0.12.
    Signal("LEFT_ROD");
    RunSeconds(0.4f);
    EXPECT_NEAR(Z("RodL"), 0.06f, 1e-6) << "one step only";

    Signal("LEFT_ROD");
    RunSeconds(0.1f);
    // A leave starts this move as well. It cuts into the push and takes control, so the two
    // signals sent 0.1 s later find it running and are dropped, and the rod ends at LeftTop, z
    // 0.3.
    Signal("LeftRodBackToTopPosition", ZoneOperation::LeaveZone);
    EXPECT_FALSE(IsFree());
    RunSeconds(0.1f);
    Signal("LeftRodBackToStartPosition");
    Signal("LEFT_ROD");
    RunSeconds(0.3f);
    EXPECT_THAT(PositionOf("RodL"), IsWithin(1e-6f, PositionOf("LeftTop")));
    EXPECT_TRUE(IsFree());
    // A push that was only paused would now pull the rod towards 0.06 + 0.06 = 0.12.
    RunSeconds(0.3f);
    EXPECT_THAT(PositionOf("RodL"), IsWithin(1e-6f, PositionOf("LeftTop"))) << "the stopped push stays stopped";
}

TEST_F(Wall, SolvedByThePushThatEndsWithBothRodsInTheirZones) {
    Signal("", ZoneOperation::EnterZone, "ZoneL");
    EXPECT_EQ(TakeTrail(), "");
    // This move ends with only the left rod counted as inside its zone, so it must not solve the
    // puzzle.
    Signal("RightRodBackToStartPosition");
    RunSeconds(0.4f);
    EXPECT_EQ(TakeTrail(), "");
    Signal("", ZoneOperation::EnterZone, "ZoneR");
    EXPECT_EQ(TakeTrail(), "") << "only a move judges it";
    Signal("RIGHT_ROD");
    RunSeconds(0.4f);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    // TakeTrail has emptied the trail, so the last check sees only what comes now: a push that
    // ends with one rod inside adds no second mark.
    Signal("", ZoneOperation::LeaveZone, "ZoneL");
    Signal("RIGHT_ROD");
    RunSeconds(0.4f);
    EXPECT_EQ(TakeTrail(), "");
}

TEST_F(Wall, ALeverOfNoSetOrAnUnknownPushOnlyLetsGo) {
    SlideTo("Stray", 1);
    Signal("MIDDLE_ROD");
    RunSeconds(0.4f);
    // A lever or signal that nothing answers to must not leave the controls locked.
    EXPECT_TRUE(IsFree());
    EXPECT_EQ(Z("RodL"), 0);
    EXPECT_EQ(Find("Big")->GetTransform().LocalEulerAngles().z, 0);

    // ZoneL is disabled in the scene file and enabled once the puzzle is open, so leaving has to
    // switch it off again.
    Puzzle().exitMiniGame();
    EXPECT_FALSE(Grabbable("LeverL"));
    EXPECT_FALSE(Grabbable("LeverR"));
    EXPECT_FALSE(Find<Collider>("ZoneL")->Enabled());
    EXPECT_FALSE(Find<Collider>("Teeth")->Enabled());
}

class WallContent : public WorldTest {};

TEST_F(WallContent, ARodAndItsZoneWithoutABodyBetweenThemAreReported) {
    // Bare zones give two errors, as many as there are pairs of rod and zone. A kinematic body on
    // the zones is enough, though the rod has none.
    for (const char* body : {"", R"(, "Rigidbody": {"isKinematic": true})"}) {
        // Doubled braces come out of fmt::format as single ones. The body text lands in both zones
        // through {0}, so it brings its own leading comma.
        AddFile("Scenes/Wall.json", fmt::format(R"({{"objects": [
            {{"name": "Wall", "components": {{"WallMiniGame": {{"leftFinishZone": "ZoneL", "rightFinishZone": "ZoneR",
                                                               "leftRodColliders": ["Rod"], "rightRodColliders": ["Rod"]}}}}}},
            {{"name": "Rod", "components": {{"BoxCollider": {{}}}}}},
            {{"name": "ZoneL", "components": {{"BoxCollider": {{"isTrigger": true}}{0}}}}},
            {{"name": "ZoneR", "components": {{"BoxCollider": {{"isTrigger": true}}{0}}}}}]}})",
                                                body));
        CheckScene("Wall");
        const auto errors = TakeErrors();
        EXPECT_EQ(errors.size(), *body ? 0u : 2u) << (*body ? "kinematic zones" : "bare zones");
    }
}

}  // namespace
