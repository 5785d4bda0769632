#pragma once

#include <vector>

#include "KVT/Zelph/Core/Graphs/Logic/BaseLogicNode.h"

namespace KVT::Zelph::Core::Graphs::Logic {

/// Nodes, and the event verifiers by which a handler enters them. Loading fills in both lists.
class LogicGraph : public Engine::Asset {
public:
    using Nodes = std::vector<Engine::Ref<BaseLogicNode>>;

    static void Describe(Engine::Type<LogicGraph>& type);

    /// Every node: the named ones, then those written in place.
    Nodes& LogicOrders() { return _logicOrders; }
    /// In the order in which they are offered an event.
    Nodes& EventVerifiers() { return _eventVerifiers; }

    /// Drops missing nodes, and transitions whose target is missing.
    void ConsistencyCheck();

    void OnLoaded(Engine::ContentReader& reader) override;

private:
    void ReadSignals(const Engine::Json& signals, Engine::ContentReader& reader);

    Nodes _logicOrders;
    Nodes _eventVerifiers;
};

}  // namespace KVT::Zelph::Core::Graphs::Logic
