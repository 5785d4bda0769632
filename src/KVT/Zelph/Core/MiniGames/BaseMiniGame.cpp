/*
 * Gives puzzles their shared state and their way to report success. Wake takes the signal handler
 * and the stage from one object, and CheckEndMiniGame asks the derived class's test before it sets
 * the finished flag and sends MGFinishedSignal to that handler.
 */
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::MiniGames {

ENGINE_TYPE(BaseMiniGame, Behaviour);

void BaseMiniGame::Describe(Type<BaseMiniGame>& type) {
    type.Field("MGFinishedSignal", &BaseMiniGame::MGFinishedSignal)
        .Field("IReceiveSignalHandler", &BaseMiniGame::handlerObject)
        .Method("enterMiniGame", &BaseMiniGame::enterMiniGame)
        .Method("exitMiniGame", &BaseMiniGame::exitMiniGame)
        .Property("InMiniGame", &BaseMiniGame::InMiniGame)
        .Property("MinigameAlreadyFinished", &BaseMiniGame::MinigameAlreadyFinished);
}

void BaseMiniGame::Wake() {
    // Without the object both references stay empty, and signals sent through the default handler
    // are dropped.
    if (!handlerObject) return;
    receiveSignalHandler = handlerObject->Get<InputControl::IReceiveSignalHandler>();
    stageControl = handlerObject->Get<Graphs::Stage::StageControl>();
}

void BaseMiniGame::CheckEndMiniGame() {
    if (!IsMiniGameFinished()) return;
    // Set before sending, so a receiver that reads MinigameAlreadyFinished during the signal gets
    // true.
    minigameAlreadyFinished = true;
    sendCustomSignal(MGFinishedSignal);
}

bool BaseMiniGame::correctStageUsage() const {
    const auto stages = Managers::StageManager::Instance();
    // Without a stage manager, only a puzzle that has no stage counts as being in the right place.
    return stages ? stages->GetCurrentStageControl() == stageControl : !stageControl;
}

void BaseMiniGame::sendCustomSignal(const std::string& signal, bool outOfCurrentStage) {
    sendCustomSignal(signal, receiveSignalHandler, outOfCurrentStage);
}

void BaseMiniGame::sendCustomSignal(const std::string& signal, SignalHandler signalHandler, bool outOfStage) {
    if (signalHandler) signalHandler->OnReceiveSignal(*this, signal, outOfStage);
}

}  // namespace KVT::Zelph::Core::MiniGames
