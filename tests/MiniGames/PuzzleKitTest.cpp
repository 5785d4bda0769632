/*
 * Checks the small helpers that puzzles share, without opening a puzzle: a test for points inside
 * a box, the phase of a timed motion and a counted lock on the player's controls. The last test
 * loads graph steps that call puzzle methods by name, so that a renamed method or argument shows
 * up here.
 */
#include "Engine/Physics/Collider.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "MiniGames/PuzzleKit.h"
#include "Support/GraphTest.h"

using namespace Engine;
using KVT::Zelph::Core::GameControlingFlagsEnum;
using KVT::Zelph::Core::LogicControllerManager;

namespace {

class Kit : public GraphTest {};

TEST_F(Kit, APointIsInsideABoxOnlyOffItsFacesInTheBoxsOwnFrame) {
    // With its centre at 0.05 and a size of 0.1, the turned box reaches from 0 to 0.1 in its own x
    // and 0.05 to either side in y and z. Its rotation and scale make a test in world axes give
    // wrong answers.
    Load(R"([{"name": "Turned", "position": [1, 0, 0], "rotation": [0, 0, 45], "scale": [2, 1, 1],
              "components": {"BoxCollider": {"size": [0.1, 0.1, 0.1], "center": [0.05, 0, 0]}}},
             {"name": "Straight", "position": [0.5, 0, 0], "components": {"BoxCollider": {"size": [0.25, 1, 1]}}}])");
    struct Case {
        const char* box;
        Vec3 local;
        bool inside;
    };
    // The points are given in the box's own frame and taken into the world before the call, so the
    // helper has to undo the whole transform. The last two lie exactly on a face of the straight
    // box and count as outside; 0.125 and 0.5 have exact float values, so rounding does not blur
    // that.
    for (const Case& c : {Case{"Turned", {0.05f, 0, 0}, true},
                          {"Turned", {0.099f, 0.049f, -0.049f}, true},
                          {"Turned", {0.101f, 0, 0}, false},
                          {"Turned", {0.05f, 0.051f, 0}, false},
                          {"Turned", {0.05f, 0, -0.051f}, false},
                          {"Straight", {0.124f, 0.49f, 0}, true},
                          {"Straight", {0.125f, 0, 0}, false},
                          {"Straight", {0, -0.5f, 0}, false}}) {
        const auto collider = Find<BoxCollider>(c.box);
        const Vec3 point = collider->GetTransform().TransformPoint(c.local);
        EXPECT_EQ(PuzzleKit::IsStrictlyInside(*collider, point), c.inside)
            << c.box << " " << c.local.x << ", " << c.local.y;
    }
}

TEST_F(Kit, AMotionOfNoDurationHasArrivedAtOnce) {
    // A duration of zero has to give 1 and not the result of dividing by zero. Otherwise the phase
    // is the elapsed time over the duration, 0.1 / 0.4 = 0.25, and it stops at 1 where 0.5 / 0.4
    // would give 1.25.
    EXPECT_EQ(PuzzleKit::PhaseOf(0, 0), 1);
    EXPECT_EQ(PuzzleKit::PhaseOf(0.1f, 0), 1);
    EXPECT_EQ(PuzzleKit::PhaseOf(0.1f, 0.4f), 0.25f);
    EXPECT_EQ(PuzzleKit::PhaseOf(0.5f, 0.4f), 1);
}

