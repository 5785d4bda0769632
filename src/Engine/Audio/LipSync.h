#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Behaviour.h"

namespace Engine {

/// A spoken line and how far the mouth is open throughout it.
class LipSyncClip final : public Asset {
public:
    static void Describe(Type<LipSyncClip>& type);

    const std::shared_ptr<AudioClip>& Voice() const { return voice; }
    /// The voice's, in seconds; 0 without one.
    float Length() const { return voice ? voice->Length() : 0; }
    /// 0 is shut, 1 wide open.
    float OpeningAt(float seconds) const;

private:
    std::shared_ptr<AudioClip> voice;
    std::string mouth;  ///< One digit a step, from 0 for shut to 9 for wide open.
    float stepsPerSecond = 30;
};

/// Speaks lip-sync clips, moving a jaw with the voice.
class LipSync final : public Behaviour {
public:
    static void Describe(Type<LipSync>& type);

    void Play(Ref<LipSyncClip> line, float fromSeconds = 0);
    /// Holds the voice and the mouth until the next `Play`.
    void Pause();
    /// Ends the voice and lets the mouth close.
    void Stop();

    bool IsPlaying() const { return source && source->IsPlaying(); }

private:
    void Wake() override;
    void LateStep() override;

    Ref<AudioSource> source;      ///< When empty, the one on this object; one is added if there is none.
    Ref<Transform> jaw;           ///< Shut as it stands in the scene.
    Vec3 openRotation{18, 0, 0};  ///< Degrees about the jaw's own axes when wide open.
    Vec3 openOffset;              ///< How far the jaw has slid then, in its parent's space.

    Ref<LipSyncClip> clip;
    Vec3 shutPosition;
    Quat shutRotation;
    float opening = 0;
    bool paused = false;
};

/// Turns eyes toward a target.
class EyeController final : public Behaviour {
public:
    static void Describe(Type<EyeController>& type);

    float lookAtAmount = 0;  ///< 0 leaves the eyes as they stand in the scene; 1 follows the target wholly.

private:
    void Start() override;
    void LateStep() override;

    /// The local rotation with which the eye would look as far toward the target as it can.
    Quat Gaze(const Transform& eye, Quat rest) const;

    std::vector<Ref<Transform>> eyes;
    Ref<Transform> target;          ///< When empty, the object tagged "MainCamera".
    Vec3 gazeAxis = Vec3::Forward;  ///< The axis of its own along which an eye looks.
    float widestAngle = 35;         ///< Degrees from rest.
    float turnSpeed = 180;          ///< Degrees a second.

    std::vector<Quat> restRotations;
};

}  // namespace Engine
