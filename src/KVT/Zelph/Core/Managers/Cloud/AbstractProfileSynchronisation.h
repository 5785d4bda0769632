#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "KVT/Zelph/Core/Managers/Cloud/CldProfileHandle.h"
#include "KVT/Zelph/Core/Managers/Cloud/DscProfileHandle.h"

namespace KVT::Zelph::Core::Managers {
class CloudManager;
}

namespace KVT::Zelph::Core::Managers::Cloud {

/// Brings one profile on the device and its record into agreement, one request at a time. A step that throws, like a
/// request that fails, ends it with Failure.
///
/// The profile's sync flag remembers that this device has synchronised it before. With the flag, a side that is
/// missing was deleted by the player, so the flag must be gone before a record is deleted for any other reason.
class AbstractProfileSynchronisation : public Engine::Tracked {
public:
    /// F: the flag exists. Dsc: the device has the profile. Cld: the cloud has it. Prg: the device's progress against
    /// the record's. Guid: the flag's folder against the record's.
    enum class SynchronisationState {
        Unknown,
        Cld,
        Dsc,
        Dsc_Cld_PrgEq,
        Dsc_Cld_PrgSmall,
        Dsc_Cld_PrgBig,
        Dsc_Cld_PrgOverlap,
        F_Cld_GuidEq,
        F_Cld_GuidNEq,
        F_Dsc,
        F_Dsc_Cld_PrgEq,
        F_Dsc_Cld_PrgSmall,
        F_Dsc_Cld_PrgBig,
        F_Dsc_Cld_PrgOverlap,
    };
    enum class SynchronisationResult { NotSet, Success, SuccessRepaired, Failure };

    const std::string& ProfileHashName() const { return profileHashName; }

    bool HaveDiscProfileHandle() const { return dscProfileHandle.has_value(); }
    bool HaveCloudProfileHandle() const { return cldProfileHandle != nullptr; }
    DscProfileHandle& DiscProfileHandle() { return dscProfileHandle.value(); }
    CldProfileHandle* CloudProfileHandle() const { return cldProfileHandle.get(); }
    /// These take only a handle of this profile.
    bool SetDiscProfileHandle(std::optional<DscProfileHandle> handle);
    bool SetCloudProfileHandle(std::unique_ptr<CldProfileHandle> handle);
    /// A record of this profile whose name cannot be read, which the device's copy is to replace: it goes once the copy
    /// is up. Until then the profile counts as in the cloud.
    void ReplaceUnreadableRecord(std::string name) { unreadableRecords.push_back(std::move(name)); }
    std::vector<std::string> TakeUnreadableRecords() { return std::exchange(unreadableRecords, {}); }
    /// Something of this profile in the cloud that cannot even be opened as a record, and is left as it is. Without a
    /// record that can be read beside it, nothing can be told of the profile there, so nothing is done for it.
    void HoldForUnopenableRecord() { heldByUnopenableRecord = true; }

    bool CanBeginSynchronisation() const { return !isSynchronising && !isFinished; }
    /// Takes the first step, once.
    void Synchronise();
    SynchronisationState GetSynchronisationState() const;

    void CloseSynchronisationWithResult(SynchronisationResult result);
    bool IsFinished() const { return isFinished; }
    SynchronisationResult Success() const { return success; }

protected:
    using Continuation = std::function<void()>;

    /// One of the handles must be there.
    AbstractProfileSynchronisation(CloudManager& cloudManager, std::optional<DscProfileHandle> dscProfileHandle,
                                   std::unique_ptr<CldProfileHandle> cldProfileHandle);

    virtual void SynchroniseWhatToDoImplementation() = 0;

    bool ExistsProfileWasSynchronisedByFlag() const;
    std::optional<std::string> GetProfileWasSynchronisedByFlag() const;
    /// Throws when the change could not be saved.
    void SetDeleteProfileWasSynchronisedByFlag(const std::optional<std::string>& profileHashDirName);

    /// Requests, each with the step that follows its success.
    void DownloadOnCloudData(Continuation continuation);
    void UploadOnCloud(Continuation continuation);
    void UploadOnCloud(const std::string& data, const std::string& name, Continuation continuation);
    void DeleteFromCloud(Continuation continuation);
    void DeleteFromCloud(const std::string& name, Continuation continuation);

    /// Endings that the strategies share.
    void UploadAndFinish(SynchronisationResult result);
    void FlagAndFinish(const std::string& profileHashDirName, SynchronisationResult result);
    void RetireOldRecordAndFinish(const std::string& uploadedName,
                                  SynchronisationResult result = SynchronisationResult::Success);
    /// Puts the device's copy in place of a record that cannot be read, or else leaves the record and fails.
    void RepairCorruptRecord();
    void RetireUnreadableAndFinish(SynchronisationResult result);

    CloudManager& cloudManager;

private:
    bool CanProcessResponse(const CloudSave::Response& response) const;
    void ResponseDownloaded(const CloudSave::OnCloudDataDownloadedResponse& response);
    void ResponseUploaded(const CloudSave::OnCloudUploadedResponse& response);
    void ResponseDeleted(const CloudSave::OnCloudDeletedResponse& response);
    void Filter(const CloudSave::Response& response, const std::string& name, Engine::EventBase& answers,
                std::string& doOnlyFor, Continuation& whatToDo);
    void RunStep(const Continuation& step);

    std::string profileHashName;
    std::optional<DscProfileHandle> dscProfileHandle;
    std::unique_ptr<CldProfileHandle> cldProfileHandle;
    std::vector<std::string> unreadableRecords;
    bool heldByUnopenableRecord = false;
    bool isSynchronising = false;
    bool isFinished = false;
    SynchronisationResult success = SynchronisationResult::NotSet;

    /// For each kind of answer: the next step, and the name of the record that is awaited.
    Continuation whatToDo_ResponseDownloaded, whatToDo_ResponseUploaded, whatToDo_ResponseDeleted;
    std::string doOnlyFor_ResponseDownloaded, doOnlyFor_ResponseUploaded, doOnlyFor_ResponseDeleted;
};

}  // namespace KVT::Zelph::Core::Managers::Cloud
