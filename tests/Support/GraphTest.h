#pragma once

#include <string>

#include "KVT/Zelph/Core/GraphicalLogicHandler.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "Support/WorldTest.h"

/// A world with the managers that graphs need, a handler with the id "Logic", and the values "A", "B" and "C".
/// Its graphs can use one more kind of node: {"type": "Mark", "text": "x"} adds its text to the trail.
class GraphTest : public WorldTest {
public:
    using Flags = KVT::Zelph::Core::GameControlingFlagsEnum;

    /// Gives the handler this graph. `objects` are more objects of the scene, without the list's brackets.
    void LoadGraph(const std::string& graph, const std::string& objects = "");
    /// A graph that takes these steps on the signal "go".
    void LoadSteps(const std::string& steps, const std::string& objects = "");

    /// Sends the handler a signal and returns the trail that it leaves.
    std::string Send(const std::string& signal = "go");
    /// The marks since the last call, separated by spaces.
    std::string TakeTrail();

    KVT::Zelph::Core::GraphicalLogicHandler& Handler() const;
    KVT::Zelph::Core::Graphs::Value::ValueNode& ValueNamed(const std::string& name) const;
    static bool IsFree(Flags flags = KVT::Zelph::Core::LogicControllerManager::Everything);

    /// The JSON of a Mark node.
    static std::string Mark(const std::string& text);
    /// The JSON of a node with these fields whose first `outputs` outputs mark their numbers.
    static std::string Marked(const std::string& fields, int outputs = 1);
};
