#pragma once

#include <array>

#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Geometry.h"
#include "Engine/Render/ShaderProperties.h"

namespace Engine {

/// The light that reaches a point, baked.
struct LightProbe {
    static constexpr int CoefficientCount = 27;

    static void Describe(Type<LightProbe>& type);

    Vec3 position;  ///< Relative to the object of the SceneLighting.
    /// Nine for red, then green, then blue: the linear light on a surface with normal (x, y, z) is their sum weighted
    /// by 1, y, z, x, xy, yz, 3zz - 1, xz, xx - yy.
    std::array<float, CoefficientCount> coefficients{};
};

/// The baked light of a scene. Renderers use the live one of their own scene.
class SceneLighting final : public Component {
public:
    static void Describe(Type<SceneLighting>& type);

    /// Empty when the scene has none.
    static Ref<SceneLighting> Of(const Scene& scene);

    const std::vector<std::shared_ptr<Texture>>& LightMaps() const { return lightMaps; }
    /// A direction map may be missing or null.
    void SetLightMaps(std::vector<std::shared_ptr<Texture>> colors, std::vector<std::shared_ptr<Texture>> directions);

    /// Those of all probes, one after another.
    std::vector<float> ProbeCoefficients() const;
    size_t ProbeCoefficientCount() const { return probes.size() * LightProbe::CoefficientCount; }
    /// Throws unless there are enough for every probe.
    void SetProbeCoefficients(const std::vector<float>& coefficients);

private:
    friend class LocalLight;

    static constexpr Color DefaultSky{0.9f, 0.9f, 0.9f};
    static constexpr Color DefaultGround{0.5f, 0.5f, 0.5f};

    void OnEnable() override;
    void OnDisable() override;
    std::array<Vec3, 9> AmbientAt(Vec3 point) const;

    std::vector<std::shared_ptr<Texture>> lightMaps;      ///< Each holds sqrt(linear light / 4).
    std::vector<std::shared_ptr<Texture>> directionMaps;  ///< Toward the main light, as (direction + 1) / 2.
    std::vector<LightProbe> probes;
    Color ambientSky = DefaultSky;        ///< From above, without probes.
    Color ambientGround = DefaultGround;  ///< From below, without probes.
};

/// A cube map of the surroundings, for the renderers nearest to its box whose materials name none.
class ReflectionProbe final : public Component {
public:
    static void Describe(Type<ReflectionProbe>& type);

    Bounds WorldBounds() const { return {GetTransform().Position() + center, size / 2}; }
    void SetTexture(std::shared_ptr<Texture> value);
    void SetBox(Vec3 boxSize, bool projected);
    /// Sets "_ReflMap", "_ReflIntensity", "_ReflPosition", "_ReflBoxMin" and "_ReflBoxMax".
    void WriteTo(ShaderProperties& properties) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Texture> texture;
    float intensity = 1;
    Vec3 center;  ///< Of the box, from the probe, along the world's axes.
    Vec3 size{10, 10, 10};
    bool boxProjection = false;  ///< Treats the picture as painted on the box, not as infinitely far.
};

/// One renderer's share of the baked light, looked up again only when it or the lighting has changed.
class LocalLight {
public:
    void Refresh(const Scene& scene, Vec3 point, int lightMap);

    ShaderProperties properties;
    std::array<Vec3, 9> ambient;

private:
    Vec3 knownPoint;
    int knownLightMap = -1;
    uint32_t knownVersion = 0;
};

}  // namespace Engine
