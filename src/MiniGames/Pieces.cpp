/*
 * Helpers for puzzle parts: they switch colliders, read the notch of a ring, test a point against
 * a box, play sounds and lock the player's controls. Only SnapLocks keeps state, a count that
 * stops it from unlocking more often than it locked; the locks themselves live in the shared
 * LogicControllerManager.
 */
#include "MiniGames/Pieces.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/Scalar.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"

using namespace Engine;

namespace Pieces {

void SetEnabled(const std::vector<Ref<Collider>>& colliders, bool enabled) {
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(enabled);
    }
}

std::optional<float> SnapAngle(const Ring& ring) {
    const auto notch = ring.getCurrentSnapInfoIfExist();
    return notch ? std::optional(notch->snapAngle) : std::nullopt;
}

// A ring in no notch has no angle and so matches nothing, and neither does an empty list.
bool RestsAtOneOf(const Ring& ring, const std::vector<float>& angles) {
    const auto angle = SnapAngle(ring);
    return angle && std::ranges::find(angles, *angle) != angles.end();
}

bool IsStrictlyInside(const BoxCollider& box, Vec3 point) {
    const Vec3 offset = box.GetTransform().InverseTransformPoint(point) - box.Center();
    const Vec3 half = box.Size() * 0.5f;
    return std::abs(offset.x) < half.x && std::abs(offset.y) < half.y && std::abs(offset.z) < half.z;
}

// Testing the duration first avoids a division by zero. With a duration of 2, 0.5 gives 0.25 and 3
// is clamped to 1.
float PhaseOf(float elapsed, float duration) {
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

void Play(std::string_view sound) {
    if (const auto audio = KVT::Zelph::Core::Managers::AudioManager::Instance()) audio->PlayAudioSound(sound);
}

void LockEverything() {
    KVT::Zelph::Core::LogicControllerManager::Instance()->LockEverything();
}

void UnlockEverything() {
    KVT::Zelph::Core::LogicControllerManager::Instance()->UnlockEverything();
}

void SnapLocks::Lock() {
    ++held;
    KVT::Zelph::Core::LogicControllerManager::Instance()->lockControl(flags);
}

void SnapLocks::Unlock() {
    if (held == 0) return;
    --held;
    KVT::Zelph::Core::LogicControllerManager::Instance()->unlockControl(flags);
}

void SnapLocks::UnlockAll() {
    while (held > 0) Unlock();
}

}  // namespace Pieces
