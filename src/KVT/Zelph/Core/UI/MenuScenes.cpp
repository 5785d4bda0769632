#include "KVT/Zelph/Core/UI/MenuScenes.h"

#include "Engine/Input/EventSystem.h"
#include "KVT/Zelph/Core/Audio/AudioObject.h"
#include "KVT/Zelph/Core/Managers/SceneLoaderManager.h"

namespace KVT::Zelph::Core::UI::MenuScenes {

void Go(const std::string& from, const std::string& to, bool stopAudios) {
    const char* loading = to == MainMenu ? "LoadingToMainMenu" : "Loading";
    Managers::SceneLoaderManager::Instance()->LoadSceneAdditiveWithUnload(loading, from, to, stopAudios);
}

void EndAllSounds() {
    for (const auto& sound : Engine::SceneObject::FindAllAnywhere<Audio::AudioObject>()) sound->EndAudioAndDestroy();
}

void StopInput() {
    if (auto* events = Engine::EventSystem::Current()) events->SetEnabled(false);
}

}  // namespace KVT::Zelph::Core::UI::MenuScenes
