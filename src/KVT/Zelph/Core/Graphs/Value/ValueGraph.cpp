/*
 * Resets, loads and saves a list of named values as pairs of name and number. Loading and
 * InitPersistent both begin by resetting the values, and any change on the way can raise
 * ValueNodeChanged inside the call. Saving first looks for checkpoints, a search whose result is
 * kept until InitPersistent. With none, the named nodes are written as they stand; otherwise
 * CheckPointSave gathers the nodes under each checkpoint.
 */
#include "KVT/Zelph/Core/Graphs/Value/ValueGraph.h"

#include <algorithm>
#include <set>

#include "Engine/Content/Type.h"
#include "Engine/Text/Numbers.h"
#include "KVT/Zelph/Core/Graphs/SavedPairs.h"

using namespace Engine;
using KVT::Zelph::Core::Persistence::GamePersistentBlock;

namespace KVT::Zelph::Core::Graphs::Value {
namespace {

/// Collects the values under checkpoints, each name once.
struct CheckPointSave {
    // Walks from a checkpoint through its progress dependencies and stops at other checkpoints,
    // which are walked from the graph's own list. The walked set ends rings of dependencies, and a
    // node shared by two checkpoints is saved by the first that gets to it. A node with value 3
    // and initial value 0 is saved as 3 under a reached checkpoint and as 0 under an unreached
    // one.
    void AddSubtree(ValueNode& node, bool reached) {
        if (!walked.insert(&node).second) return;
        if (savedNodes.insert(node.NodeName()).second) {
            pairs.emplace_back(node.NodeName(), FormatFloat(reached ? node.Value() : node.InitValue()));
        }
        for (const Ref<ValueNode>& dependency : node.DependencyList()) {
            const auto progress = dependency.As<ProgressValueNode>();
            if (progress && !progress->IsCheckPoint()) AddSubtree(*progress, reached);
        }
    }

    SavedPairs::Pairs pairs;
    std::set<std::string> savedNodes;
    std::set<const ValueNode*> walked;
};

bool IsSaveable(const Ref<ValueNode>& node) {
    return node && !node->NodeName().empty();
}

}  // namespace

ENGINE_TYPE(ValueGraph, Persistence::PersistentScriptableObject);

void ValueGraph::Describe(Type<ValueGraph>& type) {
    type.Members("nodes", &ValueGraph::_valueNodes, Visibility::Scene)
        .Members("progress", &ValueGraph::declaredProgress, Visibility::Scene);
}

void ValueGraph::OnLoaded(ContentReader&) {
    _valueNodes.insert(_valueNodes.end(), declaredProgress.begin(), declaredProgress.end());
    declaredProgress.clear();
    for (const Ref<ValueNode>& node : _valueNodes) {
        if (!node) continue;
        if (node->_nodeName == ValueNode::Unnamed) node->_nodeName = node->Name();
        if (!node->_parentGraph) node->_parentGraph = this;
    }
}

Ref<ValueNode> ValueGraph::FindValueNodeByName(std::string_view nameOfNode) const {
    const auto last = std::find_if(_valueNodes.rbegin(), _valueNodes.rend(), [&](const Ref<ValueNode>& node) {
        return IsSaveable(node) && node->NodeName() == nameOfNode;
    });
    return last == _valueNodes.rend() ? nullptr : *last;
}

void ValueGraph::InitAllValues() {
    // Goes by index and copies the reference, because SetValue can run listeners, and one that
    // adds a node would invalidate iterators into the list.
    for (size_t i = 0; i < _valueNodes.size(); ++i) {
        if (const Ref<ValueNode> node = _valueNodes[i]) node->SetValue(node->InitValue());
    }
}

void ValueGraph::ClearAllInitValues() {
    for (const Ref<ValueNode>& node : _valueNodes) {
        if (node) node->SetInitValue(0);
    }
}

void ValueGraph::ConsistencyCheck() {
    // Empty entries must go first, since the loop below dereferences each node.
    std::erase(_valueNodes, Ref<ValueNode>());
    for (const Ref<ValueNode>& node : _valueNodes) std::erase(node->DependencyList(), Ref<ValueNode>());
}

void ValueGraph::LoadObjectFromSavedData(GamePersistentBlock, const std::string& data) {
    // Nodes that the data does not name thus hold their initial value. A node at 5 with initial
    // value 0 and saved value 5 changes twice, to 0 and back.
    InitAllValues();
    SavedPairs::Read(data, [this](std::string_view name, std::string_view text) {
        const std::optional<float> value = ParseFloat(text);
        if (!value) throw std::runtime_error(fmt::format("The saved value of {} is no number.", name));
        // A name that no node has is passed over, though its text must still be a number.
        if (const Ref<ValueNode> node = FindValueNodeByName(name)) node->SetValue(*value);
    });
}

std::string ValueGraph::GetObjectDataForSaving(GamePersistentBlock) {
    if (_valueNodes.empty()) return {};
    if (checkExistCheckPointNode()) {
        CheckPointSave save;
        for (const Ref<ValueNode>& checkPoint : checkPointNodes) {
            if (IsSaveable(checkPoint)) save.AddSubtree(*checkPoint, checkPoint->GetValueAsBool());
        }
        return SavedPairs::Write(save.pairs);
    }
    SavedPairs::Pairs pairs;
    for (const Ref<ValueNode>& node : _valueNodes) {
        if (IsSaveable(node)) pairs.emplace_back(node->NodeName(), FormatFloat(node->Value()));
    }
    return SavedPairs::Write(pairs);
}

void ValueGraph::InitPersistent(GamePersistentBlock) {
    InitAllValues();
    cacheCheckPointDone = false;
    checkPointNodes.clear();
}

bool ValueGraph::checkExistCheckPointNode() {
    // The exchange lets the scan run once. A node marked as a checkpoint later goes unnoticed
    // until InitPersistent resets the flag and the list together.
    if (!std::exchange(cacheCheckPointDone, true)) {
        for (const Ref<ValueNode>& node : _valueNodes) {
            const auto progress = node.As<ProgressValueNode>();
            if (progress && progress->IsCheckPoint()) checkPointNodes.push_back(node);
        }
    }
    return !checkPointNodes.empty();
}

}  // namespace KVT::Zelph::Core::Graphs::Value
