#include "KVT/Zelph/Core/LogicHandler.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/Graphs/Logic/LogicGraph.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Graphs::Logic;
using KVT::General::Debugging::Logging;
using KVT::Zelph::Core::Managers::CoreTimingManager;

namespace KVT::Zelph::Core {
namespace {

/// Counts the nodes that have started one another within one call, across all handlers, so that an authored loop of
/// instant nodes ends in an error instead of overflowing the stack.
class Nesting {
public:
    Nesting() { ++depth; }
    ~Nesting() {
        depth -= 1 + deepened;
        if (depth == 0) overflowed = false;
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

    /// One level more until this ends: a chain's next step counts as deeper, though it runs in a loop.
    void Deepen() {
        ++depth;
        ++deepened;
    }

    /// After an overflow nothing starts until the whole call has unwound, or a loop that branches would never end.
    static bool Admits(const BaseLogicNode& node) {
        if (depth > Deepest && !overflowed) [[unlikely]]
            ReportOverflow(node);
        return !overflowed;
    }

private:
    static constexpr int Deepest = 1500;

    static void ReportOverflow(const BaseLogicNode& node) {
        overflowed = true;
        Log::Error("{}: its nodes start one another without end; stopped at {}.",
                   node.Graph() ? node.Graph()->Whereabouts() : "A logic graph", node.Whereabouts());
    }

    static inline int depth = 0;
    static inline bool overflowed = false;
    int deepened = 0;
};

void lockControlWithAssertControl(LogicNodeTimes& run) {
    run.lockedFlags = run.logicNode->controlFlags;
    if (run.lockedFlags == GameControlingFlagsEnum{}) return;
    run.lockedOn = LogicControllerManager::Instance();
    if (run.lockedOn) run.lockedOn->lockControl(run.lockedFlags);
}

void Unlock(LogicNodeTimes& run) {
    Guard(std::exchange(run.lockedOn, nullptr),
          [&](LogicControllerManager& controls) { controls.unlockControl(run.lockedFlags); });
}

NodeSlotEnum Finish(BaseLogicNode& node) {
    NodeSlotEnum output = NodeSlotEnum::None;
    Guard(node, [&] { output = node.NodeExecutionFinish(); });
    return output;
}

NodeSlotEnum FinishAndUnlock(LogicNodeTimes& run) {
    Unlock(run);
    return run.logicNode ? Finish(*run.logicNode) : NodeSlotEnum::None;
}

/// Whether the run is due. One whose node fails or is gone is due at once, so that its flags come free.
bool Advance(LogicNodeTimes& run) {
    if (!Guard(run.logicNode, [](BaseLogicNode& node) { node.NodeExecutionUpdate(Time::Delta()); })) return true;
    run.LogicNodeElapsedTime += std::max(0.f, Time::Delta());
    return run.logicNode->NodeDuration() == 0 || run.LogicNodeElapsedTime >= run.LogicNodeDuration;
}

}  // namespace

ENGINE_TYPE(LogicHandler, IdentifiableComponent);

void LogicHandler::Wake() {
    IdentifiableComponent::Wake();
    CoreTimingManager::Instance()->Register(this, CoreTimingManager::CoreTimingPriorityTableUpdate::LogicHandlers);
}

void LogicHandler::OnDestroy() {
    for (const auto& run : std::exchange(logicNodeList, {})) Unlock(*run);
    IdentifiableComponent::OnDestroy();
}

void LogicHandler::SendSignal(std::string signal, bool sendOutOfCurrentStage) {
    NewEvent(std::make_shared<CustomSignalEventData>(std::move(signal)), sendOutOfCurrentStage);
}

void LogicHandler::SendSignalToLogicHandler(const Ref<ObjectID>& logicHandlerID, std::string signal) {
    SendSignalToLogicHandler(logicHandlerID, std::make_shared<CustomSignalEventData>(std::move(signal)));
}

void LogicHandler::SendSignalToLogicHandler(const Ref<ObjectID>& logicHandlerID,
                                            const std::shared_ptr<const CustomSignalEventData>& signalEventData) {
    if (!signalEventData || signalEventData->CustomSignal.empty()) return;
    if (const auto handler = ComponentOf<LogicHandler>(logicHandlerID)) handler->NewEvent(signalEventData, false);
}

/// The run of one node and of the nodes that its outputs lead on to, each in turn. An instant node's last transition
/// comes back here instead of going one call deeper, so that a long chain of nodes is a loop.
struct LogicHandler::Chain {
    explicit Chain(Chain*& innermost) : innermost(innermost), outer(std::exchange(innermost, this)) {}
    ~Chain() { innermost = outer; }
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;

