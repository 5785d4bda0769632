#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"

namespace Engine {

class AssetStore;

/// A tree of objects and the assets that they reach.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    const std::string& Name() const { return name; }
    std::vector<Ref<SceneObject>> Roots() const;

    /// Where this scene's assets and templates are kept; see Content/Resources.h.
    const std::shared_ptr<AssetStore>& Assets() const { return assets; }
    void SetAssets(std::shared_ptr<AssetStore> value) { assets = std::move(value); }

    /// Keeps the assets of another scene for as long as this one lasts.
    void Pin(std::shared_ptr<AssetStore> foreign) { pinned.push_back(std::move(foreign)); }

    /// For loaders: an object that stays asleep until its scene begins or Lifecycle::Awaken is called. Without a
    /// parent it is a root of this scene.
    SceneObject& NewObject(std::string name, Transform* parent);

    /// Made but not begun yet, so that nothing of it is live, such as a scene read in the background.
    bool IsWaiting() const { return !running && !holdsTemplates; }

    /// Makes this a shelf for templates, which is never begun.
    void HoldTemplates() { holdsTemplates = true; }

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class Transform;

    std::string name;
    std::vector<Transform*> roots;  ///< Owned, as each transform owns its children.
    std::shared_ptr<AssetStore> assets;
    std::vector<std::shared_ptr<AssetStore>> pinned;
    bool running = false;
    bool holdsTemplates = false;
};

/// Where new objects go. There is always one.
Scene& ActiveScene();
void SetActiveScene(Scene& scene);

/// In order of loading, without the home of the objects that survive scene changes.
std::vector<Ref<Scene>> LoadedScenes();

}  // namespace Engine
