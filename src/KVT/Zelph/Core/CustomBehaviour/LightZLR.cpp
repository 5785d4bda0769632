/*
 * Writes one light's settings into the shared materials of the listed renderers as plain shader
 * properties. RefreshAll walks AffectedMaterials, looks up each material once and hands it to
 * UpdateMaterial, which picks one of two property sets by LightType. Position and direction are
 * read from this object's transform at the moment of writing, so a moved or turned light takes
 * effect at the next refresh.
 */
#include "KVT/Zelph/Core/CustomBehaviour/LightZLR.h"

#include "Engine/Content/Type.h"

using namespace Engine;

namespace KVT::Zelph::Core::CustomBehaviour {
namespace {

// The two specular names carry no point light prefix, so writing them replaces what the material
// itself holds under those names. The updateSpecular flag of an entry decides whether that
// happens.
const ShaderName _PointLightPositionPropName = "_PointLightPosition", _PointLightColorPropName = "_PointLightColor",
                 _PointLightIntensityPropName = "_PointLightIntensity", _PointLightRadiusPropName = "_PointLightRadius",
                 _PointLightSpecularPowerPropName = "_SpecularPower",
                 _PointLightSpecularColorPropName = "_SpecularColor";
const ShaderName _OL_TintPropName = "_OL_Tint", _OL_IntensityPropName = "_OL_Intensity",
                 _OL_VectorPropName = "_OL_Vector", _OL_DistancePropName = "_OL_Distance",
                 _OL_SoftnessPropName = "_OL_Softness";

}  // namespace

ENGINE_TYPE(LightZLR, Behaviour);

void LightZLR::MaterialOnMesh::Describe(Type<MaterialOnMesh>& type) {
    // cachedRendMat is left out because RefreshAll fills it at run time.
    type.Field("rend", &MaterialOnMesh::rend)
        .Field("slotIndex", &MaterialOnMesh::slotIndex)
        .AtLeast(0)
        .Field("updateSpecular", &MaterialOnMesh::updateSpecular);
}

void LightZLR::Describe(Type<LightZLR>& type) {
    type.Field("AffectedMaterials", &LightZLR::AffectedMaterials)
        .Field("LightType", &LightZLR::LightType)
        .Field("LightColor", &LightZLR::LightColor)
        .Field("LightIntensity", &LightZLR::LightIntensity)
        .Field("LightRadius", &LightZLR::LightRadius)
        .Field("LightSoftness", &LightZLR::LightSoftness)
        .Field("SpecularPower", &LightZLR::SpecularPower)
        .Field("SpecularColor", &LightZLR::SpecularColor);
}

void LightZLR::RefreshAll() {
    for (MaterialOnMesh& entry : AffectedMaterials) {
        if (!entry.rend) continue;
        // The lookup is kept, so a material put into the slot later goes unnoticed until Start
        // clears the cache. An empty slot is looked up again at each refresh.
        if (!entry.cachedRendMat) entry.cachedRendMat = entry.rend->SharedMaterial(entry.slotIndex);
        UpdateMaterial(entry.cachedRendMat, entry.updateSpecular);
    }
}

void LightZLR::UpdateMaterial(Ref<Material> m, bool updateSpecular) const {
    if (!m) return;
    switch (LightType) {
    case LightZLRType::PointLight: return WritePointLight(*m, updateSpecular);
    case LightZLRType::OutsideLightPointLight: return WriteOutsideLight(*m, GetTransform().Position());
    // Negated so that the vector points back toward the light: a forward of (0, -1, 0) is written
    // as (0, 1, 0). The point type writes a position into the same property.
    case LightZLRType::OutsideLightDirectionLight: return WriteOutsideLight(*m, -GetTransform().Forward());
    }
}

void LightZLR::Start() {
    // Materials may have been replaced while the scene woke.
    for (MaterialOnMesh& entry : AffectedMaterials) entry.cachedRendMat = nullptr;
    RefreshAll();
}

void LightZLR::WritePointLight(Material& m, bool updateSpecular) const {
    m.SetVector(_PointLightPositionPropName, ToVec4(GetTransform().Position()));
    m.SetColor(_PointLightColorPropName, LightColor);
    m.SetFloat(_PointLightIntensityPropName, LightIntensity);
    m.SetFloat(_PointLightRadiusPropName, LightRadius);
    if (!updateSpecular) return;
    m.SetFloat(_PointLightSpecularPowerPropName, SpecularPower);
    m.SetColor(_PointLightSpecularColorPropName, SpecularColor);
}

void LightZLR::WriteOutsideLight(Material& m, Vec3 vector) const {
    m.SetVector(_OL_VectorPropName, ToVec4(vector));
    m.SetColor(_OL_TintPropName, LightColor);
    m.SetFloat(_OL_IntensityPropName, LightIntensity);
    m.SetFloat(_OL_DistancePropName, LightRadius);
    m.SetFloat(_OL_SoftnessPropName, LightSoftness);
}

}  // namespace KVT::Zelph::Core::CustomBehaviour
