/*
 * Switches the ambience to suit where the camera stands. In each frame the player tests the
 * camera's position against the current zone, and only when that no longer holds it does it search
 * the list and turn to the audio manager. Outside all the zones it changes nothing, so the last
 * ambience is not stopped from here.
 */
#include "KVT/Zelph/Core/Audio/AmbientPlayer.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/Audio/AudioObject.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core::Audio {

ENGINE_TYPE(AmbientZone, Component);
ENGINE_TYPE(AmbientPlayer, Behaviour);

void AmbientZone::Box::Describe(Type<Box>& type) {
    type.Field("center", &Box::center).Field("extents", &Box::extents);
}

void AmbientZone::Describe(Type<AmbientZone>& type) {
    type.Field("bounds", &AmbientZone::bounds);
}

bool AmbientZone::Contains(Vec3 worldPosition) const {
    // Taking the point into the object's space lets the box stay as it was authored, however the
    // object is placed or turned.
    return bounds.Contains(GetTransform().InverseTransformPoint(worldPosition));
}

void AmbientPlayer::AmbientZoneSound::Describe(Type<AmbientZoneSound>& type) {
    type.Field("zone", &AmbientZoneSound::zone).Field("zoneSound", &AmbientZoneSound::zoneSound);
}

void AmbientPlayer::Describe(Type<AmbientPlayer>& type) {
    type.Field("ambientZonesSounds", &AmbientPlayer::ambientZonesSounds);
}

void AmbientPlayer::Check(Checker& checker) const {
    for (const AmbientZoneSound& entry : ambientZonesSounds) {
        AudioManager::CheckItemName(checker, *this, entry.zoneSound);
    }
}

void AmbientPlayer::UpdateAmbientZoneAndSound() {
    if (ambientZonesSounds.empty()) return;
    const Vec3 standpoint = CameraManager::Instance()->CameraSourceActualWPosition();
    const auto holdsCamera = [standpoint](const Ref<AmbientZone>& zone) { return zone && zone->Contains(standpoint); };
    // In an overlap the current zone wins even over an earlier entry, so the sound does not change
    // until the camera has left it.
    if (holdsCamera(current)) return;

    const auto entered = std::ranges::find_if(ambientZonesSounds, holdsCamera, &AmbientZoneSound::zone);
    if (entered == ambientZonesSounds.end()) return;
    current = entered->zone;
    AudioManager& audio = *AudioManager::Instance();
    const Ref<AudioObject> playing = audio.CurrentAmbientAudioObject();
    // Two zones may share a sound, which then plays on instead of starting again.
    if (!playing || playing->AudioItemName() != entered->zoneSound) audio.PlayAudioAmbient(entered->zoneSound);
}

}  // namespace KVT::Zelph::Core::Audio
