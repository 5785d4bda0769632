/*
 * Sends the story's milestones and ratings to the app event service, and reports the app as active
 * at the start and after each pause.
 */
#include "KVT/Zelph/Core/Managers/FacebookEventManager.h"

#include "Engine/Content/Type.h"
#include "Engine/Services/AppEvents.h"
#include "Engine/Services/Service.h"

namespace KVT::Zelph::Core::Managers {

using namespace Engine;

constexpr float milestoneValue = 100;

ENGINE_TYPE(FacebookEventManager, Behaviour);

void FacebookEventManager::Init() {
    SurviveSceneChanges(Owner());
    activateFBApp();
}

void FacebookEventManager::OnPauseChanged(bool paused) {
    if (!paused) activateFBApp();
}

void FacebookEventManager::activateFBApp() {
    auto& events = Service<AppEvents>();
    // An activation needs an initialised service, so until then it waits in the callback.
    events.IsInitialised() ? events.Activate() : events.Initialise([&events] { events.Activate(); });
}

// The service receives the start of the game as a completed tutorial and its end as a completed
// registration; whoever reads the figures must map them back.
void FacebookEventManager::LogStartGame() {
    Service<AppEvents>().Record("fb_mobile_tutorial_completion", milestoneValue, {});
}

void FacebookEventManager::LogFinishGame() {
    Service<AppEvents>().Record("fb_mobile_complete_registration", milestoneValue, {});
}

void FacebookEventManager::LogAchieveLevel(const std::string& chapter) {
    Service<AppEvents>().Record("fb_mobile_level_achieved", milestoneValue, {{"fb_description", chapter}});
}

void FacebookEventManager::LogRateGame(float value) {
    Service<AppEvents>().Record("fb_mobile_rate", value, {});
}

}  // namespace KVT::Zelph::Core::Managers
