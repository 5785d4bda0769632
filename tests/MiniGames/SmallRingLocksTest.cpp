/*
 * Tests ring locks that share one fixture: a sphere, three linked rings, a lock with several
 * combinations and a flower. OpenLock builds the puzzle from its kind, fields and ring names, and
 * the derived fixtures supply these. Rings are moved either by a simulated finger, which needs
 * frames to run until they snap, or by Snap, which calls the puzzle's handlers at once. Tests then
 * read the trail of signals and whether a ring can still be grabbed.
 */
#include <fmt/format.h>

#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "Support/PuzzleTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;

namespace {

class SmallRingLocks : public PuzzleTest {
protected:
    /// A puzzle of this kind and fields, over rings in a row.
    void OpenLock(const std::string& kind, const std::string& fields, const std::vector<std::string>& rings,
                  const std::vector<std::string>& signals, int every = 60, const std::string& handler = "Stalls",
                  const std::vector<std::string>& calls = {}) {
        std::vector<std::string> children;
        // The index is made a float before 1 is taken off, so the first ring gets -0.25 rather
        // than a wrapped unsigned value; the next two get 0 and 0.25.
        for (size_t i = 0; i < rings.size(); ++i)
            children.push_back(
                RingAt(rings[i], {0.25f * (static_cast<float>(i) - 1), 0, 0}, every, RingExtras(rings[i])));
        // "Aside" is a second stage beside the usual one. Naming it as the handler ties the puzzle
        // to a stage other than the one the player is at.
        OpenWithPuzzle(fmt::format(R"({{"name": "Aside", "components": {{"StageControl": {{"id": "Aside",
                                      "ControledStage": {{"type": "StageNode", "StageCameraModule":
                                        {{"type": "SimplePointCameraModule", "SimplePointID": "Seat"}}}}}}}}}},
                                  {{"name": "Puzzle", "components": {{"{}": {{"IReceiveSignalHandler": "{}", {}}},
                                    "IdentifiableComponent": {{"id": "Puzzle"}}}}, "children": [{}]}})",
                                   kind, handler, fields, fmt::join(children, ", ")),
                       signals, calls);
    }

    // Extra JSON for one ring, added to its entry as it is built. A fixture overrides this when
    // its rings need settings of their own.
    virtual std::string RingExtras(const std::string&) const { return ""; }

    /// Puts the ring at an angle as if it had been turned and had snapped there.
    void Snap(const std::string& name, float angle) {
        auto& ring = RingNamed(name);
        // Hearing the start of a move is optional, so a puzzle without that interface is simply
        // not told.
        if (auto* hearer = dynamic_cast<IStartMovingHandlerActionObject*>(&Puzzle()))
            hearer->OnStartMovingActionObject(true, ring);
        // The angle is set first, because the next call places the ring by it; the puzzle hears of
        // the snap only when both are done.
        ring.SetSignedTotalDeltaAngle(angle);
        ring.setObjectPositionByCurrentDelta();
        // Snap suits only puzzles that hear the end of a snap, as this interface is taken for
        // granted.
        dynamic_cast<IEndSnappingHandlerActionObject*>(&Puzzle())->OnEndSnappingActionObject(true, ring);
    }

    bool Grabbable(const std::string& name) const { return RingNamed(name).RigidBodyColliders().front()->Enabled(); }
};

TEST_F(SmallRingLocks, TheSphereSaysItIsOpenAsItsLastRingBeginsToSnapAndThatItHasStoppedOnceItRests) {
    // 240 and -120 are the same place on the circle and both open the sphere, so whole turns do
    // not matter; 120 is a different place and does not.
    for (const auto& [up, open] : {std::pair{240.f, true}, {-120.f, true}, {120.f, false}}) {
        OpenLock("SphereMiniGame", R"("upCircle": "Up", "downCircle": "Down")", {"Up", "Down"},
                 {"MGFinished", "FINISH_STOP"});
        SetAngle("Up", up);
        finger.Turn("Down", 180);
        // Stops while the ring is still snapping, so that MGFinished is seen before the ring has
        // come to rest.
        ASSERT_TRUE(RunUntil([&] { return RingNamed("Down").InSnap(); }));
        EXPECT_EQ(TakeTrail(), open ? "MGFinished" : "") << "up at " << up;
        RunSeconds(1);
        EXPECT_EQ(RingNamed("Down").SignedTotalDeltaAngle(), 180);
        EXPECT_EQ(TakeTrail(), open ? "FINISH_STOP" : "") << "up at " << up;
    }
}

