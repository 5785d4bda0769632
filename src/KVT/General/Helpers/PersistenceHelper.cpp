#include "KVT/General/Helpers/PersistenceHelper.h"

#include "Engine/Files/FileSystem.h"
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

std::optional<std::string_view> CheckedPayload(std::string_view text) {
    const auto checkLine = TakeLine(text);
    if (checkLine != HashFunctions::SHA256stringToHash(text)) return std::nullopt;
    return text;
}

/// A count or a length. Whatever it counts takes at least a byte, so a larger number is never allocated.
size_t TakeSize(std::string_view& text) {
    const auto size = ParseInt64(TakeLine(text).value_or(""));
    if (!size || *size < 0 || static_cast<size_t>(*size) > text.size()) {
        throw std::runtime_error("A saved list has a missing or impossible number.");
    }
    return *size;
}

std::string_view TakeUnits(std::string_view& text, size_t units) {
    const auto whole = text;
    size_t taken = 0;
    while (taken < units && !text.empty()) taken += TakeCharacter(text) > 0xFFFF ? 2 : 1;
    if (taken != units) throw std::runtime_error("An entry of a saved list does not have its length.");
    return whole.substr(0, whole.size() - text.size());
}

}  // namespace

bool saveData(std::string_view data, const std::string& pathToSave) {
    try {
        StorageManager::MultiWrite(pathToSave, false, fileEncoding, WithCheckLine(data));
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
    try {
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

std::string loadDataCheckHash(std::string_view text) {
    const auto payload = CheckedPayload(text);
    if (!payload) ReportInconsistentData();
    return std::string(payload.value_or(""));
}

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
        return std::nullopt;
    }
}

std::string WithCheckLine(std::string_view data) {
    // Malformed UTF-8 would come back changed, and so fail its check.
    const auto payload = Decode(data, Encoding::Utf8);
    return HashFunctions::SHA256stringToHash(payload) + '\n' + payload;
}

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
        entry = TakeUnits(payload, TakeSize(payload));
        TakeLine(payload);
    }
}

void ReportInconsistentData() {
    Logging::LogBugReport("Hashes are not same! In LoadProfilesList, Incosistent data! Error.", LoggingTagsEnum::ERROR,
                          LoggingPriorityEnum::ERROR);
}

}  // namespace KVT::General::Helpers::PersistenceHelper
