/*
 * Defines the nodes that steer the signal itself: delays, a plain relay, random branches, a node
 * that cancels others, log output and designers' notes. A node chooses its way on by the slot that
 * NodeExecutionFinish returns, and waits by the duration it reports. The random nodes draw from
 * WorldRandom and turn the draw into a slot through OutputAt. RemoveLogic works by node numbers,
 * which are either written in content or handed out from NodeNumbers while content is read.
 */
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Math/Random.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/LogicHandler.h"

using namespace Engine;
using namespace KVT::General::Debugging;

namespace KVT::Zelph::Core::Graphs::Logic {
namespace {

/// Counts from 0.
NodeSlotEnum OutputAt(int index) {
    // The slots count from 1, so a draw of 0 becomes the first output and a draw of 2 the third.
    return NodeSlotEnum(index + 1);
}

// Shared by the three notes, which differ only in the description: they take no signal, send none
// and last no time.
HelpText NoteHelp(std::string_view description) {
    return {.description = description, .in = "In:  N/A.", .out = "Out:  N/A.", .duration = "Duration: N/A."};
}

/// Numbers for the nodes that content cancels by name, far above any that a designer would write.
struct NodeNumbers {
    // Holds the next free number. An int ends at 2,147,483,647, which leaves more than a billion
    // numbers above this start.
    int next = 1'000'000'000;
};

}  // namespace

class Delay : public NodeKind<Delay> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Delay", Categories::System, 60, 200})
            .About("Waits for its `nodeDuration`.")
            .Help({.description = "Description: Po istom case dovoli signalu cestovat dalej.",
                   .params = "Params: Delay v sekundach.",
                   .duration = "Duration: <Ako Specifikovane v parametre>"});
    }

private:
    // Nothing here measures time: the wait comes from the node's duration, and this only names the
    // output to fire once it is over.
    NodeSlotEnum NodeExecutionFinish() override { return S1; }
};
ENGINE_TYPE(Delay, BaseLogicNode);

class DelayAnimClipLength : public NodeKind<DelayAnimClipLength> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Delay (AnimClip)", Categories::System, 90, 200})
            .About("Waits for as long as the clip is.")
            .Help({.description = "Description: Po istom case dovoli signalu cestovat dalej. Zavisi od dlzky AnimClipu",
                   .params = "Params: Animation Clip.",
                   .duration = "Duration: <Podla dlzky Anim clipu> ak je null delay je 0 seconds"})
            .Field("animClip", &Self::animClip, {.FieldName = "Animation Clip", .CountSpace = 1});
    }

private:
    // Takes the place of the `nodeDuration` setting, so the wait follows the clip when its length
    // changes. Without a clip the wait is 0 and the signal passes on.
    float NodeDuration() const override { return animClip ? animClip->Length() : 0; }
    NodeSlotEnum NodeExecutionFinish() override { return S1; }

    Ref<AnimationClip> animClip;
};
ENGINE_TYPE(DelayAnimClipLength, BaseLogicNode);

class Reroute : public NodeKind<Reroute> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Reroute", Categories::System, 60, 200})
            .About("Passes the signal on: a name for steps that several places lead to.")
            .Help({"Description: Smerovac signalu dalej."});
    }

private:
    NodeSlotEnum NodeExecutionFinish() override { return S1; }
};
ENGINE_TYPE(Reroute, BaseLogicNode);

class DebugText : public NodeKind<DebugText> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"DebugText", Categories::System, 110, 200})
            .About("Writes a line to the development log or to the bug report.")
            .Help({.description = "Description: Vypise do konzoly debug text.", .params = "Params: Text na vypisanie."})
            .Field("debugText", &Self::debugText, {.FieldName = "Text", .CountSpace = 1})
            .Field("reportToBugReport", &Self::reportToBugReport,
                   {.FieldName = "Write debug to BugReport", .FieldWidth = 155});
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // The text goes to one target or the other, never to both; the bug report also gets a tag
        // that marks it as coming from a logic node.
        if (reportToBugReport) {
            Logging::LogBugReport(debugText, LoggingTagsEnum::LOGICNODE);
        } else {
            Logging::Log(debugText);
        }
        return S1;
    }

    std::string debugText;
    bool reportToBugReport = false;
};
ENGINE_TYPE(DebugText, BaseLogicNode);

