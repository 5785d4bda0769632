/*
 * Quiets the game around a close-up through the power, camera and audio managers, keeping no state
 * of its own.
 */
#include "KVT/Zelph/Core/Managers/CloseUp.h"

#include "Engine/Audio/AudioSource.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"

namespace KVT::Zelph::Core::Managers::CloseUp {

void SwitchPowerOff() {
    const auto powers = PowersManager::Instance(true);
    // Reverses only a power that is active, so a repeated call finds nothing left to do.
    if (powers && powers->PowerActive()) powers->reverseCurrentActivePower();
}

void SetPostEffect(bool enabled) {
    // Does nothing when the camera has no post effect.
    if (const auto effect = CameraManager::Instance()->ZelphPostEffect) effect->SetEnabled(enabled);
}

void HushRoom() {
    AudioManager::Instance()->Pause3DAmbientSounds();
    CameraManager::Instance()->CameraMovementAudioSource()->Stop();
}

}  // namespace KVT::Zelph::Core::Managers::CloseUp
