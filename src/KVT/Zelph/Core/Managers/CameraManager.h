#pragma once

#include <functional>
#include <memory>

#include "Engine/Render/Gradient.h"
#include "KVT/Zelph/Core/Cameras/BaseCameraModule.h"
#include "KVT/Zelph/Core/Cameras/PostProcessModules.h"
#include "KVT/Zelph/Core/Managers/CoreTimingManager.h"

namespace Engine {
class AudioSource;
class BoxCollider;
class Camera;
class Canvas;
class Image;
class Material;
class RenderTexture;
class Shader;
}  // namespace Engine
namespace KVT::Zelph::Core::Cameras {
class BaseTransitionModule;
class TheZelphEffect;
}  // namespace KVT::Zelph::Core::Cameras
namespace KVT::Zelph::Core::Graphs::Stage {
class StageControl;
}

namespace KVT::Zelph::Core::Managers {

/// Owns the game camera and all that moves it: it runs the stage's camera module, the transition between two stages
/// and the blend of their looks, and lays the drift, the pinch zoom and the timed effects over them.
class CameraManager : public General::DesingPatterns::MonoSingleton<CameraManager>, public IUpdatedFromCoreTiming {
public:
    using DOFType = Cameras::TheZelphPostEffect::DOFType;

    static void Describe(Engine::Type<CameraManager>& type);

    Engine::Ref<Engine::Camera> GameCamera() const { return gameCamera; }
    /// Sees the other time's rooms from the same viewpoint, into the global texture "_OtherWorldRT".
    Engine::Ref<Engine::Camera> OtherWorldCamera() const { return otherWorldCamera; }
    /// Plays the transitions' own travel sounds.
    Engine::Ref<Engine::AudioSource> CameraMovementAudioSource() const { return cameraMovementAudioSource; }

    /// Of both cameras: vertical degrees, and metres.
    float FieldOfView() const { return fieldOfView; }
    float NearClipPlane() const { return nearClipPlane; }
    float FarClipPlane() const { return farClipPlane; }
    void SetFieldOfView(float value);
    void SetNearClipPlane(float value);
    void SetFarClipPlane(float value);

    /// Where the player stands and what they look at, leaving out the zoom and the bump.
    Engine::Vec3 CameraSourceActualWPosition() const { return CameraSourceActual->Position(); }
    Engine::Vec3 CameraTargetActualWPosition() const { return CameraTargetActual->Position(); }
    Engine::Ref<Engine::Transform> CameraSourceActualT() const { return CameraSourceActual; }
    /// One metre above the camera, along its own up.
    Engine::Vec3 CameraUpAdditionalPointActualWPosition() const;
    Cameras::CameraPose ActualPose() const;

    /// The portals' materials.
    Engine::Ref<Engine::Material> GetHackPunchThroughMaterial();
    Engine::Ref<Engine::Material> GetHackResetForPortalsNearPlayer();
    /// Counts a user of the other-world camera in (+1) or out (-1). It draws only while it has any.
    void RefreshEnabledStatusOtherWorldCamera(int val);

    /// Fits the box that catches look-around drags to the view, at half the far distance.
    void refreshPlaneFitter();

    /// For the stage machine. An empty transition or blend ends the running one.
    void SetCameraModule(Engine::Ref<Cameras::BaseCameraModule> module);
    void SetTransitionModule(Engine::Ref<Cameras::BaseTransitionModule> module);
    void SetTransitionPostProcessModule(Engine::Ref<Cameras::BaseTransitionPostProcessModule> module);
    void InstantTransitionToCurrentModuleWithValues(Engine::Vec2 newValues);
    /// Ends a running blend, which would go on to the look of a stage that has been left.
    void ApplyInstantPostProcessingFromModule(const Cameras::StagePostProcessModule& module);
    /// Attaches the focal point to the stage's focal object, or else to its control.
    void FinishPostProcessingInStageControl(const Graphs::Stage::StageControl& currentStageControl);
    /// Must come before the stage that holds the focal point is destroyed.
    void DeAttachFocalPoint();

    Cameras::PostProcessValues CurrentPostProcessValues() const;
    void SetCCLookUpTexture(const std::shared_ptr<Engine::Texture>& lut);
    void SetDOFType(DOFType t);

