/*
 * Loads a small scene with a graph in it, asks for the way between two nodes by name, and compares
 * the text of the path, which gives its nodes and length.
 */
#include "Dijkstra/Graph.h"

#include "Support/WorldTest.h"

using namespace Dijkstra;

namespace {

/// A square whose corner A reaches C by B or D, with an island beyond C, and a way to a node outside the graph.
class ShortestPath : public WorldTest {
protected:
    // The text goes into the JSON list as it is, so a name must bring its own quotes; an empty one
    // leaves no node occupied.
    void Open(const std::string& occupied = "") {
        Load(
            R"([{"name": "Graph", "components": {"Graph": {"m_Nodes": ["A", "B", "C", "D", "Island"], "OccupiedNodes": [)" +
            occupied + R"(]}}, "children": [
            {"name": "A", "components": {"Node": {"m_Connections": ["Outside", "D", "B", "B"]}}},
            {"name": "B", "position": [1, 0, 0], "components": {"Node": {"m_Connections": ["A", "C"]}}},
            {"name": "C", "position": [1, 0, 1], "components": {"Node": {"m_Connections": ["B", "D"]}}},
            {"name": "D", "position": [0, 0, 1], "components": {"Node": {"m_Connections": ["A", "C"]}}},
            {"name": "Island", "position": [2, 0, 2], "components": {"Node": {}}},
            {"name": "Outside", "position": [0.5, 0, 0.5], "components": {"Node": {"m_Connections": "C"}}},
            {"name": "Mover", "position": [1, 0, 0],
             "components": {"Rigidbody": {}, "SnapLinearPathMovementActionObject": {"ReferencedGraph": ".."}}}]}])");
    }

    std::string Way(const char* from, const char* to) const {
        return Find<Graph>("Graph")->GetShortestPath(Find<Node>(from), Find<Node>(to), Find<Node>(from)).ToString();
    }
};

TEST_F(ShortestPath, BreaksTiesByTheOrderOfNodesAndGetsAsNearAsItCan) {
    Open();
    // A names D before B, but B comes first in m_Nodes and wins the tie. The diagonal by Outside,
    // about 1.41 long, is not taken.
    EXPECT_EQ(Way("A", "C"), "Nodes: A, B, C\nLength: 2");
    EXPECT_EQ(Way("A", "A"), "Nodes: A\nLength: 0");
    // Nothing leads to Island, so the path ends at C, the nearest node to it that D can reach.
    EXPECT_EQ(Way("D", "Island"), "Nodes: D, C\nLength: 1");
    EXPECT_EQ(Way("Island", "A"), "Nodes: Island\nLength: 0");
    EXPECT_THROW(Way("A", "Mover"), std::invalid_argument);
}

TEST_F(ShortestPath, GoesRoundTheNodesOfOtherMovers) {
    Open(R"("Mover")");
    // Mover stands where B is, which closes B to others.
    EXPECT_EQ(Way("A", "C"), "Nodes: A, D, C\nLength: 2");
    // A and C are both 1 from B, and A is earlier in m_Nodes.
    EXPECT_EQ(Way("D", "B"), "Nodes: D, A\nLength: 1");
    EXPECT_EQ(Way("B", "C"), "Nodes: B, C\nLength: 1");
}

}  // namespace
