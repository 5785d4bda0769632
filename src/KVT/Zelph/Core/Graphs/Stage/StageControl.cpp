/*
 * Ties a stage to the scene by setting up its camera module once and by hearing events while it is
 * the current stage control.
 */
#include "KVT/Zelph/Core/Graphs/Stage/StageControl.h"

#include "Engine/Content/Checker.h"
#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/Cameras/BaseCameraModule.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::Graphs::Stage {

ENGINE_TYPE(StageControl, GraphicalLogicHandler);

void StageControl::Describe(Type<StageControl>& type) {
    type.Field("ControledStage", &StageControl::ControledStage)
        .Field("IsInventoryStage", &StageControl::IsInventoryStage);
}

void StageControl::PerformInit() {
    if (InitPerformed) return;
    // Needs ControledStage and its camera module to be set. The flag follows the call, so an
    // exception here leaves a later call free to try again.
    ControledStage->StageCameraModule->InitInGameCameraModule();
    InitPerformed = true;
}

void StageControl::Check(Checker& checker) const {
    if (!ControledStage && checker.IsWholeScene()) checker.Report(*this, "a stage control needs its ControledStage.");
}

bool StageControl::IsListening() const {
    const auto stages = Managers::StageManager::Instance();
    // Without a manager no control listens.
    return stages && stages->GetCurrentStageControl() == this;
}

}  // namespace KVT::Zelph::Core::Graphs::Stage
