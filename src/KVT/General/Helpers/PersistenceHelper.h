#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Type.h"

/// Hashed text files: UTF-16 text whose first line is the SHA-256 check of the rest. Every save is one.
namespace KVT::General::Helpers::PersistenceHelper {

/// Replaces the file whole. A failure is reported, not thrown, and gives false.
bool saveData(std::string_view data, const std::string& pathToSave);

/// Replaces the file whole, and throws a failure. What could not be written is kept in memory in the file's place until
/// it can be: it is read from there, and each later save writes it again first.
void SaveOrKeep(std::string_view data, const std::string& path);
/// The folders directly inside this one that have payloads kept in memory.
std::vector<std::string> FoldersKeptInside(const std::string& folder);
/// Whether files at or under the path have payloads kept in memory.
bool HasKept(const std::string& path);
/// Drops the payloads kept for files at or under the path, which has been deleted or replaced whole.
void ForgetKept(const std::string& path);
/// Why progress cannot be saved: the disk is full, the folder may not be written, it has gone or is a file, or else.
enum class UnsavedReason { Full, Locked, Missing, Failed };
/// Why progress cannot be saved, given once each time it begins to fail, whichever file failed first. The platform's
/// files, such as the achievements, count too.
std::optional<UnsavedReason> TakeUnsavedNotice();
/// For a notice that could not be seen out: it is given again while anything is still kept.
void GiveBackUnsavedNotice();

/// The payload. It is empty for a missing file and, after a report, for one that is unreadable or fails its check.
std::string loadData(const std::string& pathForLoad, bool& fileExists);
/// The same for a file's bytes.
std::string loadData(std::string_view memoryStream);
/// The same for a file's text.
std::string loadDataCheckHash(std::string_view text);

/// The entries of the counted string list in a file. Nothing when it is missing or, after a report, damaged.
std::optional<std::vector<std::string>> LoadObjectData(const std::string& filePath);

/// The text of the file that holds this payload.
std::string WithCheckLine(std::string_view data);
/// Its bytes.
std::string Envelope(std::string_view data);
/// Whether a file's bytes pass their check. Nothing is reported.
bool IsIntact(std::string_view bytes);

/// The count, then each entry's length in UTF-16 units and its text, joined by LF.
std::string FormatCountedList(std::span<const std::string> entries);
/// Throws at the first fault. The list is made once the count is read, so it then holds what came before the fault.
void ParseCountedList(std::string_view payload, std::optional<std::vector<std::string>>& entries);

/// Reports a payload that cannot be used.
void ReportInconsistentData();

/// The flat record in a payload; nothing when that is empty or, after a report, malformed.
template <class Record>
std::optional<Record> ParseRecord(std::string_view payload) {
    if (payload.empty()) return std::nullopt;
    try {
        Record record;
        const auto json = Engine::Json::Parse(payload, "saved record");
        if (json.IsObject() && Engine::FromJson(json, record)) return record;
    } catch (const Engine::ContentError&) {
        // As bad as a member that does not fit.
    }
    ReportInconsistentData();
    return std::nullopt;
}

}  // namespace KVT::General::Helpers::PersistenceHelper
