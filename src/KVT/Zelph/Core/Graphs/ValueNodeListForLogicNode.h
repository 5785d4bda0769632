#pragma once

#include "KVT/General/Helpers/ArraysUtil.h"
#include "KVT/Zelph/Core/Graphs/NodeList.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"

namespace KVT::Zelph::Core::Graphs {

/// The values that a logic node reads or writes.
class ValueNodeListForLogicNode : public NodeList<Value::ValueNode> {
public:
    void AddValueNode(Engine::Ref<Value::ValueNode> valNode) {
        if (valNode) List().push_back(valNode);
    }

    /// An index outside the list changes nothing.
    void RemoveAt(int index) { General::Helpers::ArraysUtil::RemoveAt(List(), index); }
};

}  // namespace KVT::Zelph::Core::Graphs
