/*
 * Saves and loads text payloads behind a first line that holds their SHA-256 hash. A payload whose
 * write fails stays in a WorldLocal map; loads of its path are then answered from that map, and
 * each later save first tries to write the kept ones. Loads from disk decode the file, compare the
 * hash and hand back the payload or an empty string. Counted lists are a format inside a payload
 * and know nothing of the hash.
 */
#include "KVT/General/Helpers/PersistenceHelper.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Services/KeptFiles.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/General/Helpers/HashFunctions.h"
#include "KVT/Zelph/Core/Managers/StorageManager.h"

namespace KVT::General::Helpers::PersistenceHelper {
namespace {

using namespace Engine;
using namespace Debugging;
using Zelph::Core::Managers::StorageManager;

constexpr Encoding fileEncoding = Encoding::Utf16LittleEndian;

// TakeLine cuts the first line off `text`, so the hash covers all that follows it, further line
// breaks included. When there is no line to take, the comparison is unequal too. The result is a
// view into the caller's text.
std::optional<std::string_view> CheckedPayload(std::string_view text) {
    const auto checkLine = TakeLine(text);
    if (checkLine != HashFunctions::SHA256stringToHash(text)) return std::nullopt;
    return text;
}

/// A count or a length. Whatever it counts takes at least a byte, so a larger number is never allocated.
size_t TakeSize(std::string_view& text) {
    const auto size = ParseInt64(TakeLine(text).value_or(""));
    // The sign is tested before the cast, which would turn a negative number into a huge one.
    if (!size || *size < 0 || static_cast<size_t>(*size) > text.size()) {
        throw std::runtime_error("A saved list has a missing or impossible number.");
    }
    return *size;
}

// Lengths count UTF-16 units while the text is UTF-8, so a character above U+FFFF counts as 2.
// Three units of "a" and an emoji are 1 + 2 units, but five bytes.
std::string_view TakeUnits(std::string_view& text, size_t units) {
    const auto whole = text;
    size_t taken = 0;
    while (taken < units && !text.empty()) taken += TakeCharacter(text) > 0xFFFF ? 2 : 1;
    // Unequal also when the last character overshoots: one unit asked of an emoji leaves `taken`
    // at 2.
    if (taken != units) throw std::runtime_error("An entry of a saved list does not have its length.");
    return whole.substr(0, whole.size() - text.size());
}

/// Payloads that could not be written, by the paths of their files, which are also among the engine's kept files.
struct Unsaved {
    // Held without the check line, which Write adds at each attempt.
    std::map<std::string, std::string> payloads;
};

UnsavedReason ReasonOf(std::error_code error) {
    switch (static_cast<std::errc>(error.value())) {
    case std::errc::no_space_on_device:
    case std::errc::file_too_large: return UnsavedReason::Full;
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
    case std::errc::read_only_file_system: return UnsavedReason::Locked;
    case std::errc::no_such_file_or_directory:
    case std::errc::not_a_directory:
    case std::errc::is_a_directory: return UnsavedReason::Missing;
    default: return UnsavedReason::Failed;
    }
}

// What follows the prefix must be the end or a slash: for the place "save/a", "save/a/x" matches
// and "save/ab" does not. The place is given without a trailing slash.
bool IsAtOrUnder(const std::string& path, const std::string& place) {
    return path.starts_with(place) && (path.size() == place.size() || path[place.size()] == '/');
}

void Write(const std::string& path, std::string_view data) {
    StorageManager::MultiWrite(path, false, fileEncoding, WithCheckLine(data));
}

}  // namespace

void SaveOrKeep(std::string_view data, const std::string& path) {
    KeptFiles::WriteAgain();
    auto& unsaved = WorldLocal<Unsaved>();
    for (auto kept = unsaved.payloads.begin(); kept != unsaved.payloads.end();) {
        try {
            // An older payload for this same path is passed over, since the new data is about to
            // replace it.
            if (kept->first == path) {
                ++kept;
                continue;
            }
            Write(kept->first, kept->second);
            KeptFiles::Written(kept->first);
            // Erased only once the write has returned, so that a failure leaves the payload kept.
            kept = unsaved.payloads.erase(kept);
        } catch (const FileError&) {
            // The failure concerns another file than the caller's, so it is not passed on; the
            // payload waits for the next save.
            ++kept;
        }
    }
    try {
        Write(path, data);
        // An older payload left here would hide the new file, because loadData looks in this map
        // first.
        unsaved.payloads.erase(path);
        KeptFiles::Written(path);
    } catch (const FileError& error) {
        KeptFiles::Keep(path, error);
        // The view may not outlive the call, so the text is copied. It takes the place of an older
        // payload for the path.
        unsaved.payloads.insert_or_assign(path, std::string(data));
        throw;
    }
}

// For the folder "save", the path "save/p1/x" gives "save/p1", while "save/x" is a file directly
// inside and gives nothing. The set merges folders that hold several files.
std::vector<std::string> FoldersKeptInside(const std::string& folder) {
    std::set<std::string> folders;
    for (const auto& [path, payload] : WorldLocal<Unsaved>().payloads) {
        if (!IsAtOrUnder(path, folder) || path.size() <= folder.size() + 1) continue;
        const auto inside = path.find('/', folder.size() + 1);
        if (inside != std::string::npos) folders.insert(path.substr(0, inside));
    }
    return {folders.begin(), folders.end()};
}

bool HasKept(const std::string& path) {
    return std::ranges::any_of(WorldLocal<Unsaved>().payloads,
                               [&](const auto& kept) { return IsAtOrUnder(kept.first, path); });
}

// Without this, the next SaveOrKeep would write the old payloads back into the place that was
// deleted or replaced.
void ForgetKept(const std::string& path) {
    std::erase_if(WorldLocal<Unsaved>().payloads, [&](const auto& kept) { return IsAtOrUnder(kept.first, path); });
    KeptFiles::Written(path);
}

std::optional<UnsavedReason> TakeUnsavedNotice() {
    const auto error = KeptFiles::TakeNotice();
    return error ? std::optional(ReasonOf(*error)) : std::nullopt;
}

void GiveBackUnsavedNotice() {
    KeptFiles::GiveBackNotice();
}

// False does not mean that the data is gone: SaveOrKeep has kept it in memory before it throws
// again.
bool saveData(std::string_view data, const std::string& pathToSave) {
    try {
        SaveOrKeep(data, pathToSave);
        return true;
    } catch (const FileError& error) {
        Logging::LogBugReportException(
            fmt::format("Exception save: {} StackTrace: WithPath: {}", error.what(), pathToSave));
        return false;
    }
}

std::string loadData(const std::string& pathForLoad, bool& fileExists) {
    // A file that cannot even be examined must not pass for one that was never written.
    fileExists = true;
    // A kept payload is newer than whatever is on disk. It counts as an existing file and needs no
    // hash check, as it has not been through a file.
    const auto& kept = WorldLocal<Unsaved>().payloads;
    if (const auto found = kept.find(pathForLoad); found != kept.end()) return found->second;
    try {
        // If this call throws, the assignment does not take place and fileExists stays true.
        fileExists = StorageManager::FileExist(pathForLoad);
        return fileExists ? loadDataCheckHash(StorageManager::MultiRead(pathForLoad, fileEncoding)) : "";
    } catch (const FileError& error) {
        Logging::LogBugReportException(error.what());
        return {};
    }
}

std::string loadData(std::string_view memoryStream) {
    return loadDataCheckHash(DecodeFile(memoryStream, fileEncoding));
}

// An intact empty payload and a damaged one both give an empty string; only the damaged one is
// reported.
std::string loadDataCheckHash(std::string_view text) {
    const auto payload = CheckedPayload(text);
    if (!payload) ReportInconsistentData();
    return std::string(payload.value_or(""));
}

// A file that fails its hash arrives here as an empty payload. That has no count to read, so it
// ends as a damaged list and not as an empty one, whose payload is "0".
std::optional<std::vector<std::string>> LoadObjectData(const std::string& filePath) {
    bool fileExists = false;
    const auto payload = loadData(filePath, fileExists);
    if (!fileExists) return std::nullopt;
    try {
        std::optional<std::vector<std::string>> entries;
        ParseCountedList(payload, entries);
        return entries;
    } catch (const std::runtime_error& error) {
        Logging::LogBugReportException(error.what());
        // Entries read before the fault are dropped with the rest.
        return std::nullopt;
    }
}

std::string WithCheckLine(std::string_view data) {
    // Malformed UTF-8 would come back changed, and so fail its check.
    const auto payload = Decode(data, Encoding::Utf8);
    return HashFunctions::SHA256stringToHash(payload) + '\n' + payload;
}

// The hash is taken before the text is encoded, just as CheckedPayload compares it after decoding.
std::string Envelope(std::string_view data) {
    return ByteOrderMark(fileEncoding) + Encode(WithCheckLine(data), fileEncoding);
}

bool IsIntact(std::string_view bytes) {
    return CheckedPayload(DecodeFile(bytes, fileEncoding)).has_value();
}

std::string FormatCountedList(std::span<const std::string> entries) {
    auto payload = std::to_string(entries.size());
    for (const auto& entry : entries) payload += fmt::format("\n{}\n{}", CountUtf16Units(entry), entry);
    return payload;
}

void ParseCountedList(std::string_view payload, std::optional<std::vector<std::string>>& entries) {
    for (auto& entry : entries.emplace(TakeSize(payload))) {
        // TakeUnits gets the payload by reference, so the length line has been cut off before it
        // reads, in whatever order the arguments are evaluated.
        entry = TakeUnits(payload, TakeSize(payload));
        // Skips the LF after the entry. The last entry has none, so the result is not looked at.
        TakeLine(payload);
    }
}

void ReportInconsistentData() {
    Logging::LogBugReport("Hashes are not same! In LoadProfilesList, Incosistent data! Error.", LoggingTagsEnum::ERROR,
                          LoggingPriorityEnum::ERROR);
}

}  // namespace KVT::General::Helpers::PersistenceHelper
