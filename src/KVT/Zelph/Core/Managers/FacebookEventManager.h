#pragma once

#include <string>

#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace KVT::Zelph::Core::Managers {

/// Logs the story's app events, and survives scene changes.
class FacebookEventManager : public General::DesingPatterns::MonoSingleton<FacebookEventManager> {
public:
    /// Initialises the service first if need be.
    void activateFBApp();

    void LogStartGame();
    void LogFinishGame();
    void LogAchieveLevel(const std::string& chapter);
    void LogRateGame(float value);

protected:
    void Init() override;

private:
    void OnPauseChanged(bool paused) override;
};

}  // namespace KVT::Zelph::Core::Managers
