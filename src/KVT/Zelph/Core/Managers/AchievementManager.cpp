/*
 * Passes achievement requests to a platform back end that lives in a world-wide session instead of
 * in the manager. Init creates that back end once and starts the sign-in; the session's flag, set
 * through SetAuthenticate, then opens the way. Each request fetches the back end through
 * ReadyBackEnd and does nothing, or returns an empty result, when it gets null. AchievementShow
 * reaches the same session through the manager.
 */
#include "KVT/Zelph/Core/Managers/AchievementManager.h"

#include "Engine/Content/Type.h"
#include "KVT/General/Debugging/Logging.h"
#include "Platform/AndroidAchievementSystem.h"

namespace KVT::Zelph::Core::Managers {
namespace {

using namespace Engine;
using namespace General::Debugging;

constexpr double complete = 100;

/// What lasts for the whole run, whichever manager is registered.
struct Session {
    std::unique_ptr<ISocialNetworkAchievement> _achievementSystem;
    bool isAuthenticate = false;
};

}  // namespace

ENGINE_TYPE(AchievementManager, Behaviour);

void AchievementManager::Init() {
    // Comes before the early return, so that a manager which finds the back end already made
    // survives scene changes too.
    SurviveSceneChanges(Owner());
    auto& backEnd = WorldLocal<Session>()._achievementSystem;
    if (backEnd) return;
    // Fills the session through the reference, and must come before Authenticate, which looks the
    // back end up there.
    backEnd = std::make_unique<AndroidAchievementSystem>();
    Authenticate();
}

void AchievementManager::Authenticate() {
    const auto& session = WorldLocal<Session>();
    if (session._achievementSystem && !session.isAuthenticate) session._achievementSystem->Authenticate();
}

void AchievementManager::Unlock(Ref<AchievementIDHolder> holder) {
    if (!holder) return;
    if (const auto manager = Instance()) manager->UnlockAchievement(holder->AchievementID(), complete);
}

bool AchievementManager::UnlockAchievement(const std::string& AchievementID, double progress) {
    auto* backEnd = ReadyBackEnd();
    // False, without asking the service, when no back end is ready.
    return backEnd && backEnd->UnlockAchievement(AchievementID, progress);
}

std::string AchievementManager::LoggedUserName() {
    auto* backEnd = ReadyBackEnd();
    return backEnd ? backEnd->LoggedUserName() : "";
}

void AchievementManager::showAchievements() {
    if (auto* backEnd = ReadyBackEnd()) backEnd->showAchievements();
}

void AchievementManager::resetAllAchievements() {
    if (auto* backEnd = ReadyBackEnd()) backEnd->resetAllAchievements();
}

// Without an argument this reads the flag; the overload below sets it.
bool AchievementManager::SetAuthenticate() const {
    return WorldLocal<Session>().isAuthenticate;
}

void AchievementManager::SetAuthenticate(bool value) {
    WorldLocal<Session>().isAuthenticate = value;
}

ISocialNetworkAchievement* AchievementManager::ReadyBackEnd() const {
    const auto& session = WorldLocal<Session>();
    if (session._achievementSystem && session.isAuthenticate) return session._achievementSystem.get();
    Logging::LogBugReport("Achievement Manager: nonauthentized user or some problem with it", LoggingTagsEnum::ERROR,
                          LoggingPriorityEnum::ERROR);
    return nullptr;
}

/// Sits on the button that opens the achievements, and hides it when the player is not signed in yet.
class AchievementShow : public Behaviour {
public:
    static void Describe(Type<AchievementShow>& type) {
        type.Method("showAchievements", &AchievementShow::showAchievements);
    }

    void showAchievements() {
        if (const auto manager = AchievementManager::Instance()) manager->showAchievements();
    }

private:
    // Looked up once, as the button wakes; a missing manager hides the button as well.
    void Wake() override {
        const auto manager = AchievementManager::Instance();
        if (!manager || !manager->SetAuthenticate()) Owner().SetActive(false);
    }
};

ENGINE_TYPE(AchievementShow, Behaviour);

}  // namespace KVT::Zelph::Core::Managers
