/*
 * Zooms within a stage by two touches. The start of a touch sets the targets and starts a routine
 * that glides the zoom point towards them; each move updates the zoom phase and, when spreading,
 * the targets. The end of the touch or a new stage replaces that routine with one that takes the
 * phase back to 0. Zoomed applies the shared phase, point and width correction to a camera pose: a
 * positive phase goes in, a negative one out.
 */
#include <algorithm>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "KVT/General/InputControl/PhysicRayCaster.h"
#include "KVT/Zelph/Core/Graphs/Stage/StageControl.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::Managers {
namespace {

// Any negative time makes ResetInStageZoom use InStageZoomResetDuration, whereas 0 means at once.
constexpr float UsualResetTime = -1;
constexpr float FollowSmoothTime = 0.25f;

/// 1 in the middle of a side of the screen, 0 at its ends.
float Centrality(float pixel, int pixels) {
    // On 1000 pixels, 500 gives 1, 250 gives 0.5 and 0 gives 0. The lower limit of 1 avoids a
    // division by zero on a screen less than two pixels wide.
    const float half = static_cast<float>(std::max(1, pixels / 2));
    return 1 - Clamp01(std::abs(pixel - half) / half);
}

}  // namespace

using Cameras::CameraPose;
using Graphs::Stage::StageControl;

void CameraManager::CameraManager_DoubleTouchingStarted(Vec3 pos1, Vec3 pos2) {
    if (const auto stages = StageManager::Instance(true); !stages || stages->InTransition()) return;
    // A reset still under way would otherwise pull the phase and the point back against the touch.
    StopRoutine(zoomReset);
    CalcNewTargetsInStageZoomIN(pos1, pos2);
    StageZoomInInited = true;
    MAXREACHED = 1;
    InStageZoomingVelocity = 0;
    Restart(zoomFollow, newInStageMovement(FollowSmoothTime, InStageZoomPointTarget, InStageZoomWidthCorrectionTarget));
}

void CameraManager::CameraManager_DoubleTouching(Vec3 s1Pos, Vec3 s2Posm, Vec3 c1Pos, Vec3 c2Pos) {
    // A reset clears this flag, so the rest of a touch that was broken off has no effect.
    if (!StageZoomInInited) return;
    // Positive when the second pair is further apart than the first: 500 against 300 gives 200.
    // Only then do the targets move, so pinching together keeps the last ones.
    const float spread = Distance(c1Pos, c2Pos) - Distance(s1Pos, s2Posm);
    if (spread > 0) CalcNewTargetsInStageZoomIN(c1Pos, c2Pos);
    const float wanted = spread * InStageZoomResolutionNormalizator / Screen::Height();
    // Dividing by the largest value so far keeps the wanted phase between -1 and 1. After reaching
    // 2, a value of 1 gives 0.5, so turning back takes effect at once instead of first using up
    // the excess.
    MAXREACHED = std::max(MAXREACHED, std::abs(wanted));
    InStageZoomPhase = SmoothDamp(InStageZoomPhase, wanted / MAXREACHED, InStageZoomingVelocity,
                                  InStageZoomingSmoothTime, Time::Delta());

    const auto caster = General::InputControl::PhysicRayCaster::Instance(true);
    int multiInputAOCount = 0;
    const bool holding = caster && caster->isAOUnderControl(multiInputAOCount);
    const auto powers = PowersManager::Instance(true);
    // Objects held by several touches, or a portal being operated, end the zoom. Any other hold
    // gives way, but only to zooming in.
    if (multiInputAOCount > 0 || (powers && powers->OperatingPortalInProgress())) {
        ResetInStageZoom(UsualResetTime);
    } else if (holding && InStageZoomPhase > 0) {
        caster->ReleaseAllAOsForInStageZoom();
    }
}

void CameraManager::CameraManager_DoubleTouchingEnded() {
    if (StageZoomInInited) ResetInStageZoom(UsualResetTime);
}

void CameraManager::CameraManager_EnteredStage(Ref<StageControl>, float tranDur) {
    ResetInStageZoom(tranDur);
}

void CameraManager::ResetInStageZoom(float tranDur) {
    StopRoutine(zoomFollow);
    Restart(zoomReset, InStageZoomPhaseReseting(tranDur < 0 ? InStageZoomResetDuration : tranDur));
}

