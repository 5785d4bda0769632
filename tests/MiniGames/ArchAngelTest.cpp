/*
 * Plays two puzzles on a stage by moving their handles with a simulated finger, and reads the
 * outcome from the scene and from a trail of marked signals. In the first, a dial picks among the
 * neighbours of the angel's point and a slider sends the angel there, which lengthens a line of
 * visited points; in the second, sliders that stand in their range turn spirals. The fixtures
 * write the scene as JSON, open it and then enter the puzzle, and their helpers let the stage
 * settle before a test looks at the result.
 */
#include <fmt/format.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/Material.h"
#include "KVT/Zelph/Core/Audio/AudioObject.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "MiniGames/ArchAngelMiniGame.h"
#include "Support/Listening.h"
#include "Support/TheatreTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using KVT::Zelph::Core::Audio::AudioObject;
using KVT::Zelph::Core::InputControl::SnapLinearBasicMovementCustomDefinedActionObject;

namespace {

/// The angel's dial says "UP" at 60 degrees and "DOWN" at -60; its handle sends it on at the far end of its groove.
/// The points stand on a plane in front of the camera, with the arrow above the angel.
class ArchAngel : public TheatreTest {
protected:
    // A point of the puzzle by its object name. The order of `around` matters, since the arrow
    // first takes the first neighbour that is not the way back and the dial steps on from there.
    struct Spot {
        const char* name;
        float x, y;
        std::vector<const char*> around;
    };

