/*
 * Runs graph steps that act on lights, materials, renderers and light maps in a small scene, and
 * reads back what they leave there. Most cases go through Start, which loads the steps beside two
 * walls, lets frames pass and then sends the graph. Both walls use Paint in slot 0, so reading
 * Twin after a step on Wall tells a shared change from one made on a copy. Steps with a duration
 * are checked halfway and again just past their end, while steps without one are checked right
 * after Start.
 */
#include "Engine/Render/Lighting.h"
#include "Engine/Render/Screen.h"
#include "KVT/Zelph/Core/CustomBehaviour/LightZLR.h"
#include "Support/GraphTest.h"
#include "Support/Pixels.h"

using namespace Engine;

namespace {

class RendererNodes : public GraphTest {
public:
    /// Takes the steps on two walls of one material, the first of which is also a light.
    std::string Start(const std::string& steps, const std::string& objects = "") {
        // Paint is declared once, under Wall, and Twin refers to it by name, which makes slot 0 of
        // both walls one material. Twin's second slot holds a different material for the steps
        // that address a slot by number.
        LoadSteps(steps, R"(
            {"name": "Wall", "assets": {"Paint": {"type": "Material", "shader": "Shaders/Lit"}},
             "components": {"IdentifiableComponent": {"id": "Wall"}, "MeshRenderer": {"materials": "Paint"}, "LightZLR": {}}},
            {"name": "Twin", "components": {"IdentifiableComponent": {"id": "Twin"},
                                            "MeshRenderer": {"materials": ["Paint", "Materials/Spark"]}}})" +
                             objects);
        RunFrames();
        return Send();
    }

    // Reads through SharedMaterial, so after a step has given a renderer its own material this
    // returns that one, and otherwise the common Paint.
    Ref<Material> MaterialOf(std::string_view name, int slot = 0) { return Find<Renderer>(name)->SharedMaterial(slot); }
};

TEST_F(RendererNodes, ALightBlendsOnlyWhatIsIncluded) {
    // lightIntensity is given without a flag to include it, unlike radius and colour, so it has to
    // be ignored.
    Start(R"({"type": "LightZLRAnimateParams", "lightZLRObjectID": "Wall", "nodeDuration": 2, "lightIntensity": 9,
              "includeRadius": true, "lightRadius": 7, "includeColor": true, "lightColor": "#000000", "colorPhaseCurve": 3})");
    const auto light = Find<KVT::Zelph::Core::CustomBehaviour::LightZLR>("Wall");
    RunSeconds(1);
    // Half of the two seconds have passed: a radius going from 5 to 7 stands at 5 + 2 * 0.5 = 6.
    EXPECT_NEAR(light->LightRadius, 6, 0.05f);
    EXPECT_EQ(light->LightColor, Color::Black) << "a curve above 1 stops at the target";
    RunSeconds(1.1f);
    EXPECT_EQ(light->LightRadius, 7);
    // Still 1 after the end, although the step names 9.
    EXPECT_EQ(light->LightIntensity, 1);
}

