#include "Engine/Services/KeptFiles.h"

#include <map>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace Engine::KeptFiles {
namespace {

struct Kept {
    /// By path, with the way to write again those that are not written again by their owners' own saves.
    std::map<std::string, std::function<void()>> files;
    std::error_code reason;  ///< Why the first of them could not be written.
    bool told = false;
};

bool IsAtOrUnder(const std::string& path, const std::string& place) {
    return path.starts_with(place) && (path.size() == place.size() || path[place.size()] == '/');
}

}  // namespace

void Keep(const std::string& path, const FileError& error, std::function<void()> writeAgain) {
    auto& kept = WorldLocal<Kept>();
    if (kept.files.empty()) {
        kept.reason = error.Reason();
        kept.told = false;
        Log::Warning("Progress cannot be saved, and is kept until it can be: {}", error.what());
    }
    kept.files.insert_or_assign(path, std::move(writeAgain));
}

void Written(const std::string& path) {
    std::erase_if(WorldLocal<Kept>().files, [&](const auto& file) { return IsAtOrUnder(file.first, path); });
}

bool Any() {
    return !WorldLocal<Kept>().files.empty();
}

void WriteAgain() {
    // Each tells `Written` or `Keep` itself, which changes the list.
    std::vector<std::function<void()>> writers;
    for (const auto& [path, writeAgain] : WorldLocal<Kept>().files) {
        if (writeAgain) writers.push_back(writeAgain);
    }
    for (const auto& writeAgain : writers) writeAgain();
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
