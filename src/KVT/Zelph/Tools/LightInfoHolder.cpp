/*
 * Ties the fields of the lighting assets to content and supplies their few operations. The assets
 * form a chain: a SceneLMPhaseBake refers to a LightInfoHolder, which refers to a
 * LightMappingInfo. The first two also carry their own lists of objects to switch, which
 * ContainsObjectID searches.
 */
#include "KVT/Zelph/Tools/LightInfoHolder.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Core/Scene.h"
#include "Engine/Render/Lighting.h"

using namespace Engine;

namespace KVT::Zelph::Tools {

ENGINE_TYPE(LightMappingInfo, Asset);
ENGINE_TYPE(LightInfoHolder, Asset);
ENGINE_TYPE(SceneLMPhaseBake, Asset);

void LightMappingInfo::Describe(Type<LightMappingInfo>& type) {
    type.Field("_lightMaps", &LightMappingInfo::_lightMaps)
        .Field("_dirMaps", &LightMappingInfo::_dirMaps)
        .Field("_lightProbesCoeficients", &LightMappingInfo::_lightProbesCoeficients)
        .Field("_lightingDataAssetName", &LightMappingInfo::_lightingDataAssetName);
}

void LightMappingInfo::saveLightProbesInfo() {
    const auto lighting = SceneLighting::Of(ActiveScene());
    // Replaces what was stored, and a scene without lighting leaves the list empty instead of
    // keeping old values. With 27 to a probe, four probes give 108 numbers.
    _lightProbesCoeficients = lighting ? lighting->ProbeCoefficients() : std::vector<float>();
}

void IDActivation::Describe(Type<IDActivation>& type) {
    type.Field("ID", &IDActivation::ID).Field("Active", &IDActivation::Active);
}

void LightInfoHolder::Describe(Type<LightInfoHolder>& type) {
    type.Field("LightMappingInfo", &LightInfoHolder::LightMappingInfo)
        .Field("PostApplyLightmap", &LightInfoHolder::PostApplyLightmap);
}

bool LightInfoHolder::ContainsObjectID(Ref<Core::ObjectID> oid) const {
    // Looks at the ID alone, so an entry whose Active is false still counts as contained.
    return std::ranges::count(PostApplyLightmap, oid, &IDActivation::ID) > 0;
}

void SceneLMPhaseBake::Describe(Type<SceneLMPhaseBake>& type) {
    type.Field("CheckSceneName", &SceneLMPhaseBake::CheckSceneName)
        .Field("FolderLMPhaseName", &SceneLMPhaseBake::FolderLMPhaseName)
        .Field("LinkedLightInfoHolder", &SceneLMPhaseBake::LinkedLightInfoHolder)
        .Field("PreBake", &SceneLMPhaseBake::PreBake);
}

bool SceneLMPhaseBake::ContainsObjectID(Ref<Core::ObjectID> oid) const {
    // Searches PreBake and nothing else: an object listed just in the linked holder's
    // PostApplyLightmap is not found here.
    return std::ranges::count(PreBake, oid, &IDActivation::ID) > 0;
}

}  // namespace KVT::Zelph::Tools
