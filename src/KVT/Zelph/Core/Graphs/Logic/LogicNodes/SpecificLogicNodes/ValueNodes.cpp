/*
 * Reads and writes the numbers held in value nodes, so that logic graphs can compute, compare and
 * branch on stored progress. Free helpers settle the common rules: a missing node reads as 0 and
 * as not set, and missing entries in a list of nodes to write are skipped. The setters and the
 * arithmetic node read their operands, write the result and fire S1; the query nodes change
 * nothing and report by the output they choose. Dependencies are consulted only by the two
 * QueryDepend kinds, and nothing here stops a value from being set before its dependencies are.
 */
#include <algorithm>

#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueGraph.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/Managers/PersistenceManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"

using namespace Engine;
using KVT::General::Debugging::Logging;

namespace KVT::Zelph::Core::Graphs::Logic {
namespace {

// Short name for the category that the kinds below are listed under.
constexpr Categories Values = Categories::Value_Graphs_Nodes;

// Shared by the arithmetic and compare kinds, whose operands come from the same base.
constexpr std::string_view OperandsHelp =
    "Params:\n->Prva Hodnota moze byt Manualne zadana alebo ValueNode\n->Operacia ktoru pouzivane\n"
    "->Druha Hodnota moze byt Manualne zadana alebo ValueNode.";

// Shared by the two kinds that write 1 or 0, with and without a stage.
constexpr HelpText BoolSetHelp{
    .description = "Description: Nastavi urcitu hodnotu na ValueNode.",
    .params = "Params:\nValue - Hodnotu True nastavi 1.0f a hodnotu False nastavi na 0.0f vsetky zadane value nody"};

// Lets arithmetic and assignment go on without a node. The price is that a missing node cannot be
// told from one that holds 0.
float ValueOrZero(const Ref<ValueNode>& node) {
    return node ? node->Value() : 0;
}

// The null test comes first, so callers may pass list entries without checking them. Its signature
// fits the `test` parameter of Query.
bool IsSet(const Ref<ValueNode>& node) {
    return node && node->GetValueAsBool();
}

// Looks at the direct dependencies only, not at what those depend on in turn. Null entries count
// as met, and a node without dependencies passes. For dependencies holding 1, null and 0 the
// result is false because of the last; with 1 and null alone it is true.
bool DependStatus(ValueNode& node) {
    return std::ranges::all_of(node.DependencyList(),
                               [](const Ref<ValueNode>& needed) { return !needed || IsSet(needed); });
}

// The value is worked out by the caller before the first write, so every node in the list gets the
// same number even if the source is in the list too.
void SetValueForValueNodes(const ValueNodeListForLogicNode& nodes, float value) {
    for (const Ref<ValueNode>& node : nodes.List()) {
        if (node) node->SetValue(value);
    }
}

enum class ValueNodeQueryTypeEnum { Use_And, Use_Or };

// Applies the test to the entries and stops as soon as the answer is settled. For nodes holding 1
// and 0 tested with IsSet, Use_And gives false and Use_Or true. An empty list gives true for
// Use_And and false for Use_Or. Null entries are handed to the test, so with IsSet a single one
// makes Use_And fail.
bool Query(ValueNodeQueryTypeEnum type, const ValueNodeListForLogicNode& nodes, bool (*test)(const Ref<ValueNode>&)) {
    if (type == ValueNodeQueryTypeEnum::Use_And) return std::ranges::all_of(nodes.List(), test);
    return type == ValueNodeQueryTypeEnum::Use_Or && std::ranges::any_of(nodes.List(), test);
}

}  // namespace

class ValueGraphInit : public NodeKind<ValueGraphInit> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Value Graphs Init", Values, 125, 250, 196, 156, 93})
            .About("Returns whole value graphs to their initial values.")
            .Help({.description = "Description: Initialises Value Graph.",
                   .params = "Params: Value graphs to initialise."})
            .Field("valueGraphList", &Self::valueGraphList, {"Value Graphs"});
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        for (const auto& graph : valueGraphList) {
            // Empty list entries are passed over, and the remaining graphs are still initialised.
            if (graph) graph->InitAllValues();
        }
        return S1;
    }

    SharedList<Ref<Value::ValueGraph>> valueGraphList;
};
ENGINE_TYPE(ValueGraphInit, BaseLogicNode);

