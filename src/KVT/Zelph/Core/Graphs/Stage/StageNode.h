#pragma once

#include <string>
#include <vector>

#include "Engine/Content/Json.h"
#include "Engine/Math/Vector.h"
#include "KVT/Zelph/Core/ObjectID.h"

namespace KVT::Zelph::Core::Cameras {
class BaseCameraModule;
class BaseTransformationModule;
class BaseTransitionConditionModule;
class BaseTransitionModule;
class BaseTransitionPostProcessModule;
class StagePostProcessModule;
}  // namespace KVT::Zelph::Core::Cameras

namespace KVT::Zelph::Core::Graphs::Stage {

class StageControl;
class StageNode;

/// A way from one stage to another. Loading gives it plain modules for those that content leaves out.
class StageTransition : public Engine::Asset {
public:
    static void Describe(Engine::Type<StageTransition>& type);

    void OnLoaded(Engine::ContentReader& reader) override;

    Engine::Ref<Cameras::BaseTransitionConditionModule> TransitionConditionModule;
    Engine::Ref<Cameras::BaseTransformationModule> Transformation;
    Engine::Ref<Cameras::BaseTransitionModule> TransitionModule;
    Engine::Ref<Cameras::BaseTransitionPostProcessModule> TransitionPostProcessModule;
    Engine::Ref<StageNode> StageOrigin;
    Engine::Ref<StageNode> StageDestination;
    bool DoNotStorePreviousStageAtTheEndOfTransition = false;  ///< Leaves the destination's way back as it is.
    bool CancelingTransitionDisabled = false;                  ///< The player cannot turn back halfway.
};

/// One viewpoint of the player.
class StageNode : public Engine::Asset {
public:
    static void Describe(Engine::Type<StageNode>& type);

    void OnLoaded(Engine::ContentReader& reader) override;
    void Check(Engine::Checker& checker) const override;

    std::string StageName = Unnamed;  ///< The key in saved texts. A declared stage has the name that it is declared by.
    float StageFarPlane = 35;         ///< Metres.
    float StageFOV = 55;              ///< Vertical degrees.
    bool StoreStageOnceVisitedValue = false;
    bool StoreLastVisitedStage = true;                           ///< A restart may resume here.
    Engine::Ref<ObjectID> PreviousStageBackupID;                 ///< Where to go back to while nothing is recorded.
    Engine::Ref<ObjectID> StageControlID;                        ///< For authoring tools.
    std::vector<Engine::Ref<StageTransition>> StageTransitions;  ///< In the order in which they are tried.
    Engine::Ref<Cameras::BaseCameraModule> StageCameraModule;
    Engine::Ref<Cameras::StagePostProcessModule> StagePostProcessModule;
    /// The camera values on entering without a transition. An item's stage keeps here how it was left.
    Engine::Vec2 defaultInternalValuesForCamerModule{0.5f, 0.5f};

    bool StageOnceVisited = false;
    Engine::Ref<StageControl> PreviousStageControl;

private:
    static constexpr char Unnamed[] = "Stage";

    void ReadDestinations(const Engine::Json& destinations, Engine::ContentReader& reader);
};

}  // namespace KVT::Zelph::Core::Graphs::Stage
