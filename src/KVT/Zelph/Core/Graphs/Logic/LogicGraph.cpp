/*
 * Reads a graph's signal handlers from JSON and then gathers the nodes that belong to the graph.
 * Reading fills the two lists only with what the content names. OnLoaded has to follow, as it
 * walks the transitions from there, claims each node for this graph and rebuilds both lists.
 */
#include "KVT/Zelph/Core/Graphs/Logic/LogicGraph.h"

#include <algorithm>

#include "Engine/Content/Type.h"

using namespace Engine;

namespace KVT::Zelph::Core::Graphs::Logic {

ENGINE_TYPE(LogicGraph, Asset);

void LogicGraph::Describe(Type<LogicGraph>& type) {
    type.Members("nodes", &LogicGraph::_logicOrders, Visibility::Private).Key("on", &LogicGraph::ReadSignals);
}

void LogicGraph::ReadSignals(const Json& signals, ContentReader& reader) {
    // Each key becomes a verifier, built as if it had been written out as a node, and the steps
    // under the key hang on its S1 output.
    for (const Json& steps : signals.Members()) {
        Json written(Json::Kind::Object);
        written.Set("type", Json("CustomSignalEventVerifier"));
        written.Set("customSignal", Json(steps.Key()));
        const auto verifier = reader.Read<Ref<BaseLogicNode>>(written);
        verifier->SetName(steps.Key());
        _eventVerifiers.push_back(verifier);
        ReadSteps(steps, reader, verifier->SlotOut(NodeSlotEnum::S1));
    }
}

void LogicGraph::OnLoaded(ContentReader&) {
    Nodes reached = std::exchange(_logicOrders, {});
    std::ranges::copy(std::exchange(_eventVerifiers, {}), std::back_inserter(reached));
    // Goes by index and copies the Ref, because push_back may reallocate the list during the walk.
    // Nodes already claimed are skipped, so cycles end.
    for (size_t i = 0; i < reached.size(); ++i) {
        const Ref<BaseLogicNode> node = reached[i];
        if (!node || node->Graph() == this) continue;
        node->wiring->graph = this;
        _logicOrders.push_back(node);
        if (node->TypeOfEvent()) _eventVerifiers.push_back(node);
        for (const Transitions& output : node->wiring->slots) {
            for (const LogicTransition& transition : output) reached.push_back(transition.logicNode);
        }
    }
}

void LogicGraph::ConsistencyCheck() {
    for (Nodes* nodes : {&_logicOrders, &_eventVerifiers}) {
        // Must come first, as the loop below dereferences every node.
        std::erase(*nodes, Ref<BaseLogicNode>());
        for (const Ref<BaseLogicNode>& node : *nodes) {
            for (Transitions& output : node->wiring->slots) {
                std::erase_if(output, [](const LogicTransition& transition) { return !transition.logicNode; });
            }
        }
    }
}

}  // namespace KVT::Zelph::Core::Graphs::Logic