    /// The arrow's sounds are long and silent, so that each one played can still be told once the angel stands.
    ArchAngel() {
        AddFile("Hush.wav", ToneFile(60, 400, 60));
        AddFile("Audio/Items.json", R"({"type": "AudioItemCollection", "AudioItems": [
                    {"audioItemName": "arrow_move_S", "audioSubItems": "Hush.wav"},
                    {"audioItemName": "arrow_move_short_S", "audioSubItems": "Hush.wav"}]})");
    }

    // Turns the spots into scene objects and into the puzzle's `allPoints`, in the same order. The
    // angel is placed on the first spot, so the list must not be empty, and the last spot is the
    // one that has to be reached to solve the puzzle.
    void Open(const std::vector<Spot>& spots) {
        AddFile("Line.json",
                R"({"type": "Material", "shader": "Shaders/Unlit", "properties": {"_MainTex_ST": [1, 1, 0, 0]}})");
        std::string objects, points;
        for (const Spot& spot : spots) {
            // Each object ends with a comma because the fixed objects of the stage follow in the
            // same list. The points below fill an array of their own, so there the comma goes in
            // front of every entry but the first.
            objects += fmt::format(R"({{"name": "{}", "position": [{}, {}, 1]}},)", spot.name, spot.x, spot.y);
            std::string around;
            for (const char* name : spot.around) around += fmt::format(R"({}"{}")", around.empty() ? "" : ", ", name);
            points += fmt::format(R"({}{{"mainPoint": "{}", "aroundPoints": [{}]}})", points.empty() ? "" : ", ",
                                  spot.name, around);
        }
        TheatreTest::Open(
            objects + fmt::format(
                          R"({{"name": "Angel", "position": [{}, {}, 1]}}, {{"name": "Arrow", "position": [0, 0.5, 1]}},
                   {{"name": "Path", "components": {{"LineRenderer": {{"materials": ["Line"]}}}}}},
                   {{"name": "Finish", "components": {{"LineRenderer": {{"materials": ["Line"]}}}}}},
                   {{"template": "Puzzles/Ring", "with": {{"id": "Dial", "lock": "Puzzle"}}, "position": [-0.3, 0, 0],
                    "overrides": {{"Dial": {{"components": {{"SnapNormalRotationActionObject": {{"triggerInfo": [
                      {{"RangeDown": 5, "triggerAngle": 60, "RangeUp": 5, "triggerZone": "UP"}},
                      {{"RangeDown": 5, "triggerAngle": -60, "RangeUp": 5, "triggerZone": "DOWN"}}]}}}}}}}}}},
                   {{"template": "Parts/Slider", "position": [0.2, -0.2, 0],
                    "with": {{"id": "Handle", "receiver": "Puzzle", "start": [0, 0, 0], "end": [0.2, 0, 0]}},
                    "overrides": {{"Handle": {{"components": {{"SnapLinearBasicMovementCustomDefinedActionObject": {{
                      "triggerInfo": {{"triggerLeft": 0.1, "triggerPoint": 1, "triggerZone": "GO"}}}}}}}}}}}},
                   {{"name": "Puzzle", "components": {{"ArchAngelMiniGame": {{"IReceiveSignalHandler": "Stalls",
                      "directionCircle": "Dial", "moveCircle": "Handle", "movingAngel": "Angel", "rotationAngelArrow": "Arrow",
                      "lineRenderer": "Path", "finishLineRenderer": "Finish", "allPoints": [{}]}}}}}})",
                          spots.front().x, spots.front().y, points),
            Marking({"MGFinished"}));
        Puzzle().enterMiniGame();
    }

    ArchAngelMiniGame& Puzzle() const { return *Find<ArchAngelMiniGame>("Puzzle"); }
    const LineRenderer& Line() const { return *Find<LineRenderer>("Path"); }

    /// Sends the angel along the arrow and brings the handle back.
    void Go() {
        // The groove is 0.2 long and GO is triggered at its far end, so the handle has to make the
        // full way. It goes back afterwards because the next call starts from the near end again.
        finger.Slide("Handle", {0.2f, 0, 0});
        // A failed assertion in a helper leaves just the helper; the test itself goes on with its
        // next line.
        ASSERT_TRUE(RunUntil([] { return IsFree(); }));
        finger.Slide("Handle", {-0.2f, 0, 0});
        ASSERT_TRUE(RunUntil([] { return IsFree(); }));
    }

    // Turns the dial into a trigger zone and back to 0, so that the next call starts from the same
    // angle. With 5 degrees of room on both sides, 60 lands in UP and -60 in DOWN, and each visit
    // moves the arrow by one neighbour.
    void Dial(float degrees) {
        finger.Turn("Dial", degrees);
        ASSERT_TRUE(RunUntil([] { return IsFree(); }));
        finger.Turn("Dial", -degrees);
        ASSERT_TRUE(RunUntil([] { return IsFree(); }));
    }

    /// Whether the arrow points at a point, seen along the arrow's own axis.
    bool PointsAt(const char* point) const {
        const auto arrow = Find<Transform>("Arrow");
        // A dot product of 0.999 between unit vectors is an angle of about 2.6 degrees, which
        // allows for rounding but tells the points of these layouts apart.
        return Dot(arrow->Forward(), (Find<Transform>(point)->Position() - arrow->Position()).Normalized()) > 0.999f;
    }

    Vec3 AngelAt() const { return Find<Transform>("Angel")->Position(); }
};

TEST_F(ArchAngel, ThroughTheMiddleToTheEndSolvesItButStraightToTheEndWindsBack) {
    // S leads to both M and E, with M first, so the arrow starts on M without any turn of the
    // dial.
    const std::vector<Spot> chain{{"S", -0.2f, 0, {"M", "E"}}, {"M", 0, 0, {"S", "E"}}, {"E", 0.2f, 0, {"S", "M"}}};
    Open(chain);
    Go();
    EXPECT_EQ(AngelAt(), Find<Transform>("M")->Position());
    EXPECT_TRUE(PointsAt("E")) << "the way on, not the way back";
    Go();
    EXPECT_EQ(TakeTrail(), "MGFinished");
    // The line holds S, M and E, one position for each point visited.
    EXPECT_EQ(Line().positions.size(), 3);

    Open(chain);
    // One step of the dial moves the arrow from M to E, so the angel reaches the end with M still
    // unvisited. It is then wound back to S, and the line shrinks to its single starting position.
    Dial(60);
    EXPECT_TRUE(PointsAt("E"));
    Go();
    EXPECT_EQ(TakeTrail(), "");
    EXPECT_EQ(AngelAt(), Find<Transform>("S")->Position());
    EXPECT_EQ(Line().positions.size(), 1);
    Go();
    EXPECT_EQ(AngelAt(), Find<Transform>("M")->Position()) << "it starts afresh";
}

