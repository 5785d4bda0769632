/*
 * Turns an object's movement into sound. After a start-up wait, a routine measures speed and turn
 * rate frame by frame, maps them through curves to a target volume, and moves the loop source's
 * volume towards it. One subclass runs that loop only while an action object reports movement, and
 * plays hits at the volume the loop has reached; the other starts it when the wait is over and
 * keeps it going. The loop source is set up in Wake, because StartLoop needs it.
 */
#include "KVT/Zelph/Core/Audio/AudibleObject.h"

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/InputControl/BaseActionObject.h"
#include "KVT/Zelph/Core/Managers/AudioMixerManager.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core::Audio {

/// A marker, with neither data nor behaviour.
class AudibleObjectSingleSound : public Component {};

ENGINE_TYPE(MovementSound, Behaviour);
ENGINE_TYPE(AudibleObject, MovementSound);
ENGINE_TYPE(AudibleObjectIndependent, MovementSound);
ENGINE_TYPE(AudibleObjectSingleSound, Component);

void MovementSound::Describe(Type<MovementSound>& type) {
    type.Field("AudibleObjectEnabled", &MovementSound::AudibleObjectEnabled)
        .Field("AdditionalGetReadyTime", &MovementSound::AdditionalGetReadyTime)
        .Field("LoopClip", &MovementSound::LoopClip)
        .Field("VolumeModificator", &MovementSound::VolumeModificator)
        .Field("VolumeFallOffSpeed", &MovementSound::VolumeFallOffSpeed)
        .Field("VolumeFallInSpeed", &MovementSound::VolumeFallInSpeed)
        .Field("AudioOnPositionChange", &MovementSound::AudioOnPositionChange)
        .Field("MinDistance", &MovementSound::MinDistance)
        .Field("_positionVolumeCurve", &MovementSound::_positionVolumeCurve)
        .Field("AudioOnRotationChange", &MovementSound::AudioOnRotationChange)
        .Field("MinAngle", &MovementSound::MinAngle)
        .Field("_rotationVolumeCurve", &MovementSound::_rotationVolumeCurve);
}

MovementSound::MovementSound(float fullSpeed, float fullTurnRate, Space space)
    : _positionVolumeCurve(fullSpeed, 1), _rotationVolumeCurve(fullTurnRate, 1), space(space) {}

float MovementSound::PauseFactor() {
    return PauseManager::IsMenuShown() ? 0 : 1;
}

Ref<AudioSource> MovementSound::AddSource(float spatialBlend) {
    const Ref<AudioSource> source = Owner().Add<AudioSource>();
    source->SetVolume(0);
    source->spatialBlend = spatialBlend;
    if (const auto mixer = AudioMixerManager::Instance()) source->output = mixer->soundEffectsMixerGroup;
    return source;
}

void MovementSound::UseForLoop(Ref<AudioSource> source) {
    _aSourceForLoop = source;
    source->loop = true;
    // An override source comes with settings of its own, so the volume is zeroed here too and
    // nothing is heard before the loop sets it.
    source->SetVolume(0);
    source->SetClip(LoopClip);
}

void MovementSound::SetLoopClip(Clip clip) {
    LoopClip = std::move(clip);
    if (!_aSourceForLoop) return;
    _aSourceForLoop->SetClip(LoopClip);
    // The loop routine calls Play just once, at its start. If the source has since fallen silent,
    // for instance over an empty clip, the new clip has to be started here.
    if (AudioUpdateCoroutineRef && !_aSourceForLoop->IsPlaying()) _aSourceForLoop->Play();
}

void MovementSound::StartLoop() {
    if (_aSourceForLoop && !AudioUpdateCoroutineRef) AudioUpdateCoroutineRef = StartRoutine(CoreLoopCoroutine());
}

void MovementSound::Start() {
    hasStarted = true;
    gettingReady = StartRoutine(GetReady());
}

