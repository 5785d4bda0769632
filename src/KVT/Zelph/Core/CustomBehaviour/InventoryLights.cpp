#include "Engine/Content/Type.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::CustomBehaviour {

/// One of the three point lights of an examined item's materials.
class LightInventoryZLR : public Behaviour {
public:
    enum class LightInvZLRType { PointLight1, PointLight2, PointLight3 };

    static void Describe(Type<LightInventoryZLR>& type) {
        type.Field("AffectedMaterials", &LightInventoryZLR::AffectedMaterials)
            .Field("LightType", &LightInventoryZLR::LightType)
            .Field("LightColor", &LightInventoryZLR::LightColor)
            .Field("LightIntensity", &LightInventoryZLR::LightIntensity)
            .Field("LightRadius", &LightInventoryZLR::LightRadius);
    }

private:
    struct Slot {
        ShaderName position, color, intensity, radius;
    };

    void Start() override { RefreshAll(); }
    void FrameStep() override { RefreshAll(); }

    void RefreshAll() const {
        for (const Ref<Material>& m : AffectedMaterials) UpdateMaterial(m);
    }

    void UpdateMaterial(Ref<Material> m) const {
        static const Slot Slots[] = {
            {"_PointLight1Position", "_PointLight1Color", "_PointLight1Intensity", "_PointLight1Radius"},
            {"_PointLight2Position", "_PointLight2Color", "_PointLight2Intensity", "_PointLight2Radius"},
            {"_PointLight3Position", "_PointLight3Color", "_PointLight3Intensity", "_PointLight3Radius"},
        };
        const auto index = static_cast<size_t>(LightType);
        if (!m || index >= std::size(Slots)) return;
        m->SetVector(Slots[index].position, ToVec4(GetTransform().Position()));
        m->SetColor(Slots[index].color, LightColor);
        m->SetFloat(Slots[index].intensity, LightIntensity);
        m->SetFloat(Slots[index].radius, LightRadius);
    }

    std::vector<Ref<Material>> AffectedMaterials;
    LightInvZLRType LightType = LightInvZLRType::PointLight1;
    Color LightColor = Color::White;
    float LightIntensity = 1;
    float LightRadius = 5;
};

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
