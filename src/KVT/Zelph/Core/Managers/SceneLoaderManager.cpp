#include "KVT/Zelph/Core/Managers/SceneLoaderManager.h"

#include <algorithm>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "KVT/General/UI/BaseLoadStateImplementator.h"
#include "KVT/Zelph/Core/Audio/AudioObject.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/DialogueManager.h"
#include "KVT/Zelph/Core/Managers/GlobalSettingsManager.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"
#include "KVT/Zelph/Helpers/Layers.h"

using namespace Engine;
using KVT::General::UI::BaseLoadStateImplementator;

namespace KVT::Zelph::Core::Managers {
namespace {

void StartFade(const SceneFade& fade, bool inRealTime = false) {
    const auto camera = CameraManager::Instance();
    if (!camera) return;
    camera->StartCameraFading(fade.color, fade.duration, fade.curve, Helpers::Layers::GAME_UI_LAYER_FADE_CANVAS_ORDER,
                              inRealTime);
}

/// Returns the manager on which to unlock again.
Ref<LogicControllerManager> LockEverything() {
    const auto controls = LogicControllerManager::Instance();
    if (controls) controls->LockEverything();
    return controls;
}

/// Music and ambience that would end with the scene being left fade out with its picture instead of stopping short
/// when it unloads. What plays in a scene that is kept, and the music player's schedule, are left alone.
void FadeOutWithScene(AudioManager& audio, const std::string& scene) {
    for (const auto& sound : {audio.CurrentMusicAudioObject(), audio.CurrentAmbientAudioObject()}) {
        if (sound && !sound->AudioFinished() && sound->Owner().GetScene().Name() == scene) sound->EndAudio();
    }
}

Ref<Scene> LoadedScene(const std::string& name) {
    const auto scenes = LoadedScenes();
    const auto found = std::ranges::find_if(scenes, [&](const Ref<Scene>& scene) { return scene->Name() == name; });
    return found != scenes.end() ? *found : nullptr;
}

bool IsLoaded(const std::string& name) {
    return static_cast<bool>(LoadedScene(name));
}

enum class Sound { In, Out };

/// A scene's sound follows its picture. Everything that the scene being left plays, its placed sounds and its voices as
/// well as its music and ambience, falls silent with it, so that nothing is cut off when it unloads.
Routine FadeSound(Ref<Scene> scene, Sound way, SceneFade fade, bool inRealTime) {
    AudioSystem& audio = WorldLocal<AudioSystem>();
    for (float elapsed = 0; scene && elapsed < fade.duration;) {
        const float faded = fade.curve.Evaluate(elapsed / fade.duration);
        audio.SetSceneVolume(*scene, AudioSystem::FadedVolume(way == Sound::Out ? faded : 1 - faded));
        co_await NextFrame{};
        elapsed += inRealTime ? Time::RealDelta() : Time::Delta();
    }
    if (scene) audio.SetSceneVolume(*scene, way == Sound::Out ? 0 : 1);
}

}  // namespace

ENGINE_TYPE(SceneLoaderManager, Behaviour);

void SceneLoaderManager::Init() {
    SurviveSceneChanges(Owner());
    // Init runs again whenever a later scene's copy has been destroyed.
    SceneEvents& events = SceneNotifications();
    events.loaded.LeaveAll(this);
    events.unloaded.LeaveAll(this);
    events.loaded.Join(this, &SceneLoaderManager::OnSceneLoaded);
    events.unloaded.Join(this, &SceneLoaderManager::OnSceneUnLoaded);
}

void SceneLoaderManager::LoadSceneAdditiveWithUnload(const std::string& nameLoadedScene,
                                                     const std::string& nameUnloadedScene, const std::string& nextScene,
                                                     bool stopAudios, SceneFades newFades) {
    fades = std::move(newFades);
    if (loadedSceneOperation) return;
    for (const std::string& name : {nameLoadedScene, nextScene}) {
        if (!SceneExists(name)) return Log::Error("There is no scene \"{}\" to load.", name);
    }
    if (!IsLoaded(nameUnloadedScene)) return Log::Error("There is no scene \"{}\" to leave.", nameUnloadedScene);

    sceneToUnLoad = nameUnloadedScene;
    sceneToLoad = nextScene;
    loadedSceneOperation = true;
    if (const auto dialogues = DialogueManager::Instance(true)) dialogues->stopCurrentDialog();
    if (const auto audio = AudioManager::Instance(true); audio && stopAudios) {
        audio->StopAudioMusicAndNeverPlayAgain();
        audio->StopAmbientAudio();
    } else if (audio) {
        FadeOutWithScene(*audio, nameUnloadedScene);
    }
    StartRoutine(FadeSound(LoadedScene(nameUnloadedScene), Sound::Out, fades.fadeToLoad, PauseManager::IsMenuShown()));
    StartRoutine(fadeInToLoading(fades.fadeToLoad));
    StartRoutine(AsyncLoadToLoadingScene(nameLoadedScene));
}

void SceneLoaderManager::OnSceneLoaded(Ref<Scene> scene, LoadMode) {
    if (!loadedSceneOperation) return;
    SetActiveScene(*scene);
    // Its sound comes in with its picture, as the sound of the scene left went out with that one's.
    StartRoutine(FadeSound(scene, Sound::In, fades.fadeInLoading, true));
    StartRoutine(fadeInInLoading());
}

void SceneLoaderManager::OnSceneUnLoaded(const std::string&) {
    if (loadedSceneOperation) StartRoutine(LoadSceneAsyncWithFade(sceneToLoad));
}

Routine SceneLoaderManager::fadeInToLoading(SceneFade fade) {
    const bool paused = PauseManager::IsMenuShown();
    StartFade(fade, paused);
    if (paused) {
        co_await RealSeconds{fade.duration};
    } else {
        co_await Seconds{fade.duration};
    }
    Time::SetScale(1);
    initFadeInDone = true;
}

Routine SceneLoaderManager::AsyncLoadToLoadingScene(std::string chapter) {
    co_await NextFrame{};
    const std::shared_ptr<SceneOperation> load = LoadSceneInBackground(chapter, LoadMode::Additive);
    load->AllowActivation(false);
    const Ref<LogicControllerManager> controls = LockEverything();
    while (load->Progress() < SceneOperation::HeldProgress || !initFadeInDone) co_await NextFrame{};

    if (controls) controls->UnlockEverything();
    initFadeInDone = false;
    load->AllowActivation(true);
    // The loading scene brings its own.
    Destroy(LocalisationManager::Instance(true));
    Destroy(GlobalSettingsManager::Instance(true));
}

Routine SceneLoaderManager::fadeInInLoading() {
    co_await NextFrame{};
    StartFade({0, fades.finalFade.color});
    // In real time: control is free meanwhile, so a key can still pause the old scene, unseen.
    StartFade(fades.fadeInLoading, true);
    co_await RealSeconds{fades.fadeInLoading.duration};
    initFadeInDone = true;
    UnloadScene(sceneToUnLoad);
}

Routine SceneLoaderManager::LoadSceneAsyncWithFade(std::string chapter) {
    co_await NextFrame{};
    const std::shared_ptr<SceneOperation> load = LoadSceneInBackground(chapter);
    load->AllowActivation(false);
    const auto LSI = SceneObject::FindAnywhere<BaseLoadStateImplementator>();
    const Ref<LogicControllerManager> controls = LockEverything();
    while (!lastFadeDone) {
        Guard(LSI, [&](BaseLoadStateImplementator& display) { display.UpdateLoadProgress(load->Progress()); });
        if (load->Progress() >= SceneOperation::HeldProgress && !lastFadeStart) StartRoutine(lastFade());
        co_await NextFrame{};
    }
    if (controls) controls->UnlockEverything();
    initFadeInDone = lastFadeStart = lastFadeDone = loadedSceneOperation = false;
    load->AllowActivation(true);
}

Routine SceneLoaderManager::lastFade() {
    lastFadeStart = true;
    StartFade(fades.finalFade);
    // The loading scene is the active one until the next may activate.
    StartRoutine(FadeSound(ActiveScene(), Sound::Out, fades.finalFade, false));
    co_await Seconds{fades.finalFade.duration};
    lastFadeDone = true;
}

}  // namespace KVT::Zelph::Core::Managers
