#pragma once

/// What examining an item and reading the diary both do to the rest of the game.
namespace KVT::Zelph::Core::Managers::CloseUp {

/// The eyepiece has no place in a close-up.
void SwitchPowerOff();

void SetPostEffect(bool enabled);

/// Pauses the sounds of the room that the player leaves behind, and stops that of the camera's travel.
void HushRoom();

}  // namespace KVT::Zelph::Core::Managers::CloseUp
