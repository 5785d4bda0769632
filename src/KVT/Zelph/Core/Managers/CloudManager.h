#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Content/Scenes.h"
#include "KVT/General/DesingPatterns/MonoSingleton.h"
#include "KVT/Zelph/Core/CloudSave/ICloudPlatform.h"
#include "KVT/Zelph/Core/Profile/ProfileContainer.h"

namespace KVT::Zelph::Core::Managers {

namespace Cloud {
class AbstractProfileSynchronisation;
}

/// The one way to the cloud; it survives scene changes. It does one run at a time, and each request raises its finished
/// event once: inside the call when the run cannot start, so join the event first.
class CloudManager : public General::DesingPatterns::MonoSingleton<CloudManager> {
public:
    enum class CloudManagerState {
        ReadyForSynchronisation,
        InGameSynchronisation,
        MenuSynchronisation,
        MenuSynchronisationCreatedProfile,
        ResetCloudForDevice,
    };
    enum class CloudManagerResult { Success, SuccessRepaired, Failure, StyllRunning };

    static constexpr char SEPARATOR = '_';
    static constexpr char PROFILE_SYNC_FLAG_PREFIX[] = "PROFILE_SYNC_FLAG";
    static constexpr char AUTOMATIC_AUTHENTICATION_ENABLED[] = "AUTOMATIC_AUTHENTICATION_ENABLED";
    static constexpr char ENABLE_CLOUD[] = "ENABLE_CLOUD";
    /// The key of the account that the sync flags belong to.
    static constexpr char SYNCHRONISED_ACCOUNT[] = "SYNCHRONISED_ACCOUNT";

    CloudManager();
    ~CloudManager() override;

    /// The player's two switches, saved at once. At first signing in is automatic, and the cloud is off.
    static bool AutomaticAuthenticationEnabled();
    static void SetAutomaticAuthenticationEnabled(bool value);
    static bool EnableCloud();
    static void SetEnableCloud(bool value);

    /// A profile's sync flag holds the folder hash of the record that this device last agreed with.
    static bool ExistsProfileWasSynchronisedByFlag(const std::string& profileHashName);
    static std::optional<std::string> GetProfileWasSynchronisedByFlag(const std::string& profileHashName);
    /// Nothing deletes the flag. False when the change could not be saved.
    static bool SetDeleteProfileWasSynchronisedByFlag(const std::string& profileHashName,
                                                      const std::optional<std::string>& profileHashDirName);

    bool IsAuthenticated() const;
    void Authenticate();
    /// The device's profiles forget that they were synchronised: the next account need not have them.
    void SignOut();

    CloudManagerState State() const { return managerState; }
    bool IsSynchronizing() const { return managerState != CloudManagerState::ReadyForSynchronisation; }

    /// Every profile and every record, both ways. Reload the profile list afterwards.
    void SynchroniseInMenu();
    void SynchroniseInMenuCreatedProfile(const std::string& profileDirName);
    /// Uploads the chapter being played.
    void SynchroniseInGame(const std::string& profileDirName);
    /// After a backup was restored: deletes every record, so that the restored profiles are uploaded anew.
    void ResetCloudForDevice();

    Engine::Event<> OnResetCloudForDevice;
    Engine::Event<bool> OnAuthenticationFinished;
    Engine::Event<CloudManagerResult> OnMenuSynchronisationCreatedProfileFinished;
    Engine::Event<CloudManagerResult> OnMenuSynchronisationFinished;
    Engine::Event<CloudManagerResult> OnInGameSynchronisationFinished;

    /// For the synchronisations of a run: their requests, which are counted, and the answers.
    void RequestUploadOnCloud(const std::string& data, const std::string& name);
    void RequestDeleteFromCloud(const std::string& onCloudDataName);
    void InformCloudManagerGoingDownloadOnCloudData() { ++countAsyncDownload; }
    int SumAllCountAsync() const { return countAsyncDownload + countAsyncUpload + countAsyncDelete; }
    bool SomeProfileFailedToLoad() const { return someProfileFailedToLoad; }
    /// Says that a record is left as it is, since this device has no copy of its profile to put in its place.
    static void ReportUnreadableRecord(const std::string& name);
    /// Says that what stands under a record's name cannot be opened as one, and is left as it is.
    static void ReportUnopenableRecord(const std::string& name);

