/*
 * Pairs a chapter's number with its version and its files, and swaps a folder's files for those of
 * a downloaded record. Each identifier is tested before a handle is built from it, so later code
 * can parse it without checking. The paths describe the chapter on the device and the zipped
 * entries the chapter in a record; a replacement empties the first list and fills it again from
 * the other handle's second.
 */
#include "KVT/Zelph/Core/Managers/Cloud/ChapterHandle.h"

#include <algorithm>
#include <utility>

#include "Engine/Files/Path.h"
#include "Engine/Services/Storage.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Managers/CloudManager.h"
#include "KVT/Zelph/Core/Managers/TimeAndCloudProgressManager.h"
#include "KVT/Zelph/Core/Persistence/PersistenceBlock.h"

namespace KVT::Zelph::Core::Managers::Cloud {

using namespace Engine;
using namespace General::Helpers;
using Persistence::PersistenceBlock;

bool ChapterHandle::AreParamsOk(std::string_view identifier) {
    const auto number = ParseInt(identifier);
    return number && std::ranges::count(EnumeratorsOf<Persistence::ChapterPrefix>(), *number, &Enumerator::value) > 0;
}

bool ChapterHandle::IsChapterIdentifier(std::string_view identifier) {
    // The highest number of nine digits, 999999999, is still below 2147483647, the top of a 32-bit
    // int; ten digits could go past it.
    constexpr size_t longest = 9;  // Fits in the chapter's number.
    // A leading zero fails this test, so "12" is plain and "012" is not. Chapters are looked up by
    // comparing text, and two spellings of one number would count as two chapters.
    const bool plain = !identifier.empty() && identifier.size() <= longest &&
                       (identifier == "0" || identifier[0] != '0') &&
                       std::ranges::all_of(identifier, [](char digit) { return digit >= '0' && digit <= '9'; });
    return plain || AreParamsOk(identifier);
}

std::optional<ChapterHandle> ChapterHandle::CreateChapterHandle(std::string identifier, int progress) {
    if (!IsChapterIdentifier(identifier)) return std::nullopt;
    return ChapterHandle(std::move(identifier), progress);
}

// The number is parsed from the member, because the parameter has been moved from by then; this
// needs ChapterIdentifier to stay declared before ChapterPrefix. The dereference relies on
// CreateChapterHandle having tested the text.
ChapterHandle::ChapterHandle(std::string identifier, int progress)
    : ChapterIdentifier(std::move(identifier)),
      ChapterPrefix(static_cast<Persistence::ChapterPrefix>(*ParseInt(ChapterIdentifier))),
      ChapterCloudProgress(progress) {}

std::string ChapterHandle::IdentifierInFileName(std::string_view path) {
    return Split(Path::Name(path), PersistenceBlock::PREFIX_SEPARATOR).front();
}

bool ChapterHandle::IsBlockFileName(std::string_view path) {
    const auto pieces = Split(Path::Name(path), PersistenceBlock::PREFIX_SEPARATOR);
    return pieces.size() == 2 && IsChapterIdentifier(pieces.front());
}

std::optional<int> ChapterHandle::ReadCloudProgress(const std::string& path) {
    const auto entries = PersistenceHelper::LoadObjectData(path);
    if (!entries || entries->empty() || entries->front().empty()) return std::nullopt;
    return Persistence::PersistentTimeAndCloudProgressCounter::GetCloudProgressReachedFrom(entries->front());
}

std::string ChapterHandle::MetaDataChapter() const {
    // Progress 31 is written as "1f". The cast makes a negative value print as its 32-bit pattern,
    // so -1 gives "ffffffff" and no minus sign.
    return fmt::format("{}{}{:x}", ChapterIdentifier, CloudManager::SEPARATOR,
                       static_cast<uint32_t>(ChapterCloudProgress));
}

bool ChapterHandle::ContainsPath(const std::string& path) const {
    return std::ranges::count(chapterPaths, path) > 0;
}

bool ChapterHandle::HasIntactZippedData() const {
    // The test for emptiness is needed because all_of is true for an empty list, and a chapter
    // without files would pass.
    return !chapterZippedDatas.empty() && std::ranges::all_of(chapterZippedDatas, [](const ZipEntry& entry) {
        return entry.bytes.size() <= LargestBlock && PersistenceHelper::IsIntact(entry.bytes);
    });
}

void ChapterHandle::RefreshCloudProgress() {
    const auto counter = std::ranges::find_if(chapterPaths, [](const auto& path) {
        return path.ends_with(TimeAndCloudProgressManager::TIME_AND_CLUD_PROGRESS_FILENAME);
    });
    if (counter != chapterPaths.end())
        ChapterCloudProgress = ReadCloudProgress(*counter).value_or(ChapterCloudProgress);
}

void ChapterHandle::ReplaceDiscDataByZippedDataFrom(const ChapterHandle& otherChapterHandle,
                                                    const std::string& profileDirectoryPath) {
    if (otherChapterHandle.ChapterIdentifier != ChapterIdentifier) return;
    // Comes before the first removal, so a damaged chapter leaves both the folder and this handle
    // as they were.
    if (!otherChapterHandle.HasIntactZippedData()) throw std::runtime_error("A chapter in the cloud is damaged.");
    ChapterCloudProgress = otherChapterHandle.ChapterCloudProgress;
    // The stored paths may lead to the profile's real folder while the given one is a copy, so
    // just the file's name is kept and joined to the given folder. The exchange empties the list
    // for the new paths added below.
    for (const auto& path : std::exchange(chapterPaths, {})) {
        Files().Remove(PersistenceBlock::GetDataPath(profileDirectoryPath, Path::Name(path)));
    }
    ExtractEntries(Files(), otherChapterHandle.chapterZippedDatas, profileDirectoryPath);
    for (const auto& entry : otherChapterHandle.chapterZippedDatas)
        AddPath(Path::Join(profileDirectoryPath, entry.path));
}

}  // namespace KVT::Zelph::Core::Managers::Cloud
