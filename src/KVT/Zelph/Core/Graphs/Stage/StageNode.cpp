/*
 * Turns the content of stages and transitions into linked objects, fills in what content leaves
 * out and reports links that do not fit. A stage's "to" entry becomes transitions that get their
 * destination while it is read, and their origin when the stage's OnLoaded runs. Defaults go only
 * into empty fields, so written content wins. Check changes nothing and relies on that filling: a
 * transition still without an origin would be reported.
 */
#include "KVT/Zelph/Core/Graphs/Stage/StageNode.h"

#include "Engine/Content/Checker.h"
#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/Cameras/PostProcessModules.h"
#include "KVT/Zelph/Core/Cameras/TransitionModules.h"

using namespace Engine;

namespace KVT::Zelph::Core::Graphs::Stage {
namespace {

// Makes the default by reading a small piece of content, {"type": className}, so the reader
// creates it in the same way as a module that content writes out. A module that is already set
// stays.
template <class Module>
void FillIn(Ref<Module>& module, const char* className, ContentReader& reader) {
    if (module) return;
    Json written(Json::Kind::Object);
    written.Set("type", Json(className));
    reader.Read(written, module);
}

}  // namespace

ENGINE_TYPE(StageTransition, Asset);
ENGINE_TYPE(StageNode, Asset);

void StageTransition::Describe(Type<StageTransition>& type) {
    type.Field("TransitionConditionModule", &StageTransition::TransitionConditionModule)
        .Field("Transformation", &StageTransition::Transformation)
        .Field("TransitionModule", &StageTransition::TransitionModule)
        .Field("TransitionPostProcessModule", &StageTransition::TransitionPostProcessModule)
        .Field("StageOrigin", &StageTransition::StageOrigin)
        .Field("StageDestination", &StageTransition::StageDestination)
        .Field("DoNotStorePreviousStageAtTheEndOfTransition",
               &StageTransition::DoNotStorePreviousStageAtTheEndOfTransition)
        .Field("CancelingTransitionDisabled", &StageTransition::CancelingTransitionDisabled);
}

void StageTransition::OnLoaded(ContentReader& reader) {
    FillIn(TransitionConditionModule, "BasicTransitionConditionModule", reader);
    FillIn(TransitionModule, "BasicTransitionModule", reader);
    FillIn(TransitionPostProcessModule, "BasicTransitionPostProcessModule", reader);
    // The plain transformation starts from the destination's camera values, so the destination
    // must be known by now. Without one, the new module keeps the values it was made with.
    if (!Transformation) {
        auto& fixed = reader.NewAsset<Cameras::BasicTransformationModule>();
        if (StageDestination) fixed.SetInternalValues(StageDestination->defaultInternalValuesForCamerModule);
        Transformation = fixed;
    }
}

void StageNode::Describe(Type<StageNode>& type) {
    type.Field("StageName", &StageNode::StageName)
        .Field("StageFarPlane", &StageNode::StageFarPlane)
        .Field("StageFOV", &StageNode::StageFOV)
        .Field("StoreStageOnceVisitedValue", &StageNode::StoreStageOnceVisitedValue)
        .Field("StoreLastVisitedStage", &StageNode::StoreLastVisitedStage)
        .Field("PreviousStageBackupID", &StageNode::PreviousStageBackupID)
        .Field("StageControlID", &StageNode::StageControlID)
        .Field("StageTransitions", &StageNode::StageTransitions)
        .Field("StageCameraModule", &StageNode::StageCameraModule)
        .Field("StagePostProcessModule", &StageNode::StagePostProcessModule)
        .Field("defaultInternalValuesForCamerModule", &StageNode::defaultInternalValuesForCamerModule)
        .Key("to", &StageNode::ReadDestinations);
}

// Accepts two forms. {"Hall": {"CancelingTransitionDisabled": true}} gives one transition to Hall
// with that field set, while the list ["Hall", "Door"] gives two transitions read from empty
// objects. Both forms append, so transitions already in the list are tried first.
void StageNode::ReadDestinations(const Json& destinations, ContentReader& reader) {
    if (!destinations.IsObject()) {
        for (const Ref<StageNode>& destination : reader.Read<std::vector<Ref<StageNode>>>(destinations)) {
            StageTransitions.push_back(reader.Read<Ref<StageTransition>>(Json(Json::Kind::Object)));
            StageTransitions.back()->StageDestination = destination;
        }
        return;
    }
    for (const Json& fields : destinations.Members()) {
        const auto destination = reader.Read<Ref<StageNode>>(fields.KeyAsText());
        StageTransitions.push_back(reader.Read<Ref<StageTransition>>(fields));
        // Set after the fields are read, so the key decides the destination even if the fields
        // name another.
        StageTransitions.back()->StageDestination = destination;
    }
}

void StageNode::OnLoaded(ContentReader& reader) {
    // This compares the text, so a stage that content itself names "Stage" takes its declared name
    // too.
    if (StageName == Unnamed) StageName = Name();
    if (!StagePostProcessModule) StagePostProcessModule = reader.NewAsset<Cameras::StagePostProcessModule>();
    for (const Ref<StageTransition>& transition : StageTransitions) {
        // An origin that content has set to another stage is kept here, and Check then reports it.
        if (transition && !transition->StageOrigin) transition->StageOrigin = this;
    }
}

void StageNode::Check(Checker& checker) const {
    if (!StageCameraModule) checker.Report(*this, "a stage needs a StageCameraModule.");
    for (const Ref<StageTransition>& transition : StageTransitions) {
        if (!transition || transition->StageOrigin != this || !transition->StageDestination) {
            checker.Report(*this, "a transition does not lead from this stage to another.");
        }
    }
}

}  // namespace KVT::Zelph::Core::Graphs::Stage