void CameraManager::CalcNewTargetsInStageZoomIN(Vec3 pos1, Vec3 pos2) {
    const Vec2 middle = (pos1 + pos2).XY() / 2;
    // Using the distance from camera to target puts the zoom point as deep in the scene as what
    // the camera looks at.
    const float depth = Distance(CameraSourceActualWPosition(), CameraTargetActualWPosition());
    InStageZoomPointTarget = gameCamera->ScreenToWorldPoint(ToVec3(middle, depth));
    // The less central axis decides. A middle at (250, 250) on 1000 by 500 pixels gives half of
    // min(0.5, 1), so 0.25; the centre of the screen gives 0.5 and an edge 0.
    InStageZoomWidthCorrectionTarget =
        0.5f * std::min(Centrality(middle.x, Screen::Width()), Centrality(middle.y, Screen::Height()));
}

Routine CameraManager::InStageZoomPhaseReseting(float tranDur) {
    StageZoomInInited = false;
    const float ZoomPhaseStart = InStageZoomPhase;
    const Vec3 StartPOint = InStageZoomPoint;
    for (float elapsedTime = 0; elapsedTime < tranDur;) {
        elapsedTime += Time::Delta();
        const float eased = InStageZoomResetCurve.Evaluate(elapsedTime / tranDur);
        InStageZoomPhase = Lerp(ZoomPhaseStart, 0.f, eased);
        // The target is read anew in each frame, so the point still arrives if the camera moves
        // meanwhile.
        InStageZoomPoint = Lerp(StartPOint, CameraTargetActualWPosition(), eased);
        co_await NextFrame{};
    }
    // The loop doesn't run for a duration of 0, so the phase is cleared here.
    if (tranDur == 0) InStageZoomPhase = 0;
    FirstTimeUsed = false;
}

Routine CameraManager::newInStageMovement(float tranDur, Vec3 InStageZoomPointNew,
                                          float InStageZoomWidthCorrectionNew) {
    co_await NextFrame{};
    // After a completed reset the point and correction jump to their targets, as there is nothing
    // to glide from. If the reset was interrupted, the flag is still set and they go on from where
    // they are.
    if (!std::exchange(FirstTimeUsed, true)) {
        InStageZoomPoint = InStageZoomPointTarget = InStageZoomPointNew;
        InStageZoomWidthCorrection = InStageZoomWidthCorrectionTarget = InStageZoomWidthCorrectionNew;
    }
    Vec3 pointVelocity;
    float correctionVelocity = 0;
    // Has no end of its own: ResetInStageZoom or the next touch stops it.
    while (true) {
        InStageZoomPoint = SmoothDamp(InStageZoomPoint, InStageZoomPointTarget, pointVelocity, tranDur, Time::Delta());
        InStageZoomWidthCorrection = SmoothDamp(InStageZoomWidthCorrection, InStageZoomWidthCorrectionTarget,
                                                correctionVelocity, tranDur, Time::Delta());
        co_await NextFrame{};
    }
}

CameraPose CameraManager::Zoomed(CameraPose pose, const StageControl& stage) const {
    const Cameras::BaseCameraModule& module = *stage.ControledStage->StageCameraModule;
    const auto [x, y] = module.InternalModuleValues();
    // The stricter of the two curves limits how far in the camera may go.
    const float inward = module.InStageZoomModifikatorPositiveX * std::min(module.HorizontalZoomInModCurve.Evaluate(x),
                                                                           module.VerticalZoomInModCurve.Evaluate(y));
    const float phase = InStageZoomPhase;
    const Vec3 sight = pose.target - pose.source;
    if (phase > 0 && inward > 0) {
        // With phase 0.5 and inward 0.4 the camera covers a fifth of the way to its target.
        pose.source += sight * (phase * inward);
        pose.target += (InStageZoomPoint - pose.target) * (phase * InStageZoomWidthCorrection);
        if (!stage.IsInventoryStage) pose.up = Lerp(pose.up, Vec3::Up, phase);
    } else if (phase < 0 && module.InStageZoomModifikatorNegative > 0) {
        // The negative phase turns the step around: -0.5 with a modifier of 0.2 backs off by a
        // tenth of the sight line.
        pose.source += sight * (phase * module.InStageZoomModifikatorNegative);
    }
    return pose;
}

}  // namespace KVT::Zelph::Core::Managers
