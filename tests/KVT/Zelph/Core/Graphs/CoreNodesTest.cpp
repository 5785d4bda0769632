/*
 * Tests the graph nodes that the others build on: those that write values, those that choose an
 * output, and those that call a method by its name. Tables hold the fields of a node next to what
 * it should do. Each row is loaded as a graph of its own, the values A, B and C are set by hand,
 * and Send returns the numbers of the outputs that fire. The Callee type stands at the far end of
 * the calls and writes down what reached it.
 */
#include <set>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "Support/GraphTest.h"

using namespace Engine;
using KVT::Zelph::Core::ObjectID;

namespace Testing {

// Keeps the last call as text in heard, so a test compares all the arguments at once. An empty
// text means that no method was called.
class Callee : public Behaviour {
public:
    // The names after each method are those of its parameters, and the scenes use them as keys for
    // the arguments. The field level is listed so that a call can take its value from there.
    static void Describe(Type<Callee>& type) {
        type.Field("level", &Callee::level)
            .Method("Take", &Callee::Take, "count", "text", "flag", "point", "id")
            .Method("Paint", &Callee::Paint, "color");
    }

    // Only the y of the point is written down, and a missing ID becomes "none" instead of being
    // followed.
    void Take(int count, const std::string& text, bool flag, Vec3 point, Ref<ObjectID> id) {
        heard = fmt::format("{} '{}' {} {} {}", count, text, flag, point.y, id ? id->ID() : "none");
    }
    // The table below expects that this is never reached: a call that got through would leave
    // "painted" in place of the empty text.
    void Paint(Color) { heard = "painted"; }

    int level = 42;
    std::string heard;
};
ENGINE_TYPE(Callee, Behaviour);

}  // namespace Testing

namespace {

using CoreNodes = GraphTest;

TEST_F(CoreNodes, ValueNodesWrite) {
    // A starts at 7 and C at -1. Dividing A by 2 gives 3.5, while dividing 7 by a second value
    // left out gives 0. With useValForFirst the node A is passed over, so 0 + 2 = 2. A null in a
    // list is skipped. Negating turns -1 into 1, and naming C twice takes that 1 on to 0, so it
    // switches between 0 and 1 and does not change the sign.
    const std::pair<const char*, float> cases[] = {
        {R"("ValueNodeArithmetic", "firstValNode": "A", "secondVal": 2, "operation": "Division", "resultValNode": "C")",
         3.5f},
        {R"("ValueNodeArithmetic", "firstVal": 7, "operation": "Division", "resultValNode": "C")", 0},
        {R"("ValueNodeArithmetic", "firstVal": 1, "secondValNode": "A", "operation": "Subtraction", "resultValNode": "C")",
         -6},
        {R"("ValueNodeArithmetic", "useValForFirst": true, "firstValNode": "A", "secondVal": 2, "resultValNode": "C")",
         2},
        {R"("ValueNodeManualBoolSet", "valueToSet": true, "valueNodeList": [null, "C"])", 1},
        {R"("ValueNodeManualValueSet", "value": 2.5, "valueNode": "A", "valueNodeList": "C")", 2.5f},
        {R"("ValueNodeManualValueSet", "useValueFromValueNode": true, "valueNode": "A", "valueNodeList": "C")", 7},
        {R"("ValueNodeNegativeCurrentValue", "valueNodeList": "C")", 1},
        {R"("ValueNodeNegativeCurrentValue", "valueNodeList": ["C", "C"])", 0},
        {R"("ValueGraphInit", "valueGraphList": "TestValues")", 0},
    };
    for (const auto& [node, expected] : cases) {
        LoadSteps(Marked(fmt::format(R"("type": {})", node)));
        ValueNamed("A").SetValue(7);
        // Starting from -1, a result of 0 can only have been written by the node.
        ValueNamed("C").SetValue(-1);
        EXPECT_EQ(Send(), "1") << node;
        EXPECT_EQ(ValueNamed("C").Value(), expected) << node;
    }
}

TEST_F(CoreNodes, ValueNodesBranch) {
    // The outputs while A, B and C, which depends on both, are 000, 100, 110, 111 and 001.
    const std::tuple<const char*, int, const char*> cases[] = {
        {R"("ValueNodeQueryBasic", "queryNode": "B")", 2, "22112"},
        {R"("ValueNodeQueryBasic")", 2, "22222"},
        {R"("ValueNodeQueryBasicMultiple", "valueNodeList": ["A", "B"])", 2, "22112"},
        {R"("ValueNodeQueryBasicMultiple", "valueNodeList": ["A", null])", 2, "22222"},
        {R"("ValueNodeQueryBasicMultiple", "queryType": "Use_Or", "valueNodeList": [null, "B", "C"])", 2, "22111"},
        {R"("ValueNodeQueryDepend", "queryNode": "C")", 4, "44123"},
        {R"("ValueNodeQueryDependMultiple", "valueNodeList": ["A", "C"])", 2, "12121"},
        {R"("ValueNodeQueryDependMultiple", "queryType": "Use_And", "valueNodeList": ["A", "B"])", 2, "12221"},
        {R"("ValueNodeCompare", "firstValNode": "B", "secondValNode": "A")", 2, "21222"},
        {R"("ValueNodeCompare", "firstValNode": "C", "secondVal": 1, "compareOperation": "GreaterOrEqual")", 2,
         "22211"},
        {R"("PlatformQuery", "platformEnum": "Mobile")", 2, "22222"},
    };
    for (const auto& [node, outputs, expected] : cases) {
        LoadSteps(Marked(fmt::format(R"("type": {})", node), outputs));
        std::string fired;
        for (const std::string_view state : {"000", "100", "110", "111", "001"}) {
            // All three values are written for each state, so nothing is left over from the one
            // before.
            for (int i = 0; i < 3; ++i) ValueNamed(std::string(1, "ABC"[i])).SetValue(state[i] == '1' ? 1 : 0);
            fired += Send();
        }
        EXPECT_EQ(fired, expected) << node;
    }
}

TEST_F(CoreNodes, TheDubbingSelectorAsksTheGroupOfTheLanguage) {
    LoadGraph(fmt::format(R"({{"on": {{"CZ": {}, "EN": {}}}}})",
                          Marked(R"("type": "GroupDabbingSelector", "platformEnum": "CZ")", 2),
                          Marked(R"("type": "GroupDabbingSelector", "platformEnum": "EN")", 2)),
              R"({"name": "Languages", "components": {"LocalisationManager": {"fontAssets": [
                  {"languageTitle": "English", "indexForDialogueLocalisations": 1}, {"languageTitle": "Czech"}]}}})");
    // Before any pack, then with one of each group.
    std::string fired;
    for (const std::string pack : {"", "EN", "CZ"}) {
        if (!pack.empty()) KVT::Zelph::Core::Managers::LocalisationManager::Instance()->LanguagePackLoad(pack);
        fired += Send("CZ") + Send("EN") + " ";
    }
    // Each pair is the answer for CZ and then for EN. Without a pack both say 2; afterwards only
    // the selector whose group matches the loaded language says 1.
    EXPECT_EQ(fired, "22 21 12 ");
}

