/*
 * Runs the synchronisation of one profile as a chain of steps. Synchronise starts the derived
 * class's first step; a step sends a request to the cloud together with the step to follow, and
 * Filter runs that one when the awaited record's answer arrives. Each kind of request has a single
 * place for its name and next step, so two of a kind must not wait at once. Steps run inside
 * RunStep, and the chain ends in CloseSynchronisationWithResult.
 */
#include "KVT/Zelph/Core/Managers/Cloud/AbstractProfileSynchronisation.h"

#include <utility>

#include "KVT/Zelph/Core/Managers/CloudManager.h"

namespace KVT::Zelph::Core::Managers::Cloud {
namespace {

using namespace CloudSave;
using Synchronisation = AbstractProfileSynchronisation;
using Result = Synchronisation::SynchronisationResult;

std::string NameIn(const RecordResponse& response) {
    return response.OnCloudData() ? response.OnCloudData()->Name() : "";
}

}  // namespace

// The name is read from the parameters before they are moved into the members. This relies on
// profileHashName being declared ahead of both handles, since members are initialised in the order
// of their declaration.
Synchronisation::AbstractProfileSynchronisation(CloudManager& cloudManager,
                                                std::optional<DscProfileHandle> dscProfileHandle,
                                                std::unique_ptr<CldProfileHandle> cldProfileHandle)
    : cloudManager(cloudManager),
      profileHashName(dscProfileHandle ? dscProfileHandle->ProfileHashName() : cldProfileHandle->ProfileHashName()),
      dscProfileHandle(std::move(dscProfileHandle)),
      cldProfileHandle(std::move(cldProfileHandle)) {}

bool Synchronisation::SetDiscProfileHandle(std::optional<DscProfileHandle> handle) {
    if (!handle || handle->ProfileHashName() != profileHashName) return false;
    dscProfileHandle = std::move(handle);
    return true;
}

bool Synchronisation::SetCloudProfileHandle(std::unique_ptr<CldProfileHandle> handle) {
    // A refused handle is destroyed on return, as it was passed by value, and the present one
    // stays.
    if (!handle || handle->ProfileHashName() != profileHashName) return false;
    cldProfileHandle = std::move(handle);
    return true;
}

void Synchronisation::Synchronise() {
    if (!CanBeginSynchronisation()) return;
    // Not set back afterwards, so a second call does nothing. It must be set before the first
    // step, because CanProcessResponse turns down answers without it.
    isSynchronising = true;
    // Its only record may be the one that cannot be opened: it is neither deleted nor written over, nor its profile.
    if (heldByUnopenableRecord && !cldProfileHandle) return CloseSynchronisationWithResult(Result::Failure);
    RunStep([this] { SynchroniseWhatToDoImplementation(); });
}

Synchronisation::SynchronisationState Synchronisation::GetSynchronisationState() const {
    using enum SynchronisationState;
    using Difference = ProfileHandle::CloudProgressDiference;
    const bool flagged = ExistsProfileWasSynchronisedByFlag();
    // An unreadable record still counts as being in the cloud. Reporting F_Dsc for it would look
    // as if the player had deleted the profile there, so the state is Dsc in spite of the flag.
    if (!cldProfileHandle) return flagged && unreadableRecords.empty() ? F_Dsc : Dsc;
    if (!dscProfileHandle) {
        if (!flagged) return Cld;
        // Tells whether the record is in the folder that this device last noted in the flag, or in
        // another one.
        const bool sameFolder = GetProfileWasSynchronisedByFlag() == cldProfileHandle->ProfileHashDirectoryName();
        return sameFolder ? F_Cld_GuidEq : F_Cld_GuidNEq;
    }
    switch (dscProfileHandle->CloudProgressDifference(*cldProfileHandle)) {
    case Difference::Equals: return flagged ? F_Dsc_Cld_PrgEq : Dsc_Cld_PrgEq;
    case Difference::Small: return flagged ? F_Dsc_Cld_PrgSmall : Dsc_Cld_PrgSmall;
    case Difference::Big: return flagged ? F_Dsc_Cld_PrgBig : Dsc_Cld_PrgBig;
    case Difference::Overlap: return flagged ? F_Dsc_Cld_PrgOverlap : Dsc_Cld_PrgOverlap;
    default: return Unknown;
    }
}

void Synchronisation::CloseSynchronisationWithResult(Result result) {
    isFinished = true;
    success = result;
}

bool Synchronisation::ExistsProfileWasSynchronisedByFlag() const {
    return CloudManager::ExistsProfileWasSynchronisedByFlag(profileHashName);
}

std::optional<std::string> Synchronisation::GetProfileWasSynchronisedByFlag() const {
    return CloudManager::GetProfileWasSynchronisedByFlag(profileHashName);
}

void Synchronisation::SetDeleteProfileWasSynchronisedByFlag(const std::optional<std::string>& profileHashDirName) {
    if (!CloudManager::SetDeleteProfileWasSynchronisedByFlag(profileHashName, profileHashDirName)) {
        // RunStep turns this into Failure, so what follows in the same step, such as deleting the
        // old record, does not happen.
        throw std::runtime_error("The sync flag could not be saved.");
    }
}

void Synchronisation::DownloadOnCloudData(Continuation continuation) {
    // The event, the name and the next step are in place before the request goes out, so that even
    // an immediate answer would find them. The upload and the deletion keep the same order.
    cloudManager.OnCloudDownloaded.Join(this, &Synchronisation::ResponseDownloaded);
    doOnlyFor_ResponseDownloaded = cldProfileHandle->RecordName();
    whatToDo_ResponseDownloaded = std::move(continuation);
    cldProfileHandle->DownloadData();
}

void Synchronisation::UploadOnCloud(Continuation continuation) {
    // The game may have saved since the load, and an archive that its name does not describe counts as corrupt.
    dscProfileHandle->RefreshChapters();
    UploadOnCloud(dscProfileHandle->GetPackedProfileData(), dscProfileHandle->MetaDataName(), std::move(continuation));
}

void Synchronisation::UploadOnCloud(const std::string& data, const std::string& name, Continuation continuation) {
    cloudManager.OnCloudUploaded.Join(this, &Synchronisation::ResponseUploaded);
    doOnlyFor_ResponseUploaded = name;
    whatToDo_ResponseUploaded = std::move(continuation);
    cloudManager.RequestUploadOnCloud(data, name);
}

void Synchronisation::DeleteFromCloud(Continuation continuation) {
    DeleteFromCloud(cldProfileHandle->RecordName(), std::move(continuation));
}

void Synchronisation::DeleteFromCloud(const std::string& name, Continuation continuation) {
    cloudManager.OnCloudDeleted.Join(this, &Synchronisation::ResponseDeleted);
    doOnlyFor_ResponseDeleted = name;
    whatToDo_ResponseDeleted = std::move(continuation);
    cloudManager.RequestDeleteFromCloud(name);
}

// The flag is written only after the upload has succeeded. Set earlier, a failed upload would
// leave a flag without a record, which reads as a deletion by the player.
void Synchronisation::UploadAndFinish(Result result) {
    UploadOnCloud([this, result] {
        SetDeleteProfileWasSynchronisedByFlag(dscProfileHandle->ProfileHashDirectoryName());
        RetireUnreadableAndFinish(result);
    });
}

// Deletes one record per answer, from the back: with two names the second goes first, then the
// first, and the next call finds the list empty and finishes. A deletion that fails ends the chain
// with Failure.
void Synchronisation::RetireUnreadableAndFinish(Result result) {
    if (unreadableRecords.empty()) return CloseSynchronisationWithResult(result);
    const auto name = unreadableRecords.back();
    unreadableRecords.pop_back();
    DeleteFromCloud(name, [this, result] { RetireUnreadableAndFinish(result); });
}

void Synchronisation::FlagAndFinish(const std::string& profileHashDirName, Result result) {
    SetDeleteProfileWasSynchronisedByFlag(profileHashDirName);
    CloseSynchronisationWithResult(result);
}

void Synchronisation::RetireOldRecordAndFinish(const std::string& uploadedName, Result result) {
    // The flag names the new folder before the old record goes, so it is right even if the
    // deletion fails.
    SetDeleteProfileWasSynchronisedByFlag(ProfileHandle::GetProfileHashDirectoryNameFromMetaDataName(uploadedName));
    // Under an equal name the old record is the one just uploaded, and deleting it would remove
    // the new copy.
    if (uploadedName == cldProfileHandle->RecordName()) return CloseSynchronisationWithResult(result);
    DeleteFromCloud([this, result] { CloseSynchronisationWithResult(result); });
}

void Synchronisation::RepairCorruptRecord() {
    // Without a copy on the device there is nothing to repair from, so the record is only reported
    // and stays.
    if (!dscProfileHandle) {
        CloudManager::ReportUnreadableRecord(cldProfileHandle->RecordName());
        return CloseSynchronisationWithResult(Result::Failure);
    }
    // The copy goes up first, so that the cloud is never without the profile.
    UploadOnCloud([this] { RetireOldRecordAndFinish(dscProfileHandle->MetaDataName(), Result::SuccessRepaired); });
}

bool Synchronisation::CanProcessResponse(const Response& response) const {
    return response.IsSucceeded() && isSynchronising && !isFinished;
}

void Synchronisation::ResponseDownloaded(const OnCloudDataDownloadedResponse& response) {
    Filter(response, NameIn(response), cloudManager.OnCloudDownloaded, doOnlyFor_ResponseDownloaded,
           whatToDo_ResponseDownloaded);
}

void Synchronisation::ResponseUploaded(const OnCloudUploadedResponse& response) {
    Filter(response, NameIn(response), cloudManager.OnCloudUploaded, doOnlyFor_ResponseUploaded,
           whatToDo_ResponseUploaded);
}

void Synchronisation::ResponseDeleted(const OnCloudDeletedResponse& response) {
    Filter(response, response.Name(), cloudManager.OnCloudDeleted, doOnlyFor_ResponseDeleted, whatToDo_ResponseDeleted);
}

// Shared by the three kinds of answer; the caller passes the event, name and step that belong to
// its kind.
void Synchronisation::Filter(const Response& response, const std::string& name, Engine::EventBase& answers,
                             std::string& doOnlyFor, Continuation& whatToDo) {
    const bool usable = CanProcessResponse(response);
    // A successful answer for another record is ignored and the wait goes on. A failed one ends
    // the synchronisation whatever its name: while waiting for A, success for B changes nothing,
    // but failure for B closes with Failure.
    if (usable && name != doOnlyFor) return;
    // All of this is cleared before the step runs, because the step may send another request of
    // the same kind and fill these places again. Clearing them afterwards would lose that
    // request's answer.
    answers.LeaveAll(this);
    doOnlyFor.clear();
    const auto step = std::exchange(whatToDo, nullptr);
    if (!usable || !step) return CloseSynchronisationWithResult(Result::Failure);
    RunStep(step);
}

void Synchronisation::RunStep(const Continuation& step) {
    try {
        step();
    } catch (const std::runtime_error&) {
        CloseSynchronisationWithResult(Result::Failure);
    }
}

}  // namespace KVT::Zelph::Core::Managers::Cloud
