#include "KVT/Zelph/Core/Managers/Cloud/StandardProfileSynchronisation.h"

#include "KVT/Zelph/Core/Managers/CloudManager.h"

namespace KVT::Zelph::Core::Managers::Cloud {

using Standard = StandardProfileSynchronisation;
using Result = Standard::SynchronisationResult;

std::unique_ptr<Standard> Standard::CreateStandardProfileSynchronisation(
    CloudManager& cloudManager, std::optional<DscProfileHandle> dscProfileHandle) {
    if (!dscProfileHandle) return nullptr;
    return std::unique_ptr<Standard>(new Standard(cloudManager, std::move(dscProfileHandle), nullptr));
}

std::unique_ptr<Standard> Standard::CreateStandardProfileSynchronisation(
    CloudManager& cloudManager, std::unique_ptr<CldProfileHandle> cldProfileHandle) {
    if (!cldProfileHandle) return nullptr;
    return std::unique_ptr<Standard>(new Standard(cloudManager, std::nullopt, std::move(cldProfileHandle)));
}

void Standard::SynchroniseWhatToDoImplementation() {
    using enum SynchronisationState;
    switch (GetSynchronisationState()) {
    case Cld:
    case F_Cld_GuidNEq: return UnpackDownloadedData(&Standard::TakeWholeProfile);
    case Dsc: return UploadAndFinish(Result::Success);
    case Dsc_Cld_PrgEq:
    case F_Dsc_Cld_PrgEq: return AgreeWithRecord();
    case Dsc_Cld_PrgSmall:
    case F_Dsc_Cld_PrgSmall: return UnpackDownloadedData(&Standard::TakeNewerChapters);
    case Dsc_Cld_PrgBig:
    case F_Dsc_Cld_PrgBig: return ReplaceRecord();
    case Dsc_Cld_PrgOverlap:
    case F_Dsc_Cld_PrgOverlap: return UnpackDownloadedData(&Standard::ExchangeChapters);
    case F_Cld_GuidEq: return PassOnDeletionToCloud();
    case F_Dsc: return PassOnDeletionToDevice();
    case Unknown: break;
    }
    CloseSynchronisationWithResult(Result::Failure);
}

void Standard::UnpackDownloadedData(void (Standard::*then)()) {
    DownloadOnCloudData(
        [this, then] { CloudProfileHandle()->TryUnpackProfile() ? (this->*then)() : RepairCorruptRecord(); });
}

void Standard::TakeWholeProfile() {
    CloudProfileHandle()->UnpackProfileOnDisc();
    AgreeWithRecord();
}

void Standard::TakeNewerChapters() {
    DiscProfileHandle().UpdateProfileFrom(*CloudProfileHandle());
    AgreeWithRecord();
}

void Standard::ExchangeChapters() {
    DiscProfileHandle().UpdateProfileFrom(*CloudProfileHandle());
    ReplaceRecord();
}

void Standard::ReplaceRecord() {
    UploadOnCloud([this] { RetireOldRecordAndFinish(DiscProfileHandle().MetaDataName()); });
}

void Standard::AgreeWithRecord() {
    FlagAndFinish(CloudProfileHandle()->ProfileHashDirectoryName(), Result::Success);
}

void Standard::PassOnDeletionToCloud() {
    // The profile may be the one that did not load, and this record its last good copy.
    if (cloudManager.SomeProfileFailedToLoad()) return CloseSynchronisationWithResult(Result::Failure);
    DeleteFromCloud([this] { ForgetAndFinish(); });
}

void Standard::PassOnDeletionToDevice() {
    // The record that has gone was a namesake's.
    if (GetProfileWasSynchronisedByFlag() != DiscProfileHandle().ProfileHashDirectoryName()) {
        return UploadAndFinish(Result::Success);
    }
    DiscProfileHandle().DeleteProfileFromDisc();
    ForgetAndFinish();
}

void Standard::ForgetAndFinish() {
    SetDeleteProfileWasSynchronisedByFlag(std::nullopt);
    CloseSynchronisationWithResult(Result::Success);
}

}  // namespace KVT::Zelph::Core::Managers::Cloud