TEST_F(ArchAngel, TheDialSkipsTheWayBackAndWrapsRound) {
    // At P the neighbours are A, B and C, and the angel comes from B, which leaves A and C to
    // choose from. UP goes from A over B to C and then round to A; DOWN goes from A round to C and
    // then back to A. Z takes the last place in the list, so no move here reaches the end.
    Open({{"B", -0.2f, 0, {"P"}},
          {"P", 0, 0, {"A", "B", "C"}},
          {"A", 0, 0.2f, {"P"}},
          {"C", 0, -0.2f, {"P"}},
          {"Z", 0.4f, 0, {}}});
    Go();
    EXPECT_TRUE(PointsAt("A"));
    Dial(60);
    EXPECT_TRUE(PointsAt("C"));
    Dial(60);
    EXPECT_TRUE(PointsAt("A"));
    Dial(-60);
    EXPECT_TRUE(PointsAt("C"));
    Dial(-60);
    EXPECT_TRUE(PointsAt("A"));
}

TEST_F(ArchAngel, ADialWithOnlyTheWayBackLeavesTheArrowAndAPointWithNoWayDoesNothing) {
    Open({{"S", -0.2f, 0, {"T"}}, {"T", 0.2f, 0, {"S"}}, {"Z", 0.4f, 0, {}}});
    Go();
    EXPECT_EQ(AngelAt(), Find<Transform>("T")->Position());
    Dial(60);
    // T has no neighbour but S, so the way back is offered after all, and a step of the dial finds
    // nothing else to move to.
    EXPECT_TRUE(PointsAt("S"));

    // Z has no neighbours at all, so neither the dial nor the handle has a target, and the angel
    // has to stay where it started.
    Open({{"Z", 0, 0, {}}, {"E", 0.2f, 0, {}}});
    Dial(60);
    Go();
    EXPECT_EQ(AngelAt(), Find<Transform>("Z")->Position());
}

TEST_F(ArchAngel, AnAngelSentToAPointWithNoWayOnStopsThereWithTheArrowsSoundAlone) {
    Open({{"S", -0.2f, 0, {"M"}}, {"M", 0, 0, {}}, {"E", 0.2f, 0, {"M"}}});
    // Read before the move, because M offers no next direction and the arrow has to keep the one
    // that it had on the way there.
    const Quat arrow = Find<Transform>("Arrow")->Rotation();
    Go();
    EXPECT_EQ(AngelAt(), Find<Transform>("M")->Position());
    // M is neither the end nor a point with a way on. The line keeps S and M, which tells this
    // stop from the winding back that a wrong arrival at the end brings.
    EXPECT_EQ(Line().positions.size(), 2) << "no winding back";
    EXPECT_EQ(Find<Transform>("Arrow")->Rotation(), arrow);
    std::vector<std::string> sounds;
    // Sound objects without an item name are passed over. `arrow_move_short_S` would be in the
    // list if the arrow had turned on to another point.
    for (const Ref<AudioObject>& sound : SceneObject::FindAllAnywhere<AudioObject>())
        if (!sound->AudioItemName().empty()) sounds.push_back(sound->AudioItemName());
    EXPECT_THAT(sounds, testing::ElementsAre("arrow_move_S"));
    EXPECT_EQ(TakeTrail(), "");
    Dial(60);
    Go();
    EXPECT_EQ(AngelAt(), Find<Transform>("M")->Position());
}

TEST_F(ArchAngel, TheFinishedLinesTextureRepeatsByTheLengthOfItsFirstTwentyPoints) {
    Open({{"S", 0, 0, {}}, {"E", 0.2f, 0, {}}});
    auto& line = *Find<LineRenderer>("Finish");
    // The points lie 0.1 apart. The first twenty span 19 gaps, so at four repeats for a unit of
    // length the tiling is 19 * 0.1 * 4 = 7.6; the whole line of 25 points would give 9.6.
    for (int point = 0; point < 25; ++point) line.positions.push_back({0, 0.1f * static_cast<float>(point), 0});
    Puzzle().FinishLineRendererUpdateMaterialTiling();
    EXPECT_NEAR(line.SharedMaterial()->GetVector("_MainTex_ST").x, 19 * 0.1f * 4, 1e-4);
}

