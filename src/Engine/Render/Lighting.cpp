/*
 * Finds the baked light for a point in a scene and stores it as shader properties and nine ambient
 * coefficients. LocalLight::Refresh drives this: it asks for the scene's lighting, blends its
 * probes, picks light maps by index and adds the nearest reflection. Setters and enabling or
 * disabling raise a version number shared within a world, and Refresh does its work again only
 * when that number, the point or the light map differs. Scenes still waiting to begin are searched
 * through their objects, as their components are not yet in the live lists.
 */
#include "Engine/Render/Lighting.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Render/Live.h"
#include "Engine/Render/Texture.h"

namespace Engine {
namespace {

const ShaderName LightMap = "_LightMap", DirectionMap = "_DirectionMap", KeyLight = "_KeyLight", ReflMap = "_ReflMap",
                 ReflIntensity = "_ReflIntensity", ReflPosition = "_ReflPosition", ReflBoxMin = "_ReflBoxMin",
                 ReflBoxMax = "_ReflBoxMax";

/// Counts the changes of lighting, so that renderers know when to look again.
struct LightingVersion {
    // Starts above the 0 of a new LocalLight, so that its first Refresh always looks.
    uint32_t number = 1;
};

void LightingChanged() {
    ++WorldLocal<LightingVersion>().number;
}

// Squaring stands in for the exact gamma curve: 0.5 becomes 0.25.
Vec3 ToLinear(Color color) {
    const Vec3 rgb = ToVec4(color).XYZ();
    return rgb * rgb;
}

std::array<Vec3, 9> Hemispheres(Color sky, Color ground) {
    return {(ToLinear(sky) + ToLinear(ground)) / 2, (ToLinear(sky) - ToLinear(ground)) / 2};
}

/// Toward the brightest side; leaning, so that even light from straight above shows the relief of a floor.
Vec3 KeyDirection(const std::array<Vec3, 9>& ambient) {
    // Coefficients 3, 1 and 2 go with x, y and z; the dot product adds up their three colours.
    // Light from straight above, (0, 1, 0), ends as about (-0.23, 0.95, -0.20). The lean is
    // shorter than 1, so it cannot cancel a unit vector.
    const Vec3 brightest{Dot(ambient[3], Vec3::One), Dot(ambient[1], Vec3::One), Dot(ambient[2], Vec3::One)};
    return (brightest.Normalized() + Vec3{-0.35f, 0.45f, -0.3f}).Normalized();
}

/// Those of a scene that waits to begin, which has none live yet, such as one readied behind a loading screen.
template <class T>
std::vector<T*> AllOfWaiting(const Scene& scene) {
    std::vector<T*> all;
    if (!scene.IsWaiting()) return all;
    for (const Ref<SceneObject>& root : scene.Roots()) {
        for (const Ref<T>& found : root->FindAllInChildren<T>()) all.push_back(found.Get());
    }
    return all;
}

// Pairs compare by the distance to the box, then by that to the probe itself. Inside two
// overlapping boxes the first is 0 for both, so (0, 2) wins over (0, 3). There is no farthest
// distance: any probe of the scene beats none.
const ReflectionProbe* NearestReflection(const Scene& scene, Vec3 point) {
    const ReflectionProbe* nearest = nullptr;
    std::pair best{Infinity, Infinity};
    const auto waiting = AllOfWaiting<ReflectionProbe>(scene);
    for (const ReflectionProbe* probe : scene.IsWaiting() ? waiting : Live<ReflectionProbe>::All()) {
        const std::pair distances{Distance(probe->WorldBounds().ClosestPoint(point), point),
                                  Distance(probe->GetTransform().Position(), point)};
        // The live list spans scenes, so those of others are passed over.
        if (&probe->GetScene() != &scene || !(distances < best)) continue;
        best = distances;
        nearest = probe;
    }
    return nearest;
}

// An index outside the table, such as the -1 of no light map, gives null. So does a direction
// table shorter than that of the colours.
std::shared_ptr<Texture> EntryOf(const std::vector<std::shared_ptr<Texture>>& table, int index) {
    return index >= 0 && index < std::ssize(table) ? table[index] : nullptr;
}

}  // namespace

ENGINE_TYPE(SceneLighting, Component);
ENGINE_TYPE(ReflectionProbe, Component);

void LightProbe::Describe(Type<LightProbe>& type) {
    type.Field("position", &LightProbe::position).Field("coefficients", &LightProbe::coefficients);
}

void SceneLighting::Describe(Type<SceneLighting>& type) {
    type.Field("lightMaps", &SceneLighting::lightMaps)
        .Field("directionMaps", &SceneLighting::directionMaps)
        .Field("probes", &SceneLighting::probes)
        .Field("ambientSky", &SceneLighting::ambientSky)
        .Field("ambientGround", &SceneLighting::ambientGround);
}

Ref<SceneLighting> SceneLighting::Of(const Scene& scene) {
    for (SceneLighting* lighting : Live<SceneLighting>::All()) {
        if (&lighting->GetScene() == &scene) return lighting;
    }
    // For a scene that is not waiting this list is empty, and so is the result.
    const auto waiting = AllOfWaiting<SceneLighting>(scene);
    return waiting.empty() ? nullptr : waiting.front();
}

void SceneLighting::SetLightMaps(std::vector<std::shared_ptr<Texture>> colors,
                                 std::vector<std::shared_ptr<Texture>> directions) {
    lightMaps = std::move(colors);
    directionMaps = std::move(directions);
    LightingChanged();
}

std::vector<float> SceneLighting::ProbeCoefficients() const {
    std::vector<float> all;
    for (const LightProbe& probe : probes) all.insert(all.end(), probe.coefficients.begin(), probe.coefficients.end());
    return all;
}

void SceneLighting::SetProbeCoefficients(const std::vector<float>& coefficients) {
    // Checked before anything is copied, so a throw leaves the probes as they were. Two probes
    // need 54 numbers; with 60, the last six are ignored.
    if (coefficients.size() < ProbeCoefficientCount()) {
        throw std::invalid_argument("there are too few coefficients for the scene's light probes");
    }
    const float* next = coefficients.data();
    for (LightProbe& probe : probes) {
        std::copy_n(next, LightProbe::CoefficientCount, probe.coefficients.begin());
        next += LightProbe::CoefficientCount;
    }
    LightingChanged();
}

void SceneLighting::OnEnable() {
    Live<SceneLighting>::Add(this);
    LightingChanged();
}

void SceneLighting::OnDisable() {
    Live<SceneLighting>::Remove(this);
    LightingChanged();
}

std::array<Vec3, 9> SceneLighting::AmbientAt(Vec3 point) const {
    if (probes.empty()) return Hemispheres(ambientSky, ambientGround);
    // Probes are stored relative to this object, so the point is brought to them.
    const Vec3 local = GetTransform().InverseTransformPoint(point);
    std::array<Vec3, 9> sum;
    float total = 0;
    for (const auto& [position, numbers] : probes) {
        // Falling with the fourth power, only the nearest probes count, and yet nothing jumps on the way between them.
        const float squared = (position - local).LengthSquared() + 0.01f;
        // The 0.01 keeps this finite on top of a probe: the weight there is 10000, against about
        // 0.98 at a distance of 1 and 0.06 at 2.
        const float weight = 1 / (squared * squared);
        // The numbers lie colour by colour, nine each: coefficient 2 takes entries 2, 11 and 20 as
        // red, green and blue.
        for (size_t k = 0; k < sum.size(); ++k) sum[k] += Vec3{numbers[k], numbers[9 + k], numbers[18 + k]} * weight;
        total += weight;
    }
    // Makes the weights add up to one, so a single probe gives its own numbers at any distance.
    for (Vec3& coefficient : sum) coefficient /= total;
    return sum;
}

void ReflectionProbe::Describe(Type<ReflectionProbe>& type) {
    type.Field("texture", &ReflectionProbe::texture)
        .Field("intensity", &ReflectionProbe::intensity)
        .Field("center", &ReflectionProbe::center)
        .Field("size", &ReflectionProbe::size)
        .Field("boxProjection", &ReflectionProbe::boxProjection);
}

void ReflectionProbe::WriteTo(ShaderProperties& properties) const {
    properties.SetTexture(ReflMap, texture);
    properties.SetFloat(ReflIntensity, intensity);
    // The fourth component tells the shader whether to project onto the box.
    properties.SetVector(ReflPosition, ToVec4(GetTransform().Position(), boxProjection ? 1 : 0));
    properties.SetVector(ReflBoxMin, ToVec4(WorldBounds().Min()));
    properties.SetVector(ReflBoxMax, ToVec4(WorldBounds().Max()));
}

void ReflectionProbe::SetTexture(std::shared_ptr<Texture> value) {
    texture = std::move(value);
    LightingChanged();
}

void ReflectionProbe::SetBox(Vec3 boxSize, bool projected) {
    size = boxSize;
    boxProjection = projected;
    LightingChanged();
}

void ReflectionProbe::OnEnable() {
    Live<ReflectionProbe>::Add(this);
    LightingChanged();
}

void ReflectionProbe::OnDisable() {
    Live<ReflectionProbe>::Remove(this);
    LightingChanged();
}

void LocalLight::Refresh(const Scene& scene, Vec3 point, int lightMap) {
    const uint32_t version = WorldLocal<LightingVersion>().number;
    // The point is compared exactly, so even the smallest movement looks everything up again.
    if (version == knownVersion && lightMap == knownLightMap && point == knownPoint) return;
    knownVersion = version;
    knownLightMap = lightMap;
    knownPoint = point;

    const Ref<SceneLighting> lighting = SceneLighting::Of(scene);
    ambient =
        lighting ? lighting->AmbientAt(point) : Hemispheres(SceneLighting::DefaultSky, SceneLighting::DefaultGround);
    // Needs the ambient light just found, so it cannot move above it.
    properties.SetVector(KeyLight, ToVec4(KeyDirection(ambient)));
    // Null is set too, so that a map from an earlier lookup does not stay behind.
    properties.SetTexture(LightMap, lighting ? EntryOf(lighting->lightMaps, lightMap) : nullptr);
    properties.SetTexture(DirectionMap, lighting ? EntryOf(lighting->directionMaps, lightMap) : nullptr);
    if (const ReflectionProbe* probe = NearestReflection(scene, point)) {
        probe->WriteTo(properties);
    } else {
        // Only the picture is taken away; the intensity, position and box of an earlier probe
        // remain.
        properties.SetTexture(ReflMap, nullptr);
    }
}

}  // namespace Engine
