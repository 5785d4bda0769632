#pragma once

#include <string>
#include <string_view>

#include "KVT/Zelph/Core/Persistence/PersistentScriptableObject.h"

namespace KVT::Zelph::Core::Persistence {

/// How long a chapter has been played, and the version of its save, which the cloud compares.
class PersistentTimeAndCloudProgressCounter : public PersistentScriptableObject {
public:
    /// Stands for a time that is missing or unreadable, and beats no speed achievement.
    static constexpr float UnknownTime = 9999999;

    static void Describe(Engine::Type<PersistentTimeAndCloudProgressCounter>& type);

    /// Reads a saved text. One that cannot be read gives UnknownTime and 0.
    static void GetTimePlayedAndCloudProgressFrom(std::string_view data, float& timePlayed, int& cloudProgressReached);
    static float GetTimePlayedFrom(std::string_view data);
    static int GetCloudProgressReachedFrom(std::string_view data);

    void LoadObjectFromSavedData(GamePersistentBlock block, const std::string& data) override;
    std::string GetObjectDataForSaving(GamePersistentBlock block) override;
    void InitPersistent(GamePersistentBlock block) override;

    /// Counts the version up: a chapter that starts over must still overtake its older saves.
    void RestartCloudProgress();
    void RestartTimePlayed() { TimePlayed = 0; }

    float TimePlayed = 0;  ///< Seconds of game time.
    int CloudProgress = 0;
};

}  // namespace KVT::Zelph::Core::Persistence