TEST_F(CoreNodes, RandomNodesReachEveryOutput) {
    for (size_t ways : {2, 3, 4}) {
        LoadSteps(Marked(fmt::format(R"("type": "Random{}Way")", ways), static_cast<int>(ways)));
        std::set<std::string> seen;
        // If the outputs are equally likely, the chance that one of four is missed in 100 sends is
        // about one in a trillion.
        for (int i = 0; i < 100; ++i) seen.insert(Send());
        EXPECT_EQ(seen.size(), ways);
        // The set is sorted and an empty text would come first, so this also shows that every send
        // fired something.
        EXPECT_EQ(*seen.begin(), "1");
    }
}

TEST_F(CoreNodes, ARandomNodeWithAMemoryNeverRepeats) {
    LoadSteps(Marked(R"("type": "Random3Way", "previousValueToUnique": "A")", 3));
    // With A still untouched, the first output counts as the one used last, so the first send may
    // not give "1" either.
    std::string previous = "1";
    for (int i = 0; i < 50; ++i) {
        const std::string fired = Send();
        // The exchange stores the new output for the next round and hands back the old one for
        // this comparison.
        EXPECT_NE(fired, std::exchange(previous, fired));
    }
}

TEST_F(CoreNodes, ReflectionCallsMethodsByName) {
    // Arguments left out arrive as zero, an empty text, false or none. A method is picked either
    // by its name or by its place in methodsList, counted from 0, so index 1 is Take. In the last
    // case count is given as 3, but the value read from level replaces it with 42.
    const std::pair<const char*, const char*> cases[] = {
        {R"("with": {"count": 3, "text": "hi", "flag": true, "point": [0, 2, 0], "id": "Logic"}, "call": "Callee.Take")",
         "3 'hi' true 2 Logic"},
        {R"("call": "Callee.Take")", "0 '' false 0 none"},
        {R"("call": "Callee.Paint")", ""},
        {R"json("componentIndex": 2, "methodIndex": 1, "methodsList": ["x()", "Take(Int,String,Bool,Vec3,Asset)"],
            "paramsString": {"text": "raw"})json",
         "0 'raw' false 0 none"},
        {R"("call": "Callee.Take", "with": {"count": 3}, "customParametersObjectID": {"count": "Callee"},
            "customParametersComponents": {"count": []}, "customParametersComponentIndex": {"count": 2},
            "customParametersValues": {"count": ["level"]}, "customParametersValuesIndexes": {"count": 0})",
         "42 '' false 0 none"},
    };
    for (const auto& [fields, heard] : cases) {
        // Loading again for each row gives a new Callee, whose heard is empty.
        LoadSteps(Marked(fmt::format(R"("type": "Reflection", "objectID": "Callee", {})", fields)),
                  R"({"name": "Callee", "components": {"IdentifiableComponent": {"id": "Callee"}, "Callee": {}}})");
        EXPECT_EQ(Send(), "1") << fields;
        EXPECT_EQ(Find<Testing::Callee>("Callee")->heard, heard) << fields;
    }
}

// Logic has no Callee component, so the call cannot be made. The node reports an error and still
// fires its output, so that the graph goes on.
TEST_F(CoreNodes, ReflectionFiresEvenWithoutItsMethod) {
    LoadSteps(Marked(R"("type": "Reflection", "objectID": "Logic", "call": "Callee.Take")"));
    EXPECT_EQ(Send(), "1");
    ExpectError("no method \"Take(");
}

}  // namespace
