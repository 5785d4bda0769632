#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Engine/Content/Resources.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "MiniGames/ShiftingMirrorMiniGame.h"
#include "Support/TheatreTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;

namespace {

/// Four mirrors at the corners of a square, so that light shone into one of them would go round for ever: the left
/// lamp stands on the square's edge between D and A and shines at A, which passes the light on to B, C and D. Mirror
/// E stands aside, and lamp head 1 listens for A's beam. The lever turns the main mirror; the left dial turns nothing.
class ShiftingMirror : public TheatreTest {
protected:
    static std::string Mirror(const char* name, float x, float z, float turn) {
        return fmt::format(R"({{"name": "{}", "position": [{}, 0, {}], "rotation": [0, {}, 0],
                               "layer": "CustomMiniGameCollider", "components": {{"BoxCollider": {{"size": [1, 0.2, 0.02]}}}}}})",
                           name, x, z, turn);
    }

    static std::string Ring(const char* id, float x, const char* extra = "") {
        return fmt::format(
            R"({{"template": "Puzzles/Ring", "with": {{"id": "{}", "lock": "Puzzle"}}, "position": [{}, 0, 0],
                               "overrides": {{"{}": {{"components": {{"SnapNormalRotationActionObject": {{{}}}}}}}}}}})",
            id, x, id, extra);
    }

    void Open(bool withHead = false) {
        AddFile("MirrorValues.json",
                R"({"type": "ValueGraph", "nodes": {"Position": {}, "Rotation": {}, "Dial": {}}})");
        const std::string head = withHead
                                     ? R"({"name": "Head1", "position": [2, 0, 12], "layer": "CustomMiniGameCollider",
                          "components": {"BoxCollider": {"isTrigger": true, "size": [0.3, 0.3, 0.3]},
                                         "SendSignalOnTriggerCollider": {"IReceiveSignalHandler": "Puzzle"}}},)"
                                     : "";
        const std::string mirrors = withHead ? Mirror("A", 0, 12, -45)
                                             : Mirror("A", 0, 12, -45) + "," + Mirror("B", 2, 12, 45) + "," +
                                                   Mirror("C", 2, 10, -45) + "," + Mirror("D", 0, 10, 45) + "," +
                                                   Mirror("E", 6, 6, 0);
        const std::string reflecting = withHead ? R"(["A"])" : R"(["A", "B", "C", "D", "E"])";
        TheatreTest::Open(
            R"({"name": "BeamTemplate", "position": [0, -50, 0], "children": [
                 {"name": "Ray", "components": {"BoxCollider": {"isTrigger": true, "center": [-0.5, 0, 0], "size": [1, 0.02, 0.02]},
                                                 "Rigidbody": {"isKinematic": true}}}]},
               {"name": "Lamp", "position": [0, 0, 11], "rotation": [90, 0, 0], "components": {"PersistenceManager": {}}},
               {"name": "CameraTarget"},
               {"name": "Main", "position": [3, 0, 0]}, {"name": "Right", "position": [1, 0, 0]}, {"name": "Left", "position": [3, 0, 0]},
               {"name": "Rod", "position": [0, 1, 0]}, {"name": "RodRest"},
               {"name": "Cog1"}, {"name": "Cog2"}, {"name": "Cog3"},
               {"name": "Handler", "components": {"GraphicalLogicHandler": {"id": "Cut", "graphs": {"on": {"FINISH_RAY": )" +
            Mark("FINISH_RAY") + "}}}}}," + head + mirrors + "," +
            Ring("Lever", -0.25f, R"("triggerInfo": {"RangeDown": 5, "triggerAngle": 60,
                    "RangeUp": 5, "triggerZone": "ROT_MOVE"})") +
            "," + Ring("Dial", 0.25f) + "," +
            fmt::format(
                R"({{"name": "Puzzle", "components": {{
                   "GraphicalLogicHandler": {{"id": "PuzzleLogic", "graphs": {{"on": {{{}}}}}}},
                   "ShiftingMirrorMiniGame": {{
                     "IReceiveSignalHandler": "Stalls", "mirrorLever": "Lever", "beamPrefab": "BeamTemplate",
                     "reflectionColliders": {}, "startLeftRayGO": "Lamp", "targetCameraLeftRay": "CameraTarget",
                     "IReceiveSignalHandlerFinishLeftRayCutScene": "Handler",
                     "mainMirror": {{"mirror": "Main", "startPosition": "Right", "endPosition": "Left"}},
                     "moveAndRotate": {{"rod": "Rod", "startRodPosition": "RodRest", "shiftingCogs": ["Cog1", "Cog2", "Cog3"]}},
                     "shiftingMirrorPosition": "MirrorValues#Position", "shiftingMirrorRotation": "MirrorValues#Rotation",
                     "shiftingMirorLeftRotation": "Dial", "shiftingMirrorLeftRotation": "MirrorValues#Dial",
                     "firstCycloHead": {}, "finishPairLamps": {}}}}}}})",
                MarkEach({"FirstCycleHeadHit", "CycleHeadLeaveByShiftinLeftMirror", "CycleHeadLeaveByShiftinMirror"}),
                reflecting, withHead ? R"("Head1")" : "null",
                withHead ? R"({"triggerCollider": "Head1", "parentReflectionCollider": "A"})" : "[]"));
        Puzzle().enterMiniGame();
        // The dials are the player's to turn whenever the puzzle's stage is reached.
        Find<SnapNormalRotationActionObject>("Dial")->enabledAllRigidBodyColliders(true);
    }

    static std::string MarkEach(const std::vector<std::string>& signals) {
        std::string entries;
        for (const std::string& signal : signals)
            entries += (entries.empty() ? "\"" : ", \"") + signal + "\": " + Mark(signal);
        return entries;
    }

    ShiftingMirrorMiniGame& Puzzle() const { return *Find<ShiftingMirrorMiniGame>("Puzzle"); }
    /// The length of the beam that hangs on a mirror.
    float Beam(const char* mirror) const { return Find<Transform>(mirror)->Child(0)->Child(0)->LocalScale().x; }
    float Value(const char* name) const {
        return LoadAsset<Graphs::Value::ValueNode>(ActiveScene(), std::string("MirrorValues#") + name)->Value();
    }
};

