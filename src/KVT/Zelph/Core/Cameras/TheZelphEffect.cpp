#include "KVT/Zelph/Core/Cameras/TheZelphEffect.h"

#include "Engine/Content/Type.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/ShaderProperties.h"
#include "KVT/Zelph/Core/Managers/QualitySettingsManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::Cameras {
namespace {

const ShaderName U_FOGStrength = "FOGStrength", U_FOGMinDistance = "FOGMinDistance",
                 U_FOGMaxDistance = "FOGMaxDistance", U_FOGColor = "FOGColor", K_USEFOG = "USEFOG";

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
    // The fog comes and goes with the stages, and would compile every lit material again each time it does.
    if (EffectSupported) {
        RenderSystem::Current().PrepareKeyword(K_USEFOG);
        return;
    }
    SetEnabled(false);
    ShaderGlobals().SetKeyword(K_USEFOG, false);
}

}  // namespace KVT::Zelph::Core::Cameras