class PlatformQuery : public NodeKind<PlatformQuery> {
public:
    enum class PlatformEnum { Desktop, Mobile };

    static void Describe(Type<Self>& type) {
        Kind(type, {"PlatformQuery", Categories::Utilities, 60, 200, 255, 255, 255})
            .Outputs(2)
            .About("Fires 1 when its field says Desktop, else 2, whatever the device.")
            .Help({"", "", "", "", "", ""})
            .Field("platformEnum", &Self::platformEnum, {"Platform"});
    }

private:
    NodeSlotEnum NodeExecutionFinish() override { return Branch(platformEnum == PlatformEnum::Desktop); }

    PlatformEnum platformEnum = PlatformEnum::Desktop;
};
ENGINE_TYPE(PlatformQuery, BaseLogicNode);

class Random2Way : public NodeKind<Random2Way> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Random 2 Way", Categories::System, 65, 200})
            .Outputs(2)
            .About("Fires one of two outputs at random.")
            .Help({.description = "Description: Nahodne vrati vystup.", .out = "Out: 50% - O1, 50% - O2"});
    }

private:
    // The upper bound is not part of the range: the draw is 0 or 1, so the bound has to equal the
    // number of outputs declared in Describe.
    NodeSlotEnum NodeExecutionFinish() override { return OutputAt(WorldRandom().Range(0, 2)); }
};
ENGINE_TYPE(Random2Way, BaseLogicNode);

class Random3Way : public NodeKind<Random3Way> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Random 3 Way", Categories::System, 65, 200})
            .Outputs(3)
            .About(
                "Fires one of three outputs at random; never the same twice running when it has a value to remember it "
                "in.")
            .Field("previousValueToUnique", &Self::previousValueToUnique,
                   {.FieldName = "PreviousValueStorage:", .FieldWidth = 80});
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // Draws 0, 1 or 2, and keeps that draw, not the output number, as the memory. If the value
        // holds 1, output 2 was the last, so a new 1 is drawn again; a 2 is then stored and fires
        // output 3.
        int draw = WorldRandom().Range(0, 3);
        // The loop ends because at most one of the three draws can equal the stored value. A value
        // that already holds 0 before the first run rules out output 1 that time, while one such
        // as 7 rules out nothing.
        if (previousValueToUnique) {
            while (static_cast<float>(draw) == previousValueToUnique->Value()) draw = WorldRandom().Range(0, 3);
            // Stored before the output fires, so that the next run sees it. Nodes that share the
            // same value also share the memory and avoid each other's last draw.
            previousValueToUnique->SetValue(static_cast<float>(draw));
        }
        return OutputAt(draw);
    }

    Ref<ValueNode> previousValueToUnique;
};
ENGINE_TYPE(Random3Way, BaseLogicNode);

class Random4Way : public NodeKind<Random4Way> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Random 4 Way", Categories::System, 110, 200})
            .Outputs(4)
            .About("Fires one of four outputs at random.")
            .Help({.description = "Description: Nahodne vrati vystup.",
                   .out = "Out: 25% - O1, 25% - O2, 25% - O3, 25% - O4"});
    }

private:
    NodeSlotEnum NodeExecutionFinish() override { return OutputAt(WorldRandom().Range(0, 4)); }
};
ENGINE_TYPE(Random4Way, BaseLogicNode);

// Content can name its targets in two ways, by number in `listOfLogicIDs` or by node under
// `cancel`. Both end up in the same list, so the run itself deals only with numbers.
class RemoveLogic : public NodeKind<RemoveLogic> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Remove Logic", Categories::System, 150, 250})
            .About("Cancels running nodes: those of its own graph that `cancel` names, or any by `logicNodeID`.")
            .Help(
                {.description =
                     "Description: Pokusi sa odstranit LogickeNody, ktore sa prave vykonavaju v Logic Handleri. Zmysel "
                     "ma uvazovat len nad takymi, ktore maju NeNulovy duration, pretoze ostatne sa vykonaju okamzite.",
                 .params = "Params:\n->SendToSelf Posle na LogicHandler z ktoreho sa vykonava tento logic node.\n"
                           "->Node IDs List ,ktore logicke nody sa maju vyhodit, toto je INT cislo z laveho horneho "
                           "rohu logic nodu.\n"
                           "->Ak Nemam zaskrtnute SendToSelf tak vyplnam Recievers co su IDcka logic handlerov na "
                           "ktory sa posle tento prikaz."})
            .Field("sendToSelf", &Self::sendToSelf, {.FieldName = "Send to Self:", .ID = 1, .FieldWidth = 80})
            .Field("listOfLogicIDs", &Self::listOfLogicIDs, {"Node IDs List:"})
            .Field("listOfLogicHandlers", &Self::listOfLogicHandlers,
                   {.FieldName = "Recievers:", .DepedencyANDNeg = 1});
        // A key with a reader function and not a field, because the names have no member of their
        // own: ReadNames turns them into numbers.
        type.Key("cancel", &Self::ReadNames);
    }

