/*
 * Finds ways along directed edges with Dijkstra's algorithm. GetShortestPath gathers the open
 * nodes, lets a Search spread from the start until it meets the end, and walks the predecessors
 * back into a Path. Apart from the start, a node that is not open has no entry in the search's
 * distances, which keeps ways from leading through it. If the end stays out of reach, the reached
 * node closest to it takes its place.
 */
#include "Dijkstra/Graph.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "Engine/Content/Type.h"
#include "Engine/Text/Numbers.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearPathMovementActionObject.h"

namespace Dijkstra {

using namespace Engine;

namespace {

/// The best ways found so far from one start to the open nodes.
class Search {
public:
    Search(const std::vector<Node*>& open, Node& start) : unvisited(open) {
        for (Node* node : open) distances[node] = MaxFloat;
        distances[&start] = 0;
    }

    void RunUntil(const Node& end) {
        while (!unvisited.empty()) {
            // Sorted anew each round because Relax lowers distances. The sort is stable, so equals
            // keep the order they had, which begins as the graph's.
            std::ranges::stable_sort(unvisited, {}, [&](Node* node) { return distances[node]; });
            Node& nearest = *unvisited.front();
            // No edge is negative, so the nearest distance is final. An end still at MaxFloat
            // comes to the front only when no reached node is left to visit, so the reached set is
            // complete then too.
            if (&nearest == &end) return;
            unvisited.erase(unvisited.begin());
            Relax(nearest);
        }
    }

    bool HasReached(Node* node) const { return distances.contains(node) && distances.at(node) != MaxFloat; }

    Path ConstructShortestPath(Node* end) {
        std::vector<Ref<Node>> nodes;
        // The start has no predecessor, so the lookup yields null and ends the walk. A null end
        // gives a path without nodes.
        for (Node* node = end; node; node = previous[node]) nodes.insert(nodes.begin(), node);
        return Path(std::move(nodes));
    }

private:
    void Relax(Node& node) {
        for (const Ref<Node>& next : node.connections()) {
            const auto known = distances.find(next.Get());
            if (known == distances.end()) continue;
            // With 5 known, a way of 2 + 2 replaces it, but another 5 does not: of equal ways the
            // one found first stays.
            if (const float distance = distances[&node] + Distance(node.Position(), next->Position());
                distance < known->second) {
                known->second = distance;
                previous[next.Get()] = &node;
            }
        }
    }

    std::vector<Node*> unvisited;
    std::unordered_map<Node*, float> distances;
    std::unordered_map<Node*, Node*> previous;
};

/// Of equals, the first.
Node* Closest(const std::vector<Node*>& nodes, Vec3 position) {
    const auto distance = [&](const Node* node) { return (node->Position() - position).LengthSquared(); };
    return nodes.empty() ? nullptr : std::ranges::min(nodes, {}, distance);
}

}  // namespace

ENGINE_TYPE(Node, Component);
ENGINE_TYPE(Graph, Component);

void Node::Describe(Type<Node>& type) {
    type.Field("m_Connections", &Node::m_Connections);
}

void Node::Wake() {
    // [B, C, B] becomes [B, C]. The first mention keeps its priority, and Bake does not count the
    // edge twice.
    for (const Ref<Node>& next : std::exchange(m_Connections, {})) {
        if (std::ranges::count(m_Connections, next) == 0) m_Connections.push_back(next);
    }
}

std::string Path::ToString() const {
    std::string names;
    for (const Ref<Node>& node : m_Nodes) names += (names.empty() ? "" : ", ") + node->Name();
    return fmt::format("Nodes: {0}\nLength: {1}", names, FormatFloat(m_Length));
}

void Path::Bake() {
    for (auto node = m_Nodes.begin(); node != m_Nodes.end(); ++node) {
        for (const Ref<Node>& next : (*node)->connections()) {
            // Looks only from this node onwards, so edges that lead back are left out but
            // shortcuts count: A to B 2, B to C 2 and A to C 3 make 7.
            if (std::find(node, m_Nodes.end(), next) != m_Nodes.end())
                m_Length += Distance((*node)->Position(), next->Position());
        }
    }
}

void Graph::Describe(Type<Graph>& type) {
    type.Field("OccupiedNodes", &Graph::OccupiedNodes)
        .Field("m_Nodes", &Graph::m_Nodes)
        .Field("createDynamicNodeRef", &Graph::createDynamicNodeRef);
}

Path Graph::GetShortestPath(Ref<Node> start, Ref<Node> end, Ref<Node> nodeIAmOn) const {
    if (!start || !end) throw std::invalid_argument("a path needs a start and an end");
    if (start == end) return Path({start});

    std::vector<Node*> open = OpenNodes(nodeIAmOn);
    Search search(open, *start);
    search.RunUntil(*end);
    if (search.HasReached(end.Get())) return search.ConstructShortestPath(end.Get());

    std::erase_if(open, [&](Node* node) { return !search.HasReached(node); });
    // An open start counts as reached, so the way may be the start alone. With nothing reached,
    // Closest gives null and the path is empty.
    return search.ConstructShortestPath(Closest(open, end->Position()));
}

Ref<Node> Graph::GetClosestSceneObjectNode(Vec3 position, Ref<Node> excludeNode) const {
    std::vector<Node*> candidates;
    for (const Ref<Node>& node : m_Nodes) {
        // Occupied nodes are candidates too. With no candidate the result is null.
        if (node && node != excludeNode) candidates.push_back(node.Get());
    }
    return Closest(candidates, position);
}

void Graph::Wake() {
    if (createDynamicNodeRef) dynamicNodeRef = SceneObject::Create("TMP_DynamicNode", GetTransform())->Add<Node>();
}

std::vector<Node*> Graph::OpenNodes(Ref<Node> nodeIAmOn) const {
    std::vector<Node*> open;
    for (const Ref<Node>& node : m_Nodes) {
        const auto standsThere = [&](const Ref<Mover>& mover) { return mover && mover->WhatNodeAmIOn() == node; };
        // Without the exception for nodeIAmOn, a mover's own node would be closed to its search.
        if (node && (node == nodeIAmOn || std::ranges::none_of(OccupiedNodes, standsThere))) open.push_back(node.Get());
    }
    return open;
}

}  // namespace Dijkstra
