#pragma once

#include <array>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Engine/Content/Json.h"
#include "KVT/Zelph/Core/EventData.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"

namespace KVT::Zelph::Core {
class LogicHandler;
}

namespace KVT::Zelph::Core::Graphs::Logic {

class BaseLogicNode;
class LogicGraph;
struct NodeKindInfo;

/// An input or an output of a node. A node that finishes with None fires nothing.
enum class NodeSlotEnum { None, S1, S2, S3, S4 };

/// An edge from an output, in whose list it stands, to an input of a node.
struct LogicTransition {
    static void Describe(Engine::Type<LogicTransition>& type);
    void Reset() { *this = {}; }

    Engine::Ref<BaseLogicNode> logicNode;
    NodeSlotEnum nodeSlot = NodeSlotEnum::S1;
};

using Transitions = std::vector<LogicTransition>;

/// Reads the steps that follow an output, in the form that docs/graphs.md describes, and appends to that output.
void ReadSteps(const Engine::Json& steps, Engine::ContentReader& reader, Transitions& output);

/// What an authoring tool asks of every node.
class AbstractLogicNode : public Engine::Asset {
public:
    /// A node of the same kind with the same stored fields, sharing this one's lists. Other members start afresh.
    virtual Engine::Owned<BaseLogicNode> MakeCopyOfLogicNode() const = 0;
    virtual std::string GetHelpString() const = 0;
};

/// A step of a logic graph; NodeKind.h tells how to write a kind. Nodes are shared by all handlers of their graph.
/// One without a duration runs in place, start and finish back to back, so its start must reset whatever it keeps.
/// One with a duration is copied for each run, and locks its control flags meanwhile.
class BaseLogicNode : public AbstractLogicNode {
public:
    // Not `using enum`, on which g++ 12 crashes in templates.
    static constexpr NodeSlotEnum None = NodeSlotEnum::None, S1 = NodeSlotEnum::S1, S2 = NodeSlotEnum::S2,
                                  S3 = NodeSlotEnum::S3, S4 = NodeSlotEnum::S4;

    static constexpr int DefaultLogicNodeID = 0;

    static void Describe(Engine::Type<BaseLogicNode>& type);

    /// Seconds. A kind that waits for something reports a very long time until it has happened, and then 0.
    virtual float NodeDuration() const { return nodeDuration; }
    void SetNodeDuration(float value) { nodeDuration = value > 0 ? value : 0; }

    /// The record type that an event verifier is offered; null for every other kind.
    virtual const std::type_info* TypeOfEvent() const { return nullptr; }

    /// An event verifier starts here, any other kind below. The time is game time.
    virtual void EventExecutionStart(float /*timeStart*/, const std::shared_ptr<const BaseEventData>&, LogicHandler&) {}
    virtual void NodeExecutionStart(float /*timeStart*/, NodeSlotEnum /*signalINFlags*/, LogicHandler&) {}
    /// In every frame of a timed run, the last included.
    virtual void NodeExecutionUpdate(float /*deltaTime*/) {}
    /// Returns the output to fire. It also runs when the node is cancelled, and then nothing fires.
    virtual NodeSlotEnum NodeExecutionFinish() { return None; }

    /// The transitions of one of the four outputs. Those that the kind lacks stay empty.
    Transitions& SlotOut(NodeSlotEnum slot) const { return wiring->slots.at(static_cast<size_t>(slot) - 1); }
    bool HasSlotOut(NodeSlotEnum slot) const;
    bool HasSlotIn(NodeSlotEnum slot) const;

    /// The number by which RemoveLogic cancels this node's runs.
    int LogicNodeID() const { return logicNodeID; }
    void SetLogicNodeID(int value) { logicNodeID = value; }

    void SetBitOnControllingFlag(GameControlingFlagsEnum setFlag, bool val);

    const NodeKindInfo& KindInfo() const;
    /// The graph that this node is written in.
    Engine::Ref<LogicGraph> Graph() const { return wiring->graph; }

    Engine::Owned<BaseLogicNode> MakeCopyOfLogicNode() const final;
    std::string GetHelpString() const final;
    void Check(Engine::Checker& checker) const override;

    GameControlingFlagsEnum controlFlags{};

private:
    friend class LogicGraph;

    struct Wiring {
        std::array<Transitions, 4> slots;
        Engine::Ref<LogicGraph> graph;
    };

    template <NodeSlotEnum Slot>
    void ReadSlot(const Engine::Json& steps, Engine::ContentReader& reader);

    int logicNodeID = DefaultLogicNodeID;
    float nodeDuration = 0;
    std::shared_ptr<Wiring> wiring = std::make_shared<Wiring>();  ///< Shared with the copies.
};

}  // namespace KVT::Zelph::Core::Graphs::Logic