    Chain*& innermost;
    Chain* const outer;
    const Node* firing = nullptr;  ///< The node whose outputs are being started, while they are.
    Ref<Node> next;
    NodeSlotEnum nextSlot{};
};

void LogicHandler::ExecuteLogicNode(const Ref<Node>& logicNode, NodeSlotEnum signalINFlags) {
    if (Node* node = logicNode.Get()) {
        RunChain(*node, [=, this](Node& started) { started.NodeExecutionStart(Time::Now(), signalINFlags, *this); });
    }
}

void LogicHandler::ExecuteLogicNodeEventVerifier(const Ref<Node>& logicNode, const EventRecord& logicEvent) {
    if (Node* node = logicNode.Get()) {
        RunChain(*node, [&](Node& started) { started.EventExecutionStart(Time::Now(), logicEvent, *this); });
    }
}

void LogicHandler::StartTransitions(const Node& from, const Transitions& output) {
    for (size_t i = 0; i < output.size(); ++i) {
        if (i + 1 == output.size() && innermostChain && innermostChain->firing == &from) {
            innermostChain->next = output[i].logicNode;
            innermostChain->nextSlot = output[i].nodeSlot;
            return;
        }
        ExecuteLogicNode(output[i].logicNode, output[i].nodeSlot);
    }
}

template <class Begin>
void LogicHandler::RunChain(Node& first, const Begin& begin) {
    Chain chain(innermostChain);
    Execute(first, begin, chain);
    Nesting steps;
    while (Node* node = std::exchange(chain.next, {}).Get()) {
        steps.Deepen();
        const NodeSlotEnum slot = chain.nextSlot;
        Execute(
            *node, [=, this](Node& started) { started.NodeExecutionStart(Time::Now(), slot, *this); }, chain);
    }
}

template <class Begin>
void LogicHandler::Execute(Node& node, const Begin& begin, Chain& chain) {
    const Nesting nesting;
    if (!Nesting::Admits(node)) return;
    if (node.NodeDuration() > 0) return ExecuteTimed(node, begin);
    if (!Guard(node, [&] { begin(node); })) return;
    if (node.NodeDuration() > 0) return Enlist(std::make_shared<LogicNodeTimes>(LogicNodeTimes{.logicNode = node}));
    const NodeSlotEnum output = Finish(node);
    chain.firing = &node;
    ExecutionLogicNodeFinished(node, output);
    chain.firing = nullptr;
}

void LogicHandler::ExecuteTimed(Node& node, const std::function<void(Node&)>& begin) {
    const auto run = std::make_shared<LogicNodeTimes>();
    run->copy = node.MakeCopyOfLogicNode();
    run->copy->SetLogicNodeID(node.LogicNodeID());
    run->logicNode = run->copy.get();
    lockControlWithAssertControl(*run);
    if (!Guard(run->logicNode, begin)) return Unlock(*run);
    if (run->logicNode->NodeDuration() > 0) return Enlist(run);
    ExecutionLogicNodeFinished(*run->logicNode, FinishAndUnlock(*run));
}

void LogicHandler::Enlist(std::shared_ptr<LogicNodeTimes> run) {
    run->LogicNodeStartTime = Time::Now();
    run->LogicNodeDuration = run->logicNode->NodeDuration();
    logicNodeList.push_back(std::move(run));
}

/// False when something else has taken it out first.
bool LogicHandler::TakeOut(const std::shared_ptr<LogicNodeTimes>& run) {
    const auto place = std::ranges::find(logicNodeList, run);
    if (place == logicNodeList.end()) return false;
    if (static_cast<size_t>(place - logicNodeList.begin()) < nextToUpdate) --nextToUpdate;
    logicNodeList.erase(place);
    return true;
}

void LogicHandler::RemoveFromLogicNodeListByLogicNodeID(int logicNodeID) {
    if (logicNodeID == Node::DefaultLogicNodeID) {
        return Logging::LogWarning("LogicNode with ID: 0 cant be removed from LogicNode List.");
    }
    for (const auto& run : RunningList(logicNodeList)) {
        if (run->logicNode && run->logicNode->LogicNodeID() == logicNodeID && TakeOut(run)) FinishAndUnlock(*run);
    }
}

void LogicHandler::CoreTimingUpdate() {
    if (pauseLogicHandler) return;
    RunningList toBeFinishedNodes;
    for (nextToUpdate = 0; nextToUpdate < logicNodeList.size();) {
        const std::shared_ptr<LogicNodeTimes> run = logicNodeList[nextToUpdate++];
        // Out of the list first: the finish may reach a remover.
        if (!Advance(*run) || !TakeOut(run)) continue;
        run->continueSlot = FinishAndUnlock(*run);
        toBeFinishedNodes.push_back(run);
    }
    for (const auto& run : toBeFinishedNodes) {
        if (run->logicNode) ExecutionLogicNodeFinished(*run->logicNode, run->continueSlot);
    }
}

}  // namespace KVT::Zelph::Core
