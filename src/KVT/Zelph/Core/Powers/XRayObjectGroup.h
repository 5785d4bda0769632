#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Render/ParticleSystem.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"

namespace KVT::Zelph::Core::Powers {

/// Renderers that only the eyepiece shows, and only at the right point of the story. They are wrapped in particles,
/// and their materials pulse. What is shown changes only when the power is switched.
class XRayObjectGroup : public Engine::Behaviour {
public:
    struct XrayParticleOverride {
        static void Describe(Engine::Type<XrayParticleOverride>& type);

        Engine::Ref<Engine::Renderer> forRenderer;
        float StartSize = 0.1f;
        float EmissionRateOverTime = 10;
        Engine::Ref<Engine::Material> Material;
        Engine::ParticleSystem::Simulation ParticleSimSpaceDefault{};
    };

    /// The group's visibility for as long as the value is 0 and every earlier point has been reached.
    struct ProgressPointForXRAYGroup {
        static void Describe(Engine::Type<ProgressPointForXRAYGroup>& type);

        Engine::Ref<Graphs::Value::ValueNode> ValNode;
        bool EnabledValue = false;
    };

    static void Describe(Engine::Type<XRayObjectGroup>& type);

    /// Whether the power would show the group now.
    bool EvaluateGameProgress() const;
    /// An empty node is ignored.
    void AddProgressPoint(Engine::Ref<Graphs::Value::ValueNode> valueNode);

private:
    void Wake() override;
    void FrameStep() override;
    void OnDestroy() override;
    void PrepareAhead() override;

    void WrapInParticles(Engine::Ref<Engine::Renderer> renderer);
    const XrayParticleOverride* FindOverride(Engine::Ref<Engine::Renderer> renderer) const;
    void PowerChanged(bool powerActive);

    Engine::Ref<Engine::ParticleSystem> XrayObjectParticleTemplate;
    float ParticleStartSizeDefault = 0.1f;
    float ParticleEmissionRateOverTimeDefault = 10;
    Engine::Ref<Engine::Material> ParticleMaterialDefault;
    Engine::ParticleSystem::Simulation ParticleSimSpaceDefault{};
    std::vector<Engine::Ref<Engine::Renderer>> GroupMeshRenderers;
    std::vector<XrayParticleOverride> XrayParticleOverrides;
    std::vector<Engine::Ref<Engine::Renderer>> MeshRenderersToTmpHide;  ///< Hidden while the group shows.
    Engine::Curve BoostCurve = Engine::Curve::Linear(0, 1, 1, 1);
    float BoostCurvePeriod = 1;     ///< Seconds.
    bool FinalEnabledValue = true;  ///< Once every point has been reached.
    std::vector<ProgressPointForXRAYGroup> GameProgressPoints;

    std::vector<Engine::Ref<Engine::Material>> AllXrayObjetMaterials;
    std::vector<Engine::Ref<Engine::ParticleSystem>> GroupParticleSystems;
    float BoostParamElapsedTime = 0;
};

}  // namespace KVT::Zelph::Core::Powers
