/*
 * Runs graphs of logic nodes through a handler and checks the order in which their effects appear.
 * A test writes its graph as JSON, starts it with a signal, lets frames pass and compares the
 * trail of texts that the nodes left, the control flags still held and the errors reported. Unruly
 * is a node kind for these tests that throws, signals or ends early in a chosen hook, so a graph
 * can go wrong at a known moment. The last two tests run no graph: they give faulty scene files to
 * the content check and compare its messages.
 */
#include "Engine/Content/Checker.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "Support/GraphTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::Graphs::Logic;

namespace Testing {

/// Misbehaves in the way that its field names.
class Unruly : public NodeKind<Unruly> {
public:
    static void Describe(Type<Self>& type) { Kind(type, {"Unruly"}).Field("how", &Self::how); }

private:
    // The duration is read again after the start, so setting done there makes a node of 5 seconds
    // due at once.
    float NodeDuration() const override { return done ? 0 : BaseLogicNode::NodeDuration(); }
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler& logic) override {
        // The update hook is given no handler, so the one from the start is kept for it.
        handler = logic;
        done = how == "endsInStart";
        FailIn("start");
    }
    void NodeExecutionUpdate(float) override {
        // Needs a start to have run before, since that is what sets the handler. The graph must
        // also answer "cancel", or nothing happens.
        if (how == "signalsInUpdate") handler->SendSignal("cancel");
        FailIn("update");
    }
    NodeSlotEnum NodeExecutionFinish() override {
        FailIn("finish");
        return S1;
    }
    // Each hook passes its own name, so at most one of them throws. Values such as "endsInStart"
    // match no hook and throw nowhere.
    void FailIn(std::string_view hook) const {
        if (how == hook) throw std::runtime_error("unruly");
    }

    std::string how;
    bool done = false;
    Ref<LogicHandler> handler;
};
ENGINE_TYPE(Unruly, BaseLogicNode);

}  // namespace Testing

namespace {

using Graph = GraphTest;

// Builds a step that holds the UseDiary flag while it waits. The extra fields go in just before
// the closing brace, so they must begin with a comma, as in ", \"logicNodeID\": 4". The doubled
// braces are how fmt writes a single one.
std::string Delay(float seconds, const std::string& more = "") {
    return fmt::format(R"({{"type": "Delay", "nodeDuration": {}, "controlFlags": "UseDiary" {}}})", seconds, more);
}

// The trail shows "own" before the first "s": what hangs on a step runs to its end before the next
// step begins. The nested list runs beside the others, so its delay holds back "late" alone. The
// two uses of "shared" each run the node and its output again.
TEST_F(Graph, StepsFollowOneAnotherAndBranchesRunDepthFirst) {
    LoadGraph(R"({"on": {"go": [{"type": "Mark", "text": "a", "then": {"type": "Mark", "text": "own"}},
                                [{"type": "Delay", "nodeDuration": 0.5}, {"type": "Mark", "text": "late"}],
                                "shared", "shared", {"type": "Mark", "text": "b"}]},
                  "nodes": {"shared": {"type": "Mark", "text": "s", "then": {"type": "Mark", "text": "t"}}}})");
    // Signal names must match exactly. Neither a capital letter nor a trailing space reaches "go".
    EXPECT_EQ(Send("Go"), "");
    EXPECT_EQ(Send("go "), "");
    EXPECT_EQ(Send(), "a own s t s t b");
    RunSeconds(0.6f);
    EXPECT_EQ(TakeTrail(), "late");
}

TEST_F(Graph, TimedNodesHoldTheirFlagsUntilTheLastCopyIsDue) {
    // An eighth of a second is exact in binary, so 0.5 seconds are due after exactly four frames
    // and rounding cannot move a finish by one.
    frameTime = 0.125f;
    LoadSteps("[" + Delay(0.5f) + "," + Mark("done") + "]");
    Send();
    RunFrames(2);
    // Starts a second copy two frames behind the first. The first is due in frame 4 and the second
    // in frame 6, so after frame 4 the flag must still be held for the second.
    Send();
    RunFrames(1);
    EXPECT_EQ(TakeTrail(), "");
    RunFrames(1);
    EXPECT_EQ(TakeTrail(), "done");
    EXPECT_FALSE(IsFree(Flags::UseDiary));

    // Eight paused frames would be a whole second, yet the second copy, then two frames old, still
    // needs exactly two more. It gets them while the handler's owner is inactive, so switching the
    // owner off does not stop timed nodes.
    Handler().SetPauseLogicHandler(true);
    RunFrames(8);
    Handler().SetPauseLogicHandler(false);
    Handler().Owner().SetActive(false);
    RunFrames(1);
    EXPECT_EQ(TakeTrail(), "");
    RunFrames(1);
    EXPECT_EQ(TakeTrail(), "done");
    EXPECT_TRUE(IsFree());
}

