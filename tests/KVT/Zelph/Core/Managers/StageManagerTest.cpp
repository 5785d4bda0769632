/*
 * Tests how the player moves between the stages of a chapter: when a move is accepted, refused or
 * turned around, which signals it sends, what it locks and what is saved. The fixture gives six
 * stages a graph that leaves a mark on leaving, entering and arriving, so a test starts moves
 * through the stage manager, lets frames run and compares the collected trail. Reading the trail
 * also empties it, so a check sees just what happened since the last reading.
 */
#include "Engine/Content/Checker.h"
#include "Engine/Content/Resources.h"
#include "KVT/Zelph/Core/Graphs/Hint/Hints.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/LoadingGameManager.h"
#include "Support/ChapterTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::Managers;
using Block = Persistence::GamePersistentBlock;

namespace {

class StageMachine : public ChapterTest {
protected:
    StageMachine() {
        frameTime = 0.05f;
        // The marks read "-Hall" on leaving, "+Desk" on entering and "=Desk" once the move there
        // has ended, so a move that is turned around has no "=" for the stage it never reached.
        for (const std::string name : {"Hall", "Desk", "Niche", "Vault", "Key", "Map"}) {
            AddGraph(Stage(name)->Owner().Path(),
                     fmt::format(R"({{"on": {{"stageLeave": {}, "stageEnter": {}, "stageEnterAfterTr": {}}}}})",
                                 Mark("-" + name), Mark("+" + name), Mark("=" + name)));
        }
    }

    // This stored name can differ from the current stage: after a visit to Niche or to an item it
    // still names the stage before.
    static std::string LastVisited() { return Stages().ChapterStageGraphP()->GetStoredLastVisitedStage(); }

    // Emptying the trail at the end keeps this journey out of the caller's next comparison.
    void GoTo(const std::string& name) {
        Stages().SetNewStage(Stage(name));
        Arrive();
        TakeTrail();
    }
};

TEST_F(StageMachine, TheChapterIsSoundContent) {
    CheckScene("Gallery");
}

TEST_F(StageMachine, AWayToAStageThatIsNotThereIsReportedWhereItIsWritten) {
    // The misspelt name stands on the fourth line of this text, which is the 4 in the expected
    // message, so the line breaks inside the literal matter.
    AddFile("Scenes/Astray.json", R"({"assets": {"Stages": {"type": "StageGraph", "StageNodes": {
        "Garden": {"to": "Gate"},
        "Gate": {"to": {"Garden": {},
                        "Gardenx": {}}}}}}, "objects": []})");
    CheckScene("Astray");
    EXPECT_THAT(TakeErrors(),
                testing::Contains("Scenes/Astray.json:4: there is no StageNode \"Gardenx\". Did you mean \"Garden\"?"));
}

TEST_F(StageMachine, AMoveLocksControlFromItsStartToItsArrival) {
    std::vector<float> durations;
    Stages().EnteredStage.Join(&Stages(),
                               [&](StageManager::Control, float duration) { durations.push_back(duration); });
    Stages().SetNewStage(Stage("Desk"));
    EXPECT_EQ(TakeTrail(), "-Hall +Desk");
    EXPECT_EQ(CurrentStage(), "Desk");
    EXPECT_EQ(LastVisited(), "Desk");
    // Flags are single bits: 2, 32 and 64 are held during the move, while the remaining bits up to
    // 16, together 29, stay free.
    for (int flag : {2, 32, 64}) EXPECT_FALSE(IsFree(Flags(flag))) << flag;
    EXPECT_TRUE(IsFree(Flags(1 + 4 + 8 + 16)));

    // The move to Desk is still running, so this request is dropped, not queued: the trail gains
    // just "=Desk" and the listener hears of one entry.
    Stages().SetNewStage(Stage("Vault"));
    Arrive();
    EXPECT_EQ(TakeTrail(), "=Desk");
    EXPECT_TRUE(IsFree());
    EXPECT_EQ(Stages().GetInternalModuleValues(), (Vec2{0.25f, 0.75f}));
    EXPECT_EQ(CameraManager::Instance()->FieldOfView(), 40);
    EXPECT_THAT(durations, testing::ElementsAre(1));
}

