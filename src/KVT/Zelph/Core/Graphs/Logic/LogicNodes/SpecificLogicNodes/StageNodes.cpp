/*
 * Lets logic graphs drive stages and puzzles: changing and querying the stage, restarting a
 * transition, editing an object's double tap handler and starting or ending a mini game. The nodes
 * hold IDs and flags, and act in NodeExecutionFinish, mostly through the StageManager singleton,
 * which knows the current stage. IDs are resolved when the node runs, and an action whose target
 * is not found is skipped while the graph goes on. The two query nodes answer through Branch; the
 * others fire S1 whether or not their action took effect.
 */
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/InputControl/DoubleClickHandler.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"

using namespace Engine;
using namespace KVT::General::Debugging;
using KVT::Zelph::Core::Graphs::Stage::StageControl;
using KVT::Zelph::Core::InputControl::StageEnterHandler;
using KVT::Zelph::Core::Managers::StageManager;

namespace KVT::Zelph::Core::Graphs::Logic {

// Has no settings: the choice of stage is left to initStage.
class InitStage : public NodeKind<InitStage> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Init Stage", Categories::System})
            .About("Enters the last visited stage, or else the starting one.");
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        StageManager::Instance()->initStage();
        return S1;
    }
};
ENGINE_TYPE(InitStage, BaseLogicNode);

class SetStage : public NodeKind<SetStage> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Set Stage", Categories::Core})
            .About("Asks to move to a stage, and fires at once even when that is refused.")
            .Field("stageControlID", &Self::stageControlID)
            .Field("movingBackward", &Self::movingBackward);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // Logged ahead of the request, so the dump shows the flags as they were when the graph
        // reached this node, not as the new stage may leave them.
        Logging::LogBugReport("Flagy pred set new stage LogicNode:", LoggingTagsEnum::PROGRESSNODE);
        LogicControllerManager::Instance()->debugAllFlags(true);
        // The ID must lead to a StageControl. Otherwise no move is asked for, and the node still
        // fires S1.
        if (const auto stage = Identified(stageControlID).As<StageControl>())
            StageManager::Instance()->SetNewStage(stage, movingBackward);
        return S1;
    }

    Ref<ObjectID> stageControlID;
    // Off unless content sets it, the opposite of SetPreviousStage.
    bool movingBackward = false;
};
ENGINE_TYPE(SetStage, BaseLogicNode);

class SetPreviousStage : public NodeKind<SetPreviousStage> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Set Previous Stage", Categories::Core})
            .About("Goes back to where the current stage was entered from.")
            .Field("movingBackward", &Self::movingBackward);
    }

private:
    // Needs no target ID, because the manager itself works out which stage to return to.
    NodeSlotEnum NodeExecutionFinish() override {
        StageManager::Instance()->SetNewStageAsPreviousStage(movingBackward);
        return S1;
    }

    // On by default, so content that leaves it out moves backward.
    bool movingBackward = true;
};
ENGINE_TYPE(SetPreviousStage, BaseLogicNode);

class CheckCurrentStage : public NodeKind<CheckCurrentStage> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Check Current Stage", Categories::Core})
            .Outputs(2)
            .About("Fires 1 when the player is at the stage or on the way to it, else 2.")
            .Field("stageControlID", &Self::stageControlID);
    }

private:
    // Compares StageControl references, not names or IDs, so the given ID is first resolved to its
    // component.
    NodeSlotEnum NodeExecutionFinish() override {
        return Branch(StageManager::Instance()->GetCurrentStageControl() ==
                      Identified(stageControlID).As<StageControl>());
    }

    Ref<ObjectID> stageControlID;
};
ENGINE_TYPE(CheckCurrentStage, BaseLogicNode);