// Both nodes fall due in the same frame. If each fired its output as it finished, the trail would
// read "a aFired b bFired".
TEST_F(Graph, OutputsFireAfterEveryDueNodeHasFinished) {
    const auto timed = [](const std::string& name) {
        return R"([{"type": "Mark", "nodeDuration": 0.1, "text": ")" + name + "\"}," + Mark(name + "Fired") + "]";
    };
    LoadSteps("[" + timed("a") + "," + timed("b") + "]");
    Send();
    RunSeconds(0.2f);
    EXPECT_EQ(TakeTrail(), "a b aFired bFired");
}

// Cancelling by name reaches both running copies of "doomed". Each still runs its finish, which
// leaves "finished", but its output "fired" is not taken. The Input flag is free at once, although
// "spared" runs on and fires after its second.
TEST_F(Graph, CancellingFinishesEveryCopyAndFiresNothing) {
    LoadGraph(R"({"on": {"go": ["doomed", "doomed", "spared"], "cancel": {"type": "RemoveLogic", "cancel": "doomed"}},
        "nodes": {
            "doomed": {"type": "Mark", "text": "finished", "nodeDuration": 1, "controlFlags": "Input", "then": "fired"},
            "spared": {"type": "Delay", "nodeDuration": 1, "then": {"type": "Mark", "text": "spared"}},
            "fired": {"type": "Mark", "text": "fired"}}})");
    Send();
    EXPECT_EQ(Send("cancel"), "finished finished");
    EXPECT_TRUE(IsFree());
    RunSeconds(1.1f);
    EXPECT_EQ(TakeTrail(), "spared");
}

TEST_F(Graph, ANodeCanCancelItselfFromItsUpdateOrItsFinish) {
    // The first node signals from its update, the second when it finishes. Both carry the number
    // 7, which the "cancel" graph removes, so the node is taken away while its own code is still
    // running.
    for (std::string node : {R"("type": "Unruly", "how": "signalsInUpdate")",
                             R"("type": "CustomSignalEventSender", "customSignal": "cancel")"}) {
        LoadGraph(R"({"on": {"cancel": [{"type": "RemoveLogic", "listOfLogicIDs": 7}, )" + Mark("cancelled") +
                  R"(], "go": [[{)" + node +
                  R"(, "nodeDuration": 0.01, "logicNodeID": 7, "controlFlags": "Input"}], )" + Delay(0.01f) + "," +
                  Mark("next") + "]}}");
        Send();
        RunFrames(1);
        // "cancelled" appears once, so a sender removed during its finish is not finished again,
        // which would send the signal anew. "next" shows that the delay beside it, due in the same
        // frame, is not skipped by the removal.
        EXPECT_EQ(TakeTrail(), "cancelled next") << node;
        EXPECT_TRUE(IsFree()) << node;
    }
}

// A throw in the start or the finish costs the node its output. A throw in the update does not:
// "1" shows that S1 still fired. The sibling goes on in all three cases.
TEST_F(Graph, AFailingNodeCostsOnlyItsOwnChain) {
    for (auto [hook, trail] : {std::pair{"start", "sibling"}, {"update", "1 sibling"}, {"finish", "sibling"}}) {
        // Holds only the fields, without braces, because Marked puts them into a node.
        const std::string unruly =
            fmt::format(R"("type": "Unruly", "how": "{}", "nodeDuration": 0.1, "controlFlags": "Input")", hook);
        LoadSteps("[[" + Marked(unruly) + "], " + Delay(0.1f) + "," + Mark("sibling") + "]");
        Send();
        RunSeconds(0.5f);
        EXPECT_EQ(TakeTrail(), trail) << hook;
        // The half second spans many frames, so a single error means that a throwing update is not
        // called again each frame.
        EXPECT_EQ(TakeErrors().size(), 1u) << hook;
        EXPECT_TRUE(IsFree()) << hook;
    }
}

// The node asks for 5 seconds but sets done in its start. It must finish, fire and give up Input
// within Send, before a frame has run.
TEST_F(Graph, ADurationThatDropsInTheStartUnlocksAndFires) {
    LoadSteps(Marked(R"("type": "Unruly", "how": "endsInStart", "nodeDuration": 5, "controlFlags": "Input")"));
    EXPECT_EQ(Send(), "1");
    EXPECT_TRUE(IsFree());
}

// Destroying the handler releases the flags without running the finish. Neither "finished" nor the
// output may appear, even after the node's second has passed.
TEST_F(Graph, ADestroyedHandlerUnlocksWithoutFinishing) {
    LoadSteps(Marked(R"("type": "Mark", "text": "finished", "nodeDuration": 1, "controlFlags": "Everything")"));
    Send();
    Destroy(Find("Logic"));
    RunSeconds(1.5f);
    EXPECT_TRUE(IsFree());
    EXPECT_EQ(TakeTrail(), "");
}

