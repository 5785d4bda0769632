/*
 * Loads small value graphs from JSON and checks when a node reports a change and which nodes go
 * into a saved text. Open writes the fields to a graph file and loads it, and Node then looks
 * nodes up by name. Saved text is a count followed by a name and a value per node, each on its own
 * line. Graphs without check points save all their nodes, and check points hold back the values of
 * the nodes they depend on.
 */
#include "KVT/Zelph/Core/Graphs/Value/ValueGraph.h"

#include "Engine/Content/Resources.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Graphs::Value;

namespace {

constexpr auto Block = KVT::Zelph::Core::Persistence::GamePersistentBlock::Progress;

class Values : public WorldTest {
protected:
    void Open(const std::string& fields) {
        AddFile("Graph.json", R"({"type": "ValueGraph", )" + fields + "}");
        graph = LoadAsset<ValueGraph>(ActiveScene(), "Graph");
    }
    // The name must exist, as the result is dereferenced unchecked.
    ValueNode& Node(std::string_view name) const { return *graph->FindValueNodeByName(name); }

    Ref<ValueGraph> graph;
};

TEST_F(Values, OnlyARealChangeRaisesTheEvent) {
    Open(R"("nodes": {"A": {}, "Quiet": {"sendChangeEvent": false}})");
    std::vector<float> heard;
    graph->ValueNodeChanged.Join(graph.Get(), [&](ValueNode& node) { heard.push_back(node.Value()); });
    // Node A starts at 0, so the first 0 and the second 2 change nothing, which leaves 2 and 0 to
    // be heard.
    for (float value : {0.f, 2.f, 2.f, 0.f}) Node("A").SetValue(value);
    Node("Quiet").SetValue(1);
    EXPECT_THAT(heard, testing::ElementsAre(2, 0));
}

TEST_F(Values, WithoutCheckPointsEverythingIsSaved) {
    Open(R"("nodes": {"A": {}, "B": {"initValue": 4}})");
    // An empty entry in the list must be passed over and not counted: the text below still begins
    // with 2.
    graph->ValueNodes().insert(graph->ValueNodes().begin(), nullptr);
    Node("A").SetValue(1e7f);
    Node("B").SetValue(0.5f);
    EXPECT_EQ(graph->GetObjectDataForSaving(Block), "2\nA\n1E+07\nB\n0.5");

    // A node the text doesn't give goes back to its initial value, 0 for A and 4 for B. A decimal
    // comma, Windows line ends and an unknown name are accepted, and a count larger than the text
    // keeps what was read. One malformed number or count drops the whole text, even B's good 2.
    const std::tuple<const char*, float, float> loads[] = {
        {"2\nA\n1\nB\n0.5", 1, 0.5f}, {"", 0, 4},         {"2\r\nA\r\n2,5\r\nGone\r\n1", 2.5f, 4}, {"3\nA\n1\nB", 1, 4},
        {"2\nA\n1x\nB\n2", 0, 4},     {"two\nA\n1", 0, 4}};
    for (const auto& [text, a, b] : loads) {
        graph->LoadObjectFromSavedData(Block, text);
        EXPECT_EQ(std::pair(Node("A").Value(), Node("B").Value()), std::pair(a, b)) << text;
    }
}

TEST_F(Values, CheckPointsDecideWhatIsSaved) {
    // Step depends on itself, which must not send the search round for ever, and it is listed
    // under both check points but saved once. Plain and Loose never appear in the text, whatever
    // their values.
    Open(R"("nodes": {"Plain": {}}, "progress": {
        "First": {"isCheckPoint": true, "dependencyList": ["Step", "Plain"]},
        "Second": {"isCheckPoint": true, "dependencyList": ["First", "Step", "Late"]},
        "Step": {"dependencyList": "Step"}, "Late": {"initValue": 9}, "Loose": {}})");
    for (const char* name : {"Plain", "Step", "Late", "Loose"}) Node(name).SetValue(3);
    // No check point is reached, so Step and Late are saved with their initial 0 and 9 and not the
    // 3 they hold.
    EXPECT_EQ(graph->GetObjectDataForSaving(Block), "4\nFirst\n0\nStep\n0\nSecond\n0\nLate\n9");
    Node("Second").SetValue(1);
    // Second releases Late, but Step came up under First and waits for it.
    EXPECT_EQ(graph->GetObjectDataForSaving(Block), "4\nFirst\n0\nStep\n0\nSecond\n1\nLate\n3");
    Node("First").SetValue(1);
    EXPECT_EQ(graph->GetObjectDataForSaving(Block), "4\nFirst\n1\nStep\n3\nSecond\n1\nLate\n3");
}

}  // namespace
