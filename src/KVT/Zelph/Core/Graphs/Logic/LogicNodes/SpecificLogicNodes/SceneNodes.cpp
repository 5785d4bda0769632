/*
 * Gives logic graphs their nodes for changing scenes and for asking about the active one. Two
 * nodes load: one passes the whole change to the scene loader manager and fires, the other runs
 * its own load and keeps the operation, the fade clock and the current phase between updates. That
 * second node withholds activation until the picture and sound have faded, so its start step has
 * to run before its updates mean anything. The remaining two work in a single step at their
 * finish, writing a value for the main menu or choosing an output.
 */
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/Checker.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/General/UI/BaseLoadStateImplementator.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/GlobalSettingsManager.h"
#include "KVT/Zelph/Core/Managers/SceneLoaderManager.h"
#include "KVT/Zelph/Helpers/Layers.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;
using KVT::General::UI::BaseLoadStateImplementator;

namespace KVT::Zelph::Core::Graphs::Logic {

class LoadLevelByAdditiveSystem : public NodeKind<LoadLevelByAdditiveSystem> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Load Level By Additive System", Categories::Utilities})
            .About(
                "Leaves `unloadedScene` for `nextScene` by way of the loading scene `loadedScene`, and fires at once.")
            .Field("loadedScene", &Self::loadedScene)
            .NamesScene()
            .Field("unloadedScene", &Self::unloadedScene)
            .NamesScene()
            .Field("nextScene", &Self::nextScene)
            .NamesScene()
            .Field("stopAudios", &Self::stopAudios);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // The three names are plain strings, so a swapped order would still compile: first the
        // loading scene, then the scene to leave, then the one to reach.
        SceneLoaderManager::Instance()->LoadSceneAdditiveWithUnload(loadedScene, unloadedScene, nextScene, stopAudios);
        return S1;
    }

    std::string loadedScene;
    std::string unloadedScene;
    std::string nextScene;
    bool stopAudios = true;
};
ENGINE_TYPE(LoadLevelByAdditiveSystem, BaseLogicNode);

class LoadLevelDirect : public NodeKind<LoadLevelDirect> {
public:
    // The numbers tie fields together: `asyncLoad` has ID 1 and `loadSceneFromCurrentProfile` ID
    // 2, and the dependency entries refer to those. Change an ID together with the entries that
    // name it.
    static void Describe(Type<Self>& type) {
        Kind(type, {"Load Level Direct", Categories::Utilities})
            .About("Loads a scene at once or, with `asyncLoad`, in the background and behind a fade. Never fires.")
            .Field("levelToLoad", &Self::levelToLoad, {.DepedencyANDNeg = 2})
            .NamesScene()
            .Field("asyncLoad", &Self::asyncLoad, {.ID = 1})
            .Field("additiveLoad", &Self::additiveLoad, {.DepedencyANDNeg = 1})
            .Field("loadSceneFromCurrentProfile", &Self::loadSceneFromCurrentProfile, {.ID = 2})
            .Field("fadeOutDuration", &Self::fadeOutDuration, {.DepedencyAND = 1})
            .Field("fadeOutFinalColor", &Self::fadeOutFinalColor, {.DepedencyAND = 1})
            .Field("fadeOutCurve", &Self::fadeOutCurve, {.DepedencyAND = 1})
            .Field("loadStateImplementatorID", &Self::loadStateImplementatorID, {.DepedencyAND = 1});
    }

private:
    // The order of a run differs from the order here: Loading, FadingOut, Finished, then
    // WaitingForTransition, which has no way out.
    enum class LoadingPhaseEnum { Loading, FadingOut, Finished, WaitingForTransition };

