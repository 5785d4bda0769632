/*
 * Renders a small scene with one wall in the middle of the view and checks what lights and
 * reflection probes do to its material. Stage writes the wall template, loads the scene with the
 * objects a test passes in as JSON, and runs frames so that the components have acted before
 * anything is read. From there the tests read two things: the middle pixel of a capture, and the
 * material that a renderer now holds. The walls start out with the same Paint, so comparing their
 * materials shows which of them were given a copy.
 */
#include "Engine/Render/Screen.h"
#include "KVT/Zelph/Core/CustomBehaviour/LightZLR.h"
#include "Support/Pixels.h"
#include "Support/WorldTest.h"

using namespace Engine;
using KVT::Zelph::Core::CustomBehaviour::LightZLR;

namespace {

/// A wall in the dark, and three more of its material out of sight.
class ShaderLights : public WorldTest {
public:
    // The text in objects is spliced in after a comma and before the closing bracket, so it must
    // be one or more JSON objects without a comma at the end. The template file has to exist
    // before Load, because the scene names it four times.
    void Stage(const std::string& objects) {
        Screen::Resize(32, 32);
        AddFile("Wall.json", R"({"components": {"MeshRenderer": {"mesh": "Quad", "materials": "Paint"}}})");
        Load(
            R"({"assets": {"Paint": {"type": "Material", "shader": "Shaders/Lit", "keywords": "_ADDPOINTLIGHT_SPECONLY"}},
          "objects": [
            {"name": "Eye", "components": {"Camera": {}, "SceneLighting": {"ambientSky": "#000000", "ambientGround": "#000000"}}},
            {"template": "Wall", "name": "Wall", "position": [0, 0, 2]},
            {"template": "Wall", "name": "B"}, {"template": "Wall", "name": "C"}, {"template": "Wall", "name": "D"},)" +
            objects + "]}");
        RunFrames();
    }

    Ref<Material> MaterialOf(std::string_view name) { return Find<Renderer>(name)->SharedMaterial(); }
    static Color Middle() { return PixelAt(Screen::Capture()); }
};

// The first two affected entries name no renderer and a slot that the wall, with its single
// material, does not have; the third must be lit all the same. The lamp stands 1 in front of the
// wall with a radius of 2, and half of its red is expected.
TEST_F(ShaderLights, EachKindLightsTheCopyThatTheProbesLeft) {
    Stage(R"({"name": "Lamp", "position": [0, 0, 1], "components": {
        "LightZLR": {"LightColor": "#ff0000", "LightRadius": 2, "SpecularColor": "#000000", "LightSoftness": 0,
                     "AffectedMaterials": [{}, {"rend": "Wall", "slotIndex": 3}, {"rend": "Wall", "updateSpecular": true}]},
        "ReflectionProbesAssign": {"RPPairs": {"MRenderer": "Wall"},
                                   "Keywords": {"MRenderer": "Wall", "KeyWord": "_ADDPOINTLIGHT_FULL", "Enable": true}}}})");
    EXPECT_THAT(Middle(), Shows({0.5f, 0, 0}));
    EXPECT_FALSE(MaterialOf("Wall")->HasKeyword("_ADDPOINTLIGHT_SPECONLY"));
    // B still holds the shared Paint, so a radius of 0 shows that the lamp wrote to the wall's
    // copy alone.
    EXPECT_EQ(MaterialOf("B")->GetFloat("_PointLightRadius"), 0);

    const auto lamp = Find<LightZLR>("Lamp");
    // The lamp's type and the material's keyword are changed separately, and the frames that
    // follow let the lamp write its values for the new type.
    MaterialOf("Wall")->SetKeyword("_ADDPOINTLIGHT_FULL", false);
    MaterialOf("Wall")->SetKeyword("_OUTSIDELIGHT_DIRECT", true);
    lamp->LightType = LightZLR::LightZLRType::OutsideLightDirectionLight;
    lamp->LightIntensity = 0.5f;
    RunFrames();
    EXPECT_THAT(Middle(), Shows({0.71f, 0, 0}));

    MaterialOf("Wall")->SetKeyword("_OUTSIDELIGHT_POINT", true);
    lamp->LightType = LightZLR::LightZLRType::OutsideLightPointLight;
    RunFrames();
    EXPECT_THAT(Middle(), Shows({0.5f, 0, 0}));
}

// Both lights name the Paint asset itself and no probe makes copies. Green and blue appear
// together only if the two fill different slots, and the radius of slot 2 must stay 0 because
// neither light uses it.
TEST_F(ShaderLights, InventoryLightsFillTheirOwnSlots) {
    Stage(R"({"name": "Lamp", "position": [0, 0, 1], "components": {
        "LightInventoryZLR": {"AffectedMaterials": "Paint", "LightColor": "#00ff00", "LightRadius": 2},
        "LightInventoryZLR#3": {"AffectedMaterials": "Paint", "LightColor": "#0000ff", "LightRadius": 2, "LightType": "PointLight3"}}})");
    MaterialOf("Wall")->SetColor("_SpecularColor", Color::Black);
    EXPECT_THAT(Middle(), Shows({0, 0.5f, 0.5f}));
    EXPECT_EQ(MaterialOf("Wall")->GetFloat("_PointLight2Radius"), 0);
}

// The pairs cover a renderer listed twice, a second renderer with the same index, one with another
// index and one without a probe. The box is the probe's position less half its size: 1 - 4 = -3
// across, and 0 - 4 = -4 on the other two axes.
TEST_F(ShaderLights, ProbesShareCopiesByIndexAndAreReflected) {
    AddFile("Sky.png", Picture::Filled(12, 2, {0, 0.5f, 0}).ToPng());
    Stage(R"({"name": "Probe", "position": [1, 0, 0], "components": {
        "ReflectionProbe": {"texture": "Sky.png", "size": [8, 8, 8], "boxProjection": true},
        "ReflectionProbesAssign": {"RPPairs": [
            {"MRenderer": "Wall", "RProbe": "."}, {"MRenderer": "Wall", "RProbe": "."}, {"MRenderer": "B", "RProbe": "."},
            {"MRenderer": "C", "RProbe": ".", "MultiIndex": 1}, {"MRenderer": "D"}]}}})");
    const auto copy = MaterialOf("Wall");
    EXPECT_EQ(copy->Name(), "Paint_A");
    EXPECT_EQ(MaterialOf("B"), copy);
    EXPECT_NE(MaterialOf("C"), copy);
    EXPECT_EQ(copy->GetVector("_ReflPosition"), (Vec4{1, 0, 0, 1}));
    EXPECT_EQ(copy->GetVector("_ReflBoxMin"), (Vec4{-3, -4, -4, 0}));

    // Both materials are shown on the same wall, so only the probe differs. The scene has no lamp
    // and its ambient light is black, which leaves the reflected sky as the source of the green;
    // D's material had no probe and must stay black.
    for (const auto& [material, green] : {std::pair{copy, 0.59f}, {MaterialOf("D"), 0}}) {
        material->SetFloat("_Metallic", 1);
        Find<Renderer>("Wall")->SetSharedMaterial(material);
        EXPECT_THAT(Middle(), Shows({0, green, 0}));
    }
}

}  // namespace
