#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Media.h"
#include "Engine/Content/TypeInfo.h"
#include "Engine/Core/Scene.h"

/// Content by path, at run time. Paths are relative to the content folder; ".." and absolute ones find nothing.
/// What is missing comes back empty without an error. For pictures, sounds and the like see LoadMedia.
namespace Engine {

Ref<Asset> LoadAsset(Scene& scene, std::string_view path, const TypeInfo& type);

/// The scene's one instance of the asset. Pass the caller's scene, which need not be the active one.
template <std::derived_from<Asset> T>
Ref<T> LoadAsset(Scene& scene, std::string_view path) {
    return LoadAsset(scene, path, TypeOf<T>()).template As<T>();
}

/// The template's sleeping tree, to be read or instantiated.
Ref<SceneObject> LoadTemplate(Scene& scene, std::string_view path);

/// A file's bytes. Here the path has its extension.
std::optional<std::string> LoadBytes(std::string_view path);

/// The paths of the files in a folder and below it, with their extensions, sorted.
std::vector<std::string> ListContent(std::string_view folder);

/// Project.json: the start scene, the layers, the tags, and a section for each system that has settings.
const Json& ProjectSettings();

/// The tags that the project declares. Content may give an object no other, unless the project declares none.
const std::vector<std::string>& ProjectTags();

/// The names of the scenes that the content has, sorted.
std::vector<std::string> SceneNames();

/// Throws a ContentError, with the nearest name, unless the text names a scene that the content has.
void ExpectSceneNamed(const Json& name);

}  // namespace Engine
