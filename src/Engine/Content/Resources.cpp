/*
 * Answers run-time requests for content by handing them to the asset store of the given scene or
 * to the content library of the world. The project document is read when ProjectFile is
 * constructed, and the functions for settings, tags and layers all look into that one object of
 * the world. Scene names are not kept: each call works them out from the content listing.
 */
#include "Engine/Content/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ContentLibrary.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

struct ProjectFile {
    ProjectFile() {
        Attempt(settings, [this] {
            if (const auto document = WorldLocal<ContentLibrary>().Document("Project")) settings = *document;
            if (const Json* table = settings.Find("layers")) ReadLayers(*table);
            if (const Json* list = settings.Find("tags")) {
                for (const Json& tag : list->Items()) tags.push_back(tag.AsString());
            }
        });
    }

    void ReadLayers(const Json& table) {
        for (const Json& layer : table.Members()) {
            // Must come before the indexing, as the number is used as an array index. {"Water": 4}
            // puts "Water" in slot 4; of two names with one number the later stays.
            if (layer.AsInt() < 0 || layer.AsInt() >= LayerCount) layer.Fail("a layer is 0 to 31");
            layers[layer.AsInt()] = layer.Key();
        }
    }

    Json settings{Json::Kind::Object};
    std::array<std::string, LayerCount> layers;
    std::vector<std::string> tags;
};

constexpr std::string_view SceneFolder = "Scenes/";
constexpr std::string_view JsonExtension = ".json";

}  // namespace

Ref<Asset> LoadAsset(Scene& scene, std::string_view path, const TypeInfo& type) {
    return AssetStore::Of(scene).LoadAsset(path, type);
}

Ref<SceneObject> LoadTemplate(Scene& scene, std::string_view path) {
    return AssetStore::Of(scene).LoadTemplate(path);
}

std::optional<std::string> LoadBytes(std::string_view path) {
    return WorldLocal<ContentLibrary>().Bytes(path);
}

std::vector<std::string> ListContent(std::string_view folder) {
    return WorldLocal<ContentLibrary>().List(folder);
}

const Json& ProjectSettings() {
    return WorldLocal<ProjectFile>().settings;
}

const std::vector<std::string>& ProjectTags() {
    return WorldLocal<ProjectFile>().tags;
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (std::string& path : ListContent(SceneFolder)) {
        if (!path.ends_with(JsonExtension)) continue;
        path.erase(path.size() - JsonExtension.size());
        names.push_back(path.substr(SceneFolder.size()));
    }
    // Taking off the extension can change the order: "A-b.json" sorts before "A.json", but "A"
    // before "A-b". The binary search in ExpectSceneNamed relies on this sort.
    std::ranges::sort(names);
    return names;
}

void ExpectSceneNamed(const Json& name) {
    const std::string& wrong = name.AsString();
    const std::vector<std::string> scenes = SceneNames();
    if (std::ranges::binary_search(scenes, wrong)) return;
    name.Fail(fmt::format("there is no scene \"{}\".{}", wrong, Suggestion(wrong, {scenes.begin(), scenes.end()})));
}

int LayerNamed(std::string_view name) {
    const auto& layers = WorldLocal<ProjectFile>().layers;
    const auto found = std::ranges::find(layers, name);
    // Slots without a declared layer hold empty names, so an empty name would otherwise match the
    // first of them.
    return name.empty() || found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

const std::string& LayerName(int layer) {
    // Handed out by reference for a number out of range, so it has to outlive the call.
    static const std::string none;
    return layer >= 0 && layer < LayerCount ? WorldLocal<ProjectFile>().layers[layer] : none;
}

}  // namespace Engine