TEST_F(RendererNodes, PropertiesBlendOnSharedOrOwnMaterials) {
    // The two inner lists are branches that run side by side, so one wait brings both to their
    // midpoint. Neither step asks for a material of its own, so Twin shows what was done through
    // Wall.
    Start(
        R"([[{"type": "MaterialSetFloat", "objectIDWithRenderer": "Wall", "propertyName": "_BumpScale", "finalValue": 3, "nodeDuration": 2}],
              [{"type": "MaterialSetVector4Complex", "objectIDWithRenderer": "Wall", "propertyName": "_MainTex_ST",
                "useX": false, "finValY": 5, "finValZ": 2, "phaseCurveZ": 0, "nodeDuration": 2}]])");
    RunSeconds(1);
    // Halfway from 1 to 3.
    EXPECT_NEAR(MaterialOf("Twin")->GetFloat("_BumpScale"), 2, 0.05f);
    // Y is halfway from 1 to 5. X is switched off and keeps 1, and Z has a phase curve of 0, which
    // holds it at its start of 0.
    EXPECT_LT(Distance(MaterialOf("Twin")->GetVector("_MainTex_ST").XYZ(), {1, 3, 0}), 0.1f);
    RunSeconds(1.1f);
    // The end writes the final values whatever the curve says, so Z jumps from 0 to 2. X and W
    // keep what they had.
    EXPECT_EQ(MaterialOf("Twin")->GetVector("_MainTex_ST"), (Vec4{1, 5, 2, 0}));

    Start(
        R"([{"type": "MaterialSetColor", "objectIDWithRenderer": "Wall", "useSharedMaterial": false, "finalValue": "#ff0000"},
              {"type": "MaterialSetColor", "objectIDWithRenderer": "Wall", "atEndSetFinalValues": false},
              {"type": "MaterialSetColor", "objectIDWithRenderer": "Wall", "materialIndex": 4},
              {"type": "MaterialNotRendSetColor", "mat": "Paint"},
              {"type": "MaterialSetRenderQueue", "objectIDWithRenderer": "Twin", "materialIndex": 1, "renderQueue": 3005},
              {"type": "MaterialSetTexture", "objectIDWithRenderer": "Twin", "usedTexture": "DefaultBlackReflection"}])");
    // The first step gave Wall a red material of its own. The next one must not write at its end,
    // and slot 4 doesn't exist on a renderer with one material, so red survives both.
    EXPECT_EQ(MaterialOf("Wall")->GetColor("_Color"), Color::Red);
    // Twin still holds Paint, which did not turn red with Wall. It is clear because the step on
    // Paint itself names no finalValue.
    EXPECT_EQ(MaterialOf("Twin")->GetColor("_Color"), Color::Clear);
    EXPECT_EQ(MaterialOf("Twin", 1)->Queue(), 3005);
    EXPECT_TRUE(MaterialOf("Twin")->GetTexture("_MainTex"));
}

TEST_F(RendererNodes, TheTimeEffectLeavesTheSourceMaterialBehind) {
    Start(
        R"({"type": "TempTimeEffectMaterialChange", "sourceRendererID": "Wall", "targetIDs": "Twin", "targetMatSlots": 1, "nodeDuration": 1})");
    // While the step lasts, the target slot holds a material with the effect's shader in place of
    // its own.
    EXPECT_THAT(MaterialOf("Twin", 1)->shader->Path(), testing::HasSubstr("TimeEffect"));
    RunSeconds(1.1f);
    // Compares the materials themselves: the slot ends with the very material Wall uses, not a
    // lookalike and not the one it held before.
    EXPECT_EQ(MaterialOf("Twin", 1), MaterialOf("Wall"));
}

TEST_F(RendererNodes, WhatAListIsShortOfIsSkipped) {
    const std::string light = R"(, {"name": "Light", "components": {"SceneLighting": {"probes": [{}]}}})";
    // Each case gives lists that don't match in length or in range. With two targets and one slot
    // number, Twin is served and Wall has no slot to use. With slots 2 and -1, Twin has just 0 and
    // 1, so its list must not grow and slot 1 must stay as it was. With two coefficients for a
    // probe that takes 27, the maps and the object switch still apply.
    const struct {
        std::string node;
        std::function<bool()> effect;
    } cases[] = {
        {R"("type": "TempTimeEffectMaterialChange", "sourceRendererID": "Wall", "targetIDs": ["Twin", "Wall"],
            "targetMatSlots": 1)",
         [&] { return MaterialOf("Twin", 1) == MaterialOf("Wall"); }},
        {R"("type": "TempTimeEffectMaterialChange", "sourceRendererID": "Wall", "targetIDs": ["Twin", "Wall"],
            "targetMatSlots": [2, -1])",
         [&] { return Find<Renderer>("Twin")->MaterialCount() == 2 && MaterialOf("Twin", 1) != MaterialOf("Wall"); }},
        {R"("type": "SwitcherLightMappingLogicNode", "lighInfoHolder": {"LightMappingInfo": {
              "_lightMaps": ["DefaultBlackReflection", "DefaultBlackReflection"], "_lightProbesCoeficients": [1, 2]},
            "PostApplyLightmap": {"ID": "Twin", "Active": false}})",
         [&] {
             // The short coefficient list is dropped whole: its first number is 1, yet the probe
             // still reads 0.
             return Find<SceneLighting>("Light")->LightMaps().size() == 2 &&
                    Find<SceneLighting>("Light")->ProbeCoefficients()[0] == 0 && !Find("Twin")->IsActive();
         }}};
    for (const auto& [node, effect] : cases) {
        // The result of the send is checked as well as the effect, so an entry that is skipped
        // must not spoil the run of the graph.
        EXPECT_EQ(Start(Marked(node), light), "1") << node;
        EXPECT_TRUE(effect()) << node;
    }
}