class LinkedRings : public SmallRingLocks {
protected:
    // The signals ending in _1 belong to the middle ring's second orientation, at 90; those
    // without it belong to the first, at -90.
    void OpenRings(const std::string& handler = "Stalls") {
        OpenLock("CircleMiniGames",
                 R"("leftCircle": {"bAO": "Left"}, "middleCircle": {"bAO": "Middle"}, "rightCircle": {"bAO": "Right"})",
                 {"Left", "Middle", "Right"},
                 {"MGFinished", "LEFT_CIRCLE_DONE", "LEFT_CIRCLE_DONE_1", "RIGHT_CIRCLE_DONE", "RIGHT_CIRCLE_DONE_1"},
                 90, handler, {"CircleMiniGames.CheckMiniGameFinish"});
    }
};

TEST_F(LinkedRings, EachOfTheMiddlesTwoLocksIsUsedOnceAndALinkedRingTurnsNoMore) {
    OpenRings();
    Snap("Left", 90);
    finger.Turn("Middle", -90);
    RunSeconds(1);
    EXPECT_EQ(TakeTrail(), "LEFT_CIRCLE_DONE") << "the middle at -90 is in its first orientation";
    EXPECT_FALSE(Grabbable("Left"));
    EXPECT_TRUE(Grabbable("Middle"));

    Snap("Middle", 90);
    Snap("Right", 180);
    EXPECT_EQ(TakeTrail(), "") << "the second orientation would use the first lock again";
    // 270 is -90 plus a full turn, so the middle is back in its first orientation, where the right
    // ring's lock is still unused.
    Snap("Middle", 270);
    EXPECT_EQ(TakeTrail(), "RIGHT_CIRCLE_DONE");
    EXPECT_FALSE(Grabbable("Right"));
    EXPECT_FALSE(Grabbable("Middle"));

    Call("CircleMiniGames.CheckMiniGameFinish");
    EXPECT_EQ(TakeTrail(), "MGFinished") << "both outer rings rest";
    Puzzle().exitMiniGame();
    // Entering normally lets rings be grabbed, so this shows that a link outlives leaving the
    // puzzle.
    Puzzle().enterMiniGame();
    EXPECT_FALSE(Grabbable("Left")) << "linked for good";
}

TEST_F(LinkedRings, LinkBothOuterRingsAtOnceInTheSecondOrientationAndIgnoreMovesAtAnotherStage) {
    OpenRings("Aside");
    Snap("Left", 0);
    Snap("Right", 0);
    Snap("Middle", 90);
    EXPECT_EQ(TakeTrail(), "");

    OpenRings();
    Snap("Left", 0);
    Snap("Right", 0);
    // No ring has been linked yet. MGFinished therefore says nothing about links, and nothing is
    // sent until this method is called.
    Call("CircleMiniGames.CheckMiniGameFinish");
    EXPECT_EQ(TakeTrail(), "MGFinished") << "it asks only whether the outer rings rest";
    // -270 is the same place as 90, the second orientation. One snap of the middle links both
    // sides.
    Snap("Middle", -270);
    EXPECT_EQ(TakeTrail(), "LEFT_CIRCLE_DONE_1 RIGHT_CIRCLE_DONE_1");
}

