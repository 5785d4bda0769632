/*
 * Runs the pause menu in two halves around the animator's panel: opening takes effect at once,
 * while closing ends only when the animator reports DelayedCloseFinished. Game time and audio
 * switch at the start of each half, so the game already runs again while the panel is still
 * closing.
 */
#include "KVT/Zelph/Core/Managers/PauseManager.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/UIPanelsManager.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"
#include "KVT/Zelph/Helpers/Tags.h"

using namespace Engine;

namespace KVT::Zelph::Core::Managers {

ENGINE_TYPE(PauseManager, Behaviour);

void PauseManager::Describe(Type<PauseManager>& type) {
    type.Field("controlAnimator", &PauseManager::controlAnimator)
        .Field("mainMenuPanel", &PauseManager::mainMenuPanel)
        .Method("Pause", &PauseManager::Pause);
}

bool PauseManager::IsMenuShown() {
    const auto manager = Instance(true);
    return manager && manager->pauseMenuShowed;
}

void PauseManager::Init() {
    if (controlAnimator) controlAnimator->DelayedCloseFinished.Join(this, &PauseManager::OnClosed);
}

void PauseManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    // The time scale outlives this object, so a scene left while paused would hand a scale of 0 to
    // the next one.
    Time::SetScale(PLAY_VALUE);
}

void PauseManager::Pause() {
    if (!LogicControllerManager::Instance()->CheckControl(GameControlingFlagsEnum::PauseMenuAccess)) return;
    if (!pauseMenuShowed && (!controlAnimator->panelIsActive() || controlAnimator->panelInClosedState())) {
        Open();
    } else if (controlAnimator->panelInOpenedState() && !closing) {
        // closing keeps a second press from starting the close again; a press that meets neither
        // condition is dropped.
        Close();
    }
}

void PauseManager::Open() {
    pauseMenuShowed = true;
    controlAnimator->activateGUI();
    controlAnimator->OpenAnimationPanel(false);
    UIPanelsManager::Instance()->OpenPanel_PUSH(mainMenuPanel);
    Time::SetScale(PAUSE_VALUE);
    AudioManager::Instance()->PauseAll(true);
    CameraManager::Instance()->stopCameraMove();
    PauseStateChengedEvent.Raise(GameState::Paused);
}

void PauseManager::Close() {
    closing = true;
    for (const Ref<SceneObject>& modal : SceneObject::FindAllWithTag(Helpers::Tags::MODAL_PANEL)) Destroy(modal);
    controlAnimator->DelayedClosePanel(true, false);
    UIPanelsManager::Instance()->closedAllPanelsOnStack();
    Time::SetScale(PLAY_VALUE);
    AudioManager::Instance()->UnPauseAll(true);
}

void PauseManager::OnClosed() {
    // Both flags fall before the event, so a listener that asks IsMenuShown gets false.
    pauseMenuShowed = closing = false;
    PauseStateChengedEvent.Raise(GameState::UnPaused);
}

}  // namespace KVT::Zelph::Core::Managers
