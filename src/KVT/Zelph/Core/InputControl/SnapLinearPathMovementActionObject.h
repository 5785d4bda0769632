#pragma once

#include "Dijkstra/Graph.h"
#include "KVT/Zelph/Core/InputControl/BaseTriggerSnapActionObject.h"

namespace KVT::Zelph::Core::InputControl {

/// What the kinds that walk a graph from node to node have in common. Their speeds are metres for each fixed step.
class BasePathMovementActionObject : public BaseTriggerSnapActionObject {
public:
    static void Describe(Engine::Type<BasePathMovementActionObject>& type);

    /// The node at which the part last arrived.
    Engine::Ref<Dijkstra::Node> WhatNodeAmIOn() const { return ObjectIsOnThisNode; }

protected:
    /// One step towards the next node, at the pace of the pointer or of a snap. True on arrival.
    bool Walk();
    Dijkstra::Path PlanFrom(Engine::Ref<Dijkstra::Node> start, Engine::Ref<Dijkstra::Node> end) const;

    Engine::Ref<Dijkstra::Graph> ReferencedGraph;
    Engine::Ref<Dijkstra::Node> ObjectIsOnThisNode;
    Engine::Ref<Dijkstra::Node> m_nodeWeAreMovingTowards;

private:
    void Wake() override;
    void InitializePotentialDrag(Engine::PointerEvent&) override;
};

/// Walks towards the node nearest to the pointer, planning anew at every node. Let go, it finishes its edge as a snap.
class SnapLinearPathMovementActionObject : public BasePathMovementActionObject {
public:
    /// Goes to the first node and heads for the second.
    void StartFolloPath(Dijkstra::Path path);
    void StopFollowPath();

private:
    void PointerUp(Engine::PointerEvent&) override;
    void PhysicFixedUpdateZAO() override;
    void TryFindNewPath();

    std::optional<Dijkstra::Path> m_path;  ///< Stays set after the walk.
};

/// Can also turn round in the middle of an edge. A trigger contact blocks its way until the pointer asks for another.
/// Its graph needs `createDynamicNodeRef`.
class SnapLinearPathMovementWithCollisionActionObject : public BasePathMovementActionObject {
public:
    /// Heads for the second node.
    void StartFolloPath(Dijkstra::Path path);
    void EnterTriggerOccur(Engine::Collider*) override;

private:
    void PointerUp(Engine::PointerEvent&) override;
    void PhysicFixedUpdateZAO() override;
    void FollowPointer();
    void TryFindNewPath();
    void resolveCollision();
    void finishGraph();
    void TurnBack();
    /// From where the part is: on its node, or between the two ends of its edge.
    Dijkstra::Path Plan();

    std::optional<Dijkstra::Path> previousPath;  ///< Set while it walks.
    std::vector<Engine::Ref<Dijkstra::Node>> edge;
    Engine::Ref<Dijkstra::Node> currentNodeUnderCursor;
    bool inCollision = false;
};

}  // namespace KVT::Zelph::Core::InputControl
