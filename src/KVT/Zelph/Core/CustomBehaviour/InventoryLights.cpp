/*
 * Feeds point lights to materials through numbered shader properties instead of through lights of
 * the scene. On every frame one behaviour writes its object's position and its own colour,
 * intensity and radius into one slot of each listed material. The other moves its object along
 * with the game camera, so a light on the same object follows the view. Lights that share a
 * material need different slots, or the last one to write wins.
 */
#include "KVT/Zelph/Core/CustomBehaviour/InventoryLights.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Render/Camera.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::CustomBehaviour {

namespace {

struct Slot {
    ShaderName position, color, intensity, radius;
};

// The rows stand in the order of the enum, so PointLight1, with value 0, gets the first. A
// negative value becomes a huge size_t, so the one comparison rejects it too, and callers must
// expect null.
const Slot* SlotOf(LightInventoryZLR::LightInvZLRType type) {
    static const Slot Slots[] = {
        {"_PointLight1Position", "_PointLight1Color", "_PointLight1Intensity", "_PointLight1Radius"},
        {"_PointLight2Position", "_PointLight2Color", "_PointLight2Intensity", "_PointLight2Radius"},
        {"_PointLight3Position", "_PointLight3Color", "_PointLight3Intensity", "_PointLight3Radius"},
    };
    const auto index = static_cast<size_t>(type);
    return index < std::size(Slots) ? &Slots[index] : nullptr;
}

}  // namespace

void LightInventoryZLR::Describe(Type<LightInventoryZLR>& type) {
    type.Field("AffectedMaterials", &LightInventoryZLR::AffectedMaterials)
        .Field("LightType", &LightInventoryZLR::LightType)
        .Field("LightColor", &LightInventoryZLR::LightColor)
        .Field("LightIntensity", &LightInventoryZLR::LightIntensity)
        .Field("LightRadius", &LightInventoryZLR::LightRadius);
}

void LightInventoryZLR::Reserve() const {
    const Slot* slot = SlotOf(LightType);
    if (!slot) return;
    for (const Ref<Material>& m : AffectedMaterials) {
        // A slot with a radius or an intensity is left as it is. With LightRadius at 5, a slot at
        // 0 and 0 gets radius 5 and keeps intensity 0, so a second call changes nothing.
        if (m && m->GetFloat(slot->radius) == 0 && m->GetFloat(slot->intensity) == 0)
            m->SetFloat(slot->radius, LightRadius);
    }
}

void LightInventoryZLR::RefreshAll() const {
    for (const Ref<Material>& m : AffectedMaterials) UpdateMaterial(m);
}

void LightInventoryZLR::UpdateMaterial(Ref<Material> m) const {
    const Slot* slot = SlotOf(LightType);
    // Empty entries in the list are skipped, and an unknown slot writes nothing.
    if (!m || !slot) return;
    m->SetVector(slot->position, ToVec4(GetTransform().Position()));
    m->SetColor(slot->color, LightColor);
    m->SetFloat(slot->intensity, LightIntensity);
    m->SetFloat(slot->radius, LightRadius);
}

/// Keeps its object, and so its light, at a fixed place before the game camera.
class LightInventorySetAsBacklight : public Behaviour {
public:
    static void Describe(Type<LightInventorySetAsBacklight>& type) {
        type.Field("BacklightDistanceFromCamera", &LightInventorySetAsBacklight::BacklightDistanceFromCamera)
            .Field("UoDownOffset", &LightInventorySetAsBacklight::UoDownOffset);
    }

private:
    void Start() override { Refresh(); }
    void FrameStep() override { Refresh(); }

    // Works along the camera's own axes and leaves the rotation alone. Values of 1 and -0.5 put
    // the object one unit ahead of the camera and half a unit below its centre.
    void Refresh() const {
        const Transform& camera = Managers::CameraManager::Instance()->GameCamera()->GetTransform();
        GetTransform().SetPosition(camera.Position() + camera.Forward() * BacklightDistanceFromCamera +
                                   camera.Up() * UoDownOffset);
    }

    float BacklightDistanceFromCamera = 1;
    float UoDownOffset = 0;
};

ENGINE_TYPE(LightInventoryZLR, Behaviour);
ENGINE_TYPE(LightInventorySetAsBacklight, Behaviour);

}  // namespace KVT::Zelph::Core::CustomBehaviour
