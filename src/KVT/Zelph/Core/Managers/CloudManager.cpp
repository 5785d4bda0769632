#include "KVT/Zelph/Core/Managers/CloudManager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/Path.h"
#include "Engine/Services/KeyValueStore.h"
#include "Engine/Services/Storage.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/General/Helpers/HashFunctions.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/CloudSave/AndCloudPlatform.h"
#include "KVT/Zelph/Core/Managers/CheckPointManager.h"
#include "KVT/Zelph/Core/Managers/Cloud/StandardProfileSynchronisation.h"
#include "KVT/Zelph/Core/Managers/Cloud/UploadOnlyActiveChapterProfileSynchronisation.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/StorageManager.h"

namespace KVT::Zelph::Core::Managers {
namespace {

using namespace Engine;
using namespace Cloud;
using namespace CloudSave;
using Result = CloudManager::CloudManagerResult;
using RunState = CloudManager::CloudManagerState;

/// What lasts for the whole game, whichever manager is registered.
struct Connection {
    AndCloudPlatform cloudPlatform{SavedGames::DataSource::ReadNetworkOnly, SavedGames::ConflictStrategy::UseUnmerged};
    bool menuSynchronisationSuccess = false;
};

ICloudPlatform& CloudPlatform() {
    return WorldLocal<Connection>().cloudPlatform;
}

/// The store, with both switches in it once its file has been read. Until then a switch that the player has not set
/// is left out, so that it does not win over the file's.
KeyValueStore& Switches() {
    auto& store = KeyValueStore::Current();
    for (const auto& [key, initial] :
         {std::pair{CloudManager::AUTOMATIC_AUTHENTICATION_ENABLED, 1}, {CloudManager::ENABLE_CLOUD, 0}}) {
        if (store.Has(key) || !store.IsRead()) continue;
        store.SetInt(key, initial);
        store.Save();
    }
    return store;
}

void SetSwitch(const char* key, bool value) {
    KeyValueStore::Current().SetInt(key, value);
    KeyValueStore::Current().Save();
}

std::string FlagKey(const std::string& profileHashName) {
    return CloudManager::PROFILE_SYNC_FLAG_PREFIX + (CloudManager::SEPARATOR + profileHashName);
}

/// Flags from another account would make this one's missing records look deleted. False when that cannot be saved.
bool DropFlagsOfOtherAccounts() {
    auto& store = KeyValueStore::Current();
    const auto account = General::Helpers::HashFunctions::CreateSipHashFromString(CloudPlatform().Account());
    if (store.Text(CloudManager::SYNCHRONISED_ACCOUNT) != account) {
        for (const auto& key : store.Keys()) {
            if (key.starts_with(CloudManager::PROFILE_SYNC_FLAG_PREFIX)) store.Remove(key);
        }
        store.SetText(CloudManager::SYNCHRONISED_ACCOUNT, account);
    }
    return store.Save();
}

std::vector<std::string> ProfileFolders() {
    return StorageManager::GetDirsSubDirs(ProfileManager::GetProfilesPath(""));
}

/// Whatever stands for a profile: each entry in the folder of profiles, and the folders of progress kept in memory.
std::vector<std::string> ProfileEntries() {
    const auto root = ProfileManager::GetProfilesPath("");
    auto kept = General::Helpers::PersistenceHelper::FoldersKeptInside(root);
    std::set<std::string> entries(kept.begin(), kept.end());
    for (const auto& name : Files().List(root)) entries.insert(Path::Join(root, name));
    return {entries.begin(), entries.end()};
}

}  // namespace

ENGINE_TYPE(CloudManager, Behaviour);

CloudManager::CloudManager() = default;
CloudManager::~CloudManager() = default;

void CloudManager::Init() {
    SurviveSceneChanges(Owner());
    SceneNotifications().loaded.LeaveAll(this);
    SceneNotifications().loaded.Join(this, &CloudManager::SceneLoaded);
    CloudPlatform().OnAuthenticationFinished.LeaveAll(this);
    CloudPlatform().OnAuthenticationFinished.Join(this, &CloudManager::AuthenticationFinished);
}

void CloudManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    CloudPlatform().OnAuthenticationFinished.LeaveAll(this);
    CloudPlatform().OnDestroy();
}