/// Two operands, each a number or a value node.
class BinaryValueNode : public BaseLogicNode {
public:
    // Settles a toggle that content left out: a given node turns it off, no node turns it on.
    // Content that names just firstValNode thus reads the node, while an explicit toggle is kept
    // even if a node is given as well. It has to run after the fields are filled, since it looks
    // at the nodes.
    void OnLoaded(ContentReader&) override {
        useValForFirst = useValForFirst.value_or(!firstValNode);
        useValForSecond = useValForSecond.value_or(!secondValNode);
    }

    // Binds the operands here because they are private to this class and so out of reach of a
    // derived Describe.
    template <class Kind>
    static void SharedFields(Kind& kind) {
        using Self = BinaryValueNode;
        // The toggle's ID ties the group together: the number depends on toggle 1 being on and the
        // node on its being off. The second operand uses ID 2, so the two choices stay
        // independent.
        kind.Field("useValForFirst", &Self::useValForFirst, {.FieldName = "Use Val", .ID = 1})
            .Field("firstVal", &Self::firstVal, {.FieldName = "FirstVal:", .DepedencyAND = 1})
            .Field("firstValNode", &Self::firstValNode, {.FieldName = "Node", .DepedencyANDNeg = 1})
            .Field("useValForSecond", &Self::useValForSecond, {.FieldName = "Use Val", .ID = 2})
            .Field("secondVal", &Self::secondVal, {.FieldName = "SecondVal:", .DepedencyAND = 2})
            .Field("secondValNode", &Self::secondValNode, {.FieldName = "Node", .DepedencyANDNeg = 2});
    }

protected:
    // A toggle still undecided counts as on, so before OnLoaded the plain number is used even if a
    // node is present. With the toggle off, a missing node gives 0.
    float First() const { return useValForFirst.value_or(true) ? firstVal : ValueOrZero(firstValNode); }
    float Second() const { return useValForSecond.value_or(true) ? secondVal : ValueOrZero(secondValNode); }

private:
    std::optional<bool> useValForFirst;  ///< Unless content says, on while it gives no node.
    float firstVal = 0;
    Ref<ValueNode> firstValNode;
    // Settled in OnLoaded by the same rule as the first operand's toggle, but from secondValNode.
    std::optional<bool> useValForSecond;
    float secondVal = 0;
    Ref<ValueNode> secondValNode;
};

class ValueNodeArithmetic : public NodeKind<ValueNodeArithmetic, BinaryValueNode> {
public:
    enum class ArithmeticOperationEnum { Addition, Subtraction, Multiplication, Division };

    static void Describe(Type<Self>& type) {
        Kind(type, {"Value Node - Arithmetic", Values, 200, 250, 184, 133, 72})
            .About("Computes with two operands and stores the result; 0 for a division by zero.")
            .Help({.description = "Description: Vykona aritmeticku operaciu na prvej a druhej hodnote.",
                   .note = "NOTE:Pri deleni nulou je vysledok vzdy 0. Ak je hodnota NULL(Nevybrany ziadnu value node) "
                           "tak sa nahradi hodnotou 0. Ak nie je vybrany result value node vysledok sa nikde nezapise!",
                   .params = OperandsHelp})
            .Field("operation", &Self::operation)
            .Field("resultValNode", &Self::resultValNode, {"Result Node", "Required Result Value Node"});
    }

private:
    // Both operands are read before the result is written, so the result node may also be an
    // operand: with a node holding 5 as first operand and result, adding 1 leaves 6 in it. Without
    // a result node the computation still runs, so a division by zero is logged even then.
    NodeSlotEnum NodeExecutionFinish() override {
        const float result = Compute(First(), Second());
        if (resultValNode) resultValNode->SetValue(result);
        return S1;
    }

    // The first operand is the left one: 6 and 4 give 2 for Subtraction and 1.5 for Division.
    float Compute(float a, float b) const {
        switch (operation) {
        case ArithmeticOperationEnum::Addition: return a + b;
        case ArithmeticOperationEnum::Subtraction: return a - b;
        case ArithmeticOperationEnum::Multiplication: return a * b;
        case ArithmeticOperationEnum::Division:
            // The test also catches negative zero, which compares equal to 0. When it fails,
            // control passes the log line, leaves the switch and reaches the final return.
            if (b != 0) return a / b;
            Logging::LogError("Division by Zero.");
        }
        return 0;
    }

