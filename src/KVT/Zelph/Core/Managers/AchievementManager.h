#pragma once

#include <string>

#include "KVT/General/DesingPatterns/MonoSingleton.h"
#include "Platform/AchievementIDHolder.h"

class ISocialNetworkAchievement;

namespace KVT::Zelph::Core::Managers {

/// Signs the player in once a run, survives scene changes, and passes achievements on. Until the sign-in has answered,
/// every request is reported and dropped.
class AchievementManager : public General::DesingPatterns::MonoSingleton<AchievementManager> {
public:
    /// Unlocks the holder's achievement, if there is a holder and a manager.
    static void Unlock(Engine::Ref<AchievementIDHolder> holder);

    /// 100 is complete. True only if the service has agreed before the call returns.
    bool UnlockAchievement(const std::string& AchievementID, double progress);
    std::string LoggedUserName();
    void showAchievements();
    void resetAllAchievements();

    /// Whether the sign-in has answered, with whatever result.
    bool SetAuthenticate() const;
    void SetAuthenticate(bool value);

protected:
    void Init() override;

private:
    void Authenticate();
    /// Null, after a report, when requests cannot be passed on yet.
    ISocialNetworkAchievement* ReadyBackEnd() const;
};

}  // namespace KVT::Zelph::Core::Managers