void CloudManager::SceneLoaded(Ref<Scene>, LoadMode) {
    // An additive load finds the managers of the scene before it again.
    if (const auto profiles = ProfileManager::Instance(true)) {
        profiles->NewProfileCreated.LeaveAll(this);
        profiles->NewProfileCreated.Join(this, &CloudManager::ResponseNewProfileCreated);
    }
    if (const auto checkPoints = CheckPointManager::Instance(true)) {
        checkPoints->SaveGameCloud.LeaveAll(this);
        checkPoints->SaveGameCloud.Join(this, &CloudManager::TrySynchroniseInGame);
    }
}

void CloudManager::ResponseNewProfileCreated(const Profile::ProfileContainer& profile) {
    SetDeleteProfileWasSynchronisedByFlag(General::Helpers::HashFunctions::CreateSipHashFromString(profile.profileName),
                                          std::nullopt);
}

void CloudManager::TrySynchroniseInGame() {
    const auto profile = ProfileManager::ActiveProfile();
    if (profile && WorldLocal<Connection>().menuSynchronisationSuccess) SynchroniseInGame(profile->folderName);
}

bool CloudManager::AutomaticAuthenticationEnabled() {
    const auto& store = Switches();
    return !store.Has(AUTOMATIC_AUTHENTICATION_ENABLED) || store.Int(AUTOMATIC_AUTHENTICATION_ENABLED) == 1;
}

void CloudManager::SetAutomaticAuthenticationEnabled(bool value) {
    SetSwitch(AUTOMATIC_AUTHENTICATION_ENABLED, value);
}

bool CloudManager::EnableCloud() {
    return Switches().Int(ENABLE_CLOUD) == 1;
}

void CloudManager::SetEnableCloud(bool value) {
    SetSwitch(ENABLE_CLOUD, value);
}

bool CloudManager::ExistsProfileWasSynchronisedByFlag(const std::string& profileHashName) {
    return KeyValueStore::Current().Has(FlagKey(profileHashName));
}

std::optional<std::string> CloudManager::GetProfileWasSynchronisedByFlag(const std::string& profileHashName) {
    return KeyValueStore::Current().Text(FlagKey(profileHashName));
}

bool CloudManager::SetDeleteProfileWasSynchronisedByFlag(const std::string& profileHashName,
                                                         const std::optional<std::string>& profileHashDirName) {
    auto& store = KeyValueStore::Current();
    const auto key = FlagKey(profileHashName);
    profileHashDirName ? store.SetText(key, *profileHashDirName) : store.Remove(key);
    return store.Save();
}

bool CloudManager::IsAuthenticated() const {
    return CloudPlatform().IsAuthenticated();
}

void CloudManager::Authenticate() {
    CloudPlatform().Authenticate();
}

void CloudManager::AuthenticationFinished(const Response& response) {
    OnAuthenticationFinished.Raise(response.IsSucceeded());
}

void CloudManager::SignOut() {
    ResetRemoveDeviceProfilesFlags();
    CloudPlatform().SignOut();
}

void CloudManager::SynchroniseInMenu() {
    StartRun(RunState::MenuSynchronisation, {});
}

void CloudManager::SynchroniseInMenuCreatedProfile(const std::string& profileDirName) {
    StartRun(RunState::MenuSynchronisationCreatedProfile, profileDirName);
}

void CloudManager::SynchroniseInGame(const std::string& profileDirName) {
    StartRun(RunState::InGameSynchronisation, profileDirName);
}

Result CloudManager::CheckAndBlockManager(RunState state) {
    if (!EnableCloud() || !IsAuthenticated()) return Result::Failure;
    if (IsSynchronizing()) return Result::StyllRunning;
    managerState = state;
    return Result::Success;
}

void CloudManager::ClearAllVariables() {
    oldDataOnCloudDeletedOK = true;
    someProfileFailedToLoad = false;
    synchronisations.clear();
    storedProfileDirName.clear();
    countAsyncDownload = countAsyncUpload = countAsyncDelete = 0;
    idxActiveSynchronisation = 0;
}

void CloudManager::StartRun(RunState state, const std::string& profileDirName) {
    const auto result = CheckAndBlockManager(state);
    if (result != Result::Success) return FinishedEventOf(state).Raise(result);
    ClearAllVariables();
    storedProfileDirName = profileDirName;
    CloudPlatform().OnCloudDataListDownloaded.Join(this, &CloudManager::OnCloudDataListDownloaded);
    CloudPlatform().DownloadOnCloudDataList();
}

Event<Result>& CloudManager::FinishedEventOf(RunState state) {
    if (state == RunState::InGameSynchronisation) return OnInGameSynchronisationFinished;
    if (state == RunState::MenuSynchronisation) return OnMenuSynchronisationFinished;
    return OnMenuSynchronisationCreatedProfileFinished;
}

