/*
 * Accumulates play time and a save version in one persistent counter, and totals the seconds in a
 * profile's files. Init joins the checkpoint event, so a checkpoint runs SavePlayTime, which adds
 * the time since previousTime, moves that mark, raises the version and saves the block. The total
 * comes from the saved files and not from the live counter, so time since the last save is missing
 * from it.
 */
#include "KVT/Zelph/Core/Managers/TimeAndCloudProgressManager.h"

#include "Engine/Files/Path.h"
#include "Engine/Text/Strings.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Managers/CheckPointManager.h"
#include "KVT/Zelph/Core/Managers/PersistenceManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/StorageManager.h"

namespace KVT::Zelph::Core::Managers {
namespace {

using namespace Engine;
using namespace Persistence;

// A file that yields no list counts as 0 seconds.
float TimePlayedIn(const std::string& file) {
    float seconds = 0;
    if (const auto entries = General::Helpers::PersistenceHelper::LoadObjectData(file)) {
        for (const auto& entry : *entries) seconds += PersistentTimeAndCloudProgressCounter::GetTimePlayedFrom(entry);
    }
    return seconds;
}

}  // namespace

ENGINE_TYPE(TimeAndCloudProgressManager, Behaviour);

void TimeAndCloudProgressManager::Describe(Type<TimeAndCloudProgressManager>& type) {
    type.Field("persistentTimeAndCloudProgressCounter",
               &TimeAndCloudProgressManager::persistentTimeAndCloudProgressCounter);
}

void TimeAndCloudProgressManager::Init() {
    if (const auto checkPoints = CheckPointManager::Instance(true)) {
        // Leaving first keeps a repeated Init from joining twice, which would raise the version
        // twice at one checkpoint.
        checkPoints->SaveGameDevice.LeaveAll(this);
        checkPoints->SaveGameDevice.Join(this, &TimeAndCloudProgressManager::SavePlayTime);
    }
    previousTime = Time::Now();
}

void TimeAndCloudProgressManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    if (const auto checkPoints = CheckPointManager::Instance(true)) checkPoints->SaveGameDevice.LeaveAll(this);
}

float TimeAndCloudProgressManager::TotalTimePlayed() {
    const auto profile = ProfileManager::ActiveProfile();
    const auto folder = profile ? PersistenceBlock::GetDataPath(profile->folderName, "") : "";
    float seconds = 0;
    // Seconds are added outside the guarded work, so a failure part way keeps the sum of the files
    // read before it.
    StorageManager::Attempt([&] {
        if (!StorageManager::DirectoryExist(folder)) {
            return General::Debugging::Logging::Log("Profile data directory dont exists.");
        }
        for (const auto& file : StorageManager::GetDirsSubFiles(folder)) {
            // The chapter number stands before the block name, as in "2_TimeAndCloudProgress", so
            // the name is searched for and not compared whole.
            if (Contains(Path::Name(file), TIME_AND_CLUD_PROGRESS_FILENAME)) seconds += TimePlayedIn(file);
        }
    });
    return seconds;
}

void TimeAndCloudProgressManager::SavePlayTime() {
    persistentTimeAndCloudProgressCounter->TimePlayed += Time::Now() - previousTime;
    previousTime = Time::Now();
    // The version must go up before the save, or the file would carry the old one.
    RestartCloudProgress();
    PersistenceManager::Instance()->saveBlocks(GamePersistentBlock::TimeAndCloudProgress);
}

void TimeAndCloudProgressManager::RestartCloudProgressReachedAndTime() {
    RestartCloudProgress();
    persistentTimeAndCloudProgressCounter->RestartTimePlayed();
}

void TimeAndCloudProgressManager::RestartCloudProgress() {
    persistentTimeAndCloudProgressCounter->RestartCloudProgress();
}

}  // namespace KVT::Zelph::Core::Managers