void MovementSound::OnEnable() {
    // Switching the object off has ended its routines.
    if (hasStarted && !gettingReady && !AudioUpdateCoroutineRef) Start();
}

void MovementSound::SamplePosition() {
    const Transform& pose = GetTransform();
    // The last sample becomes the earlier one in the same step, so a call measures the movement
    // since the call before it.
    PositionBefore = std::exchange(PositionNow, space == Space::World ? pose.Position() : pose.LocalPosition());
}

void MovementSound::SampleRotation() {
    const Transform& pose = GetTransform();
    RotationBefore = std::exchange(RotationNow, space == Space::World ? pose.Rotation() : pose.LocalRotation());
}

float MovementSound::VolumeOfMotion(float seconds) {
    // Without elapsed time there is no speed, and the divisions below would be by zero.
    if (!AudibleObjectEnabled || seconds <= 0) return 0;
    float volume = 0;
    if (AudioOnPositionChange) {
        SamplePosition();
        const float speed = Distance(PositionBefore, PositionNow) / seconds;
        // Dividing by the frame time makes the volume independent of the frame rate: 0.0001 m in
        // 0.02 s is 0.005 m/s, at which the default curve of AudibleObject gives full volume.
        if (speed > MinDistance) volume = _positionVolumeCurve.Evaluate(speed);
    }
    if (AudioOnRotationChange) {
        SampleRotation();
        const float turnRate = Angle(RotationBefore, RotationNow) / seconds;
        // The louder of the two motions counts, not their sum, so an object that moves and turns
        // at once is no louder than its stronger motion makes it.
        if (turnRate > MinAngle) volume = std::max(volume, _rotationVolumeCurve.Evaluate(turnRate));
    }
    return volume;
}

void MovementSound::ApproachTarget(float seconds) {
    // The target is one limit of the clamp, so a long frame cannot overshoot it. At the default
    // speeds, a frame of 0.02 s takes 0.5 down to 0.4 on the way to 0, but up to 0.7 on the way to
    // 1.
    VolumeCurrent = VolumeTarget <= VolumeCurrent
                        ? Clamp(VolumeCurrent - VolumeFallOffSpeed * seconds, VolumeTarget, 1)
                        : Clamp(VolumeCurrent + 2 * VolumeFallInSpeed * seconds, 0, VolumeTarget);
}

Routine MovementSound::GetReady() {
    co_await NextFrame{};
    co_await NextFrame{};
    if (AdditionalGetReadyTime != 0) co_await Seconds{AdditionalGetReadyTime};
    // Sampling after the wait leaves out whatever placed the object during it. It must also come
    // before OnReady, which may start the loop, whose first frame measures from this pose.
    SamplePosition();
    SampleRotation();
    VolumeTarget = VolumeCurrent = 0;
    OnReady();
}

Routine MovementSound::CoreLoopCoroutine() {
    _aSourceForLoop->SetVolume(0);
    _aSourceForLoop->Play();
    while (KeepsLooping()) {
        VolumeTarget = std::max(VolumeOfMotion(Time::Delta()), LowestTarget());
        ApproachTarget(Time::Delta());
        // The pause factor touches only the output. VolumeCurrent is left as it is, so the loop
        // returns at its own level when the menu closes.
        _aSourceForLoop->SetVolume(VolumeCurrent * VolumeModificator * PauseFactor());
        co_await NextFrame{};
    }
    _aSourceForLoop->Stop();
}

void AudibleObject::Describe(Type<AudibleObject>& type) {
    type.Field("SpatialBlend", &AudibleObject::SpatialBlend)
        .Field("MinVolume", &AudibleObject::MinVolume)
        .Field("HitLimitClip", &AudibleObject::HitLimitClip)
        .Field("VolumeModificatorHitLimit", &AudibleObject::VolumeModificatorHitLimit)
        .Field("HitCollisionClip", &AudibleObject::HitCollisionClip)
        .Field("VolumeModificatorHitCollision", &AudibleObject::VolumeModificatorHitCollision)
        .ExecutionOrder(-10);  // An action object reads its list of receivers when it wakes.
}

