#pragma once

#include <string>

#include "Engine/Content/Scenes.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Curve.h"
#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace KVT::Zelph::Core::Managers {

/// A fade of the whole screen to a colour.
struct SceneFade {
    float duration;  ///< Seconds.
    Engine::Color color;
    Engine::Curve curve = Engine::Curve::Linear(0, 0, 1, 1);
};

/// The three fades of a change of scene.
struct SceneFades {
    SceneFade fadeToLoad{1, Engine::Color::Black};     ///< Out of the old scene.
    SceneFade fadeInLoading{2, Engine::Color::Clear};  ///< Into the loading scene.
    SceneFade finalFade{1.5f, Engine::Color::Black};   ///< Out of the loading scene.
};

/// Changes scene by way of a loading scene, with every control flag locked while either loads. It survives scene
/// changes, and leaves the next scene to fade itself in.
class SceneLoaderManager : public General::DesingPatterns::MonoSingleton<SceneLoaderManager> {
public:
    /// `nameLoadedScene` is the loading scene. During a running change this only replaces the fades still to come.
    /// A name that is no scene's is an error, and nothing starts.
    void LoadSceneAdditiveWithUnload(const std::string& nameLoadedScene, const std::string& nameUnloadedScene,
                                     const std::string& nextScene, bool stopAudios = true, SceneFades newFades = {});

    /// From the call until the next scene may activate.
    bool IsLoading() const { return loadedSceneOperation; }

private:
    void Init() override;
    void OnSceneLoaded(Engine::Ref<Engine::Scene> scene, Engine::LoadMode mode);
    void OnSceneUnLoaded(const std::string& scene);

    Engine::Routine fadeInToLoading(SceneFade fade);
    Engine::Routine AsyncLoadToLoadingScene(std::string chapter);
    Engine::Routine fadeInInLoading();
    Engine::Routine LoadSceneAsyncWithFade(std::string chapter);
    Engine::Routine lastFade();

    SceneFades fades;
    bool initFadeInDone = false;
    bool lastFadeStart = false;
    bool lastFadeDone = false;
    bool loadedSceneOperation = false;
    std::string sceneToUnLoad;
    std::string sceneToLoad;
};

}  // namespace KVT::Zelph::Core::Managers