private:
    void ReadNames(const Json& names, ContentReader& reader) {
        // The numbers are taken later, not at once, because a named node may have a number of its
        // own in content that has not been read yet. The deferred step keeps a plain `this`, so
        // the node must still exist when it runs.
        reader.Later([this, nodes = reader.Read<std::vector<Ref<BaseLogicNode>>>(names)](ContentReader&) {
            for (const Ref<BaseLogicNode>& node : nodes) {
                // Unnumbered nodes all share the default, so cancelling by it would hit every one
                // of them. The first such node gets 1000000000 and the next 1000000001; one that
                // already has a number keeps it, so several RemoveLogic nodes can name the same
                // target.
                if (node->LogicNodeID() == DefaultLogicNodeID) node->SetLogicNodeID(WorldLocal<NodeNumbers>().next++);
                listOfLogicIDs->push_back(node->LogicNodeID());
            }
        });
    }

    // The handler is passed in only at the start, and NodeExecutionFinish has no parameter for it,
    // so it is kept until then.
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler& logic) override { storedLogicHandler = logic; }

    NodeSlotEnum NodeExecutionFinish() override {
        if (sendToSelf) {
            RemoveFrom(storedLogicHandler);
        } else {
            // An identified object that is not a LogicHandler becomes an empty reference in the
            // cast. RemoveFrom skips it, and the other receivers are still served.
            for (const Ref<ObjectID>& id : listOfLogicHandlers.List()) RemoveFrom(Identified(id).As<LogicHandler>());
        }
        return S1;
    }

    void RemoveFrom(Ref<LogicHandler> handler) const {
        if (!handler) return;
        for (const int number : listOfLogicIDs) handler->RemoveFromLogicNodeListByLogicNodeID(number);
    }

    bool sendToSelf = true;
    SharedList<int> listOfLogicIDs;
    ObjectIDListForLogicNode listOfLogicHandlers;
    Ref<LogicHandler> storedLogicHandler;
};
ENGINE_TYPE(RemoveLogic, BaseLogicNode);

// Has no outputs and overrides no execution method: the text is there for whoever reads the graph.
class LargeNote : public NodeKind<LargeNote> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Large Note", Categories::Descriptive, 200, 300, 195, 196, 139})
            .Outputs(0)
            .About("A designer's note.")
            .Help(NoteHelp("Description: Large Note."))
            .Field("largeNote", &Self::largeNote);
    }

private:
    std::string largeNote;
};
ENGINE_TYPE(LargeNote, BaseLogicNode);

// Its text has a key of its own, `mediumNote`, so content that changes from one size of note to
// another must rename the key as well as the kind.
class MediumNote : public NodeKind<MediumNote> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Medium Note", Categories::Descriptive, 150, 250, 195, 196, 139})
            .Outputs(0)
            .About("A designer's note.")
            .Help(NoteHelp("Description: Medium Note."))
            .Field("mediumNote", &Self::mediumNote);
    }

private:
    std::string mediumNote;
};
ENGINE_TYPE(MediumNote, BaseLogicNode);

// Does the same as the larger notes, with smaller numbers in its Kind entry and its text under
// `smallNote`.
class SmallNote : public NodeKind<SmallNote> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Small Note", Categories::Descriptive, 100, 200, 195, 196, 139})
            .Outputs(0)
            .About("A designer's note.")
            .Help(NoteHelp("Description: Small Note."))
            .Field("smallNote", &Self::smallNote);
    }

private:
    std::string smallNote;
};
ENGINE_TYPE(SmallNote, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
