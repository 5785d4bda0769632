#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Render/Material.h"

namespace KVT::Zelph::Core::CustomBehaviour {

/// One of the three point lights of an examined item's materials.
class LightInventoryZLR : public Engine::Behaviour {
public:
    enum class LightInvZLRType { PointLight1, PointLight2, PointLight3 };

    static void Describe(Engine::Type<LightInventoryZLR>& type);

    /// Gives its slot in materials that have no light there yet its radius, which chooses the variant of their shader,
    /// but no light: what they show stays the same, and the variant that they are drawn with once the item has been
    /// examined is compiled with whatever draws them first, rather than in the frames of its close-up.
    void Reserve() const;

private:
    void Start() override { RefreshAll(); }
    void FrameStep() override { RefreshAll(); }

    void RefreshAll() const;
    void UpdateMaterial(Engine::Ref<Engine::Material> m) const;

    std::vector<Engine::Ref<Engine::Material>> AffectedMaterials;
    LightInvZLRType LightType = LightInvZLRType::PointLight1;
    Engine::Color LightColor = Engine::Color::White;
    float LightIntensity = 1;
    float LightRadius = 5;
};

}  // namespace KVT::Zelph::Core::CustomBehaviour