    ArithmeticOperationEnum operation = ArithmeticOperationEnum::Addition;
    Ref<ValueNode> resultValNode;
};
ENGINE_TYPE(ValueNodeArithmetic, BaseLogicNode);

class ValueNodeCompare : public NodeKind<ValueNodeCompare, BinaryValueNode> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Value Node - Compare", Values, 182, 250, 184, 133, 72})
            .Outputs(2)
            .About("Fires 1 when the first operand compares so with the second, else 2.")
            .Help({.description = "Description: Porovna dve hodnoty.",
                   .note = "NOTE: NULL(Nevybrany ziadnu value node) tak sa nahradi hodnotou 0",
                   .params = OperandsHelp,
                   .out = "Out: Ak je podmienka splnena tak O-1 inak O-2"})
            .Field("compareOperation", &Self::compareOperation);
    }

private:
    // The operation stands between the operands as it would be read: with Less, 2 and 3 fire
    // output 1, while 3 and 3 fire output 2.
    NodeSlotEnum NodeExecutionFinish() override { return Branch(Compare(First(), compareOperation, Second())); }

    CompareOperationEnum compareOperation = CompareOperationEnum::Less;
};
ENGINE_TYPE(ValueNodeCompare, BaseLogicNode);

class ValueNodeManualBoolSet : public NodeKind<ValueNodeManualBoolSet> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Value Node - Manual Bool Set", Values, 150, 280, 196, 149, 93})
            .About("Sets values to 1 or 0.")
            .Help(BoolSetHelp)
            .Field("valueToSet", &Self::valueToSet, {.FieldName = "Value to set:", .CountSpace = 1, .FieldWidth = 80})
            .Field("valueNodeList", &Self::valueNodeList, {"Nodes to set:"});
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        SetValueForValueNodes(valueNodeList, valueToSet ? 1 : 0);
        return S1;
    }

    bool valueToSet = false;
    ValueNodeListForLogicNode valueNodeList;
};
ENGINE_TYPE(ValueNodeManualBoolSet, BaseLogicNode);

class ValueNodeManualBoolSetWithStage : public NodeKind<ValueNodeManualBoolSetWithStage> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Value Node - Manual Bool SetStage", Values, 150, 280, 255, 149, 93})
            .About("Saves the stage as the one to resume at, then sets values to 1 or 0.")
            .Help(BoolSetHelp)
            .Field("valueToSet", &Self::valueToSet, {.FieldName = "Value to set:", .CountSpace = 1, .FieldWidth = 80})
            .Field("valueNodeList", &Self::valueNodeList, {"Nodes to set:"})
            .Field("stage", &Self::stage, {"Stage to set:"});
    }

private:
    // Without a stage this is the same as the plain bool set. With one, the chapter's stage graph
    // must be available, because it is used without a test.
    NodeSlotEnum NodeExecutionFinish() override {
        if (stage) {
            // Has to precede saveBlocks, which would otherwise save the block with the earlier
            // stage name. Only the name is recorded; the player is not moved.
            Managers::StageManager::Instance()->ChapterStageGraphP()->SetStoredLastVisitedStage(stage->StageName);
            // Saves just the block for the last visited stage, and does so before the values below
            // are changed.
            Managers::PersistenceManager::Instance()->saveBlocks(Persistence::GamePersistentBlock::LastVisitedStage);
        }
        SetValueForValueNodes(valueNodeList, valueToSet ? 1 : 0);
        return S1;
    }

    bool valueToSet = false;
    ValueNodeListForLogicNode valueNodeList;
    Ref<Stage::StageNode> stage;
};
ENGINE_TYPE(ValueNodeManualBoolSetWithStage, BaseLogicNode);

