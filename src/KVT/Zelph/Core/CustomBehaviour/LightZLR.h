#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Render/Renderer.h"

namespace KVT::Zelph::Core::CustomBehaviour {

/// A light of the rooms, which writes itself into its shared materials every frame.
class LightZLR : public Engine::Behaviour {
public:
    enum class LightZLRType { PointLight, OutsideLightPointLight, OutsideLightDirectionLight };

    struct MaterialOnMesh {
        static void Describe(Engine::Type<MaterialOnMesh>& type);

        Engine::Ref<Engine::Renderer> rend;
        Engine::Ref<Engine::Material> cachedRendMat;
        int slotIndex = 0;
        bool updateSpecular = false;
    };

    static void Describe(Engine::Type<LightZLR>& type);

    void RefreshAll();
    /// A missing material is ignored.
    void UpdateMaterial(Engine::Ref<Engine::Material> m, bool updateSpecular) const;

    std::vector<MaterialOnMesh> AffectedMaterials;
    LightZLRType LightType = LightZLRType::PointLight;
    Engine::Color LightColor = Engine::Color::White;
    float LightIntensity = 1;
    float LightRadius = 5;    ///< Metres.
    float LightSoftness = 1;  ///< Of an outside light: 0 lights only what faces it, 1 wraps all around.
    float SpecularPower = 10;
    Engine::Color SpecularColor = Engine::Color::White;

private:
    void Start() override;
    void FrameStep() override { RefreshAll(); }
    void WritePointLight(Engine::Material& m, bool updateSpecular) const;
    void WriteOutsideLight(Engine::Material& m, Engine::Vec3 vector) const;
};

}  // namespace KVT::Zelph::Core::CustomBehaviour
