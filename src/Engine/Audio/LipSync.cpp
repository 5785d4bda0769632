/*
 * Moves a jaw along with a spoken line and turns eyes toward a target. The line's clip goes to an
 * audio source, and each late step reads that source's position to look up how far the mouth
 * should be open, so the jaw follows the sound without a clock of its own. Both behaviours
 * remember the pose found in the scene and compute every new pose from it, so errors do not add
 * up.
 */
#include "Engine/Audio/LipSync.h"

#include "Engine/Content/Type.h"

namespace Engine {
namespace {

/// How fast a jaw can move, in whole openings a second.
constexpr float JawSpeed = 12;

}  // namespace

ENGINE_TYPE(LipSyncClip, Asset);
ENGINE_TYPE(LipSync, Behaviour);
ENGINE_TYPE(EyeController, Behaviour);

void LipSyncClip::Describe(Type<LipSyncClip>& type) {
    type.Field("voice", &LipSyncClip::voice)
        .Field("mouth", &LipSyncClip::mouth)
        .Field("stepsPerSecond", &LipSyncClip::stepsPerSecond);
}

// Blends between the two nearest steps. With the digits "09" at 30 steps a second, the opening
// after a sixtieth of a second is 0.5. Steps outside the string count as shut, so the mouth opens
// and closes smoothly at the ends.
float LipSyncClip::OpeningAt(float seconds) const {
    const auto openingOf = [this](int64_t step) {
        return step >= 0 && step < std::ssize(mouth) ? Clamp01((mouth[step] - '0') / 9.f) : 0;
    };
    const float steps = seconds * stepsPerSecond;
    const int64_t step = FloorToInt(steps);
    return Lerp(openingOf(step), openingOf(step + 1), steps - step);
}

void LipSync::Describe(Type<LipSync>& type) {
    type.Field("source", &LipSync::source)
        .Field("jaw", &LipSync::jaw)
        .Field("openRotation", &LipSync::openRotation)
        .Field("openOffset", &LipSync::openOffset);
}

void LipSync::Wake() {
    if (!source) source = Get<AudioSource>();
    if (!source) source = Owner().Add<AudioSource>();
    // The shut pose is taken before LateStep first moves the jaw.
    if (!jaw) return;
    shutPosition = jaw->LocalPosition();
    shutRotation = jaw->LocalRotation();
}

// The order matters. Stop clears an earlier pause and position, SetClip would discard a position
// set before it, and Seek limits the position to the new clip's length. Play then starts from
// there. A null line just stops.
void LipSync::Play(Ref<LipSyncClip> line, float fromSeconds) {
    Stop();
    if (!line || !source) return;
    clip = line;
    source->SetClip(line->Voice());
    source->Seek(fromSeconds);
    source->Play();
}

void LipSync::Pause() {
    paused = true;
    if (source) source->Pause();
}

void LipSync::Stop() {
    clip = nullptr;
    paused = false;
    if (source) source->Stop();
}

void LipSync::LateStep() {
    // Once the voice ends, the wanted opening is 0 and the jaw closes by itself.
    const float wanted = clip && IsPlaying() ? clip->OpeningAt(source->Position()) : 0;
    if (paused || !jaw || opening == wanted) return;
    // A frame of 0.02 seconds moves the jaw by at most 0.24, so closing from wide open takes a
    // twelfth of a second. It uses real time, as the voice does.
    opening = MoveTowards(opening, wanted, JawSpeed * Time::RealDelta());
    jaw->SetLocalPosition(shutPosition + openOffset * opening);
    jaw->SetLocalRotation(shutRotation * Quat::Euler(openRotation * opening));
}

void EyeController::Describe(Type<EyeController>& type) {
    type.Field("eyes", &EyeController::eyes)
        .Field("target", &EyeController::target)
        .Field("lookAtAmount", &EyeController::lookAtAmount)
        .Field("gazeAxis", &EyeController::gazeAxis)
        .Field("widestAngle", &EyeController::widestAngle)
        .Field("turnSpeed", &EyeController::turnSpeed);
}

void EyeController::Start() {
    // Kept in the order of the eyes, since LateStep pairs the two lists by index.
    for (const Ref<Transform>& eye : eyes) restRotations.push_back(eye->LocalRotation());
    if (target) return;
    if (const Ref<SceneObject> camera = SceneObject::FindWithTag("MainCamera")) target = camera->GetTransform();
}

void EyeController::LateStep() {
    for (size_t i = 0; i < restRotations.size(); ++i) {
        if (!eyes[i]) continue;
        const Quat now = eyes[i]->LocalRotation();
        // The amount sets how far from rest the eye aims; the turn speed then limits how much of
        // the way it covers in this frame.
        const Quat wanted = Slerp(restRotations[i], Gaze(*eyes[i], restRotations[i]), lookAtAmount);
        if (now != wanted) eyes[i]->SetLocalRotation(RotateTowards(now, wanted, turnSpeed * Time::Delta()));
    }
}

// The direction to the target is brought into the space of the eye's parent, where the rest
// rotation is defined. The turn from the resting gaze to that direction is applied on top of rest
// and then cut off: a target 50 degrees aside turns the eye by 35 when that is the widest angle.
Quat EyeController::Gaze(const Transform& eye, Quat rest) const {
    if (!target) return rest;
    const Quat head = eye.Parent() ? eye.Parent()->Rotation() : Quat::Identity;
    const Vec3 toTarget = head.Inverse() * (target->Position() - eye.Position());
    return RotateTowards(rest, Quat::FromTo(rest * gazeAxis, toTarget) * rest, widestAngle);
}

}  // namespace Engine