class ValueNodeManualValueSet : public NodeKind<ValueNodeManualValueSet> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Value Node - Manual Value Set", Values, 170, 280, 196, 149, 93})
            .About("Sets values to a number, or to another value.")
            .Help({.description = "Description: Nastavi urcitu hodnotu na vybrate ValueNode-s.",
                   .params = "Params:\nUse value from value node - vyber ci zadat hodnotu vlastnorucne, alebo pouzit "
                             "hodnoru z existujucej ValueNode.\n"
                             " Ak je ValueNode NULL nastavi sa hodnota 0.0f."})
            .Field("useValueFromValueNode", &Self::useValueFromValueNode,
                   {.FieldName = "Use value from value node:", .ID = 1, .FieldWidth = 165})
            .Field("value", &Self::value, {.FieldName = "Value to set:", .DepedencyANDNeg = 1, .FieldWidth = 80})
            .Field("valueNode", &Self::valueNode, {.FieldName = "Value node:", .DepedencyAND = 1})
            .Field("valueNodeList", &Self::valueNodeList, {"Nodes to set:"});
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // Only the chosen source is read. With the toggle on and no valueNode, the listed nodes
        // are set to 0 and not left alone, and `value` is ignored.
        SetValueForValueNodes(valueNodeList, useValueFromValueNode ? ValueOrZero(valueNode) : value);
        return S1;
    }

    bool useValueFromValueNode = false;
    float value = 0;
    Ref<ValueNode> valueNode;
    ValueNodeListForLogicNode valueNodeList;
};
ENGINE_TYPE(ValueNodeManualValueSet, BaseLogicNode);

class ValueNodeNegativeCurrentValue : public NodeKind<ValueNodeNegativeCurrentValue> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Value Node - Negative Current Bool", Values, 150, 280, 196, 149, 93})
            .About("Turns positive values to 0 and all others to 1.")
            .Field("valueNodeList", &Self::valueNodeList, {"Nodes to set:"});
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        for (const Ref<ValueNode>& node : valueNodeList.List()) {
            // Each node is read on its own, so a list can end up mixed: 2, 0 and -1 become 0, 1
            // and 1. A node listed twice is turned twice.
            if (node) node->SetValue(node->Value() > 0 ? 0 : 1);
        }
        return S1;
    }

    ValueNodeListForLogicNode valueNodeList;
};
ENGINE_TYPE(ValueNodeNegativeCurrentValue, BaseLogicNode);

class ValueNodeQueryBasic : public NodeKind<ValueNodeQueryBasic> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Value Node  - QueryBasic", Values, 75, 250, 255, 198, 117})
            .Outputs(2)
            .About("Fires 1 when the value is set, which is to say not 0, else 2.")
            .Help({.description = "Description: Skontroluje value node ci je TRUE. Ak je node NULL berie sa ako false.",
                   .params = "Params: Treba vybrat len node.",
                   .out = "Out: Ak je true vracia O-1 inak O-2"})
            .Field("queryNode", &Self::queryNode, {"Pick:"});
    }

private:
    // A query without a node fires output 2, the same as a node that is not set.
    NodeSlotEnum NodeExecutionFinish() override { return Branch(IsSet(queryNode)); }

    Ref<ValueNode> queryNode;
};
ENGINE_TYPE(ValueNodeQueryBasic, BaseLogicNode);

class ValueNodeQueryBasicMultiple : public NodeKind<ValueNodeQueryBasicMultiple> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Value Node QueryBasicMultiple", Values, 150, 280, 255, 198, 117})
            .Outputs(2)
            .About("Fires 1 when all (the default) or any of the values are set, else 2.")
            .Help({.description = "Description: Query viacej logic nodov (AND / OR).",
                   .params = "Params:Len nody v progress grafe.",
                   .out = "Out: (AND) Splnena podmienka 01 inak 02, (OR) Splnena podmienka 01 inak 02"})
            .Field("queryType", &Self::queryType, {"Operation"})
            .Field("valueNodeList", &Self::valueNodeList, {"Nodes to query"});
    }

private:
    // The default Use_And fires 1 for an empty list, as nothing in it fails; Use_Or fires 2 for
    // it.
    NodeSlotEnum NodeExecutionFinish() override { return Branch(Query(queryType, valueNodeList, IsSet)); }

    ValueNodeQueryTypeEnum queryType = ValueNodeQueryTypeEnum::Use_And;
    ValueNodeListForLogicNode valueNodeList;
};
ENGINE_TYPE(ValueNodeQueryBasicMultiple, BaseLogicNode);

