/*
 * Drives the puzzle with a simulated finger in a scene built from JSON, then compares positions,
 * slider data and recorded events with expected values. Each test opens the scene with its own
 * extra fields and objects, moves the wheel or the weight, and runs frames until the controls are
 * free, because the puzzle answers a settled control over several frames. The tests cover the
 * rebuilt notches, the height that solves the puzzle and the fall of unsupported latches.
 */
#include <fmt/format.h>

#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "MiniGames/LatchWeightsMiniGame.h"
#include "Support/TheatreTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;

namespace {

using Slider = SnapLinearBasicMovementCustomDefinedActionObject;

/// A wheel on the left, a slider that runs along world x from x = 0.1, and whatever a test adds. The slider's notches
/// come from its template until the wheel's first snap rebuilds them from the pieces of its line.
class LatchWeights : public TheatreTest {
protected:
    void Open(const std::string& fields, const std::string& objects) {
        // The separator between objects is added here, so a test passes its objects without a
        // trailing comma, while extra fields must begin with one because they directly follow the
        // controllers list.
        TheatreTest::Open(
            objects + (objects.empty() ? "" : ",") +
                R"({"template": "Puzzles/Ring", "with": {"id": "Wheel", "lock": "Puzzle"}, "position": [-0.3, 0, 0]},
                   {"template": "Parts/Slider", "position": [0.1, 0, 0], "rotation": [0, 90, 0],
                    "with": {"id": "Weight", "receiver": "Puzzle", "start": [0, 0, 0], "end": [0, 0, 0.2],
                             "notches": {"from": 0, "to": 1, "every": 0.25}}},
                   {"name": "Puzzle", "components": {"LatchWeightsMiniGame": {"IReceiveSignalHandler": "Stalls",
                      "mainCircle": "Wheel", "controllers": ["Weight"])" +
                fields + "}}}",
            Marking({"MGFinished"}));
        Find<LatchWeightsMiniGame>("Puzzle")->enterMiniGame();
    }

    /// A piece of the slider's line, at world x, whose collider may stand off its origin.
    static std::string Piece(float x, float offset = 0) {
        // The name holds the position in whole millimetres, so pieces of one line need clearly
        // different positions. The box is 2 cm long: Piece(0.05f, -0.03f) covers x from 0.01 to
        // 0.03, wholly behind its origin.
        return fmt::format(R"({{"name": "Piece{}", "position": [{}, 0, 0], "layer": "CustomMiniGameCollider",
                               "components": {{"BoxCollider": {{"isTrigger": true, "center": [{}, 0, 0],
                                                                "size": [0.02, 0.05, 0.05]}}}}}})",
                           static_cast<int>(x * 1000), x, offset);
    }

    static std::vector<float> Phases(const std::vector<Slider::SnapInfo>& snaps) {
        std::vector<float> phases;
        for (const auto& snap : snaps) phases.push_back(snap.snapPoint);
        return phases;
    }
    static std::vector<float> Phases(const std::vector<Slider::TriggerInfo>& triggers) {
        std::vector<float> phases;
        for (const auto& trigger : triggers) phases.push_back(trigger.triggerPoint);
        return phases;
    }
};

TEST_F(LatchWeights, TheWheelsSnapCutsEachSlidersLineIntoNineCentimetreCells) {
    using testing::FloatNear;
    using testing::Pointwise;
    // The label is the distance between the outermost origins less 9 cm: 0.409 - 0.05 - 0.09 =
    // 0.269. Divided by 9 cm and rounded, the three lengths give 3, 1 and 0 cells. Snaps sit at
    // the cell centres, (i + 0.5) / n, so three cells give 1/6, 1/2 and 5/6. Triggers sit at the
    // first and last centre, and a single cell has none.
    struct Case {
        const char* line;
        std::string pieces;
        std::vector<float> snaps, triggers;
    };
    // The backward piece of the first line has its collider behind its origin, where its own ray meets it again.
    for (const Case& c : {Case{"26.9 cm",
                               Piece(0.25f) + "," + Piece(0.409f) + "," + Piece(0.05f, -0.03f),
                               {1 / 6.f, 0.5f, 5 / 6.f},
                               {1 / 6.f, 5 / 6.f}},
                          {"13 cm", Piece(0.25f) + "," + Piece(0.03f), {0.5f}, {}},
                          {"4 cm", Piece(0.18f) + "," + Piece(0.05f), {}, {}}}) {
        Open("", c.pieces);
        finger.Turn("Wheel", 60);
        ASSERT_TRUE(RunUntil([] { return IsFree(); })) << c.line;
        const auto& slider = *Find<Slider>("Weight");
        // Pointwise also compares lengths, so the empty list of the 4 cm line demands that the
        // template's notches are gone.
        EXPECT_THAT(Phases(*slider.snapsInfo), Pointwise(FloatNear(1e-5f), c.snaps)) << c.line;
        EXPECT_THAT(Phases(*slider.triggerInfo), Pointwise(FloatNear(1e-5f), c.triggers)) << c.line;
        // A single cell has a snap but no trigger to index. The windows reach 0.01 of the phase to
        // a side, and the left edge is the higher phase.
        if (c.snaps.size() == 3) {
            EXPECT_NEAR(slider.snapsInfo[0].snapLeft, 1 / 6.f + 0.01f, 1e-5);
            EXPECT_NEAR(slider.triggerInfo[0].triggerRight, 1 / 6.f - 0.01f, 1e-5);
        }
    }
}