void CloudManager::RaiseEventAndSetReadyState(Result result) {
    const auto ended = std::exchange(managerState, RunState::ReadyForSynchronisation);
    if (ended == RunState::MenuSynchronisation) {
        WorldLocal<Connection>().menuSynchronisationSuccess = result != Result::Failure;
    }
    FinishedEventOf(ended).Raise(result);
}

void CloudManager::OnCloudDataListDownloaded(const OnCloudDataListDownloadedResponse& response) {
    CloudPlatform().OnCloudDataListDownloaded.LeaveAll(this);
    const bool inMenu = managerState == RunState::MenuSynchronisation;
    const bool canRun = response.IsComplete() && IsAuthenticated() && DropFlagsOfOtherAccounts() &&
                        (inMenu ? LoadAllProfilesStandardSync() : LoadProfileUpOnlySync());
    if (!canRun) return RaiseEventAndSetReadyState(Result::Failure);
    UpdateSynchronisationsWithOnCloudData(response.OnCloudDataList(), response.UnopenableNames());
}

bool CloudManager::LoadAllProfilesStandardSync() {
    return StorageManager::Attempt([this] {
        for (const auto& entry : ProfileEntries()) {
            // A link, a file in a folder's place or progress not saved yet may be all there is of a profile whose
            // record must then not be taken for a deletion. Only a folder is read.
            const bool folder = Files().Status(entry, FileSystem::Links::Keep).kind == FileStatus::Kind::Folder;
            someProfileFailedToLoad |= General::Helpers::PersistenceHelper::HasKept(entry);
            auto synchronisation = StandardProfileSynchronisation::CreateStandardProfileSynchronisation(
                *this, folder ? DscProfileHandle::LoadProfile(entry) : std::nullopt);
            if (!synchronisation) {
                // An empty folder is what a failed creation leaves, and holds nothing to protect.
                someProfileFailedToLoad |= !folder || !Files().List(entry).empty();
            } else if (!SynchronisationOf(synchronisation->ProfileHashName())) {
                synchronisations.push_back(std::move(synchronisation));
            }
        }
    });
}

bool CloudManager::LoadProfileUpOnlySync() {
    auto synchronisation =
        UploadOnlyActiveChapterProfileSynchronisation::CreateUploadOnlyActiveChapterProfileSynchronisation(
            *this, DscProfileHandle::LoadProfile(storedProfileDirName));
    if (synchronisation) synchronisations.push_back(std::move(synchronisation));
    return !synchronisations.empty();
}

CloudManager::Synchronisation* CloudManager::SynchronisationOf(const std::string& profileHashName) const {
    const auto found = std::ranges::find(synchronisations, profileHashName, &Synchronisation::ProfileHashName);
    return found == synchronisations.end() ? nullptr : found->get();
}

void CloudManager::UpdateSynchronisationsWithOnCloudData(const RecordList& list,
                                                         const std::vector<std::string>& unopenable) {
    std::vector<std::string> surplus;
    for (const auto& record : list) {
        if (auto name = MatchRecord(record)) surplus.push_back(std::move(*name));
    }
    // Its profile is there in the cloud, in some form, and must not be taken as deleted.
    for (const auto& name : unopenable) {
        ReportUnopenableRecord(name);
        const auto profileHashName = ProfileHandle::GetProfileHashNameFromMetaDataName(name).value_or("");
        if (auto* owner = SynchronisationOf(profileHashName)) owner->HoldForUnopenableRecord();
    }
    // A profile with a record that can be read keeps that one.
    for (const auto& synchronisation : synchronisations) {
        if (!synchronisation->HaveCloudProfileHandle()) continue;
        for (auto& name : synchronisation->TakeUnreadableRecords()) surplus.push_back(std::move(name));
    }
    if (surplus.empty()) return ExecuteSynchronisations();
    if (!ForgetProfilesLeftWithoutRecord(surplus)) return RaiseEventAndSetReadyState(Result::Failure);
    CloudPlatform().OnCloudDeleted.Join(this, &CloudManager::ResponseOnCloudDeleted_OldDataOnCloudDeleted);
    DeleteRecords(surplus);
}

