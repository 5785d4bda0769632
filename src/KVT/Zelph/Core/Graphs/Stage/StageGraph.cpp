/*
 * Finds stages by name, and saves and restores three things about them: the last visited stage,
 * the flags for stages visited at least once, and each stage's previous stage control. The
 * persistence block picks one of these, and loading, saving and resetting all branch on it. The
 * last visited stage is a plain string, while the other two go through SavedPairs, keyed by
 * StageName. The visit flags work on a filtered list of the stages that is built on first need.
 */
#include "KVT/Zelph/Core/Graphs/Stage/StageGraph.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Text/Strings.h"
#include "KVT/Zelph/Core/Graphs/SavedPairs.h"
#include "KVT/Zelph/Core/Graphs/Stage/StageControl.h"
#include "KVT/Zelph/Helpers/Tags.h"

using namespace Engine;
using Block = KVT::Zelph::Core::Persistence::GamePersistentBlock;

namespace KVT::Zelph::Core::Graphs::Stage {
namespace {

// Skips empty entries and returns the first match, so of two stages with the same name the later
// one is not found.
Ref<StageNode> Named(const std::vector<Ref<StageNode>>& stages, std::string_view name) {
    const auto found =
        std::ranges::find_if(stages, [&](const auto& stage) { return stage && stage->StageName == name; });
    return found == stages.end() ? nullptr : *found;
}

// Inactive objects are searched too, so the control of a stage that is switched off can be found.
// An empty name gives null. The exception ends the SavedPairs::Read that this is called from and
// is logged there.
Ref<StageControl> ControlUnderHolder(std::string_view stageName) {
    const Ref<SceneObject> holder = SceneObject::FindWithTag(Helpers::Tags::STAGES_HOLDER_GAMEOBJECT_TAG);
    if (!holder) throw std::runtime_error("No object holds the stages.");
    for (const Ref<StageControl>& control : holder->FindAllInChildren<StageControl>(Inactive::Include)) {
        if (!stageName.empty() && control->ControledStage && control->ControledStage->StageName == stageName)
            return control;
    }
    return {};
}

}  // namespace

ENGINE_TYPE(StageGraph, Persistence::PersistentScriptableObject);

void StageGraph::Describe(Type<StageGraph>& type) {
    type.Members("StageNodes", &StageGraph::StageNodes, Visibility::Scene)
        .Field("IsInventoryItemStageGraph", &StageGraph::IsInventoryItemStageGraph);
}

Ref<StageNode> StageGraph::FindStageByStageName(std::string_view stageName) const {
    return Named(StageNodes, stageName);
}

Ref<StageNode> StageGraph::FindAtLeastOnceVisitableStageNodeByStageName(std::string_view stageName) const {
    return Named(StagesForAtLeastOnceVisit, stageName);
}

void StageGraph::LoadObjectFromSavedData(Block block, const std::string& data) {
    if (block == Block::LastVisitedStage) StoredLastVisitedStage = data;
    if (block == Block::AtLeastOnceVisitedStage && VisitListWasCached()) LoadDataForAtLeastOnceVisitableStages(data);
    if (block == Block::PreviousVisitedStage) LoadDataForPreviousStages(data);
}

std::string StageGraph::GetObjectDataForSaving(Block block) {
    if (block == Block::LastVisitedStage) return StoredLastVisitedStage;
    if (block == Block::AtLeastOnceVisitedStage && VisitListWasCached())
        return CreateSaveDataForAtLeastOnceVisitableStages();
    return block == Block::PreviousVisitedStage ? CreateSaveDataForPreviousStages() : "";
}

void StageGraph::InitPersistent(Block block) {
    if (block == Block::LastVisitedStage) StoredLastVisitedStage.clear();
    if (block == Block::AtLeastOnceVisitedStage && VisitListWasCached()) InitStagesForAtLeastOnceVisit();
    if (block != Block::PreviousVisitedStage) return;
    for (const Ref<StageNode>& stage : StageNodes) {
        if (stage) stage->PreviousStageControl = nullptr;
    }
}

// Tells whether the list existed before this call; the call that builds it still returns false.
bool StageGraph::VisitListWasCached() {
    if (CachedAtLeastOnceVisitList) return true;
    CacheOnlyVisitableStages();
    return false;
}

void StageGraph::CacheOnlyVisitableStages() {
    // Copies references, not stages, so a flag set through this list is seen through StageNodes
    // too. Dropping the empty entries here lets the loops over the list go without a null check.
    StagesForAtLeastOnceVisit = StageNodes;
    std::erase_if(StagesForAtLeastOnceVisit,
                  [](const auto& stage) { return !stage || !stage->StoreStageOnceVisitedValue; });
    CachedAtLeastOnceVisitList = true;
}

void StageGraph::InitStagesForAtLeastOnceVisit() {
    for (const Ref<StageNode>& stage : StagesForAtLeastOnceVisit) stage->StageOnceVisited = false;
}

std::string StageGraph::CreateSaveDataForAtLeastOnceVisitableStages() const {
    if (StagesForAtLeastOnceVisit.empty()) return {};
    SavedPairs::Pairs pairs;
    for (const Ref<StageNode>& stage : StagesForAtLeastOnceVisit) {
        // With Hall visited and Attic not, the text has five lines: 2, Hall, True, Attic, False.
        if (!stage->StageName.empty()) pairs.emplace_back(stage->StageName, stage->StageOnceVisited ? "True" : "False");
    }
    return SavedPairs::Write(pairs);
}

std::string StageGraph::CreateSaveDataForPreviousStages() const {
    SavedPairs::Pairs pairs;
    for (const Ref<StageNode>& stage : StageNodes) {
        // A stage without a previous one is left out, so loading does not touch its
        // PreviousStageControl.
        if (!stage || !stage->PreviousStageControl) continue;
        pairs.emplace_back(stage->StageName, stage->PreviousStageControl->ControledStage->StageName);
    }
    return SavedPairs::Write(pairs);
}

void StageGraph::LoadDataForAtLeastOnceVisitableStages(std::string_view data) {
    SavedPairs::Read(data, [this](std::string_view name, std::string_view text) {
        // Case and surrounding spaces do not matter, so TRUE passes, while 1 ends the reading. The
        // value is judged before the name is looked up; a name that is not in the list is then
        // skipped.
        const std::string visited = ToLower(Trim(text));
        if (visited != "true" && visited != "false")
            throw std::runtime_error(fmt::format("The saved visit of {} is no boolean.", name));
        if (const auto stage = FindAtLeastOnceVisitableStageNodeByStageName(name))
            stage->StageOnceVisited = visited == "true";
    });
}

void StageGraph::LoadDataForPreviousStages(std::string_view data) {
    SavedPairs::Read(data, [this](std::string_view name, std::string_view previous) {
        const Ref<StageNode> stage = FindStageByStageName(name);
        // Unlike with visits, an unknown name ends the reading, and the pairs after it are not
        // applied. An unknown previous stage just gives null.
        if (!stage) throw std::runtime_error(fmt::format("There is no stage {} any more.", name));
        stage->PreviousStageControl = ControlUnderHolder(previous);
    });
}

}  // namespace KVT::Zelph::Core::Graphs::Stage
