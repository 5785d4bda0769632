/*
 * Owns a scene's tree through its list of roots, and forwards questions about the active and
 * loaded scenes to the world's Lifecycle.
 */
#include "Engine/Core/Scene.h"

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/World.h"

namespace Engine {

Scene::Scene(std::string name) : name(std::move(name)) {}

// Each deleted object takes its own transform out of roots, which is what ends this loop.
Scene::~Scene() {
    while (!roots.empty()) delete &roots.back()->Owner();
}

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> objects;
    objects.reserve(roots.size());
    for (Transform* root : roots) objects.emplace_back(root->Owner());
    return objects;
}

SceneObject& Scene::NewObject(std::string objectName, Transform* parent) {
    auto* object = new SceneObject(std::move(objectName), *this);
    // Set first, as Siblings() picks the parent's children or the scene's roots by it.
    object->transform.parent = parent;
    object->transform.Siblings().push_back(&object->transform);
    return *object;
}

Scene& ActiveScene() {
    return WorldLocal<Lifecycle>().Active();
}

void SetActiveScene(Scene& scene) {
    WorldLocal<Lifecycle>().SetActive(scene);
}

std::vector<Ref<Scene>> LoadedScenes() {
    std::vector<Ref<Scene>> loaded;
    for (const auto& scene : WorldLocal<Lifecycle>().Loaded()) loaded.emplace_back(*scene);
    return loaded;
}

}  // namespace Engine