/// Three sliders under the arch, each with its spiral, and a fourth that reports to the puzzle but is none of its own.
class ArchAngelBottom : public TheatreTest {
protected:
    // Stacks four sliders at heights from -0.2 to 0.25, 0.15 apart, each with a spiral object.
    // Just the first three are listed as controllers, although the fourth sends its signals to the
    // same puzzle.
    void Open() {
        std::string objects, controllers;
        for (int slider = 1; slider <= 4; ++slider) {
            objects += fmt::format(R"({{"template": "Parts/Slider", "position": [-0.1, {}, 0],
                "with": {{"id": "Slider{}", "receiver": "Puzzle", "start": [0, 0, 0], "end": [0.2, 0, 0]}},
                "overrides": {{"Slider{}": {{"components": {{"SnapLinearBasicMovementCustomDefinedActionObject": {{
                  "triggerInfo": {{"triggerLeft": 0.1, "triggerPoint": 1, "triggerZone": "IN"}}}}}}}}}}}},
                {{"name": "Spiral{}"}},)",
                                   -0.35f + 0.15f * static_cast<float>(slider), slider, slider, slider);
            if (slider < 4)
                controllers += fmt::format(R"({}{{"ao": "Slider{}", "spiral": "Spiral{}"}})", slider == 1 ? "" : ", ",
                                           slider, slider);
        }
        TheatreTest::Open(objects + fmt::format(R"({{"name": "Puzzle", "components": {{"ArchAngelBottomMiniGame": {{
                                                     "IReceiveSignalHandler": "Stalls", "controllers": [{}]}}}}}})",
                                                controllers),
                          Marking({"MGFinished"}));
        Find<ArchAngelBottomMiniGame>("Puzzle")->enterMiniGame();
        // The puzzle has no entry for the fourth slider, so the test switches that slider's
        // colliders on itself to let the finger take hold of it.
        Find<SnapLinearBasicMovementCustomDefinedActionObject>("Slider4")->enabledAllRigidBodyColliders(true);
    }

    // The default slide covers the whole groove and ends in the IN range; a negative value brings
    // the slider back out. The pause lets the report reach the puzzle before the next check.
    void Raise(int slider, float by = 0.2f) {
        finger.Slide(fmt::format("Slider{}", slider), {by, 0, 0});
        RunSeconds(0.3f);
    }

    /// Whether a spiral turns in the next few frames.
    bool Turns(int spiral) {
        const auto transform = Find<Transform>(fmt::format("Spiral{}", spiral));
        // Compares the rotation across three frames, so a call also moves the stage on by that
        // much time.
        const Quat before = transform->Rotation();
        RunFrames(3);
        return transform->Rotation() != before;
    }
};

TEST_F(ArchAngelBottom, EachSliderInItsRangeTurnsItsSpiralAndAllThreeTogetherTurnThemForGood) {
    Open();
    Raise(1);
    // Raised between two real ones, the fourth slider makes three in range by number. A puzzle
    // that counted reports without asking who sent them would finish at the next line.
    Raise(4);
    Raise(2);
    EXPECT_TRUE(Turns(1));
    EXPECT_TRUE(Turns(2));
    EXPECT_FALSE(Turns(3));
    EXPECT_EQ(TakeTrail(), "") << "two are not enough, and a stranger counts for none";

    // With 2 lowered again, raising 3 leaves two in range at once, although all three have been
    // there at some time. The finish needs them together, which happens when 2 comes back.
    Raise(2, -0.2f);
    EXPECT_FALSE(Turns(2)) << "leaving its range stops it";
    Raise(3);
    EXPECT_EQ(TakeTrail(), "");
    Raise(2);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    for (int spiral = 1; spiral <= 3; ++spiral) EXPECT_TRUE(Turns(spiral)) << spiral;

    // After the finish the spirals go on by themselves until this call ends them.
    Find<ArchAngelBottomMiniGame>("Puzzle")->stopRotateAll();
    for (int spiral = 1; spiral <= 3; ++spiral) EXPECT_FALSE(Turns(spiral)) << spiral;
}

}  // namespace