    bool CameraLookAround() const { return cameraLookAround; }
    void StartCameraLookAround() { cameraLookAround = true; }
    /// One step of a drag, in pixels.
    void UpdateCameraDelta(Engine::Vec2 delta);
    void EndCameraLookAround(bool withNoInertia);
    /// Ends the drift after a drag.
    void stopCameraMove() { inertiaStartMagnitude = 0; }

    /// From -1, fully zoomed out, to 1, fully zoomed in.
    float ZoomPhase() const { return InStageZoomPhase; }
    void setInStageZoomPhase(float value) { InStageZoomPhase = value; }
    /// Eases the zoom away; a negative time stands for the usual one.
    void ResetInStageZoom(float tranDur);

    /// Each effect takes over from a running one of its kind, and ends at once without a duration.
    /// With `scaleTime` the fade runs in real time, so also while the game is paused.
    void StartCameraFading(Engine::Color endColor, float duration, const Engine::Curve& curve, int sort,
                           bool scaleTime);
    void StartCameraFOV(float endFov, float duration, const Engine::Curve& curve, bool AtEndSetFinal);
    void StartCameraDOF(float dofSpread, float dofStrength, DOFType dofType, bool changeTypeOnStart,
                        const Engine::Curve& curve, float duration);
    void StartCameraBloom(float bloomStrength, const Engine::Curve& curve, float duration);
    void StartCameraFog(float duration, float fogStr, const Engine::Curve& fogStrCurve, float fogMinDist,
                        const Engine::Curve& fogMinDistCurve, float fogMaxDist, const Engine::Curve& fogMaxDistCurve,
                        Engine::Color fogColor, const Engine::Curve& fogColorCurve);
    /// Dissolves the picture into the other-world camera's.
    void StartTimeJumpEffect(const Engine::Curve& dissovleCurv, float duration, const Engine::Gradient& edgeGrad,
                             const Engine::Curve& edgeSizeCurv);
    /// Knocks the camera back and lets it return. Ignored in a transition and while it is still being knocked back.
    void StartCameraBump(float moveBackDuration, float moveForwardDuration, float distance, Engine::Curve moveBackCurve,
                         Engine::Curve moveForwardCurve);

    Engine::Color CurrentFadingColor() const { return currentFadingColor; }
    /// Whether the fade as it stands hides, more than half, what a canvas of this sorting order draws.
    bool FadeHides(int sortingOrder) const;

    void CoreTimingUpdate() override;
    void CoreTimingLateUpdate() override;

    Engine::Ref<Cameras::TheZelphPostEffect> ZelphPostEffect;
    Engine::Ref<Cameras::TheZelphEffect> ZelphEffect;

private:
    void Init() override;
    void PrepareAhead() override;

    void AdoptMainCamera();
    Engine::Ref<Engine::Transform> NewChild(std::string name) const;
    void CreateFadeOverlay();
    void CreateOtherWorldCamera();
    void SetFarPlaneFitter();
    void FitToScreen();
    void ApplyLens();

    void Drift();
    void Bounce();
    void AdvanceBlend();
    void ApplyPostProcessValues(const Cameras::PostProcessValues& values);
    void Place(const Cameras::CameraPose& holders, const Cameras::CameraPose& view);
    void UpdateOtherWorldCamera();

    void CameraManager_DoubleTouchingStarted(Engine::Vec3 pos1, Engine::Vec3 pos2);
    void CameraManager_DoubleTouching(Engine::Vec3 s1Pos, Engine::Vec3 s2Posm, Engine::Vec3 c1Pos, Engine::Vec3 c2Pos);
    void CameraManager_DoubleTouchingEnded();
    void CameraManager_EnteredStage(Engine::Ref<Graphs::Stage::StageControl> newStageControl, float tranDur);
    void CalcNewTargetsInStageZoomIN(Engine::Vec3 pos1, Engine::Vec3 pos2);
    Engine::Routine InStageZoomPhaseReseting(float tranDur);
    Engine::Routine newInStageMovement(float tranDur, Engine::Vec3 InStageZoomPointNew,
                                       float InStageZoomWidthCorrectionNew);
    Cameras::CameraPose Zoomed(Cameras::CameraPose pose, const Graphs::Stage::StageControl& stage) const;

