#pragma once

#include <string>
#include <vector>

#include "Engine/Services/Clock.h"
#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace Engine {
class Animator;
}

namespace KVT::Zelph::Core::Managers {

/// Keeps a few timed copies of the whole profiles folder, and restores one. File errors are reported, never thrown.
class BackupManager : public General::DesingPatterns::MonoSingleton<BackupManager> {
public:
    static constexpr char DEFAULT_BACKUP_FOLDER[] = "Backup";
    static constexpr int NEXT_BACKUP_TIME = 10;  ///< Minutes of real time.
    static constexpr int MAX_BACKUP_INSTANCES = 3;

    /// At each checkpoint: takes a backup if the last one, or the scene's start, was long enough ago.
    void TryCreateBackup();
    /// Names it by the date and time, then drops the oldest.
    void createBackup();
    void startNewTimer() { stopWatch.Restart(); }
    void CreateBackupFolder();

    /// Full paths, newest first.
    std::vector<std::string> getBackupDirectories() const;
    /// Puts the backup in place of the profiles and resets the cloud, then opens the panel, which reloads the list.
    /// When the backup cannot be copied, nothing changes and the panel opens at once.
    void loadBackup(const std::string& backup, Engine::Ref<Engine::Animator> selectProfilePanel);
    void loadProfileSelectPanel();

protected:
    void Init() override;
    void OnDestroy() override;

private:
    /// The target becomes a whole copy, or stays as it was.
    static void copy(const std::string& sourceDirectory, const std::string& targetDirectory);
    void LeaveEvents();

    std::string rootBackupDataPath;
    Engine::Stopwatch stopWatch;
    Engine::Ref<Engine::Animator> loadingProfilePanel;
};

}  // namespace KVT::Zelph::Core::Managers