TEST_F(StageMachine, MovesNeedAFreeFlagAndATransition) {
    LogicControllerManager::Instance()->lockControl(Flags::MoveBetweenStages);
    Stages().SetNewStage(Stage("Desk"));
    LogicControllerManager::Instance()->unlockControl(Flags::MoveBetweenStages);
    // The flag is free again here, so this request is turned down because of its last argument.
    // With the same arguments the step from Key to Map further down is carried out.
    Stages().SetNewStage(Stage("Desk"), false, false, true);
    EXPECT_EQ(TakeTrail(), "");

    Stages().SetNewStage(Stage("Niche"));
    // Niche is reached within the call, without a frame being run, and is not stored as the last
    // visited stage.
    EXPECT_EQ(TakeTrail(), "-Hall +Niche =Niche");
    EXPECT_EQ(LastVisited(), "Hall");
    Stages().SetNewStage(Stage("Hall"));
    EXPECT_EQ(CurrentStage(), "Niche");
    EXPECT_TRUE(IsFree());
}

TEST_F(StageMachine, TheBackGestureTurnsAMoveAroundOnce) {
    Stages().SetNewStage(Stage("Desk"));
    // Eight frames of 0.05 s put the turn at 0.4 s of a move that lasts 1 s. The second back
    // signal must do nothing, or the trail would go on towards Desk again.
    RunFrames(8);
    Stages().SendBackSignalToCurrentStage();
    Stages().SendBackSignalToCurrentStage();
    Arrive();
    EXPECT_EQ(TakeTrail(), "-Hall +Desk -Desk +Hall =Hall");
    EXPECT_EQ(LastVisited(), "Hall");
    // Desk counts as visited although the move never arrived there, since entering is enough.
    EXPECT_TRUE(Stage("Desk")->ControledStage->StageOnceVisited);
    EXPECT_TRUE(IsFree());

    Stages().SetNewStage(Stage("Vault"));
    Stages().SendBackSignalToCurrentStage();
    Arrive();
    EXPECT_EQ(CurrentStage(), "Vault");
}

TEST_F(StageMachine, AMoveBackIsTurnedAroundOnlyByAskingForItsOrigin) {
    GoTo("Desk");
    Stages().SendBackSignalToCurrentStage();
    RunFrames(5);
    // The player is already on the way back to Hall, so another back signal changes nothing;
    // naming Desk, where this move began, is what reverses it.
    Stages().SendBackSignalToCurrentStage();
    EXPECT_EQ(TakeTrail(), "-Desk +Hall");
    Stages().SetNewStage(Stage("Desk"));
    Arrive();
    EXPECT_EQ(TakeTrail(), "-Hall +Desk =Desk");
    EXPECT_FALSE(Stage("Hall")->ControledStage->PreviousStageControl);
}

TEST_F(StageMachine, ItemsOpenAtOnceAndEveryViewIsRemembered) {
    Stages().changeInternalModuleValues({0.1f, 0.2f});
    Stages().SetNewStage(Stage("Key"));
    // Each view is kept with its own stage: Key gets (0.8, 0.9) here, while Hall keeps the (0.1,
    // 0.2) set before and shows it again on return.
    Stages().changeInternalModuleValues({0.8f, 0.9f});
    Stages().SetNewStage(Stage("Map"), false, false, true);
    Stages().SetNewStage(Stage("Hall"));
    EXPECT_EQ(TakeTrail(), "-Hall +Key =Key -Key +Map =Map -Map +Hall =Hall");
    EXPECT_EQ(Stages().GetInternalModuleValues(), (Vec2{0.1f, 0.2f}));

    Stages().SetNewStage(Stage("Desk"));
    // Opening an item cuts the move to Desk short: no frames pass, yet control is free at once.
    // Desk stays the stored stage and has its own view when the item is closed.
    Stages().SetNewStage(Stage("Key"));
    EXPECT_TRUE(IsFree());
    EXPECT_EQ(Stages().GetInternalModuleValues(), (Vec2{0.8f, 0.9f}));
    EXPECT_EQ(LastVisited(), "Desk");
    Stages().SetNewStage(Stage("Desk"));
    EXPECT_EQ(Stages().GetInternalModuleValues(), (Vec2{0.25f, 0.75f}));
}

