/*
 * Reads the wiring of logic nodes from content and answers which inputs and outputs a node has.
 * ReadSteps chains a list of steps through their first outputs, while the keys of a node lead
 * through ReadSlot back into ReadSteps for branches. The limits come from the node's kind: a
 * missing output fails during reading, a wrong input is reported by Check.
 */
#include "KVT/Zelph/Core/Graphs/Logic/BaseLogicNode.h"

#include "Engine/Content/Checker.h"
#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"

using namespace Engine;

namespace KVT::Zelph::Core::Graphs::Logic {

ENGINE_TYPE(BaseLogicNode, Asset);

void LogicTransition::Describe(Type<LogicTransition>& type) {
    type.Field("logicNode", &LogicTransition::logicNode).Field("nodeSlot", &LogicTransition::nodeSlot);
}

// Here from is the output that the next step is attached to. For [A, B, C] written in place,
// output gets A, A's S1 gets B and B's S1 gets C.
void ReadSteps(const Json& steps, ContentReader& reader, Transitions& output) {
    Transitions* from = &output;
    Ref<BaseLogicNode> previous;
    for (const Json& step : steps.IsArray() ? std::span(steps.Items()) : std::span(&steps, 1)) {
        if (previous && !previous->HasSlotOut(NodeSlotEnum::S1)) {
            step.Fail(fmt::format("nothing can follow a {}", previous->GetType().Name()));
        }
        if (step.IsArray()) {
            // A nested list leaves from where it is, so it forms a parallel branch: in [[A, B], C]
            // both A and C hang on output.
            ReadSteps(step, reader, *from);
        } else if (step.Find("logicNode")) {
            // A written-out transition can choose the input, and it does not move from either.
            from->push_back(reader.Read<LogicTransition>(step));
        } else {
            const auto node = reader.Read<Ref<BaseLogicNode>>(step);
            from->push_back({node});
            // A step that is no object only refers to a node, and what comes next must not be
            // added to that node's own outputs. In [A, "x", B], both x and B therefore follow A.
            if (!step.IsObject()) continue;
            previous = node;
            from = &node->SlotOut(NodeSlotEnum::S1);
        }
    }
}

void BaseLogicNode::Describe(Type<BaseLogicNode>& type) {
    type.Field("controlFlags", &BaseLogicNode::controlFlags)
        .Property("logicNodeID", &BaseLogicNode::LogicNodeID, &BaseLogicNode::SetLogicNodeID)
        .Property("nodeDuration", &BaseLogicNode::NodeDuration, &BaseLogicNode::SetNodeDuration)
        .AtLeast(0)
        .Key("then", &BaseLogicNode::ReadSlot<S1>)
        .Key("else", &BaseLogicNode::ReadSlot<S2>)
        .Key("slotOut1", &BaseLogicNode::ReadSlot<S1>)
        .Key("slotOut2", &BaseLogicNode::ReadSlot<S2>)
        .Key("slotOut3", &BaseLogicNode::ReadSlot<S3>)
        .Key("slotOut4", &BaseLogicNode::ReadSlot<S4>);
}

// "then" and "slotOut1" fill the same output, as do "else" and "slotOut2", so a node that uses
// both names gets the steps of both.
template <NodeSlotEnum Slot>
void BaseLogicNode::ReadSlot(const Json& steps, ContentReader& reader) {
    if (!HasSlotOut(Slot)) steps.Fail(fmt::format("a {} has no output {}", GetType().Name(), static_cast<int>(Slot)));
    // In front, because the steps that follow this node in a list are there already.
    Transitions own;
    ReadSteps(steps, reader, own);
    SlotOut(Slot).insert(SlotOut(Slot).begin(), own.begin(), own.end());
}

// With two outputs S1 and S2 pass and S3 does not; None fails the first test.
bool BaseLogicNode::HasSlotOut(NodeSlotEnum slot) const {
    return slot >= S1 && static_cast<int>(slot) <= KindInfo().outputs;
}

// S1 is the only input there is. Event verifiers lack it because events start them, and
// descriptive nodes lack it too.
bool BaseLogicNode::HasSlotIn(NodeSlotEnum slot) const {
    return slot == S1 && !TypeOfEvent() && KindInfo().editor.CategoryName != Categories::Descriptive;
}

void BaseLogicNode::SetBitOnControllingFlag(GameControlingFlagsEnum setFlag, bool val) {
    controlFlags = val ? controlFlags | setFlag : controlFlags & ~setFlag;
}

const NodeKindInfo& BaseLogicNode::KindInfo() const {
    return NodeKindInfo::Of(GetType().Id());
}

Owned<BaseLogicNode> BaseLogicNode::MakeCopyOfLogicNode() const {
    Owned<BaseLogicNode> copy = Copy(*this);
    // NodeDuration is virtual, so this stores what the kind reports now, with a negative value
    // raised to 0.
    copy->SetNodeDuration(NodeDuration());
    // Replaces the copy's own wiring, so a timed run fires the same transitions as the original,
    // including any added later.
    copy->wiring = wiring;
    return copy;
}

std::string BaseLogicNode::GetHelpString() const {
    return KindInfo().help;
}

// Slots are counted from 0 but reported from 1, to match S1 to S4.
void BaseLogicNode::Check(Checker& checker) const {
    for (size_t slot = 0; slot < wiring->slots.size(); ++slot) {
        for (const auto& [target, input] : wiring->slots[slot]) {
            if (!target) {
                checker.Report(*this, fmt::format("output {} has a transition without a target.", slot + 1));
            } else if (!target->HasSlotIn(input)) {
                checker.Report(*this, fmt::format("output {} leads to an input that a {} lacks.", slot + 1,
                                                  target->GetType().Name()));
            }
        }
    }
}

}  // namespace KVT::Zelph::Core::Graphs::Logic
