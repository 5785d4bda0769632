#pragma once

#include "KVT/General/DesingPatterns/MonoSingleton.h"
#include "KVT/Zelph/Core/Persistence/PersistentTimeAndCloudProgressCounter.h"

namespace KVT::Zelph::Core::Managers {

/// Keeps the chapter's counter of play time and save versions.
class TimeAndCloudProgressManager : public General::DesingPatterns::MonoSingleton<TimeAndCloudProgressManager> {
public:
    static constexpr char TIME_AND_CLUD_PROGRESS_FILENAME[] = "TimeAndCloudProgress";

    static void Describe(Engine::Type<TimeAndCloudProgressManager>& type);

    /// The seconds saved for all chapters of the current profile.
    static float TotalTimePlayed();

    /// Adds the game time since the last save, counts the version up and saves both, at each checkpoint.
    void SavePlayTime();
    /// These two count the version up, and leave the saving to the caller.
    void RestartCloudProgressReachedAndTime();
    void RestartCloudProgress();
    /// The version of the chapter's state, which a reset of the chapter's blocks must not take back.
    int CloudProgress() const { return persistentTimeAndCloudProgressCounter->CloudProgress; }
    void SetCloudProgress(int version) { persistentTimeAndCloudProgressCounter->CloudProgress = version; }

protected:
    void Init() override;
    void OnDestroy() override;

private:
    /// Also listed in the chapter's TimeAndCloudProgress block.
    Engine::Ref<Persistence::PersistentTimeAndCloudProgressCounter> persistentTimeAndCloudProgressCounter;
    float previousTime = 0;
};

}  // namespace KVT::Zelph::Core::Managers
