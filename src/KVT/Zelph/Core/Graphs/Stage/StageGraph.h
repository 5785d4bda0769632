#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "KVT/Zelph/Core/Graphs/Stage/StageNode.h"
#include "KVT/Zelph/Core/Persistence/PersistentScriptableObject.h"

namespace KVT::Zelph::Core::Graphs::Stage {

/// The stages of a chapter. It saves three things, each in a block of its own: the last visited stage, which stages
/// have been visited, and where to go back to from each.
class StageGraph : public Persistence::PersistentScriptableObject {
public:
    static void Describe(Engine::Type<StageGraph>& type);

    const std::string& GetStoredLastVisitedStage() const { return StoredLastVisitedStage; }
    void SetStoredLastVisitedStage(std::string name) { StoredLastVisitedStage = std::move(name); }

    /// The first of that name, among all stages or among those that record a visit.
    Engine::Ref<StageNode> FindStageByStageName(std::string_view stageName) const;
    Engine::Ref<StageNode> FindAtLeastOnceVisitableStageNodeByStageName(std::string_view stageName) const;

    /// The first of these calls for the visited-once block only collects the stages that record a visit.
    void LoadObjectFromSavedData(Persistence::GamePersistentBlock block, const std::string& data) override;
    std::string GetObjectDataForSaving(Persistence::GamePersistentBlock block) override;
    void InitPersistent(Persistence::GamePersistentBlock block) override;

    std::vector<Engine::Ref<StageNode>> StageNodes;
    bool IsInventoryItemStageGraph = false;  ///< For authoring tools.

private:
    /// False when it had to be built first.
    bool VisitListWasCached();
    void CacheOnlyVisitableStages();
    void InitStagesForAtLeastOnceVisit();
    std::string CreateSaveDataForAtLeastOnceVisitableStages() const;
    std::string CreateSaveDataForPreviousStages() const;
    void LoadDataForAtLeastOnceVisitableStages(std::string_view data);
    void LoadDataForPreviousStages(std::string_view data);

    std::string StoredLastVisitedStage;
    std::vector<Engine::Ref<StageNode>> StagesForAtLeastOnceVisit;
    bool CachedAtLeastOnceVisitList = false;
};

}  // namespace KVT::Zelph::Core::Graphs::Stage
