#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Scene.h"

/// Scenes by name: "Hall" is content/Scenes/Hall.json. A request is carried out at the end of a frame, never inside
/// the call. One that fails is logged, changes nothing and reads as done.
namespace Engine {

enum class LoadMode {
    Single,    ///< The loaded scenes are destroyed before the new one wakes, and it becomes the active one.
    Additive,  ///< Beside them.
};

class SceneOperation {
public:
    static constexpr float HeldProgress = 0.9f;

    /// 0 to 1. Stops at exactly HeldProgress while the activation is held back.
    float Progress() const { return progress; }
    bool IsDone() const { return done; }

    /// Allowed to begin with. The activation comes in a later frame than the one that allowed it.
    void AllowActivation(bool allow);
    bool ActivationAllowed() const { return allowed; }

private:
    friend class SceneDirector;

    float progress = 0;
    bool done = false;
    bool allowed = true;
    int64_t allowedInFrame = -1;
};

struct SceneEvents {
    Event<Ref<Scene>, LoadMode> loaded;  ///< After the wakes.
    Event<const std::string&> unloaded;  ///< After the destruction, with the scene's name.
    /// Raised in each frame in which a scene read in the background has been made and waits, not yet awake, for its
    /// activation, with how much of it is ready, from 0 to 1. A listener that readies what the scene will need, such
    /// as its drawings on the graphics device, does a step of that in each, and lowers the share to what it has done.
    /// The scene activates only after a frame has left it at 1, and its progress meanwhile stays under HeldProgress.
    Event<Scene&, float&> waiting;
};

SceneEvents& SceneNotifications();

bool SceneExists(std::string_view name);

/// At the end of this frame, however long that takes.
void LoadScene(std::string name, LoadMode mode = LoadMode::Single);

/// Reads and decodes off the main thread.
std::shared_ptr<SceneOperation> LoadSceneInBackground(std::string name, LoadMode mode = LoadMode::Single);

std::shared_ptr<SceneOperation> UnloadScene(std::string name);

/// Loads and wakes a scene inside the call, which only the host and tests may do, between frames. Empty on failure.
/// A single one overrules any LoadScene that the old scenes have asked for.
Ref<Scene> OpenScene(const std::string& name, LoadMode mode = LoadMode::Single);

}  // namespace Engine
