/*
 * Each frame runs in two phases: the update phase advances either the stage transition or the
 * drift left by a drag, and the late phase advances the look blend, settles the camera step and
 * places the cameras. The two phases share nextStep, which the transition fills in the first and
 * the stage's module fills in the second. Plain poses go to two holder transforms while the game
 * camera gets the pose with zoom and bump added, so those offsets do not feed back into the next
 * step. Setup has to adopt the scene's main camera before anything else, since the other objects
 * hang from it or copy its lens. Lens changes go through one path that keeps both cameras and the
 * drag box in agreement.
 */
#include "KVT/Zelph/Core/Managers/CameraManager.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/Cameras/TheZelphEffect.h"
#include "KVT/Zelph/Core/Cameras/TransitionModules.h"
#include "KVT/Zelph/Core/Graphs/Stage/StageControl.h"
#include "KVT/Zelph/Core/IdentifiableComponent.h"
#include "KVT/Zelph/Core/InputControl/CameraDragHandler.h"
#include "KVT/Zelph/Core/Managers/AudioMixerManager.h"
#include "KVT/Zelph/Core/Managers/GlobalInputManager.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"
#include "KVT/Zelph/Core/Managers/QualitySettingsManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Helpers/Layers.h"

using namespace Engine;

namespace KVT::Zelph::Core::Managers {

using namespace Cameras;
using Graphs::Stage::StageControl;

namespace {

namespace Layers = Helpers::Layers;

// With a module's ResolutionNormalizator of 1, a drag of 108 pixels on a screen 1080 high gives
// 108 / 1080 * 50 = 5 units, and the same share of a taller screen gives the same 5.
constexpr float DragUnitsPerScreenHeight = 50;
// Holds the quad just beyond the near plane, where it would otherwise risk being clipped.
constexpr float QuadGapToNearPlane = 0.01f;

// The distance is taken from the parent's near plane once, at creation, so the camera must already
// have its near plane by then. The material is shared, not copied: a change to it shows on the
// quad.
Ref<SceneObject> CreateQuadInFrontOfCamera(std::string name, const Camera& parent, Ref<Material> m) {
    const auto quad = SceneObject::Create(std::move(name), parent.GetTransform());
    quad->GetTransform().SetLocalPosition({0, 0, parent.nearPlane + QuadGapToNearPlane});
    quad->GetTransform().SetLocalScale({2, 2, 1});
    const auto renderer = quad->Add<MeshRenderer>();
    renderer->mesh = LoadMedia<Mesh>("Quad");
    renderer->useProbes = false;
    renderer->SetSharedMaterial(m);
    return quad;
}

// The first call creates the material and stores it in the caller's slot; later calls return that
// same one and ignore the shader. The slot keeps ownership and the result merely refers to it. The
// cast relies on the slot holding nothing but a Material.
Ref<Material> MaterialOnce(Owned<Asset>& kept, const std::shared_ptr<Shader>& shader) {
    if (!kept) kept = Material::Create(shader);
    return static_cast<Material*>(kept.get());
}

}  // namespace

void CameraManager::Describe(Type<CameraManager>& type) {
    type.Field("ShaderForOtherWorldReset", &CameraManager::ShaderForOtherWorldReset)
        .Field("ShaderForOtherWorldPunchthrough", &CameraManager::ShaderForOtherWorldPunchthrough)
        .Field("TimeJumpEffectMat", &CameraManager::TimeJumpEffectMat)
        .Field("InStageZoomResetCurve", &CameraManager::InStageZoomResetCurve)
        .Field("InStageZoomResolutionNormalizator", &CameraManager::InStageZoomResolutionNormalizator)
        .Field("InStageZoomResetDuration", &CameraManager::InStageZoomResetDuration)
        .Field("InStageZoomingSmoothTime", &CameraManager::InStageZoomingSmoothTime);
}

ENGINE_TYPE(CameraManager, Behaviour);

void CameraManager::Init() {
    // Init runs again whenever another scene's manager has been destroyed.
    if (gameCamera) return;
    // Comes first because the later steps read gameCamera and the lens values that this copies
    // from it.
    AdoptMainCamera();
    FocalPoint = NewChild("FocalPoint");
    CameraSourceActual = NewChild("CameraSourceActual");
    CameraTargetActual = NewChild("CameraTargetActual");
    CreateFadeOverlay();
    CreateOtherWorldCamera();
    SetFarPlaneFitter();
    timeChangeMainPlane = CreateQuadInFrontOfCamera("TimeJumpEffectPlane", *gameCamera, TimeJumpEffectMat);
    ShowTimeJump(false);
    // Writes to both cameras and to the drag box, so it has to follow the calls that create them.
    // The resize signal is joined afterwards for the same reason.
    FitToScreen();
    Screen::Resized().Join(this, &CameraManager::FitToScreen);

    CoreTimingManager::Instance()->Register(this, CoreTimingManager::CoreTimingPriorityTableUpdate::CameraManager);
    if (const auto input = GlobalInputManager::Instance()) {
        input->DoubleTouching.Join(this, &CameraManager::CameraManager_DoubleTouching);
        input->DoubleTouchingStarted.Join(this, &CameraManager::CameraManager_DoubleTouchingStarted);
        input->DoubleTouchingEnded.Join(this, &CameraManager::CameraManager_DoubleTouchingEnded);
    }
    if (const auto stages = StageManager::Instance()) {
        stages->EnteredStage.Join(this, &CameraManager::CameraManager_EnteredStage);
    }
}

void CameraManager::AdoptMainCamera() {
    gameCamera = SceneObject::FindWithTag("MainCamera")->Get<Camera>();
    // Takes one layer out of what the game camera draws. The reset quad of the other-world camera
    // is put on that layer, so it stays out of the player's picture.
    gameCamera->cullingMask = gameCamera->cullingMask & ~LayerMask::Named(Layers::OTHER_WORLD_CAM_OPT);
    // From here on these three fields are the authority on the lens: ApplyLens copies them to both
    // cameras and overwrites values set directly on a camera.
    fieldOfView = gameCamera->fieldOfView;
    nearClipPlane = gameCamera->nearPlane;
    farClipPlane = gameCamera->farPlane;
    ZelphPostEffect = gameCamera->Get<TheZelphPostEffect>();
    ZelphEffect = gameCamera->Get<TheZelphEffect>();

    cameraMovementAudioSource = gameCamera->Owner().Add<AudioSource>();
    // Starts silent and looping; the update phase also sets the volume to 0 whenever time stands
    // still.
    cameraMovementAudioSource->SetVolume(0);
    cameraMovementAudioSource->loop = true;
    if (const auto mixer = AudioMixerManager::Instance(true)) {
        cameraMovementAudioSource->output = mixer->soundEffectsMixerGroup;
    }
}

Ref<Transform> CameraManager::NewChild(std::string name) const {
    return SceneObject::Create(std::move(name), GetTransform())->GetTransform();
}

void CameraManager::CreateFadeOverlay() {
    fadeCanvas = NewChild("CameraFadeCanvas")->Owner().Add<Canvas>();
    fadeCanvas->sortingOrder = Layers::GAME_UI_LAYER_FADE_CANVAS_ORDER;
    fadeImage = SceneObject::Create("CameraFadeImage", fadeCanvas->GetTransform())->Add<Image>();
    fadeImage->GetRect().SetAnchor(RectTransform::Anchor::Fill);
    // The image fills the screen, so it would otherwise catch the touches meant for what lies
    // beneath it.
    fadeImage->raycastTarget = false;
    fadeImage->SetColor(currentFadingColor);
}

void CameraManager::CreateOtherWorldCamera() {
    otherWorldCamera = NewChild("OtherWorldCamera")->Owner().Add<Camera>();
    // Stays off until RefreshEnabledStatusOtherWorldCamera has counted in a first user.
    otherWorldCamera->SetEnabled(false);
    // Must precede the quad below, whose distance is worked out from this value.
    otherWorldCamera->nearPlane = nearClipPlane;
    otherWorldCamera->background = gameCamera->background;
    otherWorldCameraReset = CreateQuadInFrontOfCamera("HackReset", *otherWorldCamera,
                                                      MaterialOnce(otherWorldResetMaterial, ShaderForOtherWorldReset));
    otherWorldCameraReset->SetLayer(LayerNamed(Layers::OTHER_WORLD_CAM_OPT));
    ARGB32TEXFORMATRENDERTEXSupported = GraphicsFacts::Current().renderTextures;
}

void CameraManager::SetFarPlaneFitter() {
    const auto plane = SceneObject::Create("Camera plane fitter", gameCamera->GetTransform());
    plane->SetLayer(LayerNamed(Layers::CAMERA_PLANE_FITTER));
    planeFitterBoxCollider = plane->Add<BoxCollider>();
    // As a trigger the box can be found by drags without pushing physical bodies about.
    planeFitterBoxCollider->SetTrigger(true);
    plane->Add<InputControl::CameraDragHandler>();
}

// The lens is applied again because the drag box's width depends on the screen's proportions. The
// texture is then rebuilt at the reduced size: 1920 by 1080 with a downscaling of 2 gives 960 by
// 540, and without a quality manager the full size is used. Camera and shader global must both be
// given the new texture, or the portals would go on showing the old one.
void CameraManager::FitToScreen() {
    ApplyLens();
    if (!ARGB32TEXFORMATRENDERTEXSupported) return;
    const auto quality = QualitySettingsManager::Instance(true);
    const Vec2 size = Screen::Size() / (quality ? quality->MainDownscaling() : 1);
    portalRenderTexture =
        std::make_shared<RenderTexture>(FloorToInt(size.x), FloorToInt(size.y), RenderTexture::Depth::Buffer);
    otherWorldCamera->target = portalRenderTexture;
    ShaderGlobals().SetTexture("_OtherWorldRT", portalRenderTexture);
}

void CameraManager::SetFieldOfView(float value) {
    fieldOfView = value;
    ApplyLens();
}

void CameraManager::SetNearClipPlane(float value) {
    nearClipPlane = value;
    ApplyLens();
}

void CameraManager::SetFarClipPlane(float value) {
    farClipPlane = value;
    ApplyLens();
}

void CameraManager::ApplyLens() {
    for (const auto& camera : {gameCamera, otherWorldCamera}) {
        camera->fieldOfView = fieldOfView;
        camera->nearPlane = nearClipPlane;
        camera->farPlane = farClipPlane;
    }
    refreshPlaneFitter();
}

void CameraManager::refreshPlaneFitter() {
    const float height = farClipPlane * std::tan(fieldOfView / 2 * DegToRad);
    planeFitterBoxCollider->GetTransform().SetLocalPosition({0, 0, farClipPlane / 2});
    planeFitterBoxCollider->SetSize({height * Screen::Width() / Screen::Height(), height, 1});
}

Vec3 CameraManager::CameraUpAdditionalPointActualWPosition() const {
    return gameCamera->GetTransform().Position() + gameCamera->GetTransform().Up();
}

// Source and target come from the holders, without zoom and bump, but the up direction is that of
// the game camera itself.
CameraPose CameraManager::ActualPose() const {
    return {CameraSourceActualWPosition(), CameraTargetActualWPosition(), gameCamera->GetTransform().Up()};
}

void CameraManager::PrepareAhead() {
    // The planes that the portals make as they wake, and the other world's camera's own.
    if (ShaderForOtherWorldPunchthrough) RenderSystem::Current().PrepareMaterial(GetHackPunchThroughMaterial());
    if (!ShaderForOtherWorldReset) return;
    RenderSystem::Current().PrepareMaterial(GetHackResetForPortalsNearPlayer());
    RenderSystem::Current().PrepareMaterial(MaterialOnce(otherWorldResetMaterial, ShaderForOtherWorldReset));
}

Ref<Material> CameraManager::GetHackPunchThroughMaterial() {
    return MaterialOnce(HackPunchThrough, ShaderForOtherWorldPunchthrough);
}

// Uses the same shader as the other-world camera's own quad but a separate material, so properties
// set on one leave the other alone.
Ref<Material> CameraManager::GetHackResetForPortalsNearPlayer() {
    return MaterialOnce(HackResetForPortalsNearPlayer, ShaderForOtherWorldReset);
}

// Calls must balance: after +1, +1, -1 the count is 1 and the camera still draws, and one more -1
// turns it off. Without render texture support it stays off whatever the count, as FitToScreen
// then gives it no target.
void CameraManager::RefreshEnabledStatusOtherWorldCamera(int val) {
    howManyPortalsAreActiveAndVisibleToCamera += val;
    otherWorldCamera->SetEnabled(howManyPortalsAreActiveAndVisibleToCamera > 0 && ARGB32TEXFORMATRENDERTEXSupported);
}

// The module must not be empty, as it is called at once.
void CameraManager::SetCameraModule(Ref<BaseCameraModule> module) {
    StageCameraModule = module;
    module->InitWhenEntered();
}

void CameraManager::SetTransitionModule(Ref<BaseTransitionModule> module) {
    TransitionModule = module;
    // A transition that is abandoned never reaches the end at which it stops its own sound.
    if (!module) cameraMovementAudioSource->Stop();
}

void CameraManager::SetTransitionPostProcessModule(Ref<BaseTransitionPostProcessModule> module) {
    TransitionPostProcessModule = module;
    // A new blend runs forwards until the update phase sees the stage transition reversed.
    blendReversed = false;
}

void CameraManager::InstantTransitionToCurrentModuleWithValues(Vec2 newValues) {
    StageCameraModule->SetInternalModuleValues(newValues);
    // Should a transition start in this very frame, the late phase shows this step.
    nextStep = {StageCameraModule->GetCameraPositionsBasedOnCurrentValues()};
    // Holders and view get the same pose, so this placement shows neither zoom nor bump.
    Place(nextStep.pose, nextStep.pose);
    // Puts the elapsed time past any drift's duration, so a drift from before the cut does not
    // carry on.
    inertiaElapsedTime = MaxFloat;
}

void CameraManager::ApplyInstantPostProcessingFromModule(const StagePostProcessModule& module) {
    // Goes first, for a blend left running would overwrite the values below in the next late
    // phase.
    SetTransitionPostProcessModule(nullptr);
    SetDOFType(module.DOFType);
    SetCCLookUpTexture(module.CCLookUpTexture);
    ApplyPostProcessValues(module);
}

void CameraManager::FinishPostProcessingInStageControl(const StageControl& currentStageControl) {
    const auto focus =
        ComponentOf<Transform>(currentStageControl.ControledStage->StagePostProcessModule->DOFFocalPoint);
    // The focal point dies with whatever it was attached to.
    if (!FocalPoint) FocalPoint = NewChild("FocalPoint");
    FocalPoint->SetParent(focus ? *focus : currentStageControl.GetTransform());
    // Puts the point exactly on its new parent, whatever offset it had under the old one.
    FocalPoint->SetLocalPosition({});
}

void CameraManager::DeAttachFocalPoint() {
    if (FocalPoint) FocalPoint->SetParent(GetTransform());
}

// Values are matched by position, so the order here must follow the members of PostProcessValues.
// The depth of field's type and focal point and the colour lookup texture are not part of the
// snapshot and have to be set separately.
PostProcessValues CameraManager::CurrentPostProcessValues() const {
    return {ZelphPostEffect->DOF_Spread(),  ZelphPostEffect->DOF_Strength(), ZelphPostEffect->BLOOM_Strength,
            ZelphPostEffect->CC_Strength(), ZelphEffect->FOG_Strength(),     ZelphEffect->FOG_MinDistance(),
            ZelphEffect->FOG_MaxDistance(), ZelphEffect->FOG_Color()};
}

void CameraManager::ApplyPostProcessValues(const PostProcessValues& values) {
    ZelphPostEffect->SetDOF_Spread(values.DOFSpread);
    ZelphPostEffect->SetDOF_Strength(values.DOFStrength);
    ZelphPostEffect->BLOOM_Strength = values.BLOOMStrength;
    ZelphPostEffect->SetCC_Strength(values.CCStrength);
    ZelphEffect->SetFOG_Strength(values.FOGStrength);
    ZelphEffect->SetFOG_MinDistance(values.FOGMinDistance);
    ZelphEffect->SetFOG_MaxDistance(values.FOGMaxDistance);
    ZelphEffect->SetFOG_Color(values.FOGColor);
}

void CameraManager::SetCCLookUpTexture(const std::shared_ptr<Texture>& lut) {
    ZelphPostEffect->SetLUT(lut);
}

void CameraManager::SetDOFType(DOFType t) {
    ZelphPostEffect->SetDOF_Type(t);
}

// Steps are dropped without a module, during a transition and while time stands still. The last
// accepted step is remembered, since EndCameraLookAround takes the drift's direction and strength
// from it.
void CameraManager::UpdateCameraDelta(Vec2 delta) {
    if (!StageCameraModule || StageManager::Instance()->InTransition() || Time::Delta() <= 0) return;
    lastCameraLookAroundDelta =
        delta * (StageCameraModule->ResolutionNormalizator / Screen::Height() * DragUnitsPerScreenHeight);
    StageCameraModule->DeltaMovement(lastCameraLookAroundDelta);
}

// Clearing the timing is enough to prevent a drift, because Drift stops when the elapsed time has
// reached it, as 0 has reached 0. The test of the clamp also guards the division below. With a
// clamp of 4, a last step of 6 starts at 4 and reads the curve at 1, while a step of 2 reads it at
// 0.5; the result scales the module's longest drift time.
void CameraManager::EndCameraLookAround(bool withNoInertia) {
    cameraLookAround = false;
    inertiaElapsedTime = inertiaStartMagnitude = inertiaTiming = 0;
    if (withNoInertia || !StageCameraModule || StageCameraModule->InertiaCurve_X_MagClamp <= 0) return;

    const BaseCameraModule& module = *StageCameraModule;
    inertiaStartMagnitude = std::min(lastCameraLookAroundDelta.Length(), module.InertiaCurve_X_MagClamp);
    inertiaDirectionNormalized = lastCameraLookAroundDelta.Normalized();
    inertiaTiming = module.InertiaCalcCurve.Evaluate(inertiaStartMagnitude / module.InertiaCurve_X_MagClamp) *
                    module.InertiaCurve_Y_FinTime;
}

void CameraManager::CoreTimingUpdate() {
    const auto stages = StageManager::Instance(true);
    if (!stages) return;
    // Here, for the stage machine may end a short way back before the late phase sees it.
    blendReversed |= stages->TransitionReversed();
    // The travel sound loops, and would drone on through a pause.
    if (Time::Delta() <= 0) return cameraMovementAudioSource->SetVolume(0);
    if (!stages->InTransition()) return Drift();

    // Cancels a drift begun on the stage being left, so it does not resume on the next one.
    inertiaElapsedTime = MaxFloat;
    if (!stages->GetCurrentStageControl()) return;
    // A reversed transition is the same module fed with negative time.
    nextStep = TransitionModule->UpdateTransition(stages->TransitionReversed() ? -Time::Delta() : Time::Delta());
    // Now, for when this is the last step the late phase belongs to the stage's module.
    if (nextStep.fov > 0) SetFieldOfView(nextStep.fov);
}

// Past the first test inertiaTiming is above 0, which makes the division valid and means that a
// module was present when the drag ended. The bounce comes before the movement so that a turned
// direction already counts in this frame.
void CameraManager::Drift() {
    if (cameraLookAround || inertiaElapsedTime >= inertiaTiming) return;
    Bounce();
    const float strength = StageCameraModule->InertiaMagOverTime.Evaluate(inertiaElapsedTime / inertiaTiming);
    StageCameraModule->DeltaMovement(inertiaDirectionNormalized * inertiaStartMagnitude * strength);
    inertiaElapsedTime += Time::Delta();
}

void CameraManager::Bounce() {
    using enum CameraBounceType;
    const BaseCameraModule& module = *StageCameraModule;
    const auto [x, y] = module.InternalModuleValues();
    if ((module.IsBounce(Left) && x == 0) || (module.IsBounce(Right) && x == 1)) {
        inertiaDirectionNormalized.x *= -1;
    } else if ((module.IsBounce(Up) && y == 0) || (module.IsBounce(Down) && y == 1)) {
        inertiaDirectionNormalized.y *= -1;
    } else {
        return;
    }
    inertiaStartMagnitude *= module.BounceDampModifikator;
}

void CameraManager::CoreTimingLateUpdate() {
    const auto stages = StageManager::Instance(true);
    if (!stages || !stages->GetCurrentStageControl() || Time::Delta() <= 0) return;

    AdvanceBlend();
    // During a transition nextStep was already filled by the update phase and must not be replaced
    // here.
    if (!stages->InTransition()) {
        nextStep = StageCameraModule->ExecuteNextStep(Time::Delta(), ActualPose(),
                                                      StageCameraModule->GetCameraPositionsBasedOnCurrentValues());
    }
    // A step without a field of view of its own carries 0 or less, which leaves the present one in
    // place.
    if (nextStep.fov > 0) SetFieldOfView(nextStep.fov);
    // Read after the blend, which may just have moved the point, so that focus and look belong to
    // the same frame.
    if (FocalPoint) ZelphPostEffect->DOF_FocalPoint = FocalPoint->Position();

    CameraPose view = Zoomed(nextStep.pose, *stages->GetCurrentStageControl());
    // Moves the camera but not its target, so a bump still looks at the same spot.
    view.source += cameraBumpOffset;
    Place(nextStep.pose, view);
}

// Runs outside transitions too, letting a blend finish after the camera has arrived. The phase
// ends at 1 going forwards and at 0 going back; the module is let go after its last values have
// been applied.
void CameraManager::AdvanceBlend() {
    if (!TransitionPostProcessModule) return;
    const auto step = TransitionPostProcessModule->UpdateTransition(blendReversed ? -Time::Delta() : Time::Delta());
    ApplyPostProcessValues(step.values);
    if (FocalPoint) FocalPoint->SetPosition(step.focalPoint);
    const float phase = TransitionPostProcessModule->TransitionPhase01();
    if (phase <= 0 || phase >= 1) TransitionPostProcessModule = nullptr;
}

// The position is set before LookAt, which turns the camera from where it stands, and the
// other-world camera follows last because it copies the finished pose.
void CameraManager::Place(const CameraPose& holders, const CameraPose& view) {
    CameraSourceActual->SetPosition(holders.source);
    CameraTargetActual->SetPosition(holders.target);
    gameCamera->GetTransform().SetPosition(view.source);
    gameCamera->GetTransform().LookAt(view.target, view.up);
    UpdateOtherWorldCamera();
}

/// Runs at every placement, the cut of a stage's entry included: a chapter's first picture is drawn before any late
/// phase, and the sky of the other time hangs under this camera, which would otherwise still stand in the player's
/// time and cover the player's sky. The time is read from where the game camera now stands, as a cut may have crossed.
void CameraManager::UpdateOtherWorldCamera() {
    const Transform& view = gameCamera->GetTransform();
    const auto powers = PowersManager::Instance(true);
    // The sign leads to the opposite time in both directions. With an offset of (0, 100, 0), a
    // view at height 2 in the present puts the other camera at 102, and a view at 102 outside it
    // puts that camera at 2. Without a powers manager both cameras share one place.
    const Vec3 offset = powers ? powers->WorldsOffset() * (powers->IsObjectInPresentBubble(view) ? 1 : -1) : Vec3::Zero;
    otherWorldCamera->GetTransform().SetPose(view.Position() + offset, view.Rotation());
}

}  // namespace KVT::Zelph::Core::Managers