std::optional<std::string> CloudManager::MatchRecord(const std::shared_ptr<IOnCloudData>& record) {
    auto* owner = SynchronisationOf(ProfileHandle::GetProfileHashNameFromMetaDataName(record->Name()).value_or(""));
    if (!owner && managerState != RunState::MenuSynchronisation) return std::nullopt;
    auto handle =
        CldProfileHandle::CreateCldProfileHandle(record, [this] { InformCloudManagerGoingDownloadOnCloudData(); });
    if (!handle) {
        // Another device takes a missing record for a deletion, so only a copy here may take this one's place.
        if (owner && owner->HaveDiscProfileHandle()) {
            owner->ReplaceUnreadableRecord(record->Name());
        } else {
            ReportUnreadableRecord(record->Name());
        }
        return std::nullopt;
    }
    if (!owner) {
        synchronisations.push_back(
            StandardProfileSynchronisation::CreateStandardProfileSynchronisation(*this, std::move(handle)));
        return std::nullopt;
    }
    const auto* rival = owner->CloudProfileHandle();
    if (rival && handle->CompareCloudProgress(*rival) <= 0) return record->Name();
    auto beaten = rival ? std::optional(rival->RecordName()) : std::nullopt;
    owner->SetCloudProfileHandle(std::move(handle));
    return beaten;
}

void CloudManager::ReportUnreadableRecord(const std::string& name) {
    const auto text = fmt::format("The cloud record {} cannot be read here, and is left for a device that can.", name);
    Log::Warning("{}", text);
    General::Debugging::Logging::LogBugReport(text, General::Debugging::LoggingTagsEnum::CLOUD,
                                              General::Debugging::LoggingPriorityEnum::WARNING);
}

void CloudManager::ReportUnopenableRecord(const std::string& name) {
    const auto text = fmt::format(
        "What stands in the cloud under the name {} is not a record that can be opened, and is "
        "left as it is; its profile is not synchronised without another record.",
        name);
    Log::Warning("{}", text);
    General::Debugging::Logging::LogBugReport(text, General::Debugging::LoggingTagsEnum::CLOUD,
                                              General::Debugging::LoggingPriorityEnum::WARNING);
}

bool CloudManager::ForgetProfilesLeftWithoutRecord(const std::vector<std::string>& surplus) {
    return std::ranges::all_of(surplus, [this](const auto& name) {
        const auto profileHashName = ProfileHandle::GetProfileHashNameFromMetaDataName(name).value_or("");
        const auto* owner = SynchronisationOf(profileHashName);
        return (owner && owner->HaveCloudProfileHandle()) ||
               SetDeleteProfileWasSynchronisedByFlag(profileHashName, std::nullopt);
    });
}

void CloudManager::DeleteRecords(const std::vector<std::string>& names) {
    countAsyncDelete = static_cast<int>(names.size());
    for (const auto& name : names) CloudPlatform().DeleteFromCloud(name);
}

void CloudManager::ResponseOnCloudDeleted_OldDataOnCloudDeleted(const OnCloudDeletedResponse& response) {
    oldDataOnCloudDeletedOK &= response.IsSucceeded();
    if (--countAsyncDelete > 0) return;
    CloudPlatform().OnCloudDeleted.LeaveAll(this);
    oldDataOnCloudDeletedOK ? ExecuteSynchronisations() : RaiseEventAndSetReadyState(Result::Failure);
}

void CloudManager::ExecuteSynchronisations() {
    Advance([this] {
        HookOnUnhookFromCloudPlatformEvents_SyncsLeavingProfile(true);
        for (const auto& synchronisation : synchronisations) {
            if (auto* handle = synchronisation->CloudProfileHandle()) {
                handle->OnCloudDataDownloaded.Join(this, &CloudManager::ResponseOnCloudDataDownloaded_Synchronisations);
            }
        }
    });
}

void CloudManager::HookOnUnhookFromCloudPlatformEvents_SyncsLeavingProfile(bool hook) {
    CloudPlatform().OnCloudUploaded.LeaveAll(this);
    CloudPlatform().OnCloudDeleted.LeaveAll(this);
    if (!hook) return;
    CloudPlatform().OnCloudUploaded.Join(this, &CloudManager::ResponseOnCloudUploaded_Synchronisations);
    CloudPlatform().OnCloudDeleted.Join(this, &CloudManager::ResponseOnCloudDeleted_Synchronisations);
}

void CloudManager::RequestUploadOnCloud(const std::string& data, const std::string& name) {
    ++countAsyncUpload;
    CloudPlatform().UploadOnCloud(data, name);
}