    /// The change of scene ends the run.
    float NodeDuration() const override { return asyncLoad ? 9999 : 0; }

    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        // This leaves `async` null, so later updates do nothing and no scene is loaded.
        if (loadSceneFromCurrentProfile) return General::Debugging::Logging::LogError("NOT SUPPORTED ANYMORE");
        if (!asyncLoad) return LoadScene(levelToLoad, additiveLoad ? LoadMode::Additive : LoadMode::Single);
        async = LoadSceneInBackground(levelToLoad);
        // Activation is held back before the first update can run; otherwise the new scene could
        // replace this one before the fade.
        async->AllowActivation(false);
        LSI = ComponentOf<BaseLoadStateImplementator>(loadStateImplementatorID);
    }

    void NodeExecutionUpdate(float deltaTime) override {
        if (!async) return;
        // Progress is reported in every phase, also during the fade. The display is optional, and
        // without one the load runs the same.
        if (LSI) LSI->UpdateLoadProgress(async->Progress());
        switch (LoadingPhase) {
        case LoadingPhaseEnum::Loading:
            // A held operation gets no further than this mark, so reaching it means that the scene
            // is ready and waits for permission. The fade starts once, on the update that sees
            // this.
            if (async->Progress() < SceneOperation::HeldProgress) return;
            LoadingPhase = LoadingPhaseEnum::FadingOut;
            return CameraManager::Instance()->StartCameraFading(fadeOutFinalColor, fadeOutDuration, fadeOutCurve,
                                                                Helpers::Layers::GAME_UI_LAYER_FADE_CANVAS_ORDER,
                                                                false);
        case LoadingPhaseEnum::FadingOut: {
            const float phase = ElapsedTime.Advance(deltaTime, fadeOutDuration);
            // The scene's sound falls silent with its picture, rather than stop short when the next replaces it.
            WorldLocal<AudioSystem>().SetSceneVolume(ActiveScene(),
                                                     AudioSystem::FadedVolume(fadeOutCurve.Evaluate(phase)));
            if (phase >= 1) LoadingPhase = LoadingPhaseEnum::Finished;
            return;
        }
        // Reached on the update after the one that completed the fade. The phase moves on first,
        // so activation is allowed just once.
        case LoadingPhaseEnum::Finished:
            LoadingPhase = LoadingPhaseEnum::WaitingForTransition;
            return async->AllowActivation(true);
        case LoadingPhaseEnum::WaitingForTransition: return;
        }
    }

    std::string levelToLoad;
    bool asyncLoad = false;
    // Read for the direct load only; the background load passes on nothing but the level name.
    bool additiveLoad = false;
    bool loadSceneFromCurrentProfile = false;
    float fadeOutDuration = 1;
    Color fadeOutFinalColor = Color::Black;
    Curve fadeOutCurve = LinearCurve();
    Ref<ObjectID> loadStateImplementatorID;

    std::shared_ptr<SceneOperation> async;
    RunClock ElapsedTime;
    LoadingPhaseEnum LoadingPhase = LoadingPhaseEnum::Loading;
    Ref<BaseLoadStateImplementator> LSI;
};
ENGINE_TYPE(LoadLevelDirect, BaseLogicNode);

class SetFinishedActiveScene : public NodeKind<SetFinishedActiveScene> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"SetActiveFinishedToMainMenu", Categories::Utilities})
            .About(
                "Has the main menu open on the chapter pages one page after page `levelName`, and after the last on "
                "the first. Pages count from 0, so that chapters 5 and 6 are pages 4 and 5.")
            .Field("levelName", &Self::levelName);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // The call yields a reference to shared state, and the text is stored as it stands.
        // Nothing opens here; the value waits for the menu to read it.
        GlobalSettingsManager::FINISHED_CHAPTER_AFTER_WHOLE_GAME() = levelName;
        return S1;
    }

    std::string levelName;
};
ENGINE_TYPE(SetFinishedActiveScene, BaseLogicNode);

class CheckActiveScene : public NodeKind<CheckActiveScene> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Check Active Scene", Categories::Utilities})
            .Outputs(2)
            .About("Fires 1 when the active scene has that name, else 2.")
            .Field("sceneToCheck", &Self::sceneToCheck)
            .NamesScene();
    }

private:
    // The active scene is asked for when the node finishes, so a change of scene before then
    // counts.
    NodeSlotEnum NodeExecutionFinish() override { return Branch(ActiveScene().Name() == sceneToCheck); }

    std::string sceneToCheck;
};
ENGINE_TYPE(CheckActiveScene, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
