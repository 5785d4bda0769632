#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Transform.h"

namespace KVT::Zelph::Core::InputControl {
class SnapLinearPathMovementActionObject;
}

namespace Dijkstra {

/// A station. An edge is directed and as long as the distance between its nodes.
class Node : public Engine::Component {
public:
    static void Describe(Engine::Type<Node>& type);

    Engine::Vec3 Position() const { return GetTransform().Position(); }
    /// In order of priority.
    std::vector<Engine::Ref<Node>>& connections() { return m_Connections; }
    Engine::Ref<Node> operator[](size_t index) const { return m_Connections.at(index); }

private:
    void Wake() override;

    std::vector<Engine::Ref<Node>> m_Connections;
};

/// A sequence of nodes.
class Path {
public:
    explicit Path(std::vector<Engine::Ref<Node>> nodes) : m_Nodes(std::move(nodes)) { Bake(); }

    const std::vector<Engine::Ref<Node>>& nodes() const { return m_Nodes; }
    /// Of all edges that lead from a node of the path to a later one.
    float length() const { return m_Length; }
    bool IsTheSameAs(const Path& otherPath) const { return m_Nodes == otherPath.m_Nodes; }
    std::string ToString() const;

private:
    void Bake();

    std::vector<Engine::Ref<Node>> m_Nodes;
    float m_Length = 0;
};

/// The nodes that parts walk on, and the search for their way.
class Graph : public Engine::Component {
public:
    using Mover = KVT::Zelph::Core::InputControl::SnapLinearPathMovementActionObject;

    static void Describe(Engine::Type<Graph>& type);

    /// In the order that breaks ties.
    std::vector<Engine::Ref<Node>>& nodes() { return m_Nodes; }

    /// Avoids the nodes on which movers stand, except `nodeIAmOn`. If the end cannot be reached, leads to the node
    /// nearest to it that can. Throws without a start or an end.
    Path GetShortestPath(Engine::Ref<Node> start, Engine::Ref<Node> end, Engine::Ref<Node> nodeIAmOn) const;
    Engine::Ref<Node> GetClosestSceneObjectNode(Engine::Vec3 position, Engine::Ref<Node> excludeNode = {}) const;

    Engine::Ref<Node> dynamicNodeRef;  ///< For planning from the middle of an edge; not one of the nodes.

private:
    void Wake() override;
    std::vector<Node*> OpenNodes(Engine::Ref<Node> nodeIAmOn) const;

    std::vector<Engine::Ref<Mover>> OccupiedNodes;
    std::vector<Engine::Ref<Node>> m_Nodes;
    bool createDynamicNodeRef = false;
};

}  // namespace Dijkstra
