#pragma once

#include "KVT/Zelph/Core/Managers/Cloud/AbstractProfileSynchronisation.h"

namespace KVT::Zelph::Core::Managers::Cloud {

/// The synchronisation during play: it pushes the chapter being played into the record, or the whole profile when there
/// is no usable record, and never changes the device.
class UploadOnlyActiveChapterProfileSynchronisation : public AbstractProfileSynchronisation {
public:
    /// Null without a handle.
    static std::unique_ptr<UploadOnlyActiveChapterProfileSynchronisation>
    CreateUploadOnlyActiveChapterProfileSynchronisation(CloudManager& cloudManager,
                                                        std::optional<DscProfileHandle> dscProfileHandle);

private:
    using AbstractProfileSynchronisation::AbstractProfileSynchronisation;

    void SynchroniseWhatToDoImplementation() override;
    void SynchroniseActiveChapter();
    void UploadRebuiltRecord();
    /// False when the downloaded archive is at fault. An error on the device throws instead.
    bool TryUpdateCloudDataByChapterFromDisc(std::string& data, std::string& metaDataName);
    bool TryMergeProfileEntry(std::vector<Engine::ZipEntry>& entries);
    void ReplaceChapterEntries(std::vector<Engine::ZipEntry>& entries);
    std::string NameWithActiveChapter();

    std::string activeChapter;  ///< Kept, as the scene may have changed by the time the download answers.
    std::string updatedDataMetadataName;
};

}  // namespace KVT::Zelph::Core::Managers::Cloud