TEST_F(StageMachine, AGraphThatChangesTheStageFromInsideAMoveTakesOver) {
    const std::tuple<const char*, const char*, const char*> cases[] = {{"Stages/Hall", "stageLeave", "Key"},
                                                                       {"Stages/Hall", "stageLeave", "Vault"},
                                                                       {"Stages/Hall", "stageLeave", "Niche"},
                                                                       {"Stages/Desk", "stageEnter", "Key"}};
    for (const auto& [handler, signal, other] : cases) {
        Stages().ChapterStageGraphP()->SetStoredLastVisitedStage("");
        RunSteps(R"({"type": "InitPersistence", "flags": ["Progress", "LastVisitedStage"]})");
        Reopen();
        // Lit makes the graph fire once. It has to be set before SetStage, because the new move
        // can raise the same signal again while this one is still being handled.
        AddGraph(handler, fmt::format(R"({{"on": {{"{}": {{"type": "ValueNodeQueryBasic", "queryNode": "Lit", "else": [
            {{"type": "ValueNodeManualBoolSet", "valueNodeList": "Lit", "valueToSet": true}},
            {{"type": "SetStage", "stageControlID": "{}"}}]}}}}}})",
                                      signal, other));
        GoTo("Desk");
        EXPECT_EQ(CurrentStage(), other) << signal;
        EXPECT_TRUE(IsFree()) << signal << " to " << other;
    }
}

TEST_F(StageMachine, ARestartResumesWithTheValuesTheStageAndTheWayBack) {
    RunSteps(R"({"type": "ValueNodeManualBoolSet", "valueNodeList": "Lit", "valueToSet": true})");
    GoTo("Desk");
    // Setting the value does not touch the lamp in the running scene; its state follows from the
    // saved value when the chapter is opened again.
    EXPECT_FALSE(Find("Lamp")->IsActive());

    Reopen();
    EXPECT_TRUE(Find("Lamp")->IsActive());
    EXPECT_FALSE(LoadingGameManager::IsLoading());
    EXPECT_EQ(CurrentStage(), "Desk");
    Stages().SendBackSignalToCurrentStage();
    Arrive();
    EXPECT_EQ(CurrentStage(), "Hall");

    // This node changes the stage to resume in without moving the player, which shows only after
    // reopening.
    RunSteps(R"({"type": "ValueNodeManualBoolSetWithStage", "stage": "Vault"})");
    Reopen();
    EXPECT_EQ(CurrentStage(), "Vault");
    EXPECT_TRUE(Stage("Desk")->ControledStage->StageOnceVisited);
}

TEST_F(StageMachine, SavedTextsKeepTheirFormatAndAreAppliedUpToAFault) {
    Graphs::Stage::StageGraph& graph = *Stages().ChapterStageGraphP();
    EXPECT_EQ(graph.GetObjectDataForSaving(Block::PreviousVisitedStage), "0");
    EXPECT_EQ(graph.GetObjectDataForSaving(Block::AtLeastOnceVisitedStage), "1\nDesk\nFalse");

    // A saved text is a count followed by that many pairs of lines. " true " is accepted despite
    // its spaces and small letter, while "maybe" is a fault that leaves Desk as the pair before it
    // set it.
    graph.LoadObjectFromSavedData(Block::AtLeastOnceVisitedStage, "3\nHall\nTrue\nDesk\n true \nDesk\nmaybe");
    // Reading ends at the first faulty pair, so Desk and Vault are applied but the last pair,
    // Vault and Hall, is not, though both are stages here.
    graph.LoadObjectFromSavedData(Block::PreviousVisitedStage,
                                  "4\nDesk\nVault\nNiche\nAttic\nCellar\nHall\nVault\nHall");
    EXPECT_EQ(graph.GetObjectDataForSaving(Block::AtLeastOnceVisitedStage), "1\nDesk\nTrue");
    EXPECT_EQ(graph.GetObjectDataForSaving(Block::PreviousVisitedStage), "1\nDesk\nVault");
}

