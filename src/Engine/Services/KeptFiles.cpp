#include "Engine/Services/KeptFiles.h"

#include <map>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Services/Storage.h"

namespace Engine::KeptFiles {
namespace {

struct Kept {
    /// By path, with the bytes to write again for those that this writes.
    std::map<std::string, std::optional<std::string>> files;
    std::error_code reason;  ///< Why the first of them could not be written.
    bool told = false;
};

bool IsAtOrUnder(const std::string& path, const std::string& place) {
    return path.starts_with(place) && (path.size() == place.size() || path[place.size()] == '/');
}

bool TryToWrite(const std::string& path, std::string_view bytes) {
    try {
        Files().Replace(path, bytes, ScratchFolder());
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

void Keep(const std::string& path, const FileError& error, std::optional<std::string> bytes) {
    auto& kept = WorldLocal<Kept>();
    if (kept.files.empty()) {
        kept.reason = error.Reason();
        kept.told = false;
        Log::Warning("Progress cannot be saved, and is kept until it can be: {}", error.what());
    }
    kept.files.insert_or_assign(path, std::move(bytes));
}

void Written(const std::string& path) {
    std::erase_if(WorldLocal<Kept>().files, [&](const auto& file) { return IsAtOrUnder(file.first, path); });
}

bool Any() {
    return !WorldLocal<Kept>().files.empty();
}

void WriteAgain() {
    auto& files = WorldLocal<Kept>().files;
    for (auto file = files.begin(); file != files.end();) {
        file = file->second && TryToWrite(file->first, *file->second) ? files.erase(file) : std::next(file);
    }
}

std::optional<std::error_code> TakeNotice() {
    auto& kept = WorldLocal<Kept>();
    if (kept.files.empty() || std::exchange(kept.told, true)) return std::nullopt;
    return kept.reason;
}

void GiveBackNotice() {
    WorldLocal<Kept>().told = false;
}

}  // namespace Engine::KeptFiles
