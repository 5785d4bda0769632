/*
 * Shows a group of renderers while the power is on and the story's values allow it, and hides
 * another set for that time. Wake gathers the group's materials, adds the particles, joins
 * PowerChanged and applies the state for no power. From then on PowerChanged does the switching,
 * while FrameStep only drives the pulse through the gathered materials. The materials are shared
 * ones, so the pulse reaches whatever else is drawn with them.
 */
#include "KVT/Zelph/Core/Powers/XRayObjectGroup.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Render/RenderSystem.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::Powers {
namespace {

using Managers::PowersManager;

const ShaderName XRayBoostParameter = "_XRayBoost";

// Empty references are skipped here, but Wake dereferences the entries of GroupMeshRenderers
// without a test, so that list must have no gaps.
void Show(const std::vector<Ref<Renderer>>& renderers, bool shown) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->SetEnabled(shown);
    }
}

}  // namespace

ENGINE_TYPE(XRayObjectGroup, Behaviour);

void XRayObjectGroup::XrayParticleOverride::Describe(Type<XrayParticleOverride>& type) {
    type.Field("forRenderer", &XrayParticleOverride::forRenderer)
        .Field("StartSize", &XrayParticleOverride::StartSize)
        .Field("EmissionRateOverTime", &XrayParticleOverride::EmissionRateOverTime)
        .Field("Material", &XrayParticleOverride::Material)
        .Field("ParticleSimSpaceDefault", &XrayParticleOverride::ParticleSimSpaceDefault);
}

void XRayObjectGroup::ProgressPointForXRAYGroup::Describe(Type<ProgressPointForXRAYGroup>& type) {
    type.Field("ValNode", &ProgressPointForXRAYGroup::ValNode)
        .Field("EnabledValue", &ProgressPointForXRAYGroup::EnabledValue);
}

void XRayObjectGroup::Describe(Type<XRayObjectGroup>& type) {
    type.Field("XrayObjectParticleTemplate", &XRayObjectGroup::XrayObjectParticleTemplate)
        .Field("ParticleStartSizeDefault", &XRayObjectGroup::ParticleStartSizeDefault)
        .Field("ParticleEmissionRateOverTimeDefault", &XRayObjectGroup::ParticleEmissionRateOverTimeDefault)
        .Field("ParticleMaterialDefault", &XRayObjectGroup::ParticleMaterialDefault)
        .Field("ParticleSimSpaceDefault", &XRayObjectGroup::ParticleSimSpaceDefault)
        .Field("GroupMeshRenderers", &XRayObjectGroup::GroupMeshRenderers)
        .Field("XrayParticleOverrides", &XRayObjectGroup::XrayParticleOverrides)
        .Field("MeshRenderersToTmpHide", &XRayObjectGroup::MeshRenderersToTmpHide)
        .Field("BoostCurve", &XRayObjectGroup::BoostCurve)
        .Field("BoostCurvePeriod", &XRayObjectGroup::BoostCurvePeriod)
        .Field("FinalEnabledValue", &XRayObjectGroup::FinalEnabledValue)
        .Field("GameProgressPoints", &XRayObjectGroup::GameProgressPoints);
}

// The first point whose value is still false decides, so the order of the list matters. With two
// points that hold false and then true, values 0 and 0 give false, 1 and 0 give true, and 1 and 1
// give FinalEnabledValue. An empty list gives FinalEnabledValue as well.
bool XRayObjectGroup::EvaluateGameProgress() const {
    for (const auto& [value, enabled] : GameProgressPoints) {
        if (!value->GetValueAsBool()) return enabled;
    }
    return FinalEnabledValue;
}

void XRayObjectGroup::AddProgressPoint(Ref<Graphs::Value::ValueNode> valueNode) {
    // The new point keeps the default EnabledValue of false, so it hides the group until its value
    // is reached. It goes last, so earlier points still take precedence. The test for an empty
    // node matters because EvaluateGameProgress dereferences each one.
    if (valueNode) GameProgressPoints.push_back({valueNode});
}