class Fenix : public SmallRingLocks {
protected:
    void OpenFenix() {
        std::vector<std::string> combinations;
        for (int i = 1; i <= 3; ++i) {
            // The angles for top, middle and bottom are 60, -60, 120, then 120, -120, 240, then
            // 180, -180, 360.
            combinations.push_back(fmt::format(
                R"({{"topCircleAngle": {0}, "midCircleAngle": {1}, "botCircleAngle": {2}, "signalShake": "Shake{3}",
                    "signalOpen": "Open{3}"}})",
                60 * i, -60 * i, 120 * i, i));
        }
        OpenLock(
            "FenixMiniGame",
            fmt::format(R"("topCircle": "Top", "midCircle": "Mid", "botCircle": "Bot", "circleCombinations": [{}])",
                        fmt::join(combinations, ", ")),
            {"Top", "Mid", "Bot"}, {"MGFinished", "Shake1", "Shake2", "Open1", "Open2", "Open3"}, 60, "Stalls",
            {"FenixMiniGame.CheckMGDoneFromOutside", "FenixMiniGame.exitMiniGame"});
    }

    // The puzzle hears three snaps, and the combination is complete only at the last. In the order
    // used by the test, no mixture of old and new angles on the way matches another combination.
    void Enter(int combination) {
        Snap("Top", 60.f * combination);
        Snap("Mid", -60.f * combination);
        Snap("Bot", 120.f * combination);
    }
};

TEST_F(Fenix, OpensItsCombinationsFromTheLastToTheFirstAndIsFinishedOnlyFromOutside) {
    OpenFenix();
    // The first combination is right but out of turn, so it shakes and does not open.
    Enter(1);
    EXPECT_EQ(TakeTrail(), "Shake1");
    EXPECT_EQ(TakeSounds(), "combination_wrong_S");
    Enter(3);
    Enter(2);
    EXPECT_EQ(TakeTrail(), "Open3 Open2");
    Call("FenixMiniGame.CheckMGDoneFromOutside");
    EXPECT_EQ(TakeTrail(), "");
    Enter(1);
    // The repeat sends no second Open1 and plays no sound, which is why just three correct sounds
    // are counted below.
    Enter(1);
    EXPECT_EQ(TakeTrail(), "Open1") << "an opened combination does nothing";
    EXPECT_EQ(TakeSounds(), "combination_correct_S combination_correct_S combination_correct_S");
    Call("FenixMiniGame.CheckMGDoneFromOutside");
    EXPECT_EQ(TakeTrail(), "MGFinished");
    Call("FenixMiniGame.exitMiniGame");
    EXPECT_FALSE(Grabbable("Top")) << "a graph may leave it by name too";
}

class Flower : public SmallRingLocks {
protected:
    // Sets the range to 120 with 10 either way, so 110 to 130. The override is keyed by the ring's
    // own id, so both rings get it.
    std::string RingExtras(const std::string& id) const override {
        return fmt::format(R"("overrides": {{"{}": {{"components": {{"SnapNormalRotationActionObject": {{
                                "triggerInfo": {{"RangeDown": 10, "triggerAngle": 120, "RangeUp": 10, "triggerZone": "Bloom"}}}}}}}}}})",
                           id);
    }
};

TEST_F(Flower, IsOpenOnlyWhileBothRingsStandInTheirRanges) {
    OpenLock("FlowerMiniGame", R"("leftCircle": {"circle": "Left"}, "rightCircle": {"circle": "Right"})",
             {"Left", "Right"}, {"MGFinished"});
    finger.Turn("Left", 120);
    RunSeconds(1);
    EXPECT_EQ(TakeTrail(), "");
    finger.Turn("Right", 120);
    RunSeconds(1);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    // Turns add up: the left ring goes from 120 to 180 and out of its range, while the right goes
    // to 60 and then back to 120. Its return alone must not open the flower.
    finger.Turn("Left", 60);
    finger.Turn("Right", -60);
    RunSeconds(1);
    finger.Turn("Right", 60);
    RunSeconds(1);
    EXPECT_EQ(TakeTrail(), "") << "the left ring has left its range";
}

}  // namespace
