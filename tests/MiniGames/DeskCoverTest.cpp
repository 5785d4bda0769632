/*
 * Tests two puzzles built around a turning part: a desk cover whose opening depends on a sliding
 * latch and on stored values, and a sewer grate whose fall makes bars jump. The cover's scene is
 * opened without entering the puzzle, so a test can set values first, then enter, move the parts
 * and read the limit, the colliders and the signal. The grate's tests lift it, let it fall and
 * follow the bars' height and the number of dust particles.
 */
#include <fmt/format.h>

#include "Engine/Render/ParticleSystem.h"
#include "Support/Near.h"
#include "Support/PuzzleTest.h"

using namespace Engine;

namespace {

/// A cover that opens to -90 degrees, with notches every 45, and a latch with notches every tenth.
class DeskCover : public PuzzleTest {
protected:
    // The values named A, B and C are the story's lock and the two pick-ups. Without a latch just
    // the field that names it is left out; the slider itself stays in the scene. The final false
    // leaves entering to the test.
    void Open(bool latch = true) {
        OpenPuzzle("OpatDeskItemCoverHandling",
                   fmt::format(R"({}"RotatingAObject": "Cover", "SliderAObjectTryggerSnap": 0.5,
                       "SliderAObjectTryggerSnapMaxFloatError": 0.01, "mainColliderRotation": "Hinge",
                       "CollidersForSliderOnRotatinAO": ["Stop"], "itemsCoverHandlingLOCKED": "A", "pick_Ornament": "B",
                       "pick_Perfume04": "C", "OrnamentInventoryItemCollider": "Ornament",
                       "PerfumeInventoryItemCollider": "Perfume")",
                               latch ? R"("SliderAObject": "Latch", )" : ""),
                   R"({"template": "Parts/Wheel", "position": [-0.2, 0.1, 0], "rotation": [-90, 0, 0],
                       "with": {"id": "Cover", "receiver": "Puzzle", "from": -90, "to": 0,
                                "notches": {"from": -90, "to": 0, "every": 45}}},)" +
                       SliderAt("Latch", {0, -0.2f, 0}, 0.1f) + R"(,
                   {"name": "Hinge", "position": [0, 0, 2], "components": {"BoxCollider": {}}},
                   {"name": "Stop", "position": [0, 0, 3], "components": {"BoxCollider": {}}},
                   {"name": "Ornament", "position": [0, 0, 4], "components": {"BoxCollider": {"enabled": false}}},
                   {"name": "Perfume", "position": [0, 0, 5], "components": {"BoxCollider": {"enabled": false}}})",
                   {"showLockingSlider"}, false);
    }

    // The cover opens towards negative angles, so startAngle is the far end of its range: -90 is
    // wide open, and -41 stops it before half way.
    float CoverLimit() const { return Find<Ring>("Cover")->rotationInfo.startAngle; }
    bool On(const char* collider) const { return Find<Collider>(collider)->Enabled(); }
};

TEST_F(DeskCover, TheLatchSetsHowFarTheCoverOpens) {
    Open();
    Puzzle().enterMiniGame();
    // The limit does not follow the phase steadily: 0.1 allows the full -90, but 0.2 just -41 and
    // 1 again -79. The phases are visited out of order, so a limit has to come from where the
    // latch stands and not from where it was.
    for (auto [phase, limit] : {std::pair{0.5f, -42.5f}, {1.f, -79.f}, {0.1f, -90.f}, {0.2f, -41.f}}) {
        SlideTo("Latch", phase);
        EXPECT_NEAR(CoverLimit(), limit, 0.01f) << "at " << phase;
    }
}

TEST_F(DeskCover, AFullyOpenCoverIsHeldByTheLatchInItsMiddleAndTellsWhenTheLatchLocks) {
    Open();
    Puzzle().enterMiniGame();
    // At 0.1 the latch allows the full -90 that the turn below needs.
    SlideTo("Latch", 0.1f);
    EXPECT_EQ(TakeTrail(), "");
    TurnBy("Cover", -90);
    // What follows is about a cover that is fully open, so the test ends here if it fell short.
    ASSERT_EQ(Find<Ring>("Cover")->SignedTotalDeltaAngle(), -90);
    EXPECT_TRUE(Grabbable("Cover"));
    EXPECT_FALSE(On("Stop")) << "the open cover is freed";
    EXPECT_TRUE(On("Perfume"));
    EXPECT_FALSE(On("Ornament"));
    EXPECT_TRUE(On("Hinge"));

    // The locking point is 0.5, give or take 0.01. Reaching it signals once and holds the cover,
    // while 0.4 lies ten times the tolerance away and stays silent.
    SlideTo("Latch", 0.5f);
    EXPECT_EQ(TakeTrail(), "showLockingSlider");
    EXPECT_FALSE(Grabbable("Cover")) << "held by the latch";
    EXPECT_TRUE(On("Hinge"));
    SlideTo("Latch", 0.4f);
    EXPECT_EQ(TakeTrail(), "") << "off the locking point";
}

