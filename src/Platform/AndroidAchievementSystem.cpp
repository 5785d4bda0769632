#include "Platform/AndroidAchievementSystem.h"

#include "Engine/Services/Achievements.h"
#include "Engine/Services/Service.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/Managers/AchievementManager.h"

using namespace Engine;
using namespace KVT::General::Debugging;
using KVT::Zelph::Core::Managers::AchievementManager;

void AndroidAchievementSystem::Authenticate() {
    Service<Achievements>().SignIn([](bool) {
        if (const auto manager = AchievementManager::Instance()) manager->SetAuthenticate(true);
    });
}

bool AndroidAchievementSystem::UnlockAchievement(const std::string& AchievementID, double progress) {
    const auto result = std::make_shared<bool>(false);
    Service<Achievements>().Report(AchievementID, progress, [result](bool accepted) { *result = accepted; });
    return *result;
}

std::string AndroidAchievementSystem::LoggedUserName() {
    return Service<Achievements>().UserName();
}

void AndroidAchievementSystem::showAchievements() {
    Service<Achievements>().ShowScreen();
}

void AndroidAchievementSystem::resetAllAchievements() {
    Logging::Log("RESET NA ANDROIDU SE MUSI DELAT RUCNE PRES KONZOLU V JEDNOTLIVYCH ACHIE, NEBO PRES JEJICH API NEJAK",
                 LoggingTagsEnum::ERROR, LoggingPriorityEnum::WARNING);
}