// Goes round in three ways: "a" starts itself twice each time and so multiplies, "b" follows
// itself in single file, and "echo" sends the very signal that starts it. Each must end with
// exactly one error.
TEST_F(Graph, AnEndlessLoopStopsWithOneErrorThatNamesItsGraph) {
    // A ring of single steps runs as a loop rather than as ever deeper calls, and must end all the same.
    AddFile("Vortex.json", R"({"type": "LogicGraph",
        "nodes": {"a": {"type": "Reroute", "then": ["a", "a"]}, "b": {"type": "Reroute", "then": "b"}},
        "on": {"go": "a", "ring": "b", "echo": {"type": "CustomSignalEventSender", "customSignal": "echo"},
               "fine": {"type": "Mark", "text": "fine"}}})");
    LoadGraph(R"("Vortex")");
    for (const char* signal : {"go", "ring", "echo"}) {
        Send(signal);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Vortex")));
    }
    // The handler must still work after three stopped loops.
    EXPECT_EQ(Send("fine"), "fine");
}

TEST_F(Graph, SendersReachOnlyHandlersAndBeforeTheirOwnOutput) {
    // The list holds a null, an object without a handler, an id that nobody has, and at last a
    // real handler. The first three are passed over without keeping the signal from "Other", whose
    // "heard" comes before the sender's own output.
    LoadSteps(Marked(R"("type": "CustomSignalEventSender", "customSignal": "hello", "sendToReceivers": true,
                        "listOfRecievers": [null, "Plain", "Nobody", "Other"])"),
              R"({"name": "Plain", "components": {"IdentifiableComponent": {"id": "Plain"}}},
                 {"name": "Other", "components": {"GraphicalLogicHandler": {"id": "Other",
                     "graphs": {"on": {"hello": {"type": "Mark", "text": "heard"}}}}}})");
    EXPECT_EQ(Send(), "heard 1");
}

TEST_F(Graph, VerifiersMatchTheExactRecordTypeNameMaskAndZone) {
    using InputControl::TriggerEvents;
    // Neither "signal" nor "zone" may ever appear: a trigger zone event is no signal, even under
    // the same name, and the plain zone verifier waits for another type of record.
    LoadGraph(R"({"on": {"Wheel": {"type": "Mark", "text": "signal"}}, "nodes": {
        "any": {"type": "CustomAOTriggerZoneEventVerifer", "customSignal": "Wheel",
                "events": ["IEnterTriggerZone", "IExitTriggerZone"], "then": {"type": "Mark", "text": "any"}},
        "top": {"type": "CustomAOTriggerZoneEventVerifer", "customSignal": "Wheel", "zoneSignal": "Top",
                "events": "Everything", "then": {"type": "Mark", "text": "top"}},
        "zone": {"type": "CustomAOZoneEventVerifer", "customSignal": "Wheel", "events": "Everything",
                 "then": {"type": "Mark", "text": "zone"}}}})");
    const auto report = [&](const char* zone, TriggerEvents flag, const char* name) {
        Handler().createNewTriggerZoneEvent(zone, flag, name);
        return TakeTrail();
    };
    EXPECT_EQ(report("Top", TriggerEvents::IEnterTriggerZone, "Wheel"), "any top");
    // "any" lists entering and leaving only, so being inside the zone reaches "top" alone.
    EXPECT_EQ(report("Top", TriggerEvents::IInTriggerZone, "Wheel"), "top");
    // "top" takes every event but only from the zone "Top", so "Side" reaches "any" alone.
    EXPECT_EQ(report("Side", TriggerEvents::IExitTriggerZone, "Wheel"), "any");
    EXPECT_EQ(report("Top", TriggerEvents::IEnterTriggerZone, "Lever"), "");
}

// Both signals start a copy of the verifier, and both copies look at the same record when they
// fall due. By then it says "b", so the copy started by "a" passes too. Judged at the start, only
// one would.
TEST_F(Graph, ATimedVerifierSeesTheReusedRecordAsItIsWhenDue) {
    LoadGraph(R"({"nodes": {"v": )" +
              Marked(R"("type": "CustomSignalEventVerifier", "customSignal": "b", "nodeDuration": 0.1)") + "}}");
    Send("a");
    Send("b");
    RunSeconds(0.2f);
    EXPECT_EQ(TakeTrail(), "1 1");
}

