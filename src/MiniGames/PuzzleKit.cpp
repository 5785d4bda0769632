#include "MiniGames/PuzzleKit.h"

#include <algorithm>

#include "KVT/General/Helpers/GeneralMath.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"

using namespace Engine;
using KVT::Zelph::Core::LogicControllerManager;

namespace PuzzleKit {

void Switch(const std::vector<Ref<Collider>>& colliders, bool enabled) {
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(enabled);
}

bool InNotch(const Ring& ring, float angle) {
    const auto notch = ring.getCurrentSnapInfoIfExist();
    return notch && notch->snapAngle == angle;
}

bool InNotchOfAny(const Ring& ring, const std::vector<float>& angles) {
    return std::ranges::any_of(angles, [&](float angle) { return InNotch(ring, angle); });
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

Routine Tween(float duration, Curve curve, std::function<void(float eased)> step) {
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Time::Delta();
        // No duration is no time to wait, also in a frame of no time.
        step(curve.Evaluate(duration > 0 ? Clamp01(elapsed / duration) : 1));
        co_await KVT::General::Helpers::GeneralMath::WAIT_FOR_END_OF_FRAME;
    }
}

Routine MoveTo(Ref<Transform> object, Ref<Transform> end, float duration, Curve curve) {
    const Vec3 from = object->Position();
    const Vec3 to = end->Position();
    return Tween(duration, std::move(curve), [=](float eased) {
        if (object) object->SetPosition(Lerp(from, to, eased));
    });
}

Routine TurnTo(Ref<Transform> object, Quat end, float duration, Curve curve) {
    const Quat from = object->LocalRotation();
    return Tween(duration, std::move(curve), [=](float eased) {
        if (object) object->SetLocalRotation(Lerp(from, end, eased));
    });
}

}  // namespace PuzzleKit