void CloudManager::RequestDeleteFromCloud(const std::string& onCloudDataName) {
    ++countAsyncDelete;
    CloudPlatform().DeleteFromCloud(onCloudDataName);
}

void CloudManager::ResponseOnCloudDataDownloaded_Synchronisations(const OnCloudDataDownloadedResponse& response) {
    --countAsyncDownload;
    Advance([&] { OnCloudDownloaded.Raise(response); });
}

void CloudManager::ResponseOnCloudUploaded_Synchronisations(const OnCloudUploadedResponse& response) {
    --countAsyncUpload;
    Advance([&] { OnCloudUploaded.Raise(response); });
}

void CloudManager::ResponseOnCloudDeleted_Synchronisations(const OnCloudDeletedResponse& response) {
    --countAsyncDelete;
    Advance([&] { OnCloudDeleted.Raise(response); });
}

void CloudManager::Advance(const std::function<void()>& passOnAnswer) {
    // Only the outermost call may end the run: a listener can begin the next, and drop the objects still on the stack.
    if (privateLock) return passOnAnswer();
    privateLock = true;
    passOnAnswer();
    TryExecuteNextSynchronisation();
    privateLock = false;
    if (!CheckIfAllSynchronisationsFinishedAndNotWaitingOnAsyncCalls()) return;
    HookOnUnhookFromCloudPlatformEvents_SyncsLeavingProfile(false);
    CalculateResultFromSynchronisationsAndEnd();
}

void CloudManager::TryExecuteNextSynchronisation() {
    for (; idxActiveSynchronisation < synchronisations.size(); ++idxActiveSynchronisation) {
        auto& active = *synchronisations[idxActiveSynchronisation];
        active.Synchronise();
        if (!active.IsFinished()) return;
    }
}

bool CloudManager::CheckIfAllSynchronisationsFinishedAndNotWaitingOnAsyncCalls() const {
    return SumAllCountAsync() == 0 && std::ranges::all_of(synchronisations, &Synchronisation::IsFinished);
}

void CloudManager::CalculateResultFromSynchronisationsAndEnd() {
    using Outcome = Synchronisation::SynchronisationResult;
    auto result = Result::Success;
    for (const auto& synchronisation : synchronisations) {
        if (synchronisation->Success() == Outcome::Success) continue;
        if (synchronisation->Success() != Outcome::SuccessRepaired) return RaiseEventAndSetReadyState(Result::Failure);
        result = Result::SuccessRepaired;
    }
    RaiseEventAndSetReadyState(result);
}

void CloudManager::ResetCloudForDevice() {
    ResetRemoveDeviceProfilesFlags();
    if (CheckAndBlockManager(RunState::ResetCloudForDevice) != Result::Success) return OnResetCloudForDevice.Raise();
    ClearAllVariables();
    CloudPlatform().OnCloudDataListDownloaded.Join(this, &CloudManager::ResetOnCloudDataListDownloaded);
    CloudPlatform().DownloadOnCloudDataList();
}

void CloudManager::ResetRemoveDeviceProfilesFlags() {
    StorageManager::Attempt([] {
        for (const auto& folder : ProfileFolders()) {
            const auto profile = DscProfileHandle::LoadProfile(folder);
            if (profile) SetDeleteProfileWasSynchronisedByFlag(profile->ProfileHashName(), std::nullopt);
        }
    });
}

void CloudManager::ResetOnCloudDataListDownloaded(const OnCloudDataListDownloadedResponse& response) {
    CloudPlatform().OnCloudDataListDownloaded.LeaveAll(this);
    const auto list = response.OnCloudDataList();
    // With their records gone, profiles whose flags are still on the disk would be deleted at the next start.
    if (list.empty() || !KeyValueStore::Current().Save()) return EndReset();
    ResetRemoveOnCloudaData(list);
}

void CloudManager::ResetRemoveOnCloudaData(const RecordList& list) {
    std::vector<std::string> names;
    for (const auto& record : list) names.push_back(record->Name());
    CloudPlatform().OnCloudDeleted.Join(this, &CloudManager::ResetResponseDeleted);
    DeleteRecords(names);
}

void CloudManager::ResetResponseDeleted(const OnCloudDeletedResponse&) {
    if (--countAsyncDelete > 0) return;
    CloudPlatform().OnCloudDeleted.LeaveAll(this);
    EndReset();
}

void CloudManager::EndReset() {
    managerState = RunState::ReadyForSynchronisation;
    OnResetCloudForDevice.Raise();
}

}  // namespace KVT::Zelph::Core::Managers