TEST_F(Kit, ControlLocksGiveBackNoMoreThanTheyTookAndLeaveOtherLocksAlone) {
    LoadGraph("{}");
    auto& controls = *LogicControllerManager::Instance();
    // This lock stands for another owner's. It shares a flag with the locks below, so one release
    // too many by them would free it.
    controls.lockControl(GameControlingFlagsEnum::MoveBetweenStages);
    PuzzleKit::ControlLocks locks{GameControlingFlagsEnum::UseInventory | GameControlingFlagsEnum::MoveBetweenStages};
    locks.Unlock();
    EXPECT_FALSE(IsFree(GameControlingFlagsEnum::MoveBetweenStages)) << "the end of a snap that it never saw start";
    // The levels held by this object go 1, 2, 1 over these three calls. UnlockAll then takes the
    // last one, and the Unlock after it finds nothing left to give back.
    locks.Lock();
    locks.Lock();
    locks.Unlock();
    EXPECT_FALSE(IsFree(GameControlingFlagsEnum::UseInventory)) << "one level is still held";
    locks.UnlockAll();
    locks.Unlock();
    EXPECT_TRUE(IsFree(GameControlingFlagsEnum::UseInventory));
    EXPECT_FALSE(IsFree(GameControlingFlagsEnum::MoveBetweenStages)) << "another's lock stays";
    // The test returns its own lock last. That everything is free afterwards shows that no level
    // was left behind.
    controls.unlockControl(GameControlingFlagsEnum::MoveBetweenStages);
    EXPECT_TRUE(IsFree());
}

/// The chapters' graphs restore and cue puzzles through these names, so each must stay callable as it is spelt.
TEST_F(Kit, GraphsCallThePuzzlesRestoreAndCueMethodsByName) {
    // Each entry is the tail of a step, with its arguments where the method takes some. It is
    // passed to the format call as a value, so its braces stay single.
    const char* calls[] = {
        R"("call": "GateCirclesMiniGame.loadCircles")",
        R"("call": "SecondGateCirclesMiniGame.loadCircles")",
        R"("call": "CircleMiniGames.CheckMiniGameFinish")",
        R"("call": "FenixMiniGame.CheckMGDoneFromOutside")",
        R"("call": "ShellBallsMiniGame.resetMiniGame")",
        R"("call": "ShellBallsMiniGame.checkAchievementDone")",
        R"("call": "RoundTableSymbolsMiniGame.setFinishMiniGameForLoad")",
        R"("call": "BadiaTowerTopMiniGame.checkEndMiniGame")",
        R"("call": "PergolaRotateMechanism.RotatePergola")",
        R"("call": "PergolaRotateMechanism.loadPergolaToExitGate")",
        R"("call": "PergolaRotateMechanism.handleStageCollider")",
        R"("call": "PetrolLampHandleMiniGame.loadMiniGameDone")",
        R"("call": "TileMiniGame.SetLoadTilePositions")",
        R"("call": "AbacusMiniGame.handleRotationsAO")",
        R"("call": "VozerMirrorMiniGame.SetMovableObject", "with": {"moID": 1, "posID": 2, "refreshBlocksOnRider": true})",
        R"("call": "CartGarageMinigame.AfterResetMinigame")",
        R"("call": "CartGarageTrigger.Refresh", "with": {"phase": 0.5})",
        R"("call": "CH5ElevatorMechanism.CheckIfWeShouldFireAcceleration")",
        R"("call": "ShiftingMirrorMiniGame.loadShiftinMirrorPosition")",
        R"("call": "ShiftingMirrorMiniGame.loadShiftinMirrorRotation")",
        R"("call": "ShiftingMirrorMiniGame.startLeftRay")",
        R"("call": "ShiftingMirrorMiniGame.startRightRay")",
        R"("call": "ShiftingMirrorMiniGame.loadLeftRay")",
        R"("call": "ShiftingMirrorMiniGame.loadRightRay")",
        R"("call": "ShiftingMirrorMiniGame.enableRayUpdate", "with": {"enable": true})",
        R"("call": "HerbariumMiniGame.loadFinishMiniGame")",
        R"("call": "CrossBowMiniGame.addShotWineJuge")",
        R"("call": "CrossBowMiniGame.setSpoutReady", "with": {"enable": true})",
        R"("call": "ArchAngelMiniGame.FinishLineRendererUpdateMaterialTiling")",
        R"("call": "ArchAngelBottomMiniGame.stopRotateAll")",
    };
    for (const char* call : calls) {
        EXPECT_NO_THROW(LoadSteps(Marked(fmt::format(R"("type": "Reflection", "objectID": "Nowhere", {})", call))))
            << call;
    }
    // This runs once, after the loop: the other entries are only loaded, and their calls are not
    // carried out here.
    EXPECT_EQ(Send(), "1");
}

}  // namespace