TEST_F(LatchWeights, IsSolvedOnceEveryLatchStandsAboveItsHeightAndThenLetsGoOfTheWheel) {
    // The limit itself does not count: 0.54 leaves the puzzle unsolved and 0.5401 solves it. One
    // object is latch, ray origin and start, so the cases differ in its height alone.
    for (const auto& [height, trail] : {std::pair{0.54f, ""}, {0.5401f, "MGFinished"}}) {
        Open(R"(, "latchPoints": [{"latch": "Latch", "rayCastOrigin": "Latch", "startLatchPosition": "Latch"}])",
             fmt::format(R"({{"name": "Latch", "position": [0.5, {}, 0.5]}})", height));
        finger.Turn("Wheel", 60);
        ASSERT_TRUE(RunUntil([] { return IsFree(); }));
        EXPECT_EQ(TakeTrail(), trail) << height;
        EXPECT_EQ(Find<Transform>("Wheel")->Find("Grip")->Get<Collider>()->Enabled(), *trail == 0) << height;
    }
}

TEST_F(LatchWeights, ALatchThatNothingHoldsFallsBackWhenAWeightHasSettledAndTheAnchorsGroupStays) {
    // The hook's latch looks down onto the hook itself, which must not become its child.
    Open(R"(, "betweenPoints": [{"rayCastOrigin": "Look1", "child": "Latch1", "parent": "Hook"},
                                 {"rayCastOrigin": "Look2", "child": "Latch2", "parent": "Latch1"}],
           "latchPoints": [{"rayCastOrigin": "Look1", "latch": "Latch1", "startLatchPosition": "Start1"},
                           {"rayCastOrigin": "Look2", "latch": "Latch2", "startLatchPosition": "Start2"}],
           "durationDrop": 0.5)",
         R"({"name": "Hook", "position": [0.3, 0.3, 0.3], "layer": "PhysicsCol_A",
              "components": {"BoxCollider": {"size": [0.1, 0.1, 0.1]}},
              "children": [{"name": "Latch1", "position": [0, -0.1, 0], "children": [{"name": "Look1", "position": [0, 0.3, 0]}]}]},
            {"name": "Start1", "position": [0.3, 0.2, 0.3]},
            {"name": "Latch2", "position": [0.3, 0.1, 0.3], "children": [{"name": "Look2", "position": [0.4, 0, 0]}]},
            {"name": "Start2", "position": [0.3, 0, 0.3]})");
    // The template's notches are 0.25 of a 20 cm line apart, so 5 cm brings the weight to the next
    // one. The wheel has not snapped, so these notches still apply.
    finger.Slide("Weight", {0.05f, 0, 0});
    ASSERT_TRUE(RunUntil([] { return !IsFree(Flags::PauseMenuAccess); })) << "the fall locks everything";
    EXPECT_FALSE(IsFree(Flags::Input));
    ASSERT_TRUE(RunUntil([] { return IsFree(); }));
    // Look2 stands 40 cm to the side with nothing below it, so its latch drops from 0.1 to
    // Start2's height 0. Latch1 begins at 0.3 - 0.1 = 0.2, which is also Start1's height.
    EXPECT_NEAR(Find<Transform>("Latch2")->Position().y, 0, 1e-5);
    EXPECT_NEAR(Find<Transform>("Latch1")->Position().y, 0.2, 1e-5);
    EXPECT_EQ(Find<Transform>("Latch1")->Parent(), Find<Transform>("Hook"));
    EXPECT_EQ(Find<Transform>("Latch2")->Parent(), Find<Transform>("Puzzle"));
}

}  // namespace