    void Restart(Engine::RoutineHandle& handle, Engine::Routine routine);
    void SetFadingColor(Engine::Color color);
    void ShowTimeJump(bool shown);
    Engine::Routine CameraBump(float moveBackDuration, float moveForwardDuration, float distance,
                               Engine::Curve moveBackCurve, Engine::Curve moveForwardCurve);

    std::shared_ptr<Engine::Shader> ShaderForOtherWorldReset;
    std::shared_ptr<Engine::Shader> ShaderForOtherWorldPunchthrough;
    Engine::Ref<Engine::Material> TimeJumpEffectMat;
    Engine::Curve InStageZoomResetCurve{{{0, 0, 0, 3}, {1, 1, 0, 0}}};
    float InStageZoomResolutionNormalizator = 2.5f;  ///< Zoom phase for each screen height that the fingers part.
    float InStageZoomResetDuration = 1;
    float InStageZoomingSmoothTime = 0.15f;

    Engine::Ref<Engine::Camera> gameCamera;
    Engine::Ref<Engine::AudioSource> cameraMovementAudioSource;
    Engine::Ref<Engine::Transform> FocalPoint;
    Engine::Ref<Engine::Transform> CameraSourceActual;
    Engine::Ref<Engine::Transform> CameraTargetActual;
    Engine::Ref<Engine::BoxCollider> planeFitterBoxCollider;
    float fieldOfView = 0;
    float nearClipPlane = 0;
    float farClipPlane = 0;

    Engine::Ref<Cameras::BaseCameraModule> StageCameraModule;
    Engine::Ref<Cameras::BaseTransitionModule> TransitionModule;
    Engine::Ref<Cameras::BaseTransitionPostProcessModule> TransitionPostProcessModule;
    bool blendReversed = false;    ///< Stays set, since a blend can outlast the camera's way back.
    Cameras::CameraStep nextStep;  ///< From the module or the transition.

    bool cameraLookAround = false;
    Engine::Vec2 lastCameraLookAroundDelta;
    Engine::Vec2 inertiaDirectionNormalized;
    float inertiaStartMagnitude = 0;
    float inertiaElapsedTime = 0;
    float inertiaTiming = 0;

    Engine::Ref<Engine::Camera> otherWorldCamera;
    int howManyPortalsAreActiveAndVisibleToCamera = 0;
    bool ARGB32TEXFORMATRENDERTEXSupported = false;
    std::shared_ptr<Engine::RenderTexture> portalRenderTexture;
    Engine::Owned<Engine::Asset> HackPunchThrough;
    Engine::Owned<Engine::Asset> HackResetForPortalsNearPlayer;
    Engine::Owned<Engine::Asset> otherWorldResetMaterial;
    Engine::Ref<Engine::SceneObject> otherWorldCameraReset;
    Engine::Ref<Engine::SceneObject> timeChangeMainPlane;

    float InStageZoomPhase = 0;
    Engine::Vec3 InStageZoomPoint;  ///< What the zoomed view turns towards.
    Engine::Vec3 InStageZoomPointTarget;
    float InStageZoomWidthCorrection = 0;  ///< How much of the way it turns, at most half.
    float InStageZoomWidthCorrectionTarget = 0;
    bool FirstTimeUsed = false;      ///< The point and the correction are in use, so they glide rather than jump.
    bool StageZoomInInited = false;  ///< A pinch is in progress.
    float InStageZoomingVelocity = 0;
    float MAXREACHED = 1;  ///< The widest phase that this pinch has asked for.
    Engine::RoutineHandle zoomReset;
    Engine::RoutineHandle zoomFollow;

    Engine::Ref<Engine::Canvas> fadeCanvas;
    Engine::Ref<Engine::Image> fadeImage;
    Engine::Color currentFadingColor = Engine::Color::Clear;
    bool cameraBumpCanInterrupt = false;
    float cameraBumpPhase2Distance = 0;
    Engine::Vec3 cameraBumpOffset;
    Engine::RoutineHandle fadeEffect, fovEffect, dofEffect, bloomEffect, fogEffect, timeJumpEffect, bumpEffect;
};

}  // namespace KVT::Zelph::Core::Managers
