/*
 * Builds small worlds from JSON and drives two scene components in them, one through the language
 * manager and one through its reflected type information. The checks read the renderers'
 * materials, the text on the canvas and a reflected field once the change or the simulated time
 * has passed.
 */
#include "Engine/Content/TypeInfo.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/UI/Text.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "Support/WorldTest.h"

using namespace Engine;
using KVT::Zelph::Core::Managers::LocalisationManager;

namespace {

using Tools = WorldTest;

TEST_F(Tools, ALocalisedTextureFollowsTheLanguageInTheRenderersOwnMaterial) {
    AddFile("LocalisedTextures/Sign/English.png", Picture::Filled(2, 2, Color::Red).ToPng());
    AddFile("LocalisedTextures/Sign/German.png", Picture::Filled(4, 4, Color::Red).ToPng());
    Load(R"({"assets": {"Paint": {"type": "Material", "shader": "Shaders/Unlit"}}, "objects": [
        {"template": "Languages/Localisation"},
        {"name": "Sign", "components": {"MeshRenderer": {"materials": "Paint"},
                                        "LocalisationTextureMaterialUpdater": {"localisedTexture": "Sign"}}},
        {"name": "Wall", "components": {"MeshRenderer": {"materials": "Paint"}}}]})");
    // There is no French picture, so FR has to keep the German one of width 4 from the step
    // before; a fall back to English would give 2.
    for (auto [language, width] : {std::pair{"EN", 2}, {"DE", 4}, {"FR", 4}}) {
        LocalisationManager::Instance()->LanguagePackLoad(language);
        const auto texture = Find<MeshRenderer>("Sign")->SharedMaterial()->GetTexture("_MainTex");
        ASSERT_TRUE(texture) << language;
        EXPECT_EQ(texture->Width(), width) << language;
    }
    // Wall names the same Paint asset, so a texture written into the asset itself would show up
    // here.
    EXPECT_FALSE(Find<MeshRenderer>("Wall")->SharedMaterial()->GetTexture("_MainTex"));
}

TEST_F(Tools, TheMemoryTestEndsWhenItsMaximumDropsBelowItsCount) {
    Load(R"([{"template": "Languages/Localisation"}, {"template": "UI/Canvas", "name": "Canvas", "children": [
                 {"template": "UI/Dropdown", "name": "Format"}, {"template": "UI/Text", "name": "Count"}]},
             {"name": "Tester", "components": {"MemmoryTester":
                 {"TextureSize": 8, "Delay": 0.1, "txFormatDropdown": "Format", "NumberOfTexturesText": "Count"}}}])");
    RunFrames();
    Behaviour& tester = *Find<Behaviour>("Tester");
    const TypeInfo& type = tester.GetType();
    type.FindMethod("StartBuildingTextures")->Invoke(tester);
    RunSeconds(0.15f);
    const Value one = std::string("1");
    // Two textures exist after 0.15 s, so a maximum of 1 lies below the count and a check for
    // equality alone would miss it. The 0.3 s that follow leave room for about three more.
    type.FindMethod("SetTextureMaxNumber")->Invoke(tester, {&one, 1});
    RunSeconds(0.3f);
    EXPECT_EQ(Find<Text>("Count")->GetText(), "Rgba 2");
    EXPECT_EQ(type.FindField("InProgress")->Get(tester), Value(false));
}

}  // namespace
