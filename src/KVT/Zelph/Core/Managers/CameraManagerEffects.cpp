/*
 * Runs the timed camera effects: fading, field of view, depth of field, bloom, fog, the time jump
 * and the bump. Except for the bump, a Start method notes the values it begins from, builds one
 * function that shows a phase and one that sets the end, and gives both to Animate. Restart then
 * swaps the new routine in for the one held by the effect's own handle, so different effects run
 * side by side while a new one of the same kind replaces the old. The bump is a routine of its
 * own, which leaves its progress in members so that a later bump can go on from there.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/Cameras/TheZelphEffect.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::Managers {
namespace {

// An end colour whose alpha is not above this switches the fade image off, so a fade to alpha 0
// leaves nothing to draw.
constexpr float InvisibleAlpha = 0.01f;

/// Shows a phase from 0 to 1 in each frame of the duration, if there is one, and then finishes.
Routine Animate(float duration, std::function<void(float phase)> show, std::function<void()> finish,
                float (*frameTime)() = Time::Delta) {
    // With a duration of 1 and frames of 0.4, the phases shown are 0, 0.4 and 0.8; then 1.2 ends
    // the loop. Phase 1 is met only by chance, so finish has to set the end values itself. A
    // duration of 0 or less goes straight to finish and is not divided by.
    for (float elapsedTime = 0; duration > 0 && elapsedTime <= duration;) {
        show(elapsedTime / duration);
        elapsedTime += frameTime();
        co_await NextFrame{};
    }
    finish();
}

}  // namespace

void CameraManager::Restart(RoutineHandle& handle, Routine routine) {
    // The old routine must stop before its handle is overwritten, or both would go on writing the
    // same values and nothing could stop the first.
    StopRoutine(handle);
    handle = StartRoutine(std::move(routine));
}

void CameraManager::StartCameraFading(Color endColor, float duration, const Curve& curve, int sort, bool scaleTime) {
    fadeCanvas->sortingOrder = sort;
    fadeImage->SetEnabled(true);
    // Starting from the colour now on screen lets a fade that replaces another go on without a
    // jump. The capture copies the curve although the parameter is a reference, so the routine may
    // outlast the caller's curve.
    const auto show = [=, this, startFadingColor = currentFadingColor](float phase) {
        SetFadingColor(Lerp(startFadingColor, endColor, curve.Evaluate(phase)));
    };
    const auto finish = [=, this] {
        SetFadingColor(endColor);
        fadeImage->SetEnabled(endColor.a > InvisibleAlpha);
    };
    // With scaleTime the frame times come from Time::RealDelta, without it from Time::Delta.
    Restart(fadeEffect, Animate(duration, show, finish, scaleTime ? Time::RealDelta : Time::Delta));
}

// Something is hidden when the fade is at least half opaque and sorts above it. With the canvas at
// 10 and alpha 0.5, order 9 is hidden and order 10 is not.
bool CameraManager::FadeHides(int sortingOrder) const {
    return currentFadingColor.a >= 0.5f && sortingOrder < fadeCanvas->sortingOrder;
}

void CameraManager::SetFadingColor(Color color) {
    // Kept in step with the image, because FadeHides and the start of the next fade read this
    // member.
    currentFadingColor = color;
    fadeImage->SetColor(color);
}

void CameraManager::StartCameraFOV(float endFov, float duration, const Curve& curve, bool AtEndSetFinal) {
    const auto show = [=, this, startFOV = fieldOfView](float phase) {
        SetFieldOfView(Lerp(startFOV, endFov, curve.Evaluate(phase)));
    };
    // Without AtEndSetFinal the curve's value at 1 decides the end: going from 60 to 40 with a
    // curve that returns to 0 ends at 60 again.
    const auto finish = [=, this] { AtEndSetFinal ? SetFieldOfView(endFov) : show(1); };
    Restart(fovEffect, Animate(duration, show, finish));
}

void CameraManager::StartCameraDOF(float dofSpread, float dofStrength, DOFType dofType, bool changeTypeOnStart,
                                   const Curve& curve, float duration) {
    // The type changes either before the blend begins or after it has ended, so the blend itself
    // runs under one type.
    if (changeTypeOnStart) SetDOFType(dofType);
    const auto show = [=, this, start = CurrentPostProcessValues()](float phase) {
        ZelphPostEffect->SetDOF_Spread(Lerp(start.DOFSpread, dofSpread, curve.Evaluate(phase)));
        ZelphPostEffect->SetDOF_Strength(Lerp(start.DOFStrength, dofStrength, curve.Evaluate(phase)));
    };
    const auto finish = [=, this] {
        ZelphPostEffect->SetDOF_Spread(dofSpread);
        ZelphPostEffect->SetDOF_Strength(dofStrength);
        if (!changeTypeOnStart) SetDOFType(dofType);
    };
    Restart(dofEffect, Animate(duration, show, finish));
}

void CameraManager::StartCameraBloom(float bloomStrength, const Curve& curve, float duration) {
    const auto show = [=, this, bloomStrengthStart = ZelphPostEffect->BLOOM_Strength](float phase) {
        ZelphPostEffect->BLOOM_Strength = Lerp(bloomStrengthStart, bloomStrength, curve.Evaluate(phase));
    };
    // The exact strength is written at the end, since the last phase shown may fall short of 1.
    Restart(bloomEffect, Animate(duration, show, [=, this] { ZelphPostEffect->BLOOM_Strength = bloomStrength; }));
}

void CameraManager::StartCameraFog(float duration, float fogStr, const Curve& fogStrCurve, float fogMinDist,
                                   const Curve& fogMinDistCurve, float fogMaxDist, const Curve& fogMaxDistCurve,
                                   Color fogColor, const Curve& fogColorCurve) {
    const auto set = [this](float strength, float minDistance, float maxDistance, Color color) {
        ZelphEffect->SetFOG_Strength(strength);
        ZelphEffect->SetFOG_MinDistance(minDistance);
        ZelphEffect->SetFOG_MaxDistance(maxDistance);
        ZelphEffect->SetFOG_Color(color);
    };
    // The four values share the phase but follow their own curves. This lambda holds a copy of
    // set, which brings the manager along.
    const auto show = [=, start = CurrentPostProcessValues()](float phase) {
        set(Lerp(start.FOGStrength, fogStr, fogStrCurve.Evaluate(phase)),
            Lerp(start.FOGMinDistance, fogMinDist, fogMinDistCurve.Evaluate(phase)),
            Lerp(start.FOGMaxDistance, fogMaxDist, fogMaxDistCurve.Evaluate(phase)),
            Lerp(start.FOGColor, fogColor, fogColorCurve.Evaluate(phase)));
    };
    Restart(fogEffect, Animate(duration, show, [=] { set(fogStr, fogMinDist, fogMaxDist, fogColor); }));
}

void CameraManager::StartTimeJumpEffect(const Curve& dissovleCurv, float duration, const Gradient& edgeGrad,
                                        const Curve& edgeSizeCurv) {
    // One that is still running hands over its use of the other-world camera.
    if (!timeJumpEffect) RefreshEnabledStatusOtherWorldCamera(+1);
    const auto show = [=, this](float basePhase) {
        // Done here and not before the start, so a jump without a duration doesn't show the plane
        // at all. The plane appears even when there is no material to animate.
        ShowTimeJump(true);
        if (!TimeJumpEffectMat) return;
        TimeJumpEffectMat->SetFloat("_S", dissovleCurv.Evaluate(basePhase));
        TimeJumpEffectMat->SetFloat("_EdgeSize", edgeSizeCurv.Evaluate(basePhase));
        TimeJumpEffectMat->SetColor("_Edges", edgeGrad.Evaluate(basePhase));
    };
    const auto finish = [this] {
        // A run that is replaced doesn't get here, so two overlapping starts make one +1 and one
        // -1.
        RefreshEnabledStatusOtherWorldCamera(-1);
        ShowTimeJump(false);
    };
    Restart(timeJumpEffect, Animate(duration, show, finish));
}

void CameraManager::ShowTimeJump(bool shown) {
    otherWorldCameraReset->SetActive(!shown);
    timeChangeMainPlane->SetActive(shown);
}

void CameraManager::StartCameraBump(float moveBackDuration, float moveForwardDuration, float distance,
                                    Curve moveBackCurve, Curve moveForwardCurve) {
    // A bump is refused during a stage transition and while another still moves back. Once that
    // one is on its way forward, it may be replaced.
    if (StageManager::Instance()->InTransition() || (bumpEffect && !cameraBumpCanInterrupt)) return;
    Restart(bumpEffect, CameraBump(moveBackDuration, moveForwardDuration, distance, std::move(moveBackCurve),
                                   std::move(moveForwardCurve)));
}

// The curves are taken by value because a coroutine keeps its parameters in its own frame, whereas
// a reference could dangle after the first wait.
Routine CameraManager::CameraBump(float moveBackDuration, float moveForwardDuration, float distance,
                                  Curve moveBackCurve, Curve moveForwardCurve) {
    if (distance != 0) {
        // An interrupted bump has left the camera part of the way back already.
        moveBackDuration -= std::abs(cameraBumpPhase2Distance / distance) * moveBackDuration;
        cameraBumpCanInterrupt = false;
        float remaining = moveBackDuration;
        while (remaining > 0) {
            remaining -= Time::Delta();
            const float eased = moveBackCurve.Evaluate(Clamp01(1 - remaining / moveBackDuration));
            cameraBumpOffset =
                gameCamera->GetTransform().Forward() * LerpUnclamped(cameraBumpPhase2Distance, -distance, eased);
            co_await NextFrame{};
        }
        cameraBumpCanInterrupt = true;
        // The time by which the last backward frame overshot is taken from the way forward: -0.01
        // and 0.3 give 0.29.
        remaining += moveForwardDuration;
        while (remaining > 0) {
            remaining -= Time::Delta();
            // Stored in each frame so that a bump that interrupts starts from here. A curve value
            // of 1 is fully back, 0 is home.
            cameraBumpPhase2Distance =
                -distance * moveForwardCurve.Evaluate(Clamp01(1 - remaining / moveForwardDuration));
            cameraBumpOffset = gameCamera->GetTransform().Forward() * cameraBumpPhase2Distance;
            co_await NextFrame{};
        }
    }
    // A bump with distance 0 comes straight here, and so cancels what an interrupted one left
    // behind.
    cameraBumpPhase2Distance = 0;
    cameraBumpOffset = {};
    cameraBumpCanInterrupt = false;
}

}  // namespace KVT::Zelph::Core::Managers
