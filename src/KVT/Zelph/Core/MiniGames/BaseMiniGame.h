#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"

namespace KVT::Zelph::Core::Graphs::Stage {
class StageControl;
}

namespace KVT::Zelph::Core::MiniGames {

/// A puzzle. A graph enters and leaves it with the MiniGame node, its pieces report to it, and it answers with a
/// signal to its stage when it is solved. It saves nothing: graphs restore it from their values.
class BaseMiniGame : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<BaseMiniGame>& type);

    /// Overrides call these first. Neither is guarded against being called twice.
    virtual void enterMiniGame() { inMiniGame = true; }
    virtual void exitMiniGame() { inMiniGame = false; }

    bool InMiniGame() const { return inMiniGame; }
    bool MinigameAlreadyFinished() const { return minigameAlreadyFinished; }

protected:
    using SignalHandler = Engine::Ref<InputControl::IReceiveSignalHandler>;

    void Wake() override;

    /// The puzzle's own test, which as a rule includes correctStageUsage.
    virtual bool IsMiniGameFinished() = 0;
    /// Sends the finished signal whenever the test passes, even a second time.
    void CheckEndMiniGame();

    /// Whether the player is at the puzzle's stage, or on the way to it.
    bool correctStageUsage() const;

    /// Without a handler nothing is sent.
    void sendCustomSignal(const std::string& signal, bool outOfCurrentStage = false);
    void sendCustomSignal(const std::string& signal, SignalHandler signalHandler, bool outOfStage);

    std::string MGFinishedSignal = "MGFinished";
    SignalHandler receiveSignalHandler;
    Engine::Ref<Graphs::Stage::StageControl> stageControl;
    bool minigameAlreadyFinished = false;
    bool inMiniGame = false;

private:
    Engine::Ref<Engine::SceneObject> handlerObject;  ///< As a rule the puzzle's stage.
};

}  // namespace KVT::Zelph::Core::MiniGames
