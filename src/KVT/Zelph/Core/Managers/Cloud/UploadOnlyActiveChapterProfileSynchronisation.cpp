#include "KVT/Zelph/Core/Managers/Cloud/UploadOnlyActiveChapterProfileSynchronisation.h"

#include <algorithm>

#include "Engine/Files/Path.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Managers/PersistenceManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/StorageManager.h"

namespace KVT::Zelph::Core::Managers::Cloud {

using namespace Engine;
using namespace General::Helpers;
using UploadOnly = UploadOnlyActiveChapterProfileSynchronisation;
using Result = UploadOnly::SynchronisationResult;

std::unique_ptr<UploadOnly> UploadOnly::CreateUploadOnlyActiveChapterProfileSynchronisation(
    CloudManager& cloudManager, std::optional<DscProfileHandle> dscProfileHandle) {
    if (!dscProfileHandle) return nullptr;
    return std::unique_ptr<UploadOnly>(new UploadOnly(cloudManager, std::move(dscProfileHandle), nullptr));
}

void UploadOnly::SynchroniseWhatToDoImplementation() {
    using enum SynchronisationState;
    switch (GetSynchronisationState()) {
    case Unknown: return CloseSynchronisationWithResult(Result::Failure);
    case Cld:
    case F_Cld_GuidEq:
    case F_Cld_GuidNEq: return CloseSynchronisationWithResult(Result::Success);
    case Dsc:
    case F_Dsc: return UploadAndFinish(Result::Success);
    default: return SynchroniseActiveChapter();
    }
}

void UploadOnly::SynchroniseActiveChapter() {
    const auto persistence = PersistenceManager::Instance(true);
    if (!persistence) return CloseSynchronisationWithResult(Result::Success);
    activeChapter = ChapterIdentifierOf(persistence->prefixBlock);
    const int onDevice = DiscProfileHandle().CloudProgressOfChapter(activeChapter);
    const int inCloud = CloudProfileHandle()->CloudProgressOfChapter(activeChapter);
    if (std::min(onDevice, inCloud) < ChapterHandle::UnknownProgress) {
        return CloseSynchronisationWithResult(Result::Failure);
    }
    if (onDevice <= inCloud) return CloseSynchronisationWithResult(Result::Success);
    DownloadOnCloudData([this] { UploadRebuiltRecord(); });
}

void UploadOnly::UploadRebuiltRecord() {
    std::string data;
    if (!TryUpdateCloudDataByChapterFromDisc(data, updatedDataMetadataName)) return RepairCorruptRecord();
    UploadOnCloud(data, updatedDataMetadataName, [this] { RetireOldRecordAndFinish(updatedDataMetadataName); });
}

bool UploadOnly::TryUpdateCloudDataByChapterFromDisc(std::string& data, std::string& metaDataName) {
    std::vector<ZipEntry> entries;
    try {
        entries = ReadZip(CloudProfileHandle()->GetDataCopy().value_or(""), ProfileHandle::PathEncoding);
    } catch (const ZipError&) {
        return false;
    }
    DiscProfileHandle().RefreshProfileData();
    DiscProfileHandle().RefrshFilePaths();
    DiscProfileHandle().RefreshCloudProgress();
    if (!TryMergeProfileEntry(entries)) return false;
    ReplaceChapterEntries(entries);
    data = WriteZip(entries, ProfileHandle::PathEncoding);
    metaDataName = NameWithActiveChapter();
    return true;
}

bool UploadOnly::TryMergeProfileEntry(std::vector<ZipEntry>& entries) {
    const auto entry =
        std::ranges::find(entries, std::string(ProfileManager::DEFAULT_PROFILE_FILE_NAME), &ZipEntry::path);
    if (entry == entries.end()) return false;
    std::optional<ProfileContainerMerger> record =
        Profile::ProfileContainer::Parse(PersistenceHelper::loadData(entry->bytes));
    if (!record) return false;
    record->UpdateFlagsFrom(*DiscProfileHandle().ProfileData);
    entry->bytes = PersistenceHelper::Envelope(record->ToJsonText());
    return true;
}

void UploadOnly::ReplaceChapterEntries(std::vector<ZipEntry>& entries) {
    const std::string dataFolder = Persistence::PersistenceBlock::DATA_FOLDER_NAME;
    std::erase_if(entries, [&](const auto& entry) {
        return Path::Parent(entry.path) == dataFolder &&
               ChapterHandle::IdentifierInFileName(entry.path) == activeChapter;
    });
    for (const auto& path : DiscProfileHandle().Chapter(activeChapter)->GetPaths()) {
        auto bytes = StorageManager::MultiReadBytes(path);
        entries.push_back({Path::Join(dataFolder, Path::Name(path)), std::move(bytes)});
    }
}

std::string UploadOnly::NameWithActiveChapter() {
    ProfileHandle rebuilt = *CloudProfileHandle();
    const auto& played = *DiscProfileHandle().Chapter(activeChapter);
    if (auto* stored = rebuilt.Chapter(activeChapter)) {
        *stored = played;
    } else {
        rebuilt.ChapterData.push_back(played);
    }
    return rebuilt.MetaDataName();
}

}  // namespace KVT::Zelph::Core::Managers::Cloud
