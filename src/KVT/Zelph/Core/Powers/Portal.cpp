/*
 * Runs one portal of a pair. Wake builds the particles, hum, wind zone and two helper planes, and
 * FrameStep then turns the portal to a camera and drives wind, trails and hum from the progress
 * that PowersManager reports. A press and its release only start and end teleporting there, so the
 * hold itself is not tracked here. Comparing the player's time with the portal's own tag tells
 * which side it is on, and that decides which renderers Refresh switches on.
 */
#include "KVT/Zelph/Core/Powers/Portal.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Type.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderSystem.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"
#include "KVT/Zelph/Helpers/Layers.h"
#include "KVT/Zelph/Helpers/Tags.h"

using namespace Engine;

namespace KVT::Zelph::Core::Powers {
namespace {

using Managers::CameraManager;
using Managers::PowersManager;

constexpr char portalShowAudioItem[] = "portal_show_S";
constexpr float WindStrength = 15;

/// Empty without a template.
template <class T>
Ref<T> InstantiateAhead(Ref<T> original, Transform& parent, float offset) {
    // Templates are optional, so callers may get an empty reference and have to test it before
    // use.
    if (!original) return {};
    const Ref<SceneObject> instance = Instantiate(original->Owner(), parent);
    // The portal's forward axis points at the camera, so with the default offsets the start burst
    // sits 1 behind the portal and the suck particles 0.5 in front of it.
    instance->GetTransform().SetLocalPosition({0, 0, offset});
    return instance->Get<T>();
}

}  // namespace

ENGINE_TYPE(Portal, Behaviour);

void Portal::Describe(Type<Portal>& type) {
    type.Field("pitchWhenPortalingCurve", &Portal::pitchWhenPortalingCurve)
        .Field("PortalEnergyAudioTemplate", &Portal::PortalEnergyAudioTemplate)
        .Field("PortalStartParticleTemplate", &Portal::PortalStartParticleTemplate)
        .Field("PortalStartParticleInstantiateOffset", &Portal::PortalStartParticleInstantiateOffset)
        .Field("PortalSuckParticleTemplate", &Portal::PortalSuckParticleTemplate)
        .Field("PortalSuckParticleInstantiateOffset", &Portal::PortalSuckParticleInstantiateOffset)
        .Field("SuckingAirTrailsParticleTemplate", &Portal::SuckingAirTrailsParticleTemplate)
        .Field("PortalWindDistance", &Portal::PortalWindDistance)
        .Field("SuckingAirEmissionRateOverTimeLow", &Portal::SuckingAirEmissionRateOverTimeLow)
        .Field("SuckingAirEmissionRateOverTimeHight", &Portal::SuckingAirEmissionRateOverTimeHight)
        .Field("SuckingAirEmissionRateOverTimeCurve", &Portal::SuckingAirEmissionRateOverTimeCurve);
}

void Portal::StartParticles() {
    if (InstancePortalStartParticle) InstancePortalStartParticle->Play();
    if (InstancePortalSuckParticle) InstancePortalSuckParticle->Play();
    Managers::AudioManager::Instance()->PlayAudioSound(portalShowAudioItem, GetTransform().Position());
}

void Portal::OnPointerDown(PointerEvent& event) {
    // A press that is already part of a drag is ignored, but OnPointerUp has no such test, so
    // EndTeleporting can arrive without a start from here.
    if (!event.dragging) PowersManager::Instance()->StartTeleporting(Owner());
}

void Portal::OnPointerUp(PointerEvent&) {
    PowersManager::Instance()->EndTeleporting();
}

void Portal::Wake() {
    CreateEffects();
    // Both planes copy their mesh from this renderer, so it has to be found before CreatePlane
    // runs.
    MeshRendMainPortal = Get<MeshRenderer>();
    MeshRendMainPortal->useProbes = false;
    MeshRendMainPortal->VisibilityChanged().Join(this, &Portal::OnVisibilityChanged);

    const auto cameras = CameraManager::Instance();
    MeshRendHackResetPlaneForPortalOnOtherSide =
        CreatePlane("HackPunchthrough", cameras->GetHackPunchThroughMaterial());
    MeshRendHackResetPlaneForPortalOnOtherSide->Owner().SetLayer(LayerNamed(Helpers::Layers::OTHER_WORLD_CAM_OPT));
    MeshRendHackResetPlaneForPortalOnPlayerSide = CreatePlane("HackReset", cameras->GetHackResetForPortalsNearPlayer());
    IAmPortalPresent = Owner().Tag() == Helpers::Tags::PORTAL_PRESENT_TAG;
}

void Portal::Start() {
    if (PowersManager::Instance()->PowerActive()) Refresh();
}

void Portal::FrameStep() {
    const auto cameras = CameraManager::Instance();
    const Vec3 eye = cameras->GameCamera()->GetTransform().Position(), here = GetTransform().Position();
    GetTransform().LookAt(IsOnPlayersSide() ? eye : cameras->OtherWorldCamera()->GetTransform().Position());
    if (IsOnPlayersSide() && SuckingAirTrailsParticle) {
        // The trails are a child of the portal, whose turn above swings them along, so their own
        // place and direction are set after it. They sit at the eye and face the portal.
        SuckingAirTrailsParticle->GetTransform().SetPosition(eye);
        SuckingAirTrailsParticle->GetTransform().LookAt(here);
    }

    const auto powers = PowersManager::Instance();
    // Squared lengths spare the square root. With the default distance of 4, an eye 3 away gives 9
    // < 16 and is near, while one exactly 4 away is not.
    SuckAir((here - eye).LengthSquared() < PortalWindDistance * PortalWindDistance, powers->PortalOpeningProgress());
    if (!InstancePortalEnergyAudio) return;
    InstancePortalEnergyAudio->SetVolume(powers->CurrentWeight());
    InstancePortalEnergyAudio->pitch = pitchWhenPortalingCurve.Evaluate(powers->PortalOpeningProgress());
}

void Portal::PrepareAhead() {
    // The particles that it makes as it wakes.
    for (const auto& particles :
         {PortalStartParticleTemplate, PortalSuckParticleTemplate, SuckingAirTrailsParticleTemplate}) {
        if (!particles) continue;
        for (const Ref<Material>& material : particles->SharedMaterials())
            RenderSystem::Current().PrepareMaterial(material);
    }
}

void Portal::CreateEffects() {
    Transform& self = GetTransform();
    InstancePortalEnergyAudio = InstantiateAhead(PortalEnergyAudioTemplate, self, 0);
    if (InstancePortalEnergyAudio) {
        InstancePortalEnergyAudio->SetVolume(0);
        InstancePortalEnergyAudio->pitch = pitchWhenPortalingCurve.Evaluate(0);
    }
    InstancePortalStartParticle =
        InstantiateAhead(PortalStartParticleTemplate, self, PortalStartParticleInstantiateOffset);
    InstancePortalSuckParticle =
        InstantiateAhead(PortalSuckParticleTemplate, self, PortalSuckParticleInstantiateOffset);
    SuckingAirTrailsParticle = InstantiateAhead(SuckingAirTrailsParticleTemplate, self, 0);

    PortalSuckWindZone = SceneObject::Create("PortalSuckZone", self)->Add<WindZone>();
    // Read once here, while FrameStep compares with the field each frame, so a later change of the
    // distance would not reach the zone.
    PortalSuckWindZone->radius = PortalWindDistance;
    PortalSuckWindZone->strength = 0;
}

Ref<MeshRenderer> Portal::CreatePlane(std::string name, Ref<Material> material) const {
    const auto plane = SceneObject::Create(std::move(name), GetTransform())->Add<MeshRenderer>();
    plane->mesh = MeshRendMainPortal->mesh;
    plane->useProbes = false;
    plane->SetSharedMaterial(material);
    return plane;
}

bool Portal::IsOnPlayersSide() const {
    return PowersManager::Instance()->PlayerInPresent() == IAmPortalPresent;
}

// On the player's side the main portal and the reset plane show; on the other side just the
// punch-through plane does. Only OnEnable and Start lead here, so FrameStep does not pick up a
// change of side for the renderers.
void Portal::Refresh() {
    MeshRendHackResetPlaneForPortalOnOtherSide->SetEnabled(!IsOnPlayersSide());
    MeshRendHackResetPlaneForPortalOnPlayerSide->SetEnabled(IsOnPlayersSide());
    MeshRendMainPortal->SetEnabled(IsOnPlayersSide());
}

void Portal::Disable() {
    for (const auto& renderer : {MeshRendHackResetPlaneForPortalOnOtherSide,
                                 MeshRendHackResetPlaneForPortalOnPlayerSide, MeshRendMainPortal}) {
        if (renderer) renderer->SetEnabled(false);
    }
}

void Portal::SuckAir(bool near, float progress) {
    PortalSuckWindZone->strength = near ? WindStrength : 0;
    if (!SuckingAirTrailsParticle) return;
    if (near && !SuckingAirTrailsParticle->IsEmitting()) SuckingAirTrailsParticle->Play();
    const float share = SuckingAirEmissionRateOverTimeCurve.Evaluate(progress);
    // With the default rates of 10 and 100, a share of 0.5 gives 10 + 90 * 0.5 = 55, and a curve
    // that overshoots to 1.2 gives 118. Out of range the rate drops to 0 and the system is not
    // stopped.
    SuckingAirTrailsParticle->rate =
        near ? LerpUnclamped(SuckingAirEmissionRateOverTimeLow, SuckingAirEmissionRateOverTimeHight, share) : 0;
}

void Portal::OnVisibilityChanged(bool visible) {
    // Each change is sent as a step of 1 or -1 rather than as a state. A report that finds no
    // manager is dropped.
    if (const auto cameras = CameraManager::Instance(true))
        cameras->RefreshEnabledStatusOtherWorldCamera(visible ? 1 : -1);
}

}  // namespace KVT::Zelph::Core::Powers