TEST_F(DeskCover, OnceTheStoryLocksItTheCoverOpensAllTheWayAndOnlyTheItemsFollowIt) {
    Open();
    // This has to be set before entering, which is when the limit becomes -90 without any move of
    // the latch.
    ValueNamed("A").SetValue(1);
    Puzzle().enterMiniGame();
    EXPECT_EQ(CoverLimit(), -90);
    EXPECT_TRUE(On("Ornament"));
    // In the test above the open cover switched Perfume on; with C at 1 it has to stay off.
    ValueNamed("C").SetValue(1);
    TurnBy("Cover", -90);
    EXPECT_FALSE(On("Ornament"));
    EXPECT_FALSE(On("Perfume")) << "the perfume has been taken";
    EXPECT_TRUE(On("Stop")) << "no latch holds it now";
    Puzzle().exitMiniGame();
    EXPECT_FALSE(Grabbable("Cover"));
}

TEST_F(DeskCover, WithoutALatchTheOpenCoverIsNeverHeld) {
    Open(false);
    Puzzle().enterMiniGame();
    // No latch sets the limit here, so the test opens the range itself and then has the ring take
    // up the changed field.
    Find<Ring>("Cover")->rotationInfo.startAngle = -90;
    Find<Ring>("Cover")->refreshRotationInfo();
    TurnBy("Cover", -90);
    EXPECT_TRUE(Grabbable("Cover"));
    EXPECT_FALSE(On("Stop"));
    // Leaving has to work with no latch named, too.
    Puzzle().exitMiniGame();
}

/// A grate that turns up to `range` degrees and always falls back to 0, and bars that jump when it lands.
class SewerBars : public PuzzleTest {
protected:
    // The range is used twice: as the end of the turn and as the reach of the single snap at 0.
    // From wherever the grate is let go, that snap brings it back down.
    void Open(float range) {
        TheatreTest::Open(fmt::format(R"(
            {{"template": "Parts/Wheel", "position": [0, 0.1, 0], "rotation": [-90, 0, 0],
              "with": {{"id": "Grate", "receiver": "Bars", "from": 0, "to": {}, "size": [0.3, 0.02, 0.3]}},
              "overrides": {{"Grate": {{"components": {{"SnapNormalRotationActionObject": {{
                  "snapsInfo": [{{"snapAngle": 0, "RangeUp": {}}}]}}}}}}}}}},
            {{"name": "Bars", "position": [0, -0.2, 0], "components": {{"Custom_SewerBars": {{
                "StartGOPosition": "Rest", "EndGOPosition": "Top", "AnimatedGO": "Bars", "PS": "Dust"}}}}}},
            {{"name": "Rest", "position": [0, -0.2, 0]}}, {{"name": "Top", "position": [0, 0, 0]}},
            {{"name": "Dust", "components": {{"ParticleSystem": {{"loop": false, "playOnEnable": false, "rate": 0,
                "duration": 2, "lifetime": 3}}}}}})",
                                      range, range));
    }

    /// The highest that the bars get after the grate is lifted that far and let go.
    float Drop(float degrees) {
        // The height before the fall is the first maximum, so bars that never jump give their rest
        // height of -0.2. The 150 frames take in the fall and the whole jump, after which the bars
        // are back at rest.
        finger.Turn("Grate", degrees);
        float highest = PositionOf("Bars").y;
        for (int frame = 0; frame < 150; ++frame) {
            RunFrames();
            highest = std::max(highest, PositionOf("Bars").y);
        }
        return highest;
    }

    int Dust() const { return Find<ParticleSystem>("Dust")->ParticleCount(); }
};

TEST_F(SewerBars, AHardDropLiftsTheBarsToTheTopWithTwentyParticlesAndAGentleOneDoesNothing) {
    Open(90);
    // The finger goes to 100 but the grate stops at 90, and a fall from there has to carry the
    // bars from -0.2 up to 0.
    EXPECT_NEAR(Drop(100), 0, 0.005f) << "all the way up at mid-jump";
    EXPECT_EQ(PositionOf("Bars"), PositionOf("Rest"));
    EXPECT_EQ(Dust(), 20);
    EXPECT_NEAR(Drop(15), -0.2f, 1e-5) << "too gentle";

    // With the range cut to 40, a turn of 60 lifts the grate no higher than 40.
    Open(40);
    EXPECT_NEAR(Drop(60), -0.2f, 1e-5) << "too short a fall";
    EXPECT_EQ(Dust(), 0);
}

TEST_F(SewerBars, EveryJumpFiresItsOwnBurstEvenWhileAnEarlierOneLasts) {
    Open(90);
    finger.Turn("Grate", 100);
    ASSERT_TRUE(RunUntil([&] { return Dust() > 0; }));
    EXPECT_EQ(Dust(), 20);
    // Particles live 3 seconds, so the first 20 are still counted when the second burst adds its
    // own. A burst that waited for the earlier one to end, or replaced it, would never show 40
    // here.
    finger.Turn("Grate", 100);
    ASSERT_TRUE(RunUntil([&] { return Dust() > 20; }));
    EXPECT_EQ(Dust(), 40) << "the first burst's dust still flies";
}

}  // namespace
