/*
 * Fires the crossbow by its lever and checks when a burst starts, stops and runs dry, what refuses
 * it, and what its arrows set off. Open builds the scene with a value graph, sets the values,
 * enters the puzzle and lets two frames pass. A test then turns the lever, lets time run and reads
 * the outcome from the trail, the stock arrows still active, the value nodes and the objects that
 * a hit switches on or off. Shots come three tenths of a second apart, which sets the waiting
 * times.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <tuple>

#include "Engine/Content/Resources.h"
#include "Engine/Core/Time.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "MiniGames/CrossBowMiniGame.h"
#include "Support/PuzzleTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;

namespace {

/// A ring that stays where it is turned to, with a notch every 60 degrees.
constexpr const char* RingLever =
    R"({"template": "Puzzles/Ring", "with": {"id": "Lever", "lock": "Puzzle"}, "position": [0.3, 0, 0],
        "overrides": {"Lever": {"components": {"SnapNormalRotationActionObject": {"triggerInfo":
          {"RangeDown": 5, "triggerAngle": 60, "RangeUp": 5, "triggerZone": "FIRE"}}}}}})";
/// The cellar's lever, which fires over the last 15 degrees of its throw and springs back when let go.
constexpr const char* TriggerLever =
    R"({"template": "Parts/Trigger", "position": [0.3, 0, 0], "rotation": [-90, 0, 0],
        "with": {"id": "Lever", "center": [0, 0, 0.12], "receiver": "Puzzle", "throw": 60, "range": "FIRE"}})";

/// The crossbow shoots along +z from 0.3 below the camera's height, which it follows to a point ahead. Its lever fires
/// between 55 and 65 degrees. Ten arrows stand in its magazine; whatever a test adds stands in the line of fire.
class CrossBow : public PuzzleTest {
protected:
    // Extra fields are spliced in right after the list of arrows, so a text that is not empty has
    // to begin with a comma. Objects go in front of the scene's own, and their closing comma is
    // added here.
    void Open(const std::string& fields = "", const std::string& objects = "", bool loaded = true,
              const std::string& lever = RingLever) {
        // The file has to exist before the scene is opened, as the puzzle's fields refer to nodes
        // in it by names such as BowValues#Loaded.
        AddFile("BowValues.json", fmt::format(R"({{"type": "ValueGraph", "nodes": {{"Loaded": {{"initValue": {}}},
                              "Placed": {{"initValue": 1}}, "Jug1": {{}}, "Jug2": {{}}}}}})",
                                              loaded ? 1 : 0));
        std::string magazine;
        // Makes Stock1 to Stock10, the names listed under "arrows" below. That list is written out
        // by hand, so it and the checks against 10 have to change together with MAX_ARROWS.
        for (int arrow = 1; arrow <= CrossBowMiniGame::MAX_ARROWS; ++arrow)
            magazine += fmt::format(R"({}{{"name": "Stock{}"}})", arrow == 1 ? "" : ",", arrow);
        // The call is qualified because the Open of this class hides the one it inherits.
        TheatreTest::Open(
            objects + (objects.empty() ? "" : ",") +
                R"({"name": "Bolt", "position": [0, -50, 0]},
                   {"name": "Magazine", "children": [)" +
                magazine + R"(]},
                   {"name": "Aim"}, {"name": "Ahead", "position": [0, 0, 10]}, {"name": "Tilt"},
                   {"name": "Turn", "position": [0, -0.3, 0], "children": [{"name": "Muzzle"}]}, )" +
                lever + R"(,
                   {"name": "Puzzle", "components": {"CrossBowMiniGame": {"IReceiveSignalHandler": "Stalls",
                      "mainLever": "Lever", "crossBowLoaded": "BowValues#Loaded", "magazinePlaced": "BowValues#Placed",
                      "crossBowVerticalAxis": "Tilt", "crossBowHorizontalAxis": "Turn", "tmpPoint": "Aim",
                      "zoomPoint": "Ahead", "prefabArrow": "Bolt", "parentArrow": "Muzzle",
                      "arrows": ["Stock1", "Stock2", "Stock3", "Stock4", "Stock5", "Stock6", "Stock7", "Stock8",
                                 "Stock9", "Stock10"])" +
                fields + "}}}",
            Marking({"QTX_NOT_LOADED", "QTX_NOT_ARROWS", "LAST_SHOT", "SPOUT_PARTICLE", "SPOUT", "CANAL_GRILE_NODE"}));
        // The live nodes are set too, so the puzzle starts from the values asked for whatever the
        // nodes held, and this comes before entering. A test that wants no magazine has to clear
        // Placed after Open.
        LoadAsset<Graphs::Value::ValueNode>(ActiveScene(), "BowValues#Loaded")->SetValue(loaded ? 1 : 0);
        LoadAsset<Graphs::Value::ValueNode>(ActiveScene(), "BowValues#Placed")->SetValue(1);
        Find<CrossBowMiniGame>("Puzzle")->enterMiniGame();
        RunFrames(2);
    }

    // A shot switches off one stock arrow, so counting the active ones gives what is left, from 10
    // down to 0.
    int StockLeft() const {
        int left = 0;
        for (int arrow = 1; arrow <= CrossBowMiniGame::MAX_ARROWS; ++arrow)
            left += Find(fmt::format("Stock{}", arrow))->ActiveSelf();
        return left;
    }

    float LeverAngle() const {
        return Find<InputControl::SnapNormalRotationActionObject>("Lever")->SignedTotalDeltaAngle();
    }

    float Value(const char* name) const {
        return LoadAsset<Graphs::Value::ValueNode>(ActiveScene(), std::string("BowValues#") + name)->Value();
    }

    // The box is 0.2 deep and stands at the height of the muzzle, so its near face is 0.1 closer
    // than z: 20.1 puts it 20 away. The shards start hidden for the puzzle to show, and the marker
    // starts visible for it to hide.
    static std::string Jug(int number, float z) {
        return fmt::format(R"({{"name": "Jug{0}", "position": [0, -0.3, {1}], "layer": "CustomMiniGameCollider",
                               "components": {{"BoxCollider": {{"size": [0.2, 0.2, 0.2]}}}}}},
                              {{"name": "Shards{0}", "active": false}}, {{"name": "Left{0}"}})",
                           number, z);
    }
};

TEST_F(CrossBow, ABurstEmptiesTheMagazineAndALeverLetGoOfEndsItTheNextGoesOnWhereItStopped) {
    Open();
    finger.Turn("Lever", 60);
    RunSeconds(0.4f);
    finger.Turn("Lever", -60);
    RunSeconds(1);
    // How many are left is not fixed here. It has to lie strictly between 0 and 10, and it sets
    // how long the second burst is given.
    const int left = StockLeft();
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 10);
    EXPECT_EQ(TakeTrail(), "");

    finger.Turn("Lever", 60);
    // Three tenths of a second for each arrow left and one second to spare: 8 arrows would get 3.4
    // seconds.
    RunSeconds(0.3f * static_cast<float>(left) + 1);
    EXPECT_EQ(StockLeft(), 0);
    EXPECT_EQ(TakeTrail(), "LAST_SHOT") << "the tenth shot ends the burst and lets go of the lever";
    // Every arrow is gone three seconds after it was shot.
    RunSeconds(3);
    // Flying arrows are children of Puzzle, which has none in the scene, so a count of 0 means
    // that they are all gone.
    EXPECT_EQ(Find<Transform>("Puzzle")->ChildCount(), 0);
}

TEST_F(CrossBow, TheCellarsLeverSpringsBackWhenLetGoOrTurnedBackAndTheBurstStopsThere) {
    // Empty because the Release that follows in the loop is the letting go.
    const auto letGo = [] {};
    // From a full throw of 60, going 25 degrees back leaves the lever near 35, below the 45 where
    // its last 15 degrees begin. The burst has to stop there although the finger is still down.
    const auto turnBack = [this] {
        // Still held: the hand goes back to where the lever's grip stands 25 degrees back.
        finger.MoveTo(Place("Lever", {-0.15f * std::sin(25 * DegToRad), 0, 0.15f * std::cos(25 * DegToRad)}));
        RunSeconds(0.5f);
        EXPECT_LT(LeverAngle(), 50);
    };
    for (const auto& [how, leave] :
         {std::pair<const char*, std::function<void()>>{"let go", letGo}, {"turned back while held", turnBack}}) {
        // Both ways of ending the burst start from a new scene with a full magazine.
        Open("", "", true, TriggerLever);
        // The lever lags behind the hand, which goes on past the end of the throw.
        finger.Turn("Lever", 90, {}, {}, false);
        ASSERT_NEAR(LeverAngle(), 60, 5) << how;
        RunSeconds(0.5f);
        leave();
        // For the first case this ends the burst; in the second the lever has already left its
        // firing range, and the release just lets it spring home.
        finger.Release();
        ASSERT_TRUE(Settles("Lever")) << how;
        const int left = StockLeft();
        // With an empty magazine the next check would pass whatever the burst did, so enough
        // arrows have to remain.
        EXPECT_GE(left, 4) << how;
        // Ten arrows would need about 3 seconds, so a count unchanged after 4 shows that no burst
        // is running.
        RunSeconds(4);
        EXPECT_EQ(StockLeft(), left) << how << ": the burst went on";
        // The angle that the lever keeps and the rotation of its object are checked separately, as
        // one could be home without the other.
        EXPECT_EQ(LeverAngle(), 0) << how;
        EXPECT_LT(Angle(Find<Transform>("Lever")->LocalRotation(), Quat::Identity), 0.5f)
            << how << ": it rests at home";
        EXPECT_EQ(TakeTrail(), "") << how;

        // Held again, it shoots the rest, and the tenth shot lets go of it.
        finger.Turn("Lever", 90, {}, {}, false);
        RunSeconds(0.3f * static_cast<float>(left) + 1);
        // The last shot has already let go of the lever, so this just lifts the finger for the
        // checks that follow.
        finger.Release();
        EXPECT_EQ(StockLeft(), 0) << how;
        EXPECT_EQ(TakeTrail(), "LAST_SHOT") << how;
        ASSERT_TRUE(Settles("Lever")) << how;
        EXPECT_EQ(LeverAngle(), 0) << how;
    }
}

TEST_F(CrossBow, SaysWhyItCannotShoot) {
    // With both the load and the magazine absent, the missing load is the one reported.
    for (const auto& [loaded, placed, trail] : {std::tuple{false, true, "QTX_NOT_LOADED"},
                                                {false, false, "QTX_NOT_LOADED"},
                                                {true, false, "QTX_NOT_ARROWS"}}) {
        Open("", "", loaded);
        // Open has entered the puzzle with Placed at 1, so the puzzle has to heed a change made
        // afterwards, not just the value it found on entering.
        LoadAsset<Graphs::Value::ValueNode>(ActiveScene(), "BowValues#Placed")->SetValue(placed ? 1 : 0);
        finger.Turn("Lever", 60);
        RunSeconds(0.5f);
        // The whole trail is compared, so the reason must be given once for the turn, even though
        // the lever stays at the firing angle for longer than the time between two shots.
        EXPECT_EQ(TakeTrail(), trail);
        EXPECT_EQ(StockLeft(), 10);
    }
}

TEST_F(CrossBow, TwoJugsInLineBreakThreeTenthsOfASecondApartAndNeitherBreaksTwice) {
    // Three markers for two jugs: the spare one shows whether more breaks are counted than there
    // are jugs.
    Open(R"(, "wineJugsPresent": ["Left1", "Left2", "Left3"],
           "wineJugs": [{"hitCollider": "Jug1", "activateTransform": "Shards1", "barelValueNode": "BowValues#Jug1"},
                        {"hitCollider": "Jug2", "activateTransform": "Shards2", "barelValueNode": "BowValues#Jug2"}])",
         // Far off, so that both break after the lever has been turned.
         Jug(1, 20.1f) + "," + Jug(2, 22.1f) + R"(, {"name": "Left3"})");
    finger.Turn("Lever", 60);
    ASSERT_TRUE(RunUntil([&] { return Value("Jug1") == 1; }));
    const float first = Time::Now();
    EXPECT_TRUE(Find("Shards1")->ActiveSelf());
    EXPECT_FALSE(Find("Jug1")->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return Value("Jug2") == 1; }));
    EXPECT_NEAR(Time::Now() - first, 0.3, 0.02);
    RunSeconds(3);
    // Two broken jugs use up two markers. A second breaking of either during these three seconds
    // would have hidden Left3.
    EXPECT_FALSE(Find("Left2")->ActiveSelf());
    EXPECT_TRUE(Find("Left3")->ActiveSelf()) << "the next arrows struck the second jug before it broke";

    // Restoring after a load counts on from there, and no further than the markers go.
    auto& bow = *Find<CrossBowMiniGame>("Puzzle");
    // The count stands at 2, so the first call hides Left3. The second finds no marker left and
    // must not run past the end of the list.
    bow.addShotWineJuge();
    bow.addShotWineJuge();
    EXPECT_FALSE(Find("Left3")->ActiveSelf());
}

TEST_F(CrossBow, WhatAnArrowStrikesAfterItsLifeIsOverStillHappens) {
    // Forty metres off, the arrow arrives a second after it is gone.
    struct Case {
        // The fields tell the puzzle what to react to and the objects put it in the line of fire,
        // so both targets go through the same steps.
        const char* target;
        std::string fields, objects;
    };
    for (const Case& c : {Case{"grid", R"(, "canalNodeGrides": ["Grid"])",
                               R"({"name": "Grid", "position": [0, -0.3, 40.1], "layer": "CustomMiniGameCollider",
                                   "components": {"BoxCollider": {"size": [0.5, 0.5, 0.2]}}})"},
                          {"jug",
                           R"(, "wineJugsPresent": ["Left1"], "wineJugs": [{"hitCollider": "Jug1",
                                "activateTransform": "Shards1", "barelValueNode": "BowValues#Jug1"}])",
                           Jug(1, 40.1f)}}) {
        Open(c.fields, c.objects);
        finger.Turn("Lever", 60);
        RunSeconds(0.25f);
        finger.Turn("Lever", -60);
        // An arrow lives 3 seconds and would arrive about a second later, so 4.5 seconds cover the
        // flight.
        RunSeconds(4.5f);
        EXPECT_EQ(Find<Transform>("Puzzle")->ChildCount(), 0) << c.target;
        // Turning one side into a std::string compares the text; two plain char pointers would be
        // compared by address.
        if (c.target == std::string("grid")) {
            // The burst may land more than one arrow, so only the start of the trail is fixed.
            EXPECT_THAT(TakeTrail(), testing::StartsWith("CANAL_GRILE_NODE"));
        } else {
            EXPECT_EQ(Value("Jug1"), 1);
            EXPECT_TRUE(Find("Shards1")->ActiveSelf());
            EXPECT_FALSE(Find("Left1")->ActiveSelf());
        }
    }
}

TEST_F(CrossBow, TheDiscSpoutsOnlyWhileTheSpoutIsReady) {
    for (const auto& [ready, trail] : {std::pair{true, "SPOUT_PARTICLE SPOUT"}, {false, "SPOUT_PARTICLE"}}) {
        Open(R"(, "targetDisc": "Disc")",
             R"({"name": "Disc", "position": [0, -0.3, 2], "layer": "CustomMiniGameCollider",
                                             "components": {"BoxCollider": {"size": [0.5, 0.5, 0.05]}}})");
        // Set after Open has entered the puzzle and before the lever moves, so it holds from the
        // first shot on.
        Find<CrossBowMiniGame>("Puzzle")->setSpoutReady(ready);
        finger.Turn("Lever", 60);
        RunSeconds(0.25f);
        finger.Turn("Lever", -60);
        RunSeconds(0.5f);
        EXPECT_THAT(TakeTrail(), testing::StartsWith(trail)) << ready;
    }
}

}  // namespace
