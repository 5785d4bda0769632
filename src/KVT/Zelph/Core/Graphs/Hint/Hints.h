#pragma once

#include <vector>

#include "Engine/Content/Json.h"
#include "KVT/Zelph/Core/Graphs/Stage/StageNode.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"

namespace KVT::General::Language {
class LocalisationKey;
}

namespace KVT::Zelph::Core::Graphs::Hint {

/// One condition of a hint.
class BaseNodeWrapper : public Engine::Asset {
public:
    virtual bool IsFinished() const = 0;
};

/// Something that can stand as a condition of a hint.
class IWrappable {
public:
    virtual ~IWrappable() = default;
    virtual Engine::Ref<BaseNodeWrapper> Wrap() = 0;
};

/// Met once the stage has been visited; never, when the stage does not record that.
class StageNodeWrapper : public BaseNodeWrapper {
public:
    static void Describe(Engine::Type<StageNodeWrapper>& type);

    bool IsFinished() const override { return stageNode->StoreStageOnceVisitedValue && stageNode->StageOnceVisited; }
    void Check(Engine::Checker& checker) const override;

    Engine::Ref<Stage::StageNode> stageNode;
};

/// Met while the value is not 0.
class ValueNodeWrapper : public BaseNodeWrapper {
public:
    static void Describe(Engine::Type<ValueNodeWrapper>& type);

    bool IsFinished() const override { return valueNode->GetValueAsBool(); }

    Engine::Ref<Value::ValueNode> valueNode;
};

/// What to tell a player who has not met some conditions yet. Content may write those as "values" and "stages".
class Hint : public Engine::Asset {
public:
    static void Describe(Engine::Type<Hint>& type);

    /// Whether every condition is met.
    bool IsFinished() const;

    std::vector<Engine::Ref<BaseNodeWrapper>> ProgressNodes;
    std::vector<Engine::Ref<General::Language::LocalisationKey>> LocalisationKeys;  ///< One for each level.

private:
    void ReadValues(const Engine::Json& values, Engine::ContentReader& reader);
    void ReadStages(const Engine::Json& stages, Engine::ContentReader& reader);
};

/// A chapter's hints, in the order in which they are tried.
class ProgressHints : public Engine::Asset {
public:
    static void Describe(Engine::Type<ProgressHints>& type);

    std::vector<Engine::Ref<Hint>> Hints;
};

}  // namespace KVT::Zelph::Core::Graphs::Hint