TEST_F(Graph, ACopySharesTheListsButNotTheNumber) {
    LoadGraph(R"({"nodes": {"d": )" + Delay(1.5f, R"(, "logicNodeID": 4)") + "}}");
    BaseLogicNode& source = *Handler().LogicGraphs()[0]->LogicOrders()[0];
    const Owned<BaseLogicNode> copy = source.MakeCopyOfLogicNode();
    // Added after the copy was made, so the copy can see it only if both use the same list.
    source.SlotOut(NodeSlotEnum::S1).push_back({source});
    EXPECT_EQ(copy->SlotOut(NodeSlotEnum::S1).size(), 1u);
    EXPECT_EQ(copy->NodeDuration(), 1.5f);
    EXPECT_EQ(copy->controlFlags, Flags::UseDiary);
    // The source has the number 4. Were it copied, removing by number would hit the copies as
    // well.
    EXPECT_EQ(copy->LogicNodeID(), 0);
}

TEST_F(Graph, TheContentCheckFindsFaultsOfGraphs) {
    // Pairs a faulty step with a part of the message it must cause. One literal has the delimiter
    // json because its text contains a bracket followed by a quote, which would end a plain raw
    // string.
    const std::pair<const char*, const char*> faults[] = {
        {R"("nowhere")", "there is no BaseLogicNode \"nowhere\""},
        {R"({"type": "Reroute", "then": [null]})", "transition without a target"},
        {R"({"type": "Reroute", "else": {"type": "Reroute"}})", "has no output 2"},
        {R"({"type": "CustomSignalEventSender", "listOfRecievers": "Logik"})",
         "Faulty.json:2: Faulty: \"Logik\" (ObjectID): no object carries the id \"Logik\""},
        {R"({"type": "Reflection", "objectID": "Logic", "call": "StageControl.jump"})", "has no method \"jump\""},
        {R"json({"type": "Reflection", "objectID": "Logic", "methodsList": "jump()"})json", "no method \"jump()\""},
        {R"({"type": "Delay", "nodeDuration": -0.5})", "Faulty.json:2: \"nodeDuration\" is at least 0, not -0.5"},
        {R"({"type": "Reflection", "objectID": "Logic", "call": "TutorialHandControll.MoveRingsOnGameObject",
             "with": {"index": -1}})",
         "Faulty.json:3: expected a whole number from 0"},
    };
    for (const auto& [step, error] : faults) {
        AddFile("Scenes/Faulty.json", fmt::format(R"({{"objects": [{{"name": "Logic", "components":
            {{"GraphicalLogicHandler": {{"id": "Logic", "graphs": {{"on": {{"go": {}}}}}}}}}}}]}})",
                                                  step));
        CheckScene("Faulty");
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(error)));
    }
}

// The list of errors must match in full, so the sound neighbours count too: operation 1, chapter
// "5" and the page "Chapter5" may cause none. The tag is put together from "PORTAL_" and the
// template's "time", so the message names a text that the file does not contain.
TEST_F(Graph, TheContentCheckRefusesNamesAndNumbersThatNothingHas) {
    AddFile("Scenes/Astray.json", R"({"objects": [
        {"template": "Powers/Portal", "with": {"id": "Then", "time": "PASTx"}},
        {"name": "Logic", "components": {"GraphicalLogicHandler": {"id": "Logic", "graphs": {"on": {"go": [
            {"type": "PortalsHandler", "listOfIDObjects": "Then", "operation": 42},
            {"type": "PortalsHandler", "listOfIDObjects": "Then", "operation": []},
            {"type": "PortalsHandler", "listOfIDObjects": "Then", "operation": 1},
            {"type": "LoadLevelByAdditiveSystem", "loadedScene": "Loading", "unloadedScene": "Astray",
             "nextScene": "LoadingToGam"}]}}}}},
        {"name": "Map", "components": {"LoadingToGameLogicPanel": {"chapterDescriptions": [{"loadChapter": "5"},
            {"loadChapter": "55"}]}}},
        {"name": "Browser", "components": {"ScrollView": {"content": "Pages"}, "ScrollSnapRect": {}}, "children": [
            {"name": "Pages", "components": {"RectTransform": {}}, "children": [{"name": "Chapter5"},
                {"name": "Chapter55"}]}]}]})");
    CheckScene("Astray");
    EXPECT_THAT(TakeErrors(),
                testing::UnorderedElementsAre(
                    "Scenes/Astray.json:2: there is no tag \"PORTAL_PASTx\". Did you mean \"PORTAL_PAST\"?",
                    "Scenes/Astray.json:4: 42 is not one of the choices: Add (0), Remove (1)",
                    "Scenes/Astray.json:5: expected one of the choices, not a list: Add (0), Remove (1)",
                    "Scenes/Astray.json:8: there is no scene \"LoadingToGam\". Did you mean \"LoadingToGame\"?",
                    "Scenes/Astray.json:10: there is no scene \"55\". Did you mean \"5\"?",
                    "Scenes/Astray.json:13: Astray: Browser/Pages/Chapter55: there is no scene \"55\" for the page to "
                    "play. Did you mean \"5\"?"));
}

}  // namespace
