#pragma once

#include "Platform/ISocialNetworkAchievement.h"

/// Achievements through the platform's games service.
class AndroidAchievementSystem : public ISocialNetworkAchievement {
public:
    /// Any answer counts as signed in: the service itself decides about later requests.
    void Authenticate() override;
    bool UnlockAchievement(const std::string& AchievementID, double progress) override;
    std::string LoggedUserName() override;
    void showAchievements() override;
    /// Only warns: that is done by hand, in the service's console.
    void resetAllAchievements() override;
};
