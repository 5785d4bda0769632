/*
 * Moves a part along the edges of a graph, one fixed step at a time. Both walkers share Walk,
 * which advances the body towards m_nodeWeAreMovingTowards and on arrival records that node in
 * ObjectIsOnThisNode, where the next plan starts. The first walker plans only on nodes, so a
 * pointer that moves changes nothing until the next one. The second also plans between nodes, for
 * which it keeps the two ends of its edge, and a contact halts it until resolveCollision or
 * TurnBack clears inCollision.
 */
#include "KVT/Zelph/Core/InputControl/SnapLinearPathMovementActionObject.h"

#include "Engine/Content/Type.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;
using Dijkstra::Node;
using Dijkstra::Path;
using Walker = SnapLinearPathMovementActionObject;
using BlockableWalker = SnapLinearPathMovementWithCollisionActionObject;

ENGINE_TYPE(BasePathMovementActionObject, BaseTriggerSnapActionObject);
ENGINE_TYPE(SnapLinearPathMovementActionObject, BasePathMovementActionObject);
ENGINE_TYPE(SnapLinearPathMovementWithCollisionActionObject, BasePathMovementActionObject);

void BasePathMovementActionObject::Describe(Type<BasePathMovementActionObject>& type) {
    type.Field("ReferencedGraph", &BasePathMovementActionObject::ReferencedGraph);
}

bool BasePathMovementActionObject::Walk() {
    const Vec3 here = Body().Position(), node = m_nodeWeAreMovingTowards->Position();
    lastSpeed =
        controlByUser ? SpeedAt((PointerPoint() - here).LengthSquared()) : SnapSpeedAt((node - here).LengthSquared());
    Body().MovePosition(MoveTowards(here, node, lastSpeed));
    // The comparison is exact, which works because MoveTowards ends on the node itself and does
    // not step past it.
    if (Body().Position() != node) return false;
    ObjectIsOnThisNode = m_nodeWeAreMovingTowards;
    return true;
}

Path BasePathMovementActionObject::PlanFrom(Ref<Node> start, Ref<Node> end) const {
    return ReferencedGraph->GetShortestPath(start, end, start);
}

void BasePathMovementActionObject::Wake() {
    BaseTriggerSnapActionObject::Wake();
    ObjectIsOnThisNode = ReferencedGraph->GetClosestSceneObjectNode(GetTransform().Position());
}

void BasePathMovementActionObject::InitializePotentialDrag(PointerEvent&) {
    callEndSnap();
    stopObject(false);
}

void Walker::StartFolloPath(Path path) {
    m_nodeWeAreMovingTowards = path.nodes().at(1);
    Body().MovePosition(path.nodes().front()->Position());
    m_path = std::move(path);
}

void Walker::StopFollowPath() {
    m_nodeWeAreMovingTowards = {};
    m_path.reset();
    callEndSnap();
}

void Walker::PointerUp(PointerEvent&) {
    if (m_path) callStartSnap();
}

void Walker::PhysicFixedUpdateZAO() {
    if (controlByUser) {
        // Without a path there may be no target node, so Walk runs only when m_path is set. A
        // finished path stays set, so a part that waits on its node arrives anew at each step and
        // looks for a path again.
        if (!m_path || Walk()) TryFindNewPath();
    } else if (!inSnap) {
        stopObject(false);
    } else if (m_path && Walk()) {
        callEndSnap();
    }
}

void Walker::TryFindNewPath() {
    Path path = PlanFrom(ObjectIsOnThisNode, ReferencedGraph->GetClosestSceneObjectNode(PointerPoint()));
    if (path.nodes().size() > 1) StartFolloPath(std::move(path));
}

void BlockableWalker::StartFolloPath(Path path) {
    m_nodeWeAreMovingTowards = path.nodes().at(1);
    // In the middle of an edge the path begins at the shared temporary node, so the edge keeps its
    // real ends: between A and B, the path {here, A} makes A the target but leaves {A, B}.
    if (edge.empty()) edge = {path.nodes().front(), m_nodeWeAreMovingTowards};
    previousPath = std::move(path);
}

void BlockableWalker::EnterTriggerOccur(Collider*) {
    inCollision = true;
    stopObject(false);
    CallHitCollisionEvent();
}

void BlockableWalker::PointerUp(PointerEvent&) {
    if (inCollision) TurnBack();
    callStartSnap();
    if (!previousPath) callEndSnap();
}

void BlockableWalker::PhysicFixedUpdateZAO() {
    if (controlByUser) return FollowPointer();
    if (!inSnap || inCollision) TurnBack();
    if (inSnap && previousPath && Walk()) {
        finishGraph();
        callEndSnap();
    }
}

void BlockableWalker::FollowPointer() {
    const auto node = ReferencedGraph->GetClosestSceneObjectNode(PointerPoint(), ReferencedGraph->dynamicNodeRef);
    if (std::exchange(currentNodeUnderCursor, node) != node) inCollision ? resolveCollision() : TryFindNewPath();
    if (!previousPath) return;
    if (inCollision) return stopObject(false);
    if (!Walk()) return;
    // Clearing the edge first makes Plan start from the node just reached instead of a point
    // between two nodes.
    finishGraph();
    TryFindNewPath();
}

void BlockableWalker::TryFindNewPath() {
    if (ObjectIsOnThisNode == currentNodeUnderCursor) {
        m_nodeWeAreMovingTowards = ObjectIsOnThisNode;
    } else if (Path path = Plan(); path.nodes().size() > 1) {
        StartFolloPath(std::move(path));
    }
}

void BlockableWalker::resolveCollision() {
    Path path = Plan();
    if (path.nodes().size() <= 1) {
        previousPath = std::move(path);
        return TurnBack();
    }
    const Ref<Node> next = path.nodes()[1];
    // On a node, a path through the blocked neighbour keeps the block. On an edge only the way
    // back lifts it: after a hit on the way from A to B, {here, B} stays blocked and {here, A}
    // goes.
    if (edge.empty() ? next == m_nodeWeAreMovingTowards : next != ObjectIsOnThisNode) return;
    inCollision = false;
    StartFolloPath(std::move(path));
}

void BlockableWalker::finishGraph() {
    edge.clear();
    previousPath.reset();
}

void BlockableWalker::TurnBack() {
    inCollision = false;
    m_nodeWeAreMovingTowards = ObjectIsOnThisNode;
}

Path BlockableWalker::Plan() {
    if (edge.empty()) return PlanFrom(ObjectIsOnThisNode, currentNodeUnderCursor);

    // All walkers of a graph share its temporary node, so it is only borrowed for the search.
    const Ref<Node> here = ReferencedGraph->dynamicNodeRef;
    here->GetTransform().SetPosition(Body().Position());
    here->connections() = edge;
    // Added last, so that pop_back takes off this node and no other.
    ReferencedGraph->nodes().push_back(here);
    Path path = PlanFrom(here, currentNodeUnderCursor);
    ReferencedGraph->nodes().pop_back();
    return path;
}

}  // namespace KVT::Zelph::Core::InputControl
