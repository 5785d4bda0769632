/*
 * Builds a profile from a cloud record in two stages. The record's name alone yields the hashes
 * and the chapters with their versions, which is enough to compare it with the device. The
 * contents come later: DownloadData starts the transfer, an event reports its end, and
 * TryUnpackProfile then checks the archive against the name and hands its block files to the
 * chapters. UnpackProfileOnDisc needs that step to have succeeded, since it reads ProfileData and
 * tests the files the chapters were given.
 */
#include "KVT/Zelph/Core/Managers/Cloud/CldProfileHandle.h"

#include <algorithm>

#include "Engine/Files/Path.h"
#include "Engine/Services/Storage.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"
#include "KVT/General/Helpers/HashFunctions.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Managers/Cloud/DscProfileHandle.h"
#include "KVT/Zelph/Core/Managers/CloudManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Persistence/PersistenceBlock.h"

namespace KVT::Zelph::Core::Managers::Cloud {
namespace {

using namespace Engine;
using namespace General::Helpers;

/// Takes the next two pieces off a record's name, which is nothing once it is used up. Those missing are empty.
std::pair<std::string, std::string> TakeTwoPieces(std::optional<std::string>& rest) {
    // The limit of 3 leaves everything after the second separator uncut in the last piece:
    // "a_b_1_1f" gives "a", "b" and the rest "1_1f", which the next call takes as chapter 1 with
    // the digits "1f".
    auto pieces = Split(*rest, CloudManager::SEPARATOR, 3);
    rest = pieces.size() == 3 ? std::optional(pieces[2]) : std::nullopt;
    // Pads a short name with empty pieces, so that both indexes below exist.
    pieces.resize(2);
    return {pieces[0], pieces[1]};
}

}  // namespace

std::unique_ptr<CldProfileHandle> CldProfileHandle::CreateCldProfileHandle(
    std::shared_ptr<CloudSave::IOnCloudData> onCloudData,
    std::function<void()> informCloudManagerGoingDownloadOnCloudData) {
    if (!onCloudData || !informCloudManagerGoingDownloadOnCloudData) return nullptr;
    std::unique_ptr<CldProfileHandle> handle(new CldProfileHandle);
    handle->onCloudData = std::move(onCloudData);
    handle->informCloudManagerGoingDownloadOnCloudData = std::move(informCloudManagerGoingDownloadOnCloudData);
    // Decoding reads the name through onCloudData, so it can run only after that member is set.
    return handle->TryDecodeMetaDataName() ? std::move(handle) : nullptr;
}

bool CldProfileHandle::TryDecodeMetaDataName() {
    std::optional<std::string> rest = RecordName();
    std::tie(profileHashName, profileHashDirectoryName) = TakeTwoPieces(rest);
    if (profileHashName.empty() || profileHashDirectoryName.empty()) return false;
    while (rest) {
        if (!TryExtractNextChapterData(rest)) return false;
    }
    return true;
}

bool CldProfileHandle::TryExtractNextChapterData(std::optional<std::string>& rest) {
    const auto [identifier, digits] = TakeTwoPieces(rest);
    const auto progress = ParseHex(digits);
    // A chapter listed twice makes the whole name invalid, which keeps ChapterData at one entry
    // for each identifier.
    if (!progress || Chapter(identifier)) return false;
    const auto chapter = ChapterHandle::CreateChapterHandle(identifier, static_cast<int>(*progress));
    if (chapter) ChapterData.push_back(*chapter);
    return chapter.has_value();
}

void CldProfileHandle::DownloadData() {
    informCloudManagerGoingDownloadOnCloudData();
    // Joined before the download is asked for, so that an answer arriving within that call would
    // still be heard.
    onCloudData->OnCloudDataDownloaded.Join(this, &CldProfileHandle::DataDownloaded);
    onCloudData->DownloadData();
}

void CldProfileHandle::DataDownloaded(const CloudSave::OnCloudDataDownloadedResponse& response) {
    // Leaves before raising the event: a listener may call DownloadData again from its handler,
    // and leaving afterwards would drop that new subscription.
    onCloudData->OnCloudDataDownloaded.LeaveAll(this);
    OnCloudDataDownloaded.Raise(response);
}

std::optional<std::string> CldProfileHandle::GetDataCopy() const {
    return DataExists() ? std::optional(onCloudData->Data()) : std::nullopt;
}

bool CldProfileHandle::TryUnpackProfile() {
    if (!DataExists()) return false;
    try {
        const auto entries = ReadZip(onCloudData->Data(), PathEncoding);
        // Stops at the first entry that is refused. The last operand covers an archive in which no
        // profile file turned up, as all_of alone would accept that.
        return std::ranges::all_of(entries, [this](const auto& entry) { return TryTakeEntry(entry); }) && ProfileData;
    } catch (const ZipError&) {
        return false;
    }
}

bool CldProfileHandle::TryTakeEntry(const ZipEntry& entry) {
    if (entry.path == ProfileManager::DEFAULT_PROFILE_FILE_NAME) {
        ProfileData = Profile::ProfileContainer::Parse(PersistenceHelper::loadData(entry.bytes));
        // Hashes the name and folder found in the contents and compares them with the hashes in
        // the record's name, so an archive stored under another profile's name is refused.
        return ProfileData && HashFunctions::CreateSipHashFromString(ProfileData->profileName) == profileHashName &&
               HashFunctions::CreateSipHashFromString(ProfileData->folderName) == profileHashDirectoryName;
    }
    // An entry outside the data folder belongs to no chapter, so it is accepted here without being
    // attached to one.
    if (Path::Parent(entry.path) != Persistence::PersistenceBlock::DATA_FOLDER_NAME) return true;
    auto* chapter = Chapter(ChapterHandle::IdentifierInFileName(entry.path));
    // The chapter is null when the record's name does not list it, so the archive cannot bring in
    // a chapter whose version is unknown.
    if (!chapter || !ChapterHandle::IsBlockFileName(entry.path)) return false;
    chapter->AddChapterZippedData(entry);
    return true;
}

bool CldProfileHandle::ClashesWithProfileOnDisc() const {
    // A folder that was unreadable only for a moment is not in the run, and may be ahead of the record.
    return std::ranges::any_of(Files().ListFolders(ProfileManager::GetProfilesPath("")), [this](const auto& folder) {
        const auto profile = DscProfileHandle::LoadProfile(folder);
        // Either match is a clash: the same folder would be overwritten, and the same name in
        // another folder would leave two profiles with one name hash.
        return profile && (folder == ProfileData->folderName || profile->ProfileHashName() == profileHashName);
    });
}

void CldProfileHandle::UnpackProfileOnDisc() const {
    const auto folder = FolderPath();
    if (ClashesWithProfileOnDisc()) throw std::runtime_error("The record's name or folder is in use.");
    if (PersistenceHelper::HasKept(folder)) throw std::runtime_error("The folder has progress that is not saved yet.");
    // This also refuses a chapter that the record's name lists but the archive has no files for.
    // Like the two checks above, it throws before anything on the device is touched.
    if (!std::ranges::all_of(ChapterData, &ChapterHandle::HasIntactZippedData)) {
        throw std::runtime_error("A chapter in the cloud is damaged.");
    }
    const auto entries = ReadZip(onCloudData->Data(), PathEncoding);
    // The archive is extracted into a folder aside, which then takes the place of the profile's
    // folder.
    Files().ReplaceFolder(
        folder, [&](const std::string& aside) { ExtractEntries(Files(), entries, aside); }, ScratchFolder());
}

}  // namespace KVT::Zelph::Core::Managers::Cloud