class ValueNodeQueryDepend : public NodeKind<ValueNodeQueryDepend> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Value Node - QueryDepend", Values, 105, 260, 255, 198, 117})
            .Outputs(4)
            .About(
                "By a value and its dependencies, fires 1: ready to be done, 2: done, 3: done too early, 4: not ready.")
            .Help({.description = "Description: Kontroluje value node a jeho dependencies.",
                   .params = "Params: Treba vybrat len node.",
                   .out = "Out: O-1 : (dependStatus && !nodeStatus)\nO-2 : (dependStatus && nodeStatus)\n"
                          "O-3 : (!dependStatus && nodeStatus)\nO-4 : (!dependStatus && !nodeStatus)"})
            .Field("queryNode", &Self::queryNode, {"Pick:"});
    }

private:
    // Dependencies are judged first, then the value. With its one dependency at 0, a value of 1
    // fires 3 and a value of 0 fires 4; once the dependency is 1, they fire 2 and 1. Without a
    // node both tests fail, giving 4.
    NodeSlotEnum NodeExecutionFinish() override {
        if (queryNode && DependStatus(*queryNode)) return IsSet(queryNode) ? S2 : S1;
        return IsSet(queryNode) ? S3 : S4;
    }

    Ref<ValueNode> queryNode;
};
ENGINE_TYPE(ValueNodeQueryDepend, BaseLogicNode);

class ValueNodeQueryDependMultiple : public NodeKind<ValueNodeQueryDependMultiple> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Value Node - QueryDependMultiple", Values, 150, 310, 255, 198, 117})
            .Outputs(2)
            .About(
                "Fires 1 when any (the default) or all of the values are unset while their dependencies are set, else "
                "2.")
            .Help({.description = "Description: Query viacej logic nodov zohladnuje dependency (AND / OR).",
                   .params = "Params:Len nody v progress grafe.",
                   .out = "Out:\n(AND) Kazdy v zozname musi mat Splnenu Dependency a nesmie byt nastaveny -> Splnena "
                          "podmienka 01 inak 02\n"
                          "(OR) Aspon jeden musi mat splnenu dependency a nesmie byt nastaveny -> Splnena podmienka 01 "
                          "inak 02"})
            .Field("queryType", &Self::queryType, {"Operation"})
            .Field("valueNodeList", &Self::valueNodeList, {"Nodes to query"});
    }

private:
    // The null test must come first because DependStatus takes a reference. A node already set is
    // not ready, so it makes Use_And fail even when its dependencies are met.
    static bool IsReady(const Ref<ValueNode>& node) { return node && DependStatus(*node) && !IsSet(node); }

    // With one node ready and another already set, Use_Or fires 1 and Use_And fires 2.
    NodeSlotEnum NodeExecutionFinish() override { return Branch(Query(queryType, valueNodeList, IsReady)); }

    // Starts as Use_Or, whereas ValueNodeQueryBasicMultiple starts as Use_And, so content that
    // omits it behaves differently in the two kinds.
    ValueNodeQueryTypeEnum queryType = ValueNodeQueryTypeEnum::Use_Or;
    ValueNodeListForLogicNode valueNodeList;
};
ENGINE_TYPE(ValueNodeQueryDependMultiple, BaseLogicNode);

class ValueNodeSetByTotalDeltaAngle : public NodeKind<ValueNodeSetByTotalDeltaAngle> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Value Node - Set value by TotalDeltaAngle", Values, 170, 250, 196, 149, 93})
            .About("Sets values to the signed degrees by which a rotating part has been turned.")
            .Field("aoID", &Self::aoID, {"SnapNormalRotationAO:"})
            .Field("valueNodeList", &Self::valueNodeList, {"Nodes to set:"});
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        const auto part = ComponentOf<InputControl::SnapNormalRotationActionObject>(aoID);
        // When the ID leads to no such part, the nodes keep their old values instead of being set
        // to 0. The angle is read once and is a snapshot: later turning does not reach the nodes
        // until this node runs again.
        if (part) SetValueForValueNodes(valueNodeList, part->SignedTotalDeltaAngle());
        return S1;
    }

    Ref<ObjectID> aoID;
    ValueNodeListForLogicNode valueNodeList;
};
ENGINE_TYPE(ValueNodeSetByTotalDeltaAngle, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
