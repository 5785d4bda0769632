#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KVT/Zelph/Core/Graphs/Logic/BaseLogicNode.h"
#include "KVT/Zelph/Core/IdentifiableComponent.h"
#include "KVT/Zelph/Core/Managers/CoreTimingManager.h"

namespace KVT::Zelph::Core {

/// One timed run of a node. Times are seconds of game time.
struct LogicNodeTimes {
    Engine::Ref<Graphs::Logic::BaseLogicNode> logicNode;
    Engine::Owned<Graphs::Logic::BaseLogicNode> copy;  ///< Keeps the node above alive.
    float LogicNodeStartTime = 0;
    float LogicNodeDuration = 0;  ///< As the node reported it after its start.
    float LogicNodeElapsedTime = 0;
    Graphs::Logic::NodeSlotEnum continueSlot{};  ///< The output that its finish chose.
    Engine::Ref<LogicControllerManager> lockedOn;
    GameControlingFlagsEnum lockedFlags{};
};

/// Runs logic nodes, and keeps those with a duration until they are due, whether or not its object is active.
/// A node that fails is logged and fires nothing; everything else goes on.
class LogicHandler : public IdentifiableComponent, public IUpdatedFromCoreTiming {
public:
    using Node = Graphs::Logic::BaseLogicNode;
    using NodeSlotEnum = Graphs::Logic::NodeSlotEnum;
    using EventRecord = std::shared_ptr<const BaseEventData>;
    using RunningList = std::vector<std::shared_ptr<LogicNodeTimes>>;

    /// Delivers the event inside the call. A stage's handler drops it while the player is elsewhere, unless told not
    /// to.
    virtual void NewEvent(const EventRecord& /*logicEvent*/, bool /*sendOutOfCurrentStage*/) {}

    /// NewEvent with a fresh record of the signal.
    void SendSignal(std::string signal, bool sendOutOfCurrentStage = false);

    /// These do nothing for an empty signal, or for an id that names no handler's object.
    static void SendSignalToLogicHandler(const Engine::Ref<ObjectID>& logicHandlerID, std::string signal);
    static void SendSignalToLogicHandler(const Engine::Ref<ObjectID>& logicHandlerID,
                                         const std::shared_ptr<const CustomSignalEventData>& signalEventData);

    /// Runs the node in place, or starts a copy of it when it has a duration.
    void ExecuteLogicNode(const Engine::Ref<Node>& logicNode, NodeSlotEnum signalINFlags);
    void ExecuteLogicNodeEventVerifier(const Engine::Ref<Node>& logicNode, const EventRecord& logicEvent);

    /// Unlocks and finishes every running node of that number, and fires nothing.
    void RemoveFromLogicNodeListByLogicNodeID(int logicNodeID);

    /// In the order in which they started.
    const RunningList& LogicNodeList() const { return logicNodeList; }

    /// While paused, running nodes stand still.
    bool PauseLogicHandler() const { return pauseLogicHandler; }
    void SetPauseLogicHandler(bool value) { pauseLogicHandler = value; }

    /// Updates every running node, and only then fires the outputs of those that are due.
    void CoreTimingUpdate() override;
    void CoreTimingLateUpdate() override {}

protected:
    void Wake() override;
    /// Unlocks what the running nodes hold, without finishing them.
    void OnDestroy() override;

    virtual void ExecutionLogicNodeFinished(Node& /*logicNode*/, NodeSlotEnum /*signalOUTFlags*/) {}

    /// Starts the transitions' targets in list order, depth first.
    void StartTransitions(const Node& from, const Graphs::Logic::Transitions& output);

private:
    struct Chain;

    template <class Begin>
    void RunChain(Node& first, const Begin& begin);
    template <class Begin>
    void Execute(Node& node, const Begin& begin, Chain& chain);
    void ExecuteTimed(Node& node, const std::function<void(Node&)>& begin);
    void Enlist(std::shared_ptr<LogicNodeTimes> run);
    bool TakeOut(const std::shared_ptr<LogicNodeTimes>& run);

    RunningList logicNodeList;
    size_t nextToUpdate = 0;  ///< Nodes can cancel one another while the list is being walked.
    Chain* innermostChain = nullptr;
    bool pauseLogicHandler = false;
};

}  // namespace KVT::Zelph::Core
