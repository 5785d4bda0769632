/*
 * Carries out the shared work of the puzzles: switching colliders, reading notches, playing
 * sounds, locking controls and running timed motions. MoveTo and TurnTo fix their start and end
 * values and hand a step function to Tween, which drives it frame by frame through PhaseOf and the
 * curve. ControlLocks counts its own locks on the shared LogicControllerManager.
 */
#include "MiniGames/PuzzleKit.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/Scalar.h"
#include "KVT/General/Helpers/GeneralMath.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"

using namespace Engine;
using KVT::Zelph::Core::LogicControllerManager;

namespace PuzzleKit {

void Switch(const std::vector<Ref<Collider>>& colliders, bool enabled) {
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(enabled);
    }
}

std::optional<float> NotchAngle(const Ring& ring) {
    const auto notch = ring.getCurrentSnapInfoIfExist();
    return notch ? std::optional(notch->snapAngle) : std::nullopt;
}

// A ring in no notch gives an empty optional, which equals no angle, not even 0.
bool InNotch(const Ring& ring, float angle) {
    return NotchAngle(ring) == angle;
}

bool InNotchOfAny(const Ring& ring, const std::vector<float>& angles) {
    const auto angle = NotchAngle(ring);
    return angle && std::ranges::find(angles, *angle) != angles.end();
}

// The point is taken into the box's local space, so the box may be turned. With a size of 2 along
// x, an offset of 0.9 is inside and one of 1 is not.
bool IsStrictlyInside(const BoxCollider& box, Vec3 point) {
    const Vec3 offset = box.GetTransform().InverseTransformPoint(point) - box.Center();
    const Vec3 half = box.Size() * 0.5f;
    return std::abs(offset.x) < half.x && std::abs(offset.y) < half.y && std::abs(offset.z) < half.z;
}

void Play(std::string_view audioItem) {
    if (const auto audio = KVT::Zelph::Core::Managers::AudioManager::Instance()) audio->PlayAudioSound(audioItem);
}

void LockEverything() {
    LogicControllerManager::Instance()->LockEverything();
}

void UnlockEverything() {
    LogicControllerManager::Instance()->UnlockEverything();
}

void ControlLocks::Lock() {
    ++held;
    LogicControllerManager::Instance()->lockControl(flags);
}

void ControlLocks::Unlock() {
    if (held == 0) return;
    --held;
    LogicControllerManager::Instance()->unlockControl(flags);
}

void ControlLocks::UnlockAll() {
    while (held > 0) Unlock();
}

float PhaseOf(float elapsed, float duration) {
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

// With a duration of 1 and frames of 0.4, the steps fall at 0.4, 0.8 and 1, and the loop ends
// because 1.2 has passed the duration. A duration of 0 still enters the loop once and steps
// straight to 1.
Routine Tween(float duration, Curve curve, std::function<void(float eased)> step) {
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Time::Delta();
        step(curve.Evaluate(PhaseOf(elapsed, duration)));
        co_await KVT::General::Helpers::GeneralMath::WAIT_FOR_END_OF_FRAME;
    }
}

// Both positions are read at the call, so a later move of `end` does not change the goal.
Routine MoveTo(Ref<Transform> object, Ref<Transform> end, float duration, Curve curve) {
    const Vec3 from = object->Position();
    const Vec3 to = end->Position();
    return Tween(duration, std::move(curve), [=](float eased) {
        if (object) object->SetPosition(Lerp(from, to, eased));
    });
}

// Works in local space, so the object still follows its parent while it turns.
Routine TurnTo(Ref<Transform> object, Quat end, float duration, Curve curve) {
    const Quat from = object->LocalRotation();
    return Tween(duration, std::move(curve), [=](float eased) {
        if (object) object->SetLocalRotation(Lerp(from, end, eased));
    });
}

}  // namespace PuzzleKit
