/*
 * Two behaviours react to where the player's camera is. The first works as a small state machine
 * in its frame step: while its renderer is on it hovers, during the cooldown it counts that down,
 * and otherwise it adds up the time of an unbroken stare. A long enough stare starts a routine
 * that turns the renderer on, fades the object and turns the renderer off again. That routine
 * picks the offsets of the shake, and the frame step applies them. The second behaviour turns its
 * object toward the game camera while there is a camera manager.
 */
#include "Engine/Content/Type.h"
#include "Engine/Math/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "KVT/Zelph/Core/Managers/AchievementManager.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

/// A ghost that shows itself, shaking and fading, to a player who stares at its place for long enough.
class GhostEE : public Behaviour {
public:
    static void Describe(Type<GhostEE>& type) {
        type.Field("achiHolder", &GhostEE::achiHolder)
            .Field("neededPlayerDistanceFromghostV2", &GhostEE::neededPlayerDistanceFromghostV2)
            .Field("Timing", &GhostEE::Timing)
            .Field("CooldownTime", &GhostEE::CooldownTime)
            .Field("DotSigma", &GhostEE::DotSigma)
            .Field("RotationOffset", &GhostEE::RotationOffset)
            .Field("GhostShakingCurve", &GhostEE::GhostShakingCurve)
            .Field("GhostShakingRadius", &GhostEE::GhostShakingRadius)
            .Field("GhostShakeNewPositionTime", &GhostEE::GhostShakeNewPositionTime)
            .Field("GhostShowTime", &GhostEE::GhostShowTime)
            .Field("GhostAudioItem", &GhostEE::GhostAudioItem)
            .Field("GhostEmissionStrengthCurve", &GhostEE::GhostEmissionStrengthCurve);
    }

private:
    void Wake() override {
        mr = Get<MeshRenderer>();
        mr->SetEnabled(false);
        // Hover adds the current offset to this fixed point, so the shakes do not pile up from
        // frame to frame.
        GhostBasePosition = GetTransform().Position();
    }

    // The order of the tests matters. OnCooldown is already set during a showing, but its clock
    // stands still until the renderer is off, so the cooldown is counted from the end of the
    // showing.
    void FrameStep() override {
        if (mr->Enabled()) return Hover();
        if (OnCooldown) return CoolDown();
        // One frame of looking elsewhere puts the count back to 0.
        EEElapsedTime = IsStaredAt() ? EEElapsedTime + Time::Delta() : 0;
        if (EEElapsedTime >= Timing) ExecuteEasterEgg();
    }

    void Hover() {
        GetTransform().SetPosition(GhostBasePosition + GhostPositionOffset);
        // Sets the rotation afresh each frame; without that, the RotationOffset below would add up
        // and the object would spin.
        GetTransform().LookAt(CameraManager::Instance()->CameraTargetActualWPosition());
        GetTransform().Rotate(RotationOffset);
    }

    void CoolDown() {
        CooldownElapsedTime += Time::Delta();
        if (CooldownElapsedTime < CooldownTime) return;
        OnCooldown = false;
        CooldownElapsedTime = 0;
    }

    // Compares the line from the camera to its target with the line from that target on to the
    // ghost, so the ghost has to lie beyond the target and nearly in line with it. With DotSigma
    // at 0.05 the cosine must exceed 0.95, an angle of less than about 18 degrees.
    bool IsStaredAt() const {
        const CameraManager& cameras = *CameraManager::Instance();
        const Vec3 view = cameras.CameraTargetActualWPosition() - cameras.CameraSourceActualWPosition();
        const Vec3 onward = GetTransform().Position() - cameras.CameraTargetActualWPosition();
        return Dot(view.Normalized(), onward.Normalized()) > 1 - DotSigma &&
               onward.Length() <= neededPlayerDistanceFromghostV2;
    }

    void ExecuteEasterEgg() {
        OnCooldown = true;
        EEElapsedTime = 0;
        StopAllRoutines();
        StartRoutine(ShowGhost());
    }

    void SetOpacity(float alpha) const {
        if (const Ref<Material> material = mr->OwnMaterial())
            material->SetColor("_Color", Color::White.WithAlpha(alpha));
    }

    Routine ShowGhost() {
        AchievementManager::Unlock(achiHolder);
        mr->SetEnabled(true);
        SetOpacity(1);
        AudioManager::Instance()->PlayAudioSound(GhostAudioItem);
        // With GhostShowTime at 0 the loop is skipped, so nothing is divided by it.
        for (float elapsed = 0, sinceShake = 0; elapsed < GhostShowTime;) {
            elapsed += Time::Delta();
            sinceShake += Time::Delta();
            const float phase = elapsed / GhostShowTime;
            SetOpacity(GhostEmissionStrengthCurve.Evaluate(phase));
            if (sinceShake >= GhostShakeNewPositionTime) {
                // Keeps the remainder so that the shakes hold their average rate: 0.12 seconds
                // against 0.1 leave 0.02 toward the next one.
                sinceShake -= GhostShakeNewPositionTime;
                GhostPositionOffset =
                    WorldRandom().InsideUnitSphere() * (GhostShakingRadius * GhostShakingCurve.Evaluate(phase));
            }
            co_await NextFrame{};
        }
        mr->SetEnabled(false);
    }

    Ref<AchievementIDHolder> achiHolder;
    float neededPlayerDistanceFromghostV2 = 10;  ///< The most metres from the point that the camera looks at.
    float Timing = 40;                           ///< Seconds of unbroken staring.
    float CooldownTime = 600;                    ///< Seconds after a showing in which no stare counts.
    float DotSigma = 0.05f;                      ///< How far below 1 the cosine of the view's aim may be.
    Vec3 RotationOffset{90, 0, 180};             ///< Degrees about its own axes, after facing the player.
    Curve GhostShakingCurve = Curve::EaseInOut(0, 1, 1, 0);
    float GhostShakingRadius = 2;            ///< Metres.
    float GhostShakeNewPositionTime = 0.1f;  ///< Seconds.
    float GhostShowTime = 5;                 ///< Seconds.
    std::string GhostAudioItem = "CH5_Ghost_S";
    Curve GhostEmissionStrengthCurve = Curve::EaseInOut(0, 1, 1, 0);  ///< Its opacity.

    Ref<MeshRenderer> mr;
    bool OnCooldown = false;
    float EEElapsedTime = 0;
    float CooldownElapsedTime = 0;
    Vec3 GhostBasePosition;
    Vec3 GhostPositionOffset;
};
ENGINE_TYPE(GhostEE, Behaviour);

/// Turns its object about the vertical so that it keeps facing the player.
class OwlEE : public Behaviour {
    void FrameStep() override {
        const auto cameras = CameraManager::Instance(true);
        if (!cameras) return;
        GetTransform().LookAt(cameras->GameCamera()->GetTransform().Position());
        // LookAt also tilts the object toward a higher or lower camera; keeping y alone leaves it
        // upright relative to its parent.
        GetTransform().SetLocalEulerAngles({0, GetTransform().LocalEulerAngles().y, 0});
    }
};
ENGINE_TYPE(OwlEE, Behaviour);
