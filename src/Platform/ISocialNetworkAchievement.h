#pragma once

#include <string>

/// A back end of the achievement manager.
class ISocialNetworkAchievement {
public:
    virtual ~ISocialNetworkAchievement() = default;

    virtual void Authenticate() = 0;
    /// 100 is complete.
    virtual bool UnlockAchievement(const std::string& AchievementID, double progress) = 0;
    virtual std::string LoggedUserName() = 0;
    virtual void showAchievements() = 0;
    virtual void resetAllAchievements() = 0;
};
