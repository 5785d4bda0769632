/*
 * Runs the load phase of a chapter inside the scene's ordered Start calls. StartLoad's event sets
 * the flag and does the loading at once, the other components then start with the flag still set,
 * and EndLoad's event clears it.
 */
#include "KVT/Zelph/Core/Managers/LoadingGameManager.h"

#include "Engine/Content/Type.h"
#include "Engine/Render/ShaderVariants.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/GraphicalLogicHandler.h"
#include "KVT/Zelph/Core/Managers/DiaryManager.h"
#include "KVT/Zelph/Core/Managers/PersistenceManager.h"

using namespace Engine;
using KVT::General::Debugging::Logging;

namespace KVT::Zelph::Core::Managers {

ENGINE_TYPE(StartLoad, Behaviour);
ENGINE_TYPE(EndLoad, Behaviour);
ENGINE_TYPE(LoadingGameManager, Behaviour);

void StartLoad::Describe(Type<StartLoad>& type) {
    // Start calls run from the lowest order to the highest, so other components must stay between
    // -10000 and 10000 to start within the load phase.
    type.ExecutionOrder(-10000);
}

void EndLoad::Describe(Type<EndLoad>& type) {
    type.ExecutionOrder(10000);
}

void LoadingGameManager::Describe(Type<LoadingGameManager>& type) {
    type.Field("endLoad", &LoadingGameManager::endLoad)
        .Field("startLoad", &LoadingGameManager::startLoad)
        .Field("shaderVariantsForThisScene", &LoadingGameManager::shaderVariantsForThisScene);
}

bool LoadingGameManager::IsLoading() {
    const auto manager = Instance(true);
    return manager && manager->inLoadPhase;
}

void LoadingGameManager::SendSignalToGLH(const std::string& s) {
    grapHandler->OnReceiveSignal(*this, s, false);
}

// Joins here because both events are raised in Start, which comes after Wake; joining later could
// miss the first.
void LoadingGameManager::Wake() {
    grapHandler = Get<GraphicalLogicHandler>();
    startLoad->startLoad.Join(this, &LoadingGameManager::BeginLoadPhase);
    endLoad->endLoad.Join(this, &LoadingGameManager::EndLoadPhase);
}

void LoadingGameManager::BeginLoadPhase() {
    // Set before anything is loaded, so that code run by the loading already sees IsLoading as
    // true.
    inLoadPhase = true;
    Logging::Log("START LOADU");
    if (shaderVariantsForThisScene) shaderVariantsForThisScene->WarmUp();
    PersistenceManager::Instance()->initAllBlocks();
    PersistenceManager::Instance()->loadAllBlocks();
    // A scene may have no diary.
    if (const auto diary = DiaryManager::Instance(true)) diary->DiaryLoad();
    SendSignalToGLH(LOAD_GAME_EVENT);
}

void LoadingGameManager::EndLoadPhase() {
    inLoadPhase = false;
    Logging::Log("KONEC LOADU");
}

}  // namespace KVT::Zelph::Core::Managers
