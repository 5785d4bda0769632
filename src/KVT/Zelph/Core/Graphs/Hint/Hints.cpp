/*
 * Registers the hint assets and reads the short forms of their conditions. A bare value or stage
 * is wrapped in an asset of its own, so that a hint can ask all its conditions the same question
 * through IsFinished.
 */
#include "KVT/Zelph/Core/Graphs/Hint/Hints.h"

#include <algorithm>

#include "Engine/Content/Checker.h"
#include "Engine/Content/Type.h"
#include "KVT/General/Language/LocalisationKey.h"

using namespace Engine;

namespace KVT::Zelph::Core::Graphs::Hint {

ENGINE_TYPE(BaseNodeWrapper, Asset);
ENGINE_TYPE(StageNodeWrapper, BaseNodeWrapper);
ENGINE_TYPE(ValueNodeWrapper, BaseNodeWrapper);
ENGINE_TYPE(Hint, Asset);
ENGINE_TYPE(ProgressHints, Asset);

void StageNodeWrapper::Describe(Type<StageNodeWrapper>& type) {
    type.Field("stageNode", &StageNodeWrapper::stageNode);
}

// A missing stage gets the same report, since IsFinished dereferences it untested. A stage that
// does not store its visit would keep the hint unfinished for good.
void StageNodeWrapper::Check(Checker& checker) const {
    if (!stageNode || !stageNode->StoreStageOnceVisitedValue) {
        checker.Report(*this, "a hint waits for a stage that has no StoreStageOnceVisitedValue.");
    }
}

void ValueNodeWrapper::Describe(Type<ValueNodeWrapper>& type) {
    type.Field("valueNode", &ValueNodeWrapper::valueNode);
}

void Hint::Describe(Type<Hint>& type) {
    type.Field("ProgressNodes", &Hint::ProgressNodes)
        .Field("LocalisationKeys", &Hint::LocalisationKeys)
        .Key("values", &Hint::ReadValues)
        .Key("stages", &Hint::ReadStages);
}

// Stops at the first unmet condition: with values 3 and 0, the second makes the hint unfinished. A
// hint without conditions counts as finished. Entries must not be empty, as each is dereferenced.
bool Hint::IsFinished() const {
    return std::ranges::all_of(ProgressNodes,
                               [](const Ref<BaseNodeWrapper>& condition) { return condition->IsFinished(); });
}

// Appends to the list, so conditions from "values" and "stages" add up.
void Hint::ReadValues(const Json& values, ContentReader& reader) {
    for (const auto& value : reader.Read<std::vector<Ref<Value::ValueNode>>>(values)) {
        auto& condition = reader.NewAsset<ValueNodeWrapper>(values.Place());
        condition.valueNode = value;
        ProgressNodes.push_back(condition);
    }
}

void Hint::ReadStages(const Json& stages, ContentReader& reader) {
    for (const auto& stage : reader.Read<std::vector<Ref<Stage::StageNode>>>(stages)) {
        auto& condition = reader.NewAsset<StageNodeWrapper>(stages.Place());
        condition.stageNode = stage;
        ProgressNodes.push_back(condition);
    }
}

void ProgressHints::Describe(Type<ProgressHints>& type) {
    type.Field("Hints", &ProgressHints::Hints);
}

}  // namespace KVT::Zelph::Core::Graphs::Hint
