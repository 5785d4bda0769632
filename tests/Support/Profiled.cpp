/*
 * Restarts the world and loads the managers before the profile is chosen, and the wanted scene
 * last, so that the profile is current when its objects load.
 */
#include "Support/Profiled.h"

#include "KVT/Zelph/Core/Managers/ProfileManager.h"

using KVT::Zelph::Core::Managers::ProfileManager;

void OpenWithProfile(WorldTest& test, const std::string& scene, const std::string& profile) {
    test.Restart();
    test.Load("Start");
    test.Load(R"([{"name": "Profiles", "components": {"StorageManager": {}, "ProfileManager": {}}}])");
    ProfileManager& profiles = *ProfileManager::Instance();
    // A profile is added only when activating it has not succeeded.
    if (profiles.ActivateAnotherProfile(profile) != ProfileManager::ActivateProfileResultEnum::Succefull) {
        profiles.AddNewPlayerProfile(profile, true);
    }
    test.Load(scene);
}
