#pragma once

#include "Engine/Services/SavedGames.h"
#include "KVT/Zelph/Core/CloudSave/ICloudPlatform.h"

namespace KVT::Zelph::Core::CloudSave {

/// The cloud over the platform's saved games. Keep it for as long as the world runs: its answers come back to it.
class AndCloudPlatform : public ICloudPlatform {
public:
    using SavedGames = Engine::SavedGames;

    enum class OpenMethod { OpenWithAutomaticConflictResolution, OpenWithManualConflictResolution };

    AndCloudPlatform();
    AndCloudPlatform(SavedGames::DataSource usedDataSources, SavedGames::ConflictStrategy conflictResolutionStrategy);
    AndCloudPlatform(SavedGames::DataSource usedDataSources, SavedGames::ConflictResolver conflictResolverMethod,
                     bool prefetchDataOnConflict);

    bool IsAuthenticated() const override { return !Account().empty(); }
    std::string Account() const override { return service.Account(); }
    void Authenticate() override;
    void SignOut() override { service.SignOut(); }

    void DownloadOnCloudDataList() override;
    void UploadOnCloud(const std::optional<std::string>& data, const std::string& name) override;
    /// Answers once the record is open, without waiting for the deletion itself.
    void DeleteFromCloud(const std::string& name) override;

    void OnDestroy() override {}

private:
    struct UploadOnCloudProcess;

    void OpenCloudProxy(const std::string& name, SavedGames::Answer<SavedGames::Record> answer);
    void OnAllSavesFetched(SavedGames::Status status, const std::vector<SavedGames::Record>& records);
    void CloudProxyOpenedForList(SavedGames::Status status, const SavedGames::Record& record);
    void CloudProxyOpenedForDelete(SavedGames::Status status, const SavedGames::Record& record);

    SavedGames& service;
    SavedGames::DataSource usedDataSources = SavedGames::DataSource::ReadCacheOrNetwork;
    SavedGames::ConflictStrategy conflictResolutionStrategy = SavedGames::ConflictStrategy::UseOriginal;
    bool prefetchDataOnConflict = false;
    SavedGames::ConflictResolver conflictResolverMethod;
    OpenMethod openMethod = OpenMethod::OpenWithAutomaticConflictResolution;

    /// The list request under way: the records opened, the names that hold none, the opens unanswered, and whether none
    /// has failed.
    OnCloudDataListDownloadedResponse::List synchronisedOnCloudDatas;
    std::vector<std::string> unopenableNames;
    int asyncWaitingOn = 0;
    bool allOpened = true;
};

}  // namespace KVT::Zelph::Core::CloudSave