void XRayObjectGroup::Wake() {
    for (const Ref<Renderer>& renderer : GroupMeshRenderers) {
        const Ref<Material> material = renderer->SharedMaterial();
        // Renderers may share a material. Keeping it once spares FrameStep from setting the same
        // parameter several times.
        if (material && std::ranges::count(AllXrayObjetMaterials, material) == 0)
            AllXrayObjetMaterials.push_back(material);
        if (XrayObjectParticleTemplate) WrapInParticles(renderer);
    }
    PowersManager::Instance()->PowerChanged.Join(this, &XRayObjectGroup::PowerChanged);
    // Hides the group and shows its counterparts, whatever state they were set up in. It comes
    // after the loop so that the new particle systems are stopped and cleared too.
    PowerChanged(false);
}

void XRayObjectGroup::PrepareAhead() {
    // The particles that it wraps its renderers in as it wakes.
    if (!XrayObjectParticleTemplate || GroupMeshRenderers.empty()) return;
    RenderSystem::Current().PrepareMaterial(ParticleMaterialDefault);
    for (const XrayParticleOverride& own : XrayParticleOverrides) RenderSystem::Current().PrepareMaterial(own.Material);
}

void XRayObjectGroup::FrameStep() {
    // The elapsed time stands still while the power is off, so the pulse goes on from where it
    // stopped.
    if (!PowersManager::Instance()->PowerActive()) return;
    BoostParamElapsedTime += Time::Delta();
    // Subtracting the period instead of resetting to 0 keeps the rhythm even: with a period of 1,
    // a time of 1.03 goes on as 0.03. The period must be above 0, as the next step divides by it.
    if (BoostParamElapsedTime > BoostCurvePeriod) BoostParamElapsedTime -= BoostCurvePeriod;
    const float boost = BoostCurve.Evaluate(BoostParamElapsedTime / BoostCurvePeriod);
    for (const Ref<Material>& material : AllXrayObjetMaterials) material->SetFloat(XRayBoostParameter, boost);
}

void XRayObjectGroup::OnDestroy() {
    // The pointer is tested, so the group can also be destroyed when there is no manager left to
    // leave.
    if (const auto powers = PowersManager::Instance(true)) powers->PowerChanged.LeaveAll(this);
}

void XRayObjectGroup::WrapInParticles(Ref<Renderer> renderer) {
    const auto particles =
        Instantiate(XrayObjectParticleTemplate->Owner(), renderer->GetTransform())->Get<ParticleSystem>();
    // An override replaces all four settings together, not one by one. An entry made only to
    // change StartSize must therefore carry its own material, rate and simulation space too.
    const XrayParticleOverride* own = FindOverride(renderer);
    particles->shape = ParticleSystem::Shape::Surface;
    particles->surface = renderer.As<ShapeRenderer>();
    particles->SetSharedMaterial(own ? own->Material : ParticleMaterialDefault);
    particles->size = own ? own->StartSize : ParticleStartSizeDefault;
    particles->simulation = own ? own->ParticleSimSpaceDefault : ParticleSimSpaceDefault;
    particles->rate = own ? own->EmissionRateOverTime : ParticleEmissionRateOverTimeDefault;
    GroupParticleSystems.push_back(particles);
}

// The first entry for the renderer wins. The pointer leads into XrayParticleOverrides, so it must
// not be kept across a change to that vector.
const XRayObjectGroup::XrayParticleOverride* XRayObjectGroup::FindOverride(Ref<Renderer> renderer) const {
    const auto found = std::ranges::find(XrayParticleOverrides, renderer, &XrayParticleOverride::forRenderer);
    return found == XrayParticleOverrides.end() ? nullptr : &*found;
}

void XRayObjectGroup::PowerChanged(bool powerActive) {
    const bool shown = powerActive && EvaluateGameProgress();
    Show(GroupMeshRenderers, shown);
    Show(MeshRenderersToTmpHide, !shown);
    // Particle systems that have since been destroyed leave empty references, which must go before
    // the loop dereferences them.
    std::erase(GroupParticleSystems, nullptr);
    for (const Ref<ParticleSystem>& particles : GroupParticleSystems) {
        shown ? particles->Play() : particles->Stop();
        // Clear also removes the particles that are already out, so they don't outlast the
        // renderers that were just hidden.
        if (!shown) particles->Clear();
    }
}

}  // namespace KVT::Zelph::Core::Powers
