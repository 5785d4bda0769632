#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Content/Json.h"
#include "Engine/Content/Media.h"

namespace Engine {

/// The world's content files, with the parsed documents and the media that are in use. Any thread may use it.
/// Only files found in the content folders have a path here, so no path can lead outside them.
class ContentLibrary {
public:
    using Keepsakes = std::vector<std::shared_ptr<const void>>;

    ContentLibrary();

    /// Adds a file that exists only in memory, over any of that path.
    void Add(const std::string& path, std::string bytes);

    bool Has(std::string_view path) const;
    std::optional<std::string> Bytes(std::string_view path) const;
    std::vector<std::string> List(std::string_view folder) const;

    /// The JSON file of this name, which has no extension. Null when missing; throws when malformed.
    std::shared_ptr<const Json> Document(std::string_view name);
    bool HasDocument(std::string_view name) const { return Has(std::string(name) + ".json"); }

    std::shared_ptr<Media> LoadMedia(const std::type_info& type, std::string_view path);
    /// By the file's extension. Null when that is of no kind of media.
    std::shared_ptr<Media> LoadAnyMedia(const std::string& path);

    /// Parses and decodes whatever a document's texts name, and so on. It all stays loaded while the result is kept.
    Keepsakes Prefetch(const std::string& document);

private:
    struct File {
        std::string diskPath;  ///< Empty for a file in memory.
        std::string bytes;
    };

    std::shared_ptr<Media> Decode(const MediaKind& kind, const std::string& path);
    void Prefetch(const Json& json, std::set<std::string>& seen, Keepsakes& kept);

    mutable std::mutex mutex;
    std::map<std::string, File, std::less<>> files;
    std::map<std::string, std::weak_ptr<const Json>, std::less<>> documents;
    std::map<std::pair<const std::type_info*, std::string>, std::weak_ptr<Media>> media;
};

}  // namespace Engine
