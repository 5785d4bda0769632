#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/Persistence/PersistentScriptableObject.h"

namespace KVT::Zelph::Core::Graphs::Value {

/// Named values that are saved together. A graph without checkpoints saves them all. One with checkpoints saves only
/// those and the progress that they depend on, and under a checkpoint not yet reached it saves the initial values.
class ValueGraph : public Persistence::PersistentScriptableObject {
public:
    static void Describe(Engine::Type<ValueGraph>& type);

    std::vector<Engine::Ref<ValueNode>>& ValueNodes() { return _valueNodes; }
    /// The last of that name.
    Engine::Ref<ValueNode> FindValueNodeByName(std::string_view nameOfNode) const;

    void InitAllValues();
    void FireEventValueChanged(ValueNode& onThisNode) { ValueNodeChanged.Raise(onThisNode); }

    /// For authoring tools.
    void ClearAllInitValues();
    /// Drops missing entries from the node list and the dependency lists.
    void ConsistencyCheck();

    void LoadObjectFromSavedData(Persistence::GamePersistentBlock block, const std::string& data) override;
    std::string GetObjectDataForSaving(Persistence::GamePersistentBlock block) override;
    void InitPersistent(Persistence::GamePersistentBlock block) override;

    void OnLoaded(Engine::ContentReader& reader) override;

    /// Raised once the new value is stored.
    Engine::Event<ValueNode&> ValueNodeChanged;

private:
    bool checkExistCheckPointNode();

    std::vector<Engine::Ref<ValueNode>> _valueNodes;
    std::vector<Engine::Ref<ProgressValueNode>> declaredProgress;  ///< Joins the list above once it is loaded.
    std::vector<Engine::Ref<ValueNode>> checkPointNodes;
    bool cacheCheckPointDone = false;
};

}  // namespace KVT::Zelph::Core::Graphs::Value
