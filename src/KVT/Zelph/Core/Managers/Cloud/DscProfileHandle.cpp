/*
 * Loads a profile from its folder, packs it for upload, and merges a downloaded record into it.
 * Loading reads the profile's record first, since the expected folder is worked out from it, and
 * then collects the block files by chapter. A merge is made and read back in a copy of the folder,
 * which replaces the real one only when all of that has worked. The refresh methods bring the
 * handle up to date with the disk, and a merge ends with one because the paths gathered during it
 * lead into the copy.
 */
#include "KVT/Zelph/Core/Managers/Cloud/DscProfileHandle.h"

#include "Engine/Services/Storage.h"
#include "KVT/General/Helpers/HashFunctions.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Managers/Cloud/CldProfileHandle.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/StorageManager.h"
#include "KVT/Zelph/Core/Persistence/PersistenceBlock.h"

namespace KVT::Zelph::Core::Managers::Cloud {
namespace {

using namespace Engine;
using namespace General::Helpers;
using namespace Persistence;

std::optional<Profile::ProfileContainer> ReadRecord(const std::string& folder) {
    bool fileExists = false;
    return Profile::ProfileContainer::Parse(
        PersistenceHelper::loadData(ProfileManager::GetProfileContainerPath(folder), fileExists));
}

std::vector<std::string> BlockFiles(const std::string& folder) {
    const auto data = PersistenceBlock::GetDataPath(folder, "");
    // A profile without a data folder has no chapters yet, and still loads.
    return StorageManager::DirectoryExist(data) ? StorageManager::GetDirsSubFiles(data) : std::vector<std::string>();
}

}  // namespace

std::optional<DscProfileHandle> DscProfileHandle::LoadProfile(const std::string& profileDirName) {
    const auto folder = ProfileManager::GetProfilesPath(profileDirName);
    DscProfileHandle handle;
    // FolderPath is built from the record just read, so TryReadProfileData has to be the first
    // operand.
    try {
        // A copied folder names the original in its record, and would be mistaken for it.
        if (!handle.TryReadProfileData(folder) || handle.FolderPath() != folder) return std::nullopt;
        if (!handle.TryReadChapterData(folder)) return std::nullopt;
    } catch (const FileError&) {
        return std::nullopt;
    }
    return handle;
}

bool DscProfileHandle::TryReadProfileData(const std::string& folder) {
    ProfileData = ReadRecord(folder);
    if (!ProfileData) return false;
    profileHashName = HashFunctions::CreateSipHashFromString(ProfileData->profileName);
    profileHashDirectoryName = HashFunctions::CreateSipHashFromString(ProfileData->folderName);
    return true;
}

bool DscProfileHandle::TryReadChapterData(const std::string& folder) {
    for (auto& chapter : ChapterData) {
        // Rebuilding each chapter drops its old paths and zipped files, which would otherwise pile
        // up with every reading. The version is carried over for a chapter whose counter file is
        // not found below.
        chapter = *ChapterHandle::CreateChapterHandle(chapter.ChapterIdentifier, chapter.ChapterCloudProgress);
    }
    const auto counterSuffix = PersistenceBlock::getBlockNameWithSeparator(GamePersistentBlock::TimeAndCloudProgress);
    for (const auto& path : BlockFiles(folder)) {
        // One file with an unexpected name fails the whole reading, so a folder is never taken in
        // part.
        if (!ChapterHandle::IsBlockFileName(path)) return false;
        auto& chapter = ChapterOrNew(ChapterHandle::IdentifierInFileName(path));
        chapter.AddPath(path);
        if (!path.ends_with(counterSuffix)) continue;
        const auto progress = ChapterHandle::ReadCloudProgress(path);
        // An unreadable counter is a failure and does not count as version 0, which would make the
        // chapter look older than it is.
        if (!progress) return false;
        chapter.ChapterCloudProgress = *progress;
    }
    for (auto& chapter : ChapterData) {
        // A chapter with files but no counter gets 0. Left at -1, its version would go into the
        // record's name as "ffffffff".
        if (!chapter.HaveValidCloudProgress()) chapter.ChapterCloudProgress = 0;
    }
    return true;
}

// The reference holds only until the next chapter is added, because the vector may then move its
// elements.
ChapterHandle& DscProfileHandle::ChapterOrNew(const std::string& identifier) {
    auto* known = Chapter(identifier);
    // The value is there because callers pass identifiers that were already tested, either by
    // IsBlockFileName or when the cloud's handle was made.
    return known ? *known : ChapterData.emplace_back(ChapterHandle::CreateChapterHandle(identifier).value());
}

bool DscProfileHandle::ExistsProfileOnDisc() const {
    return StorageManager::DirectoryExist(FolderPath());
}

std::string DscProfileHandle::GetPackedProfileData() const {
    auto archive = WriteZip(GatherEntries(Files(), FolderPath()), PathEncoding);
    // An archive that another device would refuse must not go out: that device would delete the record.
    ReadZip(archive, PathEncoding);
    return archive;
}

void DscProfileHandle::UpdateProfileFrom(const CldProfileHandle& cldProfileHandle) {
    // A merge on the disk would be read past, and then undone by the next save.
    if (PersistenceHelper::HasKept(FolderPath())) throw std::runtime_error("The profile has progress not saved yet.");
    // The merge writes this record back with the cloud's flags added, so it must start from what
    // is on the disk now; an older copy would undo later saves.
    RefreshProfileData();
    const auto fill = [&](const std::string& aside) {
        Files().CopyTree(FolderPath(), aside);
        MergeInto(aside, cldProfileHandle);
        // Reads the merged copy back before the swap; the throw keeps a folder that would not load
        // from replacing the good one.
        if (!TryReadChapterData(aside)) throw std::runtime_error("The merged profile would not load.");
    };
    Files().ReplaceFolder(FolderPath(), fill, ScratchFolder());
    // The check above left the chapters with paths into the copy, so they are read again from the
    // real folder.
    RefreshChapters();
}

void DscProfileHandle::MergeInto(const std::string& folder, const CldProfileHandle& cloud) {
    for (const auto& theirs : cloud.ChapterData) {
        const auto* ours = Chapter(theirs.ChapterIdentifier);
        // A tie keeps the device's files: with ours at 5, a cloud version of 4 or 5 is skipped and
        // 6 replaces it. A chapter the device lacks is always taken.
        if (ours && ours->ChapterCloudProgress >= theirs.ChapterCloudProgress) continue;
        ChapterOrNew(theirs.ChapterIdentifier).ReplaceDiscDataByZippedDataFrom(theirs, folder);
    }
    // ProfileData of the cloud's side is set by TryUnpackProfile; without it, value() throws.
    ProfileData->UpdateFromAndReplaceDiscData(cloud.ProfileData.value(), folder);
}

void DscProfileHandle::DeleteProfileFromDisc() const {
    if (ExistsProfileOnDisc()) StorageManager::DeleteDirectory(FolderPath(), true);
}

void DscProfileHandle::RefreshProfileData() {
    const auto record = ReadRecord(FolderPath());
    // A record that is unreadable or names another folder is ignored, so FolderPath keeps leading
    // to the same place.
    if (record && record->folderName == ProfileData->folderName) ProfileData = *record;
}

void DscProfileHandle::RefrshFilePaths() {
    for (const auto& path : BlockFiles(FolderPath())) {
        auto* chapter = Chapter(ChapterHandle::IdentifierInFileName(path));
        // Files of a chapter that is not known yet are passed over; RefreshChapters picks those
        // up.
        if (chapter && !chapter->ContainsPath(path)) chapter->AddPath(path);
    }
}

void DscProfileHandle::RefreshCloudProgress() {
    // Each chapter looks for its counter among the paths it already holds, so a counter file saved
    // since the load is found only after RefrshFilePaths.
    for (auto& chapter : ChapterData) chapter.RefreshCloudProgress();
}

void DscProfileHandle::RefreshChapters() {
    if (!TryReadChapterData(FolderPath())) throw std::runtime_error("The profile on the device no longer loads.");
}

}  // namespace KVT::Zelph::Core::Managers::Cloud