TEST_F(ShiftingMirror, TheLightLightsEachMirrorOnceAWalkAndLeavesTheUnlitDark) {
    Open();
    // The lamp first shines along its up axis, and from then on the way it was turned.
    Puzzle().loadLeftRay();
    Puzzle().enableRayUpdate(true);
    RunFrames();
    // The light meets each mirror a little before its middle, since the mirrors have a thickness.
    for (const char* mirror : {"A", "B", "C"}) EXPECT_NEAR(Beam(mirror), 2, 0.03) << mirror;
    EXPECT_NEAR(Beam("D"), 2, 0.03) << "D shines back at A, which it does not light again";
    EXPECT_EQ(Beam("E"), 0);
    EXPECT_NEAR(Find<Transform>("Lamp")->LocalScale().x, 1, 0.03);
}

TEST_F(ShiftingMirror, TheLightOfTheCutSceneGoesRoundTheRingOnceAndThenGivesThePowersBack) {
    for (const bool drawn : {false, true}) {
        Open();
        if (drawn) {
            // Drawing the beams turns the lamp's own axes; its light still leaves the way it was set.
            Puzzle().loadLeftRay();
            Puzzle().enableRayUpdate(true);
            RunFrames();
            Puzzle().enableRayUpdate(false);
        }
        Puzzle().startLeftRay();
        EXPECT_FALSE(IsFree(Flags::UsePowers));
        EXPECT_TRUE(IsFree(Flags::MoveBetweenStages));
        ASSERT_TRUE(RunUntil([&] { return IsFree(Flags::UsePowers); }, 10));
        EXPECT_EQ(TakeTrail(), "FINISH_RAY");
        // The camera's target followed the lamp's metre to A, then once round the square.
        EXPECT_NEAR(Find<Transform>("CameraTarget")->Position().z, 1, 0.05) << drawn;
        EXPECT_NEAR(Find<Transform>("CameraTarget")->Position().x, 0, 0.05) << drawn;
        EXPECT_NEAR(Find<Transform>("Lamp")->LocalScale().x, 1, 0.03) << drawn;
    }
}

TEST_F(ShiftingMirror, ADialThatHasSnappedIsSavedAndTheLampHeadItsBeamEndsInSaysSo) {
    Open(true);
    Puzzle().loadLeftRay();
    Puzzle().enableRayUpdate(true);
    RunFrames(3);
    EXPECT_EQ(TakeTrail(), "FirstCycleHeadHit");
    finger.Turn("Dial", 60);
    ASSERT_TRUE(RunUntil([&] { return Value("Dial") != 0; }));
    EXPECT_EQ(Value("Dial"), 60);
    RunSeconds(0.5f);
    const std::string trail = TakeTrail();
    EXPECT_THAT(trail, testing::StartsWith("CycleHeadLeaveByShiftinLeftMirror"));
    EXPECT_THAT(trail, testing::EndsWith("FirstCycleHeadHit"));
    EXPECT_NEAR(Beam("A"), 2 - 0.15f + 0.01f, 0.02) << "it reaches into the head";
}

TEST_F(ShiftingMirror, TheLeverSlidesAndTurnsTheMainMirrorAndTurnsTheCogsInTurnEachWay) {
    Open();
    Puzzle().loadShiftinMirrorPosition();
    finger.Turn("Lever", 60);
    // A snapping ring locks no pause menu: only the lever's process does.
    ASSERT_TRUE(RunUntil([] { return !IsFree(Flags::PauseMenuAccess); }));
    EXPECT_EQ(TakeTrail(), "CycleHeadLeaveByShiftinMirror");
    EXPECT_TRUE(IsFree(Flags::Input));
    // Less than half of a turn has passed. Leaving Left, the first and third cogs turn backwards about their x axes.
    EXPECT_LT(Find<Transform>("Cog1")->Up().z, 0);
    EXPECT_GT(Find<Transform>("Cog2")->Up().z, 0);
    EXPECT_LT(Find<Transform>("Cog3")->Up().z, 0);
    ASSERT_TRUE(RunUntil([] { return IsFree(); }, 5));
    EXPECT_EQ(Find<Transform>("Main")->LocalPosition(), Find<Transform>("Right")->LocalPosition());
    EXPECT_NEAR(Find<Transform>("Main")->Forward().z, -1, 1e-4) << "half a turn";
    EXPECT_NEAR(Find<Transform>("Rod")->LocalPosition().y, 0, 1e-5);
    EXPECT_EQ(Value("Position"), 0);
    EXPECT_EQ(Value("Rotation"), 1);
}

}  // namespace
