#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Scene.h"

namespace Engine {

/// Owns the world's scenes, and takes objects and components through waking, enabling, disabling and destruction.
/// For the engine's own loaders; the game has SceneObject.h and Content/Scenes.h.
class Lifecycle {
public:
    /// Room for what a frame destroys, so that destroying needs no memory.
    Lifecycle() { doomed.reserve(64); }

    enum class Notice { FocusLost, FocusGained, Paused, Resumed, Quit };

    /// Brings the tree in line with its switches and its place: wakes and enables, or disables.
    static void Awaken(SceneObject& root);

    /// Wakes the component if that is due, then enables or disables it.
    static void Settle(Component& component);
    static void SettleEnabled(Component& component);

    /// Loads a scene whose objects are all made and filled, and wakes them.
    Scene& Begin(std::unique_ptr<Scene> scene, bool makeActive);
    /// Destroys a loaded scene at once.
    void End(Scene& scene);
    /// Destroys every loaded scene at once, and the surviving objects too if asked.
    void EndAll(bool survivorsToo);

    Scene& Active();
    void SetActive(Scene& scene) { active = scene; }
    Scene& Survivors();
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return scenes; }

    /// The roots of the survivors, then of each loaded scene.
    std::vector<SceneObject*> AllRoots() const;

    void Doom(Ref<Object> target, float delay);
    void ApplyDestruction();

    void Broadcast(Notice notice);

private:
    struct Doomed {
        Ref<Object> target;
        double time;
    };

    static void SpreadActive(SceneObject& object, std::vector<Component*>& changed);
    static void WakeInOrder(std::vector<Component*>& components);
    static void MarkDying(SceneObject& object, std::vector<Component*>& components);
    void DestroyTrees(std::span<SceneObject* const> roots);
    static void DestroyComponent(Component& component);
    static void Dismiss(Component& component);
    static void AppendRoots(const Scene& scene, std::vector<SceneObject*>& roots);
    void EndScenes(std::vector<std::unique_ptr<Scene>> ending);

    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> survivors;
    Ref<Scene> active;
    std::vector<Doomed> doomed;
    std::vector<Component*> dying;  ///< Kept for the next destruction, which then needs no memory of its own.
};

}  // namespace Engine
