/*
 * Holds what both sides of a profile share: composing the record's name, finding chapters, and
 * deciding which side is ahead. Two comparisons serve different needs. CloudProgressDifference
 * goes chapter by chapter and can tell that each side has something the other lacks, while
 * CompareCloudProgress puts any two profiles in order by a single rank. The merger at the top adds
 * another record's flags and writes the result into a given folder.
 */
#include "KVT/Zelph/Core/Managers/Cloud/ProfileHandle.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Engine/Text/Strings.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Managers/CloudManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/StorageManager.h"

namespace KVT::Zelph::Core::Managers::Cloud {
namespace {

using namespace Engine;

std::optional<std::string> PieceOf(std::string_view name, size_t index) {
    const auto pieces = Split(name, CloudManager::SEPARATOR);
    // For "a_b_1_1f", index 0 gives "a" and index 1 gives "b". An empty name, or one with too few
    // pieces, gives nothing.
    return name.empty() || index >= pieces.size() ? std::nullopt : std::optional(pieces[index]);
}

}  // namespace

void ProfileContainerMerger::UpdateFlagsFrom(const ProfileContainer& other) {
    SetBitOnProfileDataFlag(other.ProfileDataFlags(), true);
}

void ProfileContainerMerger::UpdateFromAndReplaceDiscData(const ProfileContainer& other,
                                                          const std::string& profileDirectoryPath) {
    // Comes before the write, because ToJsonText then puts the merged flags into the file.
    UpdateFlagsFrom(other);
    // The folder is a copy aside, so a failure is not kept to be written there later.
    StorageManager::MultiWrite(ProfileManager::GetProfileContainerPath(profileDirectoryPath), false,
                               Engine::Encoding::Utf16LittleEndian,
                               General::Helpers::PersistenceHelper::WithCheckLine(ToJsonText()));
}

std::optional<std::string> ProfileHandle::GetProfileHashNameFromMetaDataName(std::string_view name) {
    return PieceOf(name, 0);
}

std::optional<std::string> ProfileHandle::GetProfileHashDirectoryNameFromMetaDataName(std::string_view name) {
    return PieceOf(name, 1);
}

std::pair<int, int> ProfileHandle::FartherChapterPrefixNumberAndCloudProgress(const ProfileHandle& handle) {
    constexpr int lowest = std::numeric_limits<int>::min();
    // Without chapters, max_element would return the end, which must not be dereferenced. The
    // lowest values also rank an empty profile below one that has chapters.
    if (handle.ChapterData.empty()) return {lowest, lowest};
    // Chapters are kept in order of adding, so the last one need not be the farthest.
    const auto farthest = std::ranges::max_element(handle.ChapterData, {}, &ChapterHandle::ChapterPrefix);
    return {static_cast<int>(farthest->ChapterPrefix), farthest->ChapterCloudProgress};
}

std::string ProfileHandle::MetaDataProfile() const {
    return profileHashName + CloudManager::SEPARATOR + profileHashDirectoryName;
}

std::string ProfileHandle::MetaDataChapters() const {
    std::vector<std::string> segments;
    segments.reserve(ChapterData.size());
    for (const auto& chapter : ChapterData) segments.push_back(chapter.MetaDataChapter());
    return Join(segments, std::string{CloudManager::SEPARATOR});
}

std::string ProfileHandle::MetaDataName() const {
    // With no chapters the separator is left out too, and the name ends after the two hashes.
    return ChapterData.empty() ? MetaDataProfile() : MetaDataProfile() + CloudManager::SEPARATOR + MetaDataChapters();
}

const ChapterHandle* ProfileHandle::Chapter(std::string_view chapterIdentifier) const {
    // Compares the identifiers as text. The pointer returned is good only until ChapterData is
    // changed.
    const auto found = std::ranges::find(ChapterData, chapterIdentifier, &ChapterHandle::ChapterIdentifier);
    return found == ChapterData.end() ? nullptr : &*found;
}

ChapterHandle* ProfileHandle::Chapter(std::string_view chapterIdentifier) {
    // as_const selects the const overload; without it this method would call itself without end.
    // Casting the const away is allowed because the object is not const here.
    return const_cast<ChapterHandle*>(std::as_const(*this).Chapter(chapterIdentifier));
}

int ProfileHandle::CloudProgressOfChapter(std::string_view chapterIdentifier) const {
    const auto* chapter = Chapter(chapterIdentifier);
    return chapter ? chapter->ChapterCloudProgress : ChapterHandle::UnknownProgress;
}

int64_t ProfileHandle::TotalCloudProgress() const {
    // Summed in 64 bits, since two versions near 2147483647 would already overflow an int.
    int64_t total = 0;
    for (const auto& chapter : ChapterData) total += chapter.ChapterCloudProgress;
    return total;
}

ProfileHandle::CloudProgressDiference ProfileHandle::CloudProgressDifference(const ProfileHandle& other) const {
    using enum CloudProgressDiference;
    // Say this side has chapter 1 at 5 and chapter 2 at 3. Against chapter 1 at 4 alone the answer
    // is Big; against chapter 1 at 6 alone it is Overlap, as chapter 2 is missing there and
    // chapter 1 is behind here.
    const bool behind = other.HasSomethingNewerThan(*this);
    if (HasSomethingNewerThan(other)) return behind ? Overlap : Big;
    return behind ? Small : Equals;
}

bool ProfileHandle::HasSomethingNewerThan(const ProfileHandle& other) const {
    return std::ranges::any_of(ChapterData, [&](const auto& chapter) {
        const auto* theirs = other.Chapter(chapter.ChapterIdentifier);
        // A chapter the other side lacks counts as newer whatever its version, even 0.
        return !theirs || theirs->ChapterCloudProgress < chapter.ChapterCloudProgress;
    });
}

int ProfileHandle::CompareCloudProgress(const ProfileHandle& other) const {
    const auto rank = [](const ProfileHandle& handle) {
        // Pairs compare from left to right: the farthest chapter's number, then its version, then
        // the total. A profile with chapter 2 at 1 therefore outranks one with only chapter 1 at
        // 50.
        return std::pair(FartherChapterPrefixNumberAndCloudProgress(handle), handle.TotalCloudProgress());
    };
    // Subtracting the two tests gives 1, 0 or -1. A 0 does not prove equality: versions 3, 4, 5
    // and 4, 3, 5 in chapters 1 to 3 share the rank of chapter 3, version 5, total 12.
    return (rank(*this) > rank(other)) - (rank(*this) < rank(other));
}

std::string ProfileHandle::FolderPath() const {
    // Throws when ProfileData is not set, which for a cloud profile means before it is unpacked.
    return ProfileManager::GetProfilesPath(ProfileData.value().folderName);
}

}  // namespace KVT::Zelph::Core::Managers::Cloud