void AudibleObject::ChangeLoopAudioClip(Clip clip) {
    if (clip) SetLoopClip(std::move(clip));
}

void AudibleObject::ChangeHitLimitAudioClip(Clip clip) {
    if (!clip) return;
    HitLimitClip = std::move(clip);
    if (_aSourceForHitLimit) _aSourceForHitLimit->SetClip(HitLimitClip);
}

void AudibleObject::ChangeHitCollisionAudioClip(Clip clip) {
    if (!clip) return;
    HitCollisionClip = std::move(clip);
    if (_aSourceForHitCollision) _aSourceForHitCollision->SetClip(HitCollisionClip);
}

void AudibleObject::OnStartMovingActionObject(bool, BaseActionObject&) {
    if (!readyToUse) return;
    // Reset before the loop starts: the count left by the last loop has already reached the limit
    // in KeepsLooping, and would end the new one at once.
    coreRoutineElapsedTime = 0;
    StartLoop();
}

void AudibleObject::OnMovingActionObject(bool, BaseActionObject&) {
    // Puts off the end of a running loop, but does not start one; that takes a start report.
    coreRoutineElapsedTime = 0;
}

void AudibleObject::OnHitLimitActionObject(bool, bool, BaseActionObject&) {
    PlayHit(_aSourceForHitLimit, HitLimitClip, VolumeModificatorHitLimit);
}

void AudibleObject::OnHitCollisionActionObject(bool, BaseActionObject&) {
    PlayHit(_aSourceForHitCollision, HitCollisionClip, VolumeModificatorHitCollision);
}

void AudibleObject::Wake() {
    if (LoopClip) UseForLoop(AddSource(SpatialBlend));
    const Ref<BaseActionObject> part = Get<BaseActionObject>();
    if (!part) return;
    using enum BasicEvents;
    // The mask names the four kinds of report that this class handles, and has to match the
    // interfaces it implements.
    part->eventReceivers.push_back(
        {Owner(), IStartMovingHandler | IMovingHandlerAction | IHitLimitAction | IHitCollisionAction});
    if (HitLimitClip) _aSourceForHitLimit = AddSource(SpatialBlend);
    if (HitCollisionClip) _aSourceForHitCollision = AddSource(SpatialBlend);
}

bool AudibleObject::KeepsLooping() {
    // The limit is the time that a fall from full volume to silence takes, 1 / 5 = 0.2 s by
    // default, so the loop has time to fade after the last report. A new report within it sets the
    // count back to 0 and the loop carries on.
    const bool idle = coreRoutineElapsedTime >= 1 / VolumeFallOffSpeed;
    coreRoutineElapsedTime += Time::Delta();
    return !idle;
}

void AudibleObject::PlayHit(const Ref<AudioSource>& source, const Clip& clip, float volumeFactor) const {
    if (!readyToUse || !AudibleObjectEnabled || !source) return;
    // VolumeCurrent is what the loop has reached, so a fast arrival at a stop sounds louder than a
    // slow one: at 0.6 with a factor of 0.5 the hit plays at 0.3.
    source->SetVolume(VolumeCurrent * volumeFactor * PauseFactor());
    source->PlayOneShot(clip);
}

void AudibleObjectIndependent::Describe(Type<AudibleObjectIndependent>& type) {
    type.Field("audioSourceOverride", &AudibleObjectIndependent::audioSourceOverride);
}

void AudibleObjectIndependent::Wake() {
    // An override keeps its own spatial blend and output group; only a source added here gets full
    // spatial blend and the effects group.
    if (LoopClip) UseForLoop(audioSourceOverride ? audioSourceOverride : AddSource(1));
}

}  // namespace KVT::Zelph::Core::Audio