TEST_F(RendererNodes, OnlyListedGroupsAreRefreshed) {
    // Each group owns one wall's renderer and wants it off, so a renderer that is off shows that
    // its group was refreshed.
    const std::string groups = R"(,
        {"name": "Near", "components": {"IdentifiableOptComponent": {"id": "Near", "RenderersUnderMe": "Wall:MeshRenderer", "FinalEnabledValue": false}}},
        {"name": "Far", "components": {"IdentifiableOptComponent": {"id": "Far", "RenderersUnderMe": "Twin:MeshRenderer", "FinalEnabledValue": false}}})";
    Start(R"({"type": "RefreshSpecificRendererOptimisation", "listOfIDObjects": "Near"})", groups);
    // Near is listed and switches Wall off, while Far is left out and Twin stays on.
    EXPECT_FALSE(Find<Renderer>("Wall")->Enabled());
    EXPECT_TRUE(Find<Renderer>("Twin")->Enabled());
    // The step without a list reaches Far as well.
    Start(R"({"type": "RefreshRendererOptimisations"})", groups);
    EXPECT_FALSE(Find<Renderer>("Twin")->Enabled());
}

TEST_F(RendererNodes, LightMapsAreSwitchedWithTheirProbesAndLamps) {
    // One probe takes 27 coefficients in three runs of nine, headed here by 1, 2 and 3 with zeros
    // between, so a number that lands in the wrong run is noticed.
    Start(R"({"type": "SwitcherLightMappingLogicNode", "lighInfoHolder": {
              "LightMappingInfo": {"_lightMaps": "DefaultBlackReflection",
                  "_lightProbesCoeficients": [1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0]},
              "PostApplyLightmap": {"ID": "Twin", "Active": false}}})",
          R"(, {"name": "Light", "components": {"SceneLighting": {"probes": [{}]}}})");
    EXPECT_EQ(Find<SceneLighting>("Light")->LightMaps().size(), 1u);
    // The third run starts at 2 * 9 = 18.
    EXPECT_EQ(Find<SceneLighting>("Light")->ProbeCoefficients()[18], 3);
    EXPECT_FALSE(Find("Twin")->IsActive());
}

TEST_F(RendererNodes, TheLightMapsOfAPhaseToComeGoToTheDeviceWithTheScene) {
    // The wall points at light map 0 from the start, though the scene has no light maps until the
    // step sets them.
    const std::string lit = R"({"name": "Wall", "position": [0, 0, 2],
        "assets": {"Paint": {"type": "Material", "shader": "Shaders/Lit"}},
        "components": {"MeshRenderer": {"mesh": "Quad", "materials": "Paint", "lightMap": 0}}},
      {"name": "Light", "components": {"SceneLighting": {}}},
      {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}}})";
    // Loads without Start, because a picture has to be taken between loading and sending.
    LoadSteps(R"({"type": "SwitcherLightMappingLogicNode",
                  "lighInfoHolder": {"LightMappingInfo": {"_lightMaps": "DefaultBlackReflection"}}})",
              lit);
    // The first picture brings the scene's textures to the device, so the count taken after it is
    // a fair base.
    Screen::Capture();
    const size_t uploads = Graphics::TextureUploads();
    Send();
    Screen::Capture();
    EXPECT_EQ(Find<SceneLighting>("Light")->LightMaps().size(), 1u);
    // An unchanged count means the step's light map was already on the device before the step ran.
    // Uploading it at the switch would cost time in the middle of play.
    EXPECT_EQ(Graphics::TextureUploads(), uploads);
}

}  // namespace
