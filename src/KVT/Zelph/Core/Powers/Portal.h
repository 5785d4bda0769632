#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Math/Curve.h"

namespace Engine {
class AudioSource;
class Material;
class MeshRenderer;
class ParticleSystem;
class WindZone;
}  // namespace Engine

namespace KVT::Zelph::Core::Powers {

/// A hole into the other time, which the player holds to pass through. Portals come in pairs at the same place in both
/// times: the one on the player's side shows the picture, and the other opens the other-world camera's view for it.
class Portal : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    static void Describe(Engine::Type<Portal>& type);

    /// The particles and the sound of appearing.
    void StartParticles();

    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;

private:
    void Wake() override;
    void PrepareAhead() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Disable(); }
    void Start() override;
    void FrameStep() override;

    void CreateEffects();
    Engine::Ref<Engine::MeshRenderer> CreatePlane(std::string name, Engine::Ref<Engine::Material> material) const;
    bool IsOnPlayersSide() const;
    void Refresh();
    void Disable();
    void SuckAir(bool near, float progress);
    void OnVisibilityChanged(bool visible);

    Engine::Curve pitchWhenPortalingCurve = Engine::Curve::EaseInOut(0, 1, 1, 0.5f);
    Engine::Ref<Engine::AudioSource> PortalEnergyAudioTemplate;
    Engine::Ref<Engine::ParticleSystem> PortalStartParticleTemplate;
    float PortalStartParticleInstantiateOffset = -1;  ///< Along the forward axis, which points at the camera.
    Engine::Ref<Engine::ParticleSystem> PortalSuckParticleTemplate;
    float PortalSuckParticleInstantiateOffset = 0.5f;
    Engine::Ref<Engine::ParticleSystem> SuckingAirTrailsParticleTemplate;
    float PortalWindDistance = 4;
    float SuckingAirEmissionRateOverTimeLow = 10;     ///< At rest.
    float SuckingAirEmissionRateOverTimeHight = 100;  ///< At the end of a hold.
    Engine::Curve SuckingAirEmissionRateOverTimeCurve{{{0, 0, 0, 3}, {1, 1, 0, 0}}};

    bool IAmPortalPresent = false;
    Engine::Ref<Engine::MeshRenderer> MeshRendHackResetPlaneForPortalOnOtherSide;
    Engine::Ref<Engine::MeshRenderer> MeshRendHackResetPlaneForPortalOnPlayerSide;
    Engine::Ref<Engine::MeshRenderer> MeshRendMainPortal;
    Engine::Ref<Engine::AudioSource> InstancePortalEnergyAudio;
    Engine::Ref<Engine::ParticleSystem> InstancePortalStartParticle;
    Engine::Ref<Engine::ParticleSystem> InstancePortalSuckParticle;
    Engine::Ref<Engine::ParticleSystem> SuckingAirTrailsParticle;
    Engine::Ref<Engine::WindZone> PortalSuckWindZone;
};

}  // namespace KVT::Zelph::Core::Powers
