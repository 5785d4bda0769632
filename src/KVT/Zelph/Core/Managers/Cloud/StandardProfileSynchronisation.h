#pragma once

#include "KVT/Zelph/Core/Managers/Cloud/AbstractProfileSynchronisation.h"

namespace KVT::Zelph::Core::Managers::Cloud {

/// The menu's two-way synchronisation: new profiles, newer chapters and deletions pass in both directions.
class StandardProfileSynchronisation : public AbstractProfileSynchronisation {
public:
    /// Null without a handle.
    static std::unique_ptr<StandardProfileSynchronisation> CreateStandardProfileSynchronisation(
        CloudManager& cloudManager, std::optional<DscProfileHandle> dscProfileHandle);
    static std::unique_ptr<StandardProfileSynchronisation> CreateStandardProfileSynchronisation(
        CloudManager& cloudManager, std::unique_ptr<CldProfileHandle> cldProfileHandle);

private:
    using AbstractProfileSynchronisation::AbstractProfileSynchronisation;

    void SynchroniseWhatToDoImplementation() override;

    /// Downloads the record and goes on once it has unpacked, or else repairs it.
    void UnpackDownloadedData(void (StandardProfileSynchronisation::*then)());
    void TakeWholeProfile();
    void TakeNewerChapters();
    void ExchangeChapters();
    void ReplaceRecord();
    void AgreeWithRecord();
    void PassOnDeletionToCloud();
    void PassOnDeletionToDevice();
    void ForgetAndFinish();
};

}  // namespace KVT::Zelph::Core::Managers::Cloud
