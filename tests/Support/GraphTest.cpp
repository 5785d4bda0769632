/*
 * Builds a small scene around one logic graph and records which nodes ran. A Mark node adds its
 * text to a trail kept for the world, and Send gives the handler a signal and returns the trail.
 * LoadGraph or LoadSteps has to come first, as they create the handler, and the string helpers
 * write JSON for the graphs.
 */
#include "Support/GraphTest.h"

#include "Engine/Content/Resources.h"
#include "Engine/Text/Strings.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::Graphs::Logic;

namespace Testing {

struct Trail {
    std::vector<std::string> marks;
};

class Mark : public NodeKind<Mark> {
public:
    static void Describe(Type<Self>& type) { Kind(type, {"Mark"}).Field("text", &Self::text); }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        WorldLocal<Trail>().marks.push_back(text);
        return S1;
    }

    std::string text;
};
ENGINE_TYPE(Mark, BaseLogicNode);

}  // namespace Testing

// The objects are written without enclosing brackets, since they are joined to the list that
// already holds the managers and the handler.
void GraphTest::LoadGraph(const std::string& graph, const std::string& objects) {
    AddFile("TestValues.json",
            R"({"type": "ValueGraph", "nodes": {"A": {}, "B": {}, "C": {"dependencyList": ["A", "B"]}}})");
    Load(R"({"include": ["TestValues"], "objects": [
        {"name": "GraphManagers", "components": {"CoreTimingManager": {}, "ComponentsManager": {},
            "LogicControllerManager": {}, "CustomCoroutinesManager": {}, "CallDeactivateRegisterEvent": {},
            "EventManager": {"callDeactivateRegisterEvent": "."}}},
        {"name": "Logic", "components": {"GraphicalLogicHandler": {"id": "Logic", "graphs": )" +
         graph + "}}}" + (objects.empty() ? "" : ",") + objects + "]}");
}

void GraphTest::LoadSteps(const std::string& steps, const std::string& objects) {
    LoadGraph(R"({"on": {"go": )" + steps + "}}", objects);
}

std::string GraphTest::Send(const std::string& signal) {
    // The handler is called directly, so marks that delayed steps leave afterwards turn up only in
    // a later TakeTrail.
    Handler().OnReceiveSignal(Handler(), signal, false);
    return TakeTrail();
}

std::string GraphTest::TakeTrail() {
    // The exchange empties the trail, so each mark is returned once.
    return Join(std::exchange(WorldLocal<Testing::Trail>().marks, {}), " ");
}

GraphicalLogicHandler& GraphTest::Handler() const {
    return *Find<GraphicalLogicHandler>("Logic");
}

ValueNode& GraphTest::ValueNamed(const std::string& name) const {
    return *LoadAsset<ValueNode>(ActiveScene(), "TestValues#" + name);
}

bool GraphTest::IsFree(Flags flags) {
    return LogicControllerManager::Instance()->CheckControl(flags);
}

std::string GraphTest::Mark(const std::string& text) {
    // The text goes in unescaped, so it must not contain quotes or backslashes.
    return R"({"type": "Mark", "text": ")" + text + "\"}";
}

// With two outputs, slotOut1 leads to a mark 1 and slotOut2 to a mark 2, so the trail names the
// output that was taken. The fields must not be empty when there are outputs, as a comma follows
// them.
std::string GraphTest::Marked(const std::string& fields, int outputs) {
    std::string node = "{" + fields;
    for (int slot = 1; slot <= outputs; ++slot)
        node += fmt::format(R"(, "slotOut{}": {})", slot, Mark(std::to_string(slot)));
    return node + "}";
}
