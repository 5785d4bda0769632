#pragma once

#include <functional>
#include <memory>

#include "KVT/Zelph/Core/CloudSave/ICloudPlatform.h"
#include "KVT/Zelph/Core/Managers/Cloud/ProfileHandle.h"

namespace KVT::Zelph::Core::Managers::Cloud {

/// A profile as its record in the cloud has it: known from the record's name, and downloaded only when need be.
class CldProfileHandle : public ProfileHandle, public Engine::Tracked {
public:
    /// Null when an argument is missing or the name does not decode. The callback comes before each download.
    static std::unique_ptr<CldProfileHandle> CreateCldProfileHandle(
        std::shared_ptr<CloudSave::IOnCloudData> onCloudData,
        std::function<void()> informCloudManagerGoingDownloadOnCloudData);

    /// The name as it is stored, which MetaDataName may spell differently.
    const std::string& RecordName() const { return onCloudData->Name(); }

    void DownloadData();
    bool DataExists() const { return onCloudData->IsDataDownloaded() && !onCloudData->Data().empty(); }
    std::optional<std::string> GetDataCopy() const;

    /// Reads the download into ProfileData and the chapters. False when it is damaged or does not match its name.
    bool TryUnpackProfile();
    /// After that, puts the record in place of the profile's folder, whole or not at all. Throws when it does not.
    void UnpackProfileOnDisc() const;

    Engine::Event<const CloudSave::OnCloudDataDownloadedResponse&> OnCloudDataDownloaded;

private:
    CldProfileHandle() = default;

    bool TryDecodeMetaDataName();
    bool TryExtractNextChapterData(std::optional<std::string>& rest);
    bool TryTakeEntry(const Engine::ZipEntry& entry);
    bool ClashesWithProfileOnDisc() const;
    void DataDownloaded(const CloudSave::OnCloudDataDownloadedResponse& response);

    std::shared_ptr<CloudSave::IOnCloudData> onCloudData;
    std::function<void()> informCloudManagerGoingDownloadOnCloudData;
};

}  // namespace KVT::Zelph::Core::Managers::Cloud