    Engine::Event<const CloudSave::OnCloudDataDownloadedResponse&> OnCloudDownloaded;
    Engine::Event<const CloudSave::OnCloudUploadedResponse&> OnCloudUploaded;
    Engine::Event<const CloudSave::OnCloudDeletedResponse&> OnCloudDeleted;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    using Synchronisation = Cloud::AbstractProfileSynchronisation;
    using RecordList = CloudSave::OnCloudDataListDownloadedResponse::List;

    void SceneLoaded(Engine::Ref<Engine::Scene> scene, Engine::LoadMode mode);
    void AuthenticationFinished(const CloudSave::Response& response);
    void ResponseNewProfileCreated(const Profile::ProfileContainer& profile);
    void TrySynchroniseInGame();

    /// Enters the state and gives Success, or gives the reason why not.
    CloudManagerResult CheckAndBlockManager(CloudManagerState state);
    void ClearAllVariables();
    void StartRun(CloudManagerState state, const std::string& profileDirName);
    Engine::Event<CloudManagerResult>& FinishedEventOf(CloudManagerState state);
    void RaiseEventAndSetReadyState(CloudManagerResult result);

    void OnCloudDataListDownloaded(const CloudSave::OnCloudDataListDownloadedResponse& response);
    bool LoadAllProfilesStandardSync();
    bool LoadProfileUpOnlySync();
    Synchronisation* SynchronisationOf(const std::string& profileHashName) const;
    void UpdateSynchronisationsWithOnCloudData(const RecordList& list, const std::vector<std::string>& unopenable);
    /// Gives the name of the record that is left over by this one, if any.
    std::optional<std::string> MatchRecord(const std::shared_ptr<CloudSave::IOnCloudData>& record);
    bool ForgetProfilesLeftWithoutRecord(const std::vector<std::string>& surplus);
    void ResponseOnCloudDeleted_OldDataOnCloudDeleted(const CloudSave::OnCloudDeletedResponse& response);
    void DeleteRecords(const std::vector<std::string>& names);

    void ExecuteSynchronisations();
    void HookOnUnhookFromCloudPlatformEvents_SyncsLeavingProfile(bool hook);
    void ResponseOnCloudDataDownloaded_Synchronisations(const CloudSave::OnCloudDataDownloadedResponse& response);
    void ResponseOnCloudUploaded_Synchronisations(const CloudSave::OnCloudUploadedResponse& response);
    void ResponseOnCloudDeleted_Synchronisations(const CloudSave::OnCloudDeletedResponse& response);
    void Advance(const std::function<void()>& passOnAnswer);
    void TryExecuteNextSynchronisation();
    bool CheckIfAllSynchronisationsFinishedAndNotWaitingOnAsyncCalls() const;
    void CalculateResultFromSynchronisationsAndEnd();

    static void ResetRemoveDeviceProfilesFlags();
    void ResetOnCloudDataListDownloaded(const CloudSave::OnCloudDataListDownloadedResponse& response);
    void ResetRemoveOnCloudaData(const RecordList& list);
    void ResetResponseDeleted(const CloudSave::OnCloudDeletedResponse& response);
    void EndReset();

    CloudManagerState managerState = CloudManagerState::ReadyForSynchronisation;
    std::vector<std::unique_ptr<Synchronisation>> synchronisations;
    int countAsyncDownload = 0;
    int countAsyncUpload = 0;
    int countAsyncDelete = 0;
    size_t idxActiveSynchronisation = 0;
    bool oldDataOnCloudDeletedOK = true;
    bool someProfileFailedToLoad = false;
    std::string storedProfileDirName;
    bool privateLock = false;  ///< Held while the run advances, during which a refused request is answered at once.
};

}  // namespace KVT::Zelph::Core::Managers
