#pragma once

#include <memory>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Behaviour.h"
#include "KVT/General/Helpers/NormalizedXYCurve.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"

namespace KVT::Zelph::Core::Audio {

/// A looping clip that is as loud as its object moves fast.
class MovementSound : public Engine::Behaviour {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;
    using NormalizedXYCurve = General::Helpers::NormalizedXYCurve;

    static void Describe(Engine::Type<MovementSound>& type);

    /// From metres a second, and from degrees a second, to a volume.
    const NormalizedXYCurve& PositionVolumeCurve() const { return _positionVolumeCurve; }
    const NormalizedXYCurve& RotationVolumeCurve() const { return _rotationVolumeCurve; }
    void SetPositionVolumeCurve(NormalizedXYCurve value) { _positionVolumeCurve = std::move(value); }
    void SetRotationVolumeCurve(NormalizedXYCurve value) { _rotationVolumeCurve = std::move(value); }

    bool AudibleObjectEnabled = true;
    bool AudioOnPositionChange = false;
    bool AudioOnRotationChange = false;

protected:
    /// The speeds at which the default curves reach full volume, and the space in which motion is measured.
    MovementSound(float fullSpeed, float fullTurnRate, Engine::Space space);

    /// 0 while the pause menu shows, else 1.
    static float PauseFactor();

    /// A silent source on this object that plays into the effects group.
    Engine::Ref<Engine::AudioSource> AddSource(float spatialBlend);
    void UseForLoop(Engine::Ref<Engine::AudioSource> source);
    void SetLoopClip(Clip clip);
    /// Does nothing without a loop source, or while the loop runs.
    void StartLoop();

    Clip LoopClip;
    float VolumeFallOffSpeed = 5;  ///< Volume a second.
    float VolumeCurrent = 0;       ///< Keeps its value between loops.

private:
    /// The start-up wait is over. Comes again when the object has been switched off and on.
    virtual void OnReady() = 0;
    /// Asked in every frame of the loop.
    virtual bool KeepsLooping() { return true; }
    virtual float LowestTarget() const { return 0; }

    void Start() override;
    void OnEnable() override;

    void SamplePosition();
    void SampleRotation();
    float VolumeOfMotion(float seconds);
    void ApproachTarget(float seconds);

    Engine::Routine GetReady();
    Engine::Routine CoreLoopCoroutine();

    float AdditionalGetReadyTime = 0;  ///< Seconds.
    float VolumeModificator = 1;
    float VolumeFallInSpeed = 5;  ///< The volume rises by twice this a second.
    float MinDistance = 0.0001f;  ///< Metres a second that still count as rest.
    float MinAngle = 0.01f;       ///< Degrees a second that still count as rest.
    NormalizedXYCurve _positionVolumeCurve;
    NormalizedXYCurve _rotationVolumeCurve;

    Engine::Space space;
    Engine::Ref<Engine::AudioSource> _aSourceForLoop;
    Engine::Vec3 PositionBefore, PositionNow;
    Engine::Quat RotationBefore, RotationNow;
    float VolumeTarget = 0;
    Engine::RoutineHandle gettingReady;
    Engine::RoutineHandle AudioUpdateCoroutineRef;
    bool hasStarted = false;
};

/// The sound of the action object on the same object: a loop while that reports movement, and hits at its stops, which
/// are as loud as the loop then is.
class AudibleObject : public MovementSound,
                      public InputControl::IStartMovingHandlerActionObject,
                      public InputControl::IMovingHandlerActionObject,
                      public InputControl::IHitLimitActionObject,
                      public InputControl::IHitCollisionActionObject {
public:
    static void Describe(Engine::Type<AudibleObject>& type);

    AudibleObject() : MovementSound(0.005f, 15, Engine::Space::World) {}

    /// These three ignore an empty clip.
    void ChangeLoopAudioClip(Clip clip);
    void ChangeHitLimitAudioClip(Clip clip);
    void ChangeHitCollisionAudioClip(Clip clip);

    void OnStartMovingActionObject(bool controlledByUser, InputControl::BaseActionObject& currentAO) override;
    void OnMovingActionObject(bool controlledByUser, InputControl::BaseActionObject& currentAO) override;
    void OnHitLimitActionObject(bool controlledByUser, bool inSnap, InputControl::BaseActionObject& currentAO) override;
    void OnHitCollisionActionObject(bool controlledByUser, InputControl::BaseActionObject& currentAO) override;

private:
    void Wake() override;
    void OnReady() override { readyToUse = true; }
    bool KeepsLooping() override;
    float LowestTarget() const override { return MinVolume; }

    void PlayHit(const Engine::Ref<Engine::AudioSource>& source, const Clip& clip, float volumeFactor) const;

    float SpatialBlend = 1;
    float MinVolume = 0.01f;  ///< The loop is never quieter while it runs.
    Clip HitLimitClip;
    float VolumeModificatorHitLimit = 1;
    Clip HitCollisionClip;
    float VolumeModificatorHitCollision = 1;

    Engine::Ref<Engine::AudioSource> _aSourceForHitLimit;
    Engine::Ref<Engine::AudioSource> _aSourceForHitCollision;
    bool readyToUse = false;
    float coreRoutineElapsedTime = 0;  ///< Seconds since the last report of movement.
};

/// The sound of anything that moves against its parent, for as long as it exists.
class AudibleObjectIndependent : public MovementSound {
public:
    static void Describe(Engine::Type<AudibleObjectIndependent>& type);

    AudibleObjectIndependent() : MovementSound(0.1f, 2.5f, Engine::Space::Self) {}

    /// An empty clip silences it.
    void ChangeLoopAudioClip(Clip clip) { SetLoopClip(std::move(clip)); }

private:
    void Wake() override;
    void OnReady() override { StartLoop(); }

    Engine::Ref<Engine::AudioSource> audioSourceOverride;  ///< Plays the loop, instead of a source that this adds.
};

}  // namespace KVT::Zelph::Core::Audio
