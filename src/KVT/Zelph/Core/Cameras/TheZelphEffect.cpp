#include "KVT/Zelph/Core/Cameras/TheZelphEffect.h"

#include "Engine/Content/Type.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/ShaderProperties.h"
#include "KVT/Zelph/Core/Cameras/PostProcessModules.h"
#include "KVT/Zelph/Core/Graphs/Stage/StageGraph.h"
#include "KVT/Zelph/Core/Graphs/Stage/StageNode.h"
#include "KVT/Zelph/Core/Managers/QualitySettingsManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::Cameras {
namespace {

const ShaderName U_FOGStrength = "FOGStrength", U_FOGMinDistance = "FOGMinDistance",
                 U_FOGMaxDistance = "FOGMaxDistance", U_FOGColor = "FOGColor", K_USEFOG = "USEFOG";

/// Whether the chapter's stages can both show the fog and clear it, from this strength on: their looks set it at every
/// arrival and in every transition. Without the stages to ask, it may.
bool FogMaySwitch(float strength) {
    const auto stages = Managers::StageManager::Instance(true);
    const auto graph = stages ? stages->ChapterStageGraphP() : nullptr;
    if (!graph) return true;
    bool on = strength > 0, off = strength <= 0;
    for (const auto& stage : graph->StageNodes) {
        if (!stage || !stage->StagePostProcessModule) continue;
        (stage->StagePostProcessModule->FOGStrength > 0 ? on : off) = true;
    }
    return on && off;
}

}  // namespace

ENGINE_TYPE(TheZelphEffect, Behaviour);

void TheZelphEffect::Describe(Type<TheZelphEffect>& type) {
    type.Field("fog_Strength", &TheZelphEffect::fog_Strength)
        .Field("fog_MinDistance", &TheZelphEffect::fog_MinDistance)
        .Field("fog_MaxDistance", &TheZelphEffect::fog_MaxDistance)
        .Field("fog_Color", &TheZelphEffect::fog_Color);
}

void TheZelphEffect::SetFOG_Strength(float value) {
    const bool wasOn = std::exchange(fog_Strength, Clamp01(value)) > 0, isOn = fog_Strength > 0;
    if (EffectSupported && isOn != wasOn) ShaderGlobals().SetKeyword(K_USEFOG, isOn);
    ShaderGlobals().SetFloat(U_FOGStrength, fog_Strength);
}

void TheZelphEffect::SetFOG_MinDistance(float value) {
    fog_MinDistance = std::max(0.f, value);
    ShaderGlobals().SetFloat(U_FOGMinDistance, fog_MinDistance);
}

void TheZelphEffect::SetFOG_MaxDistance(float value) {
    fog_MaxDistance = std::max(0.001f, value);
    ShaderGlobals().SetFloat(U_FOGMaxDistance, fog_MaxDistance);
}

void TheZelphEffect::SetFOG_Color(Color value) {
    fog_Color = value;
    ShaderGlobals().SetColor(U_FOGColor, fog_Color);
}

void TheZelphEffect::CheckSupport() {
    const auto quality = Managers::QualitySettingsManager::Instance(true);
    EffectSupported = !quality || quality->UseFog();
    // Where the fog comes and goes with the stages, every lit material would be compiled again each time it does; a
    // chapter whose stages all have it, or none, needs each material only once.
    RenderSystem::Current().PrepareKeyword(K_USEFOG, EffectSupported && FogMaySwitch(fog_Strength));
    if (EffectSupported) return;
    SetEnabled(false);
    ShaderGlobals().SetKeyword(K_USEFOG, false);
}

}  // namespace KVT::Zelph::Core::Cameras
