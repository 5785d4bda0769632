/*
 * Indexes the world's content by path and hands out file bytes, parsed documents and decoded
 * media. Documents and media are cached through weak pointers, so they live only as long as
 * someone holds them, which is what Prefetch's result is for. One mutex guards the three maps, but
 * it is released while a file is read, parsed or decoded, so two threads may do the same work at
 * once. The kinds of media come from a list that RegisterMedia fills and the mutex does not cover.
 */
#include "Engine/Content/ContentLibrary.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Files/DiskFileSystem.h"

namespace Engine {
namespace {

// The text is only viewed, so what is given to RegisterMedia must outlive the list, as a literal
// does.
struct Extension {
    std::string_view text;
    MediaKind kind;
};

// A static inside a function exists from its first use, so registering works even while other
// statics are being initialised.
std::vector<Extension>& Extensions() {
    static std::vector<Extension> extensions;
    return extensions;
}

}  // namespace

// The order of registering counts, because a search takes the first extension that fits.
bool RegisterMedia(MediaKind kind, std::initializer_list<std::string_view> extensions) {
    for (std::string_view extension : extensions) Extensions().push_back({extension, kind});
    return true;
}

std::shared_ptr<Media> LoadMedia(const std::type_info& type, std::string_view path) {
    return WorldLocal<ContentLibrary>().LoadMedia(type, path);
}

ContentLibrary::ContentLibrary() {
    for (const std::string& folder : World::Current().Options().contentFolders) {
        // try_emplace keeps an entry that is already there, so when two folders hold the same
        // path, the folder listed first wins.
        for (const std::string& path : DiskFileSystem().ListTree(folder))
            files.try_emplace(path, File{fmt::format("{}/{}", folder, path)});
    }
}

void ContentLibrary::Add(const std::string& path, std::string bytes) {
    const std::lock_guard lock(mutex);
    files[path] = {"", std::move(bytes)};
    // Without this, a document still in use would go on being handed out with its old content.
    documents.erase(path);
}

bool ContentLibrary::Has(std::string_view path) const {
    const std::lock_guard lock(mutex);
    return files.contains(path);
}

std::optional<std::string> ContentLibrary::Bytes(std::string_view path) const {
    std::unique_lock lock(mutex);
    const auto found = files.find(path);
    if (found == files.end()) return {};
    // Copied under the lock, so that the slow read from disk happens without holding up other
    // threads.
    File file = found->second;
    lock.unlock();
    return file.diskPath.empty() ? std::move(file.bytes) : DiskFileSystem().Read(file.diskPath);
}

std::vector<std::string> ContentLibrary::List(std::string_view folder) const {
    // The slash keeps "ui" from matching "ui2/a.json". An empty folder gives an empty prefix,
    // which lists everything.
    const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    const std::lock_guard lock(mutex);
    std::vector<std::string> paths;
    // The map is sorted, so paths with the prefix lie side by side and the first one without it
    // ends the search.
    for (auto it = files.lower_bound(prefix); it != files.end() && it->first.starts_with(prefix); ++it) {
        paths.push_back(it->first);
    }
    return paths;
}

std::shared_ptr<const Json> ContentLibrary::Document(std::string_view name) {
    const std::string path = std::string(name) + ".json";
    std::unique_lock lock(mutex);
    if (const auto found = documents.find(path); found != documents.end()) {
        if (auto document = found->second.lock()) return document;
    }
    // Bytes takes the same mutex, which cannot be locked twice by one thread.
    lock.unlock();

    const std::optional<std::string> bytes = Bytes(path);
    if (!bytes) return {};
    auto document = std::make_shared<const Json>(Json::Parse(*bytes, path));
    lock.lock();
    documents[path] = document;
    return document;
}

std::shared_ptr<Media> ContentLibrary::LoadMedia(const std::type_info& type, std::string_view path) {
    for (const auto& [extension, kind] : Extensions()) {
        if (*kind.type != type) continue;
        // The extension is optional: with ".png", both "ui/icon" and "ui/icon.png" look for
        // "ui/icon.png".
        const std::string file = std::string(path) + std::string(path.ends_with(extension) ? "" : extension);
        if (Has(file)) return Decode(kind, file);
    }
    return {};
}

std::shared_ptr<Media> ContentLibrary::LoadAnyMedia(const std::string& path) {
    for (const auto& [extension, kind] : Extensions()) {
        if (path.ends_with(extension) && Has(path)) return Decode(kind, path);
    }
    return {};
}

std::shared_ptr<Media> ContentLibrary::Decode(const MediaKind& kind, const std::string& path) {
    std::unique_lock lock(mutex);
    // This reference stays good while unlocked, since a map does not move its entries and nothing
    // erases from this one.
    std::weak_ptr<Media>& cached = media[{kind.type, path}];
    if (auto loaded = cached.lock()) return loaded;
    lock.unlock();

    std::shared_ptr<Media> decoded;
    try {
        decoded = kind.decode(path, *Bytes(path));
    } catch (const std::exception& error) {
        const std::string_view problem = error.what();
        Log::Error("{}{}", problem.starts_with(path) ? "" : path + ": ", problem);
        // The placeholder is cached like real media, so the error is not logged again while it is
        // in use.
        if (kind.placeholder) decoded = kind.placeholder();
    }
    if (decoded) decoded->path = path;

    lock.lock();
    // Another thread may have finished first. Its result is taken and this one dropped, so both
    // share one object.
    if (auto quicker = cached.lock()) return quicker;
    cached = decoded;
    return decoded;
}

ContentLibrary::Keepsakes ContentLibrary::Prefetch(const std::string& document) {
    std::set<std::string> seen;
    Keepsakes kept;
    // The name is wrapped as a JSON text, so the walk starts as if some document had named it.
    Prefetch(Json(document), seen, kept);
    return kept;
}

void ContentLibrary::Prefetch(const Json& json, std::set<std::string>& seen, Keepsakes& kept) {
    if (json.IsArray() || json.IsObject()) {
        for (const Json& child : json.IsArray() ? json.Items() : json.Members()) Prefetch(child, seen, kept);
    }
    if (!json.IsString()) return;
    std::string_view text = json.AsString();
    if (text.starts_with('@')) text.remove_prefix(1);
    // "@Props/Crate:Body#2" becomes "Props/Crate". The name is marked as seen before its document
    // is entered, which ends the walk when documents name each other.
    const auto [name, isNew] = seen.emplace(text.substr(0, text.find_first_of("#:")));
    if (!isNew) return;

    if (auto decoded = LoadAnyMedia(*name)) kept.push_back(std::move(decoded));
    try {
        if (const auto document = Document(*name)) {
            kept.push_back(document);
            Prefetch(*document, seen, kept);
        }
    } catch (const std::exception&) {
        // The load itself meets the same fault, and reports it.
    }
}

}  // namespace Engine
