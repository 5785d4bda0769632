/*
 * Leads the menus from one scene to another and quietens input and sound on the way. Go picks the
 * loading scene by the destination and hands the rest to the scene loader, while a content check
 * reports any scene of the menus that is missing.
 */
#include "KVT/Zelph/Core/UI/MenuScenes.h"

#include <algorithm>

#include "Engine/Content/Checker.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/EventSystem.h"
#include "KVT/Zelph/Core/Audio/AudioObject.h"
#include "KVT/Zelph/Core/Managers/SceneLoaderManager.h"

namespace KVT::Zelph::Core::UI::MenuScenes {
namespace {

constexpr char Loading[] = "Loading";
constexpr char LoadingToMainMenu[] = "LoadingToMainMenu";

/// The menus lead to these whatever the content says.
void CheckMenuScenes() {
    const std::vector<std::string> scenes = Engine::SceneNames();
    for (const char* scene : {MainMenu, ChapterMap, Loading, LoadingToMainMenu}) {
        // A binary search relies on the names being sorted; in an unsorted list, a scene that
        // exists could be reported as missing.
        if (!std::ranges::binary_search(scenes, std::string(scene))) {
            Engine::Log::Error("Scenes/{}.json: the menus lead to this scene, which is missing", scene);
        }
    }
}

}  // namespace

ENGINE_CONTENT_CHECK(CheckMenuScenes);

void Go(const std::string& from, const std::string& to, bool stopAudios) {
    // Compares the text, not the pointer. Only the main menu has a loading scene of its own; a
    // chapter and the chapter map both go through "Loading".
    const char* loading = to == MainMenu ? LoadingToMainMenu : Loading;
    Managers::SceneLoaderManager::Instance()->LoadSceneAdditiveWithUnload(loading, from, to, stopAudios);
}

void EndAllSounds() {
    for (const auto& sound : Engine::SceneObject::FindAllAnywhere<Audio::AudioObject>()) sound->EndAudioAndDestroy();
}

void StopInput() {
    if (auto* events = Engine::EventSystem::Current()) events->SetEnabled(false);
}

}  // namespace KVT::Zelph::Core::UI::MenuScenes