class FirstVisitedStage : public NodeKind<FirstVisitedStage> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"First Visited Stage", Categories::Core})
            .Outputs(2)
            .About("Fires 1 when the stage has recorded a visit, which it does before its `stageEnter`, else 2.")
            .Field("stageControlID", &Self::stageControlID);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto stage = Identified(stageControlID).As<StageControl>();
        // Each link is tested before the next is followed, so an unknown ID or a control without a
        // stage gives output 2, just like a stage not yet visited. As the visit is recorded before
        // `stageEnter`, a graph started from there already gets output 1 on the first visit.
        return Branch(stage && stage->ControledStage && stage->ControledStage->StageOnceVisited);
    }

    Ref<ObjectID> stageControlID;
};
ENGINE_TYPE(FirstVisitedStage, BaseLogicNode);

class StageManagerUtility : public NodeKind<StageManagerUtility> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Stage Manager Utility", Categories::Utilities})
            .About("Starts the running transition afresh from the two stages' present poses.")
            .Field("refreshCurrentTransitionModule", &Self::refreshCurrentTransitionModule);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // With the flag off the node only passes control on.
        if (refreshCurrentTransitionModule) StageManager::Instance()->RefreshCurrentTransitionModule();
        return S1;
    }

    bool refreshCurrentTransitionModule = false;
};
ENGINE_TYPE(StageManagerUtility, BaseLogicNode);

class StageEnterHandlerComponent : public NodeKind<StageEnterHandlerComponent> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Stage Enter Handler Component", Categories::Physics})
            .About("Adds, pairs anew or removes the handler by which a double tap on the object leads to a stage.")
            .Field("objectToChange", &Self::objectToChange)
            .Field("newStageEnterHandler", &Self::newStageEnterHandler)
            .Field("connectedStage", &Self::connectedStage)
            .Field("removeWholeComponent", &Self::removeWholeComponent);
    }

private:
    // The flag and the present state decide together. Flag on and no handler: one is added and
    // then paired. Flag on and a handler present: nothing changes, neither pairing nor removal.
    // Flag off and a handler present: it is paired anew and, if asked, removed. Flag off and no
    // handler: nothing to do.
    NodeSlotEnum NodeExecutionFinish() override {
        const Ref<SceneObject> object = ObjectOf(objectToChange);
        if (!object) return S1;
        Ref<StageEnterHandler> handler = object->Get<StageEnterHandler>();
        // An existing handler is turned into null on purpose of the next test, which then leaves
        // it as it is; this keeps the node from adding a second one.
        if (newStageEnterHandler) handler = handler ? nullptr : object->Add<StageEnterHandler>();
        if (!handler) return S1;
        // When connectedStage leads to no object, the handler keeps the pairing it had.
        if (const Ref<SceneObject> stage = ObjectOf(connectedStage))
            handler->PairedStageControl = stage->Get<StageControl>();
        // Comes last because the pairing above still writes through the handler.
        if (removeWholeComponent) Destroy(handler);
        return S1;
    }

    Ref<ObjectID> objectToChange;
    bool newStageEnterHandler = false;
    Ref<ObjectID> connectedStage;
    bool removeWholeComponent = false;
};
ENGINE_TYPE(StageEnterHandlerComponent, BaseLogicNode);

class MiniGame : public NodeKind<MiniGame> {
public:
    enum class Operation { Enter, Exit };

    static void Describe(Type<Self>& type) {
        Kind(type, {"Mini Game", Categories::Core})
            .About("Makes a puzzle playable, or ends that. The puzzle signals its solution later.")
            .Field("aoID", &Self::aoID, {"BaseMiniGame"})
            .Field("operation", &Self::operation);
    }

private:
    // An ID that yields no BaseMiniGame makes both tests fail, so neither call is made. S1 means
    // that the request was passed on, not that the puzzle is solved; graphs that need the solution
    // must listen for its signal.
    NodeSlotEnum NodeExecutionFinish() override {
        const auto puzzle = ComponentOf<MiniGames::BaseMiniGame>(aoID);
        if (puzzle && operation == Operation::Enter) puzzle->enterMiniGame();
        if (puzzle && operation == Operation::Exit) puzzle->exitMiniGame();
        return S1;
    }

    Ref<ObjectID> aoID;
    Operation operation = Operation::Enter;
};
ENGINE_TYPE(MiniGame, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