TEST_F(StageMachine, OnlyTheCurrentStageHearsSignalsUnlessTheSenderInsists) {
    Stage("Desk")->SendSignal("stageEnter");
    EXPECT_EQ(TakeTrail(), "");
    EXPECT_EQ(
        RunSteps(
            R"({"type": "CustomSignalEventSender", "customSignal": "stageEnter", "sendToReceivers": true, "listOfRecievers": "Desk"})"),
        "+Desk");
}

TEST_F(StageMachine, NodesAskWhereThePlayerIsAndHasBeen) {
    const auto ask = [&](const char* kind, const char* stage) {
        // The answer is "1" when the node takes its first way out and "2" when it takes the
        // second, so joined answers read as one string.
        return RunSteps(Marked(fmt::format(R"("type": "{}", "stageControlID": "{}")", kind, stage), 2));
    };
    EXPECT_EQ(ask("CheckCurrentStage", "Desk") + ask("FirstVisitedStage", "Desk") + ask("FirstVisitedStage", "Lamp"),
              "222");
    EXPECT_EQ(RunSteps(Marked(R"("type": "SetStage", "stageControlID": "Desk")")), "-Hall +Desk 1");
    EXPECT_EQ(ask("CheckCurrentStage", "Desk") + ask("FirstVisitedStage", "Desk"), "11");
    // The move to Desk is still running and refuses this one, yet the node goes on to its next
    // step, so just its own mark appears.
    EXPECT_EQ(RunSteps(Marked(R"("type": "SetStage", "stageControlID": "Vault")")), "1");
}

TEST_F(StageMachine, AGraphStartsTheRunningMoveAfreshFromWhereTheStagesNowAre) {
    const Vec3 moved{5, 0, 2};
    for (const bool refresh : {false, true}) {
        Stages().SetNewStage(Stage("Desk"));
        RunSeconds(0.5f);
        Find("Stages/Desk")->GetTransform().SetPosition(moved);
        RunSteps(fmt::format(R"({{"type": "StageManagerUtility", "refreshCurrentTransitionModule": {}}})", refresh));
        // Without a refresh 0.5 + 0.75 s exceeds the 1 s move, which has ended at the old place.
        // With one the move has run for only 0.75 s and is still under way.
        RunSeconds(0.75f);
        EXPECT_EQ(Stages().InTransition(), refresh);
        Arrive();
        const Vec3 eye = CameraManager::Instance()->GameCamera()->GetTransform().Position();
        EXPECT_EQ(Distance(eye, moved) < 1e-3f, refresh) << eye.x;
        GoTo("Hall");
        // Desk goes back to its place so that the second round starts like the first.
        Find("Stages/Desk")->GetTransform().SetPosition({3, 0, 2});
    }
}

TEST_F(StageMachine, AGraphEntersTheLastVisitedStageOrElseTheFirst) {
    // Starting at Desk makes the first case a real change of stage.
    GoTo("Desk");
    for (const auto& [stored, entered] : {std::pair{"", "Hall"}, {"Desk", "Desk"}}) {
        Stages().ChapterStageGraphP()->SetStoredLastVisitedStage(stored);
        RunSteps(R"({"type": "InitStage"})");
        Arrive();
        EXPECT_EQ(CurrentStage(), entered) << stored;
    }
}

TEST_F(StageMachine, AHintIsDoneOnceAllItsConditionsAre) {
    AddFile("Advice.json", R"({"type": "Hint", "values": "Lit", "stages": "Desk"})");
    const auto hint = LoadAsset<Graphs::Hint::Hint>(ActiveScene(), "Advice");
    GoTo("Desk");
    EXPECT_FALSE(hint->IsFinished());
    RunSteps(R"({"type": "ValueNodeManualBoolSet", "valueNodeList": "Lit", "valueToSet": true})");
    EXPECT_TRUE(hint->IsFinished());
}

}  // namespace
