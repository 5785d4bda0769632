/*
 * Describes the fields of value nodes to the content system and tells the parent graph when a
 * node's number changes.
 */
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueGraph.h"

using namespace Engine;

namespace KVT::Zelph::Core::Graphs::Value {

ENGINE_TYPE(ValueNode, Asset);
ENGINE_TYPE(ProgressValueNode, ValueNode);

void ValueNode::Describe(Type<ValueNode>& type) {
    type.Field("valueNodeID", &ValueNode::_valueNodeID)
        .Field("nodeName", &ValueNode::_nodeName)
        .Field("dependencyList", &ValueNode::_dependencyList)
        .Field("sendChangeEvent", &ValueNode::_sendChangeEvent)
        .Field("parentGraph", &ValueNode::_parentGraph)
        .Field("value", &ValueNode::_value)
        .Field("initValue", &ValueNode::_initValue);
}

void ValueNode::SetValue(float value) {
    // The exchange stores the new value before the event is raised, so listeners that read the
    // node see it. Going from 2 to 2 raises nothing; going from 2 to 3 raises the event if the
    // node sends events and has a graph.
    const bool changed = std::exchange(_value, value) != value;
    if (changed && _sendChangeEvent && _parentGraph) _parentGraph->FireEventValueChanged(*this);
}

std::string ValueNode::ToString() const {
    return fmt::format("ID:{} {}", _valueNodeID, _nodeName);
}

void ProgressValueNode::Describe(Type<ProgressValueNode>& type) {
    type.Field("isCheckPoint", &ProgressValueNode::_isCheckPoint);
}

}  // namespace KVT::Zelph::Core::Graphs::Value
