/*
 * Copies the whole profiles folder aside when a checkpoint saves and the timer has run long
 * enough, and puts such a copy back on request. Init joins the checkpoint and cloud events, sets
 * the backup root and starts the timer. createBackup makes the new copy before it prunes old ones.
 * loadBackup remembers the panel, replaces the profiles and, when there is a cloud, leaves the
 * opening of the panel to the cloud's reset event.
 */
#include "KVT/Zelph/Core/Managers/BackupManager.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Files/Path.h"
#include "Engine/Services/Storage.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Managers/CheckPointManager.h"
#include "KVT/Zelph/Core/Managers/CloudManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/StorageManager.h"
#include "KVT/Zelph/Core/Managers/UIPanelsManager.h"

namespace KVT::Zelph::Core::Managers {

using namespace Engine;

ENGINE_TYPE(BackupManager, Behaviour);

void BackupManager::Init() {
    // Dropping earlier joins first keeps a second Init from handling one event twice.
    LeaveEvents();
    if (const auto checkPoints = CheckPointManager::Instance(true)) {
        checkPoints->SaveGameDevice.Join(this, &BackupManager::TryCreateBackup);
    }
    if (const auto cloud = CloudManager::Instance(true)) {
        cloud->OnResetCloudForDevice.Join(this, &BackupManager::loadProfileSelectPanel);
    }
    rootBackupDataPath = StorageManager::Locate(DEFAULT_BACKUP_FOLDER);
    CreateBackupFolder();
    startNewTimer();
}

void BackupManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    LeaveEvents();
}

void BackupManager::LeaveEvents() {
    if (const auto checkPoints = CheckPointManager::Instance(true)) checkPoints->SaveGameDevice.LeaveAll(this);
    if (const auto cloud = CloudManager::Instance(true)) cloud->OnResetCloudForDevice.LeaveAll(this);
}

void BackupManager::TryCreateBackup() {
    // 10 * 60 gives 600 seconds. The timer starts again after a failed backup too, so the next try
    // waits just as long.
    if (stopWatch.Elapsed() < NEXT_BACKUP_TIME * 60) return;
    createBackup();
    startNewTimer();
}

void BackupManager::createBackup() {
    const auto target = Path::Join(rootBackupDataPath, DateTime::Now().ToText());
    StorageManager::Attempt([&] {
        copy(ProfileManager::Instance()->getRootProfilesPath(""), target);
        // The new one stays even when the clock has been set back.
        auto older = getBackupDirectories();
        std::erase(older, target);
        // The new copy is off this list but counts: of three older ones the last, which is the
        // oldest, goes, and two stay beside the new one. A copy that throws never gets here, so
        // the older backups survive.
        for (; std::ssize(older) >= MAX_BACKUP_INSTANCES; older.pop_back()) {
            StorageManager::DeleteDirectory(older.back(), true);
        }
    });
}

void BackupManager::CreateBackupFolder() {
    StorageManager::Attempt([this] { StorageManager::CreateDirectory(rootBackupDataPath); });
}

std::vector<std::string> BackupManager::getBackupDirectories() const {
    std::vector<std::pair<int64_t, std::string>> dated;
    StorageManager::Attempt([&] {
        for (const auto& path : StorageManager::GetDirsSubDirs(rootBackupDataPath)) {
            dated.emplace_back(Files().Status(path, FileSystem::Links::Keep).modified, path);
        }
    });
    // Pairs compare by time first; equal times fall back to the path, in descending order.
    std::ranges::sort(dated, std::greater());
    std::vector<std::string> paths;
    paths.reserve(dated.size());
    for (auto& [modified, path] : dated) paths.push_back(std::move(path));
    return paths;
}

void BackupManager::loadBackup(const std::string& backup, Ref<Animator> selectProfilePanel) {
    // Set before the reset, since the cloud's event calls loadProfileSelectPanel, which takes the
    // panel from here.
    loadingProfilePanel = selectProfilePanel;
    const auto profiles = ProfileManager::Instance()->getRootProfilesPath("");
    const bool restored = StorageManager::Attempt([&] { copy(backup, profiles); });
    // Progress that could not be saved belongs to the profiles that the backup has replaced.
    if (restored) General::Helpers::PersistenceHelper::ForgetKept(profiles);
    const auto cloud = CloudManager::Instance(true);
    if (restored && cloud) {
        cloud->ResetCloudForDevice();
    } else {
        loadProfileSelectPanel();
    }
}

void BackupManager::loadProfileSelectPanel() {
    if (loadingProfilePanel) UIPanelsManager::Instance()->OpenPanel_PUSH(loadingProfilePanel, loadingProfilePanel);
}

// Lets file errors out: the callers run it inside Attempt, where a throw skips the pruning or
// makes restored false.
void BackupManager::copy(const std::string& sourceDirectory, const std::string& targetDirectory) {
    const auto copyAll = [&](const std::string& target) { Files().CopyTree(sourceDirectory, target); };
    Files().ReplaceFolder(targetDirectory, copyAll, ScratchFolder());
}

}  // namespace KVT::Zelph::Core::Managers
