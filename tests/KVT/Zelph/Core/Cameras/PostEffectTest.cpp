/*
 * Renders a scene of four panels and reads single pixels to check depth of field, bloom, colour
 * grading, downscaling and fog. Stage loads the scene and fetches the two effect components; a
 * test then sets their values and captures again. Spills and White take a new picture at each
 * call, so they show the settings of that moment. The panels are unlit, which makes the expected
 * colours simple arithmetic on 0.8 and 0.
 */
#include <fmt/core.h>

#include "Engine/Render/Graphics.h"
#include "Engine/Render/Screen.h"
#include "KVT/Zelph/Core/Cameras/TheZelphEffect.h"
#include "KVT/Zelph/Core/Cameras/TheZelphPostEffect.h"
#include "Support/Pixels.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Cameras;

namespace {

/// White, with a black edge down the middle: one metre ahead in the upper half, and eight in the lower.
class PostEffect : public WorldTest {
public:
    PostEffect() { Stage(); }

    // The effects text is added behind the shader's property, so it must be empty or start with a
    // comma. Calling this again loads a new scene and replaces both references, and values set on
    // the earlier components are lost.
    void Stage(std::string_view effects = "") {
        Screen::Resize(512, 512);
        Load(
            R"({"assets": {"White": {"type": "Material", "shader": "Shaders/Unlit", "properties": {"_Color": "#cccccc"}},
                            "Black": {"type": "Material", "shader": "Shaders/Unlit", "properties": {"_Color": "#000000"}}},
          "objects": [{"name": "Eye", "tag": "MainCamera", "components": {"Camera": {"fieldOfView": 90}, "TheZelphEffect": {},
                       "TheZelphPostEffect": {"ZLR2PostProcessShader": "Shaders/PostEffect")" +
            std::string(effects) + "}}}" + Panel("White", -1, 1, 1) + Panel("Black", 1, 1, 1) +
            Panel("White", -1, -1, 8) + Panel("Black", 1, -1, 8) + "]}");
        RunFrames();
        effect = Find<TheZelphPostEffect>("Eye");
        fog = Find<TheZelphEffect>("Eye");
    }

    // Starts with a comma because it continues the list of objects. Offset and size grow with the
    // distance, so at a field of view of 90 degrees each panel fills exactly one quarter of the
    // picture: at distance 8 it is 8 wide, and the view reaches 8 to either side.
    static std::string Panel(std::string_view material, float x, float y, float distance) {
        return fmt::format(R"(, {{"name": "Panel", "position": [{}, {}, {}], "scale": {},
                               "components": {{"MeshRenderer": {{"mesh": "Quad", "materials": "{}"}}}}}})",
                           x * distance / 2, y * distance / 2, distance, distance, material);
    }

    /// Whether white spills over the edge: of the near panels, and of the far ones.
    static std::pair<bool, bool> Spills() {
        const Picture picture = Screen::Capture();
        // Column 256 is the first one right of the edge, so it is black unless white has spread.
        // Rows count from the bottom: 400 crosses the near panels, 100 the far ones.
        return {picture.At(256, 400).r > 0.03f, picture.At(256, 100).r > 0.03f};
    }

    /// A table that turns (r, g, b) into (1 - r, g, b / 2).
    static std::shared_ptr<Texture> Strip(int height = 4) {
        // Four tiles side by side, 4 pixels wide: red runs along a tile, green along the height,
        // and blue from tile to tile. At x = 7, y = 0 the input red is full and the blue is the
        // second of four steps, which gives (0, 1, 1/6). With a height other than 4 it no longer
        // fits this layout.
        Picture strip = Picture::Filled(16, height, Color::Black);
        for (int x = 0; x < 16; ++x) {
            for (int y = 0; y < height; ++y)
                strip.Set(x, y, {1 - x % 4 / 3.f, 1 - y / 3.f, static_cast<float>(x / 4) / 6});
        }
        return std::make_shared<Texture>(strip);
    }

    // The middle of the near white panel, far from its edges; 0.8 in each channel when no effect
    // is at work.
    static Color White() { return PixelAt(Screen::Capture(), 0.25f, 0.75f); }

    Ref<TheZelphPostEffect> effect;
    Ref<TheZelphEffect> fog;
};

TEST_F(PostEffect, DepthOfFieldBlursTheChosenSide) {
    using enum TheZelphPostEffect::DOFType;
    EXPECT_EQ(Spills(), std::pair(false, false));
    effect->SetDOF_Spread(25);
    effect->SetDOF_Strength(1);
    EXPECT_EQ(effect->DOF_Spread(), 20);
    // The panels are at 1 and 8. A focus of 3 lies between them, so the type alone decides which
    // one blurs. With BlurFar focused at 8 nothing lies beyond the focus, and both stay sharp.
    for (auto [type, focus, near, far] : {std::tuple{BlurBoth, 1.f, false, true},
                                          {BlurBoth, 3, true, true},
                                          {BlurNear, 3, true, false},
                                          {BlurFar, 3, false, true},
                                          {BlurFar, 8, false, false}}) {
        effect->SetDOF_Type(type);
        effect->DOF_FocalPoint = {0, 0, focus};
        EXPECT_EQ(Spills(), std::pair(near, far)) << "type " << static_cast<int>(type) << " focused at " << focus;
    }
}

TEST_F(PostEffect, BloomBrightensAndSpills) {
    effect->BLOOM_Strength = 2;
    EXPECT_EQ(Spills(), std::pair(true, true));
    EXPECT_THAT(White(), Shows(Color::White));
    EXPECT_THAT(PixelAt(Screen::Capture(), 0.75f, 0.75f), Shows(Color::Black));
    EXPECT_TRUE(ShaderGlobals().HasKeyword("PPE_ON"));
}

TEST_F(PostEffect, GradingKeepsItsLastGoodTable) {
    // Full strength without a table must change nothing and leave the effect switched off.
    effect->SetCC_Strength(1);
    EXPECT_THAT(White(), Shows({0.8f, 0.8f, 0.8f}));
    EXPECT_FALSE(ShaderGlobals().HasKeyword("PPE_ON"));
    // The first table is good. The one of the wrong height and the null that follow must both
    // leave it in place, turning 0.8 into (0.2, 0.8, 0.4).
    for (const auto& strip : {Strip(), Strip(3), std::shared_ptr<Texture>()}) {
        effect->SetLUT(strip);
        EXPECT_THAT(White(), Shows({0.2f, 0.8f, 0.4f}));
    }
    effect->SetCC_Strength(0.5f);
    // Half strength lies midway between the plain and the graded colour: red (0.8 + 0.2) / 2, blue
    // (0.8 + 0.4) / 2.
    EXPECT_THAT(White(), Shows({0.5f, 0.8f, 0.6f}));
}

TEST_F(PostEffect, SlowEachMixRunsItsOwnEffectsOnly) {
    effect->SetLUT(Strip());
    effect->SetDOF_Spread(20);
    effect->DOF_FocalPoint = {0, 0, 1};
    for (int mix = 0; mix < 8; ++mix) {
        // Each bit of the number switches one effect, so the loop covers the eight mixes.
        const bool blur = mix & 1, bloom = mix & 2, grade = mix & 4;
        effect->SetDOF_Strength(blur);
        effect->BLOOM_Strength = bloom ? 0.3f : 0;
        effect->SetCC_Strength(grade);
        const Picture picture = Screen::Capture();
        const Color white = PixelAt(picture, 0.25f, 0.75f);
        // Blur and bloom are read from green, which the table leaves alone, while it turns the red
        // of black into 1. The weak bloom spills less than 0.15 here, so only blur passes that
        // limit.
        EXPECT_EQ(picture.At(256, 100).g > 0.15f, blur) << mix;
        EXPECT_EQ(white.g > 0.9f, bloom) << mix;
        EXPECT_EQ(white.r < 0.5f, grade) << mix;
    }
}

TEST_F(PostEffect, DownscalingDrawsFewerPixels) {
    effect->MainDownscaling = 8;
    // At an eighth of the size the picture is 64 pixels wide, and enlarging it smears the edge.
    // The camera must still report the full size.
    EXPECT_EQ(Spills(), std::pair(true, true));
    EXPECT_EQ(Find<Camera>("Eye")->PixelSize(), Screen::Size());
}

TEST_F(PostEffect, WeakDevicesStillShowThePicture) {
    // The facts are reset on each pass, so just one ability is missing at a time. The scene is
    // loaded after that, so that its effects start under those facts.
    for (bool GraphicsFacts::*lacking : {&GraphicsFacts::imageEffects, &GraphicsFacts::renderTextures}) {
        GraphicsFacts::Current() = {};
        GraphicsFacts::Current().*lacking = false;
        Stage();
        effect->BLOOM_Strength = 2;
        // Without image effects the white keeps its 0.8. Without render textures alone, bloom
        // still lifts it to 1.
        EXPECT_NEAR(White().r, GraphicsFacts::Current().imageEffects ? 1 : 0.8f, 0.01f);
    }
}

TEST_F(PostEffect, ANewSceneCopiesTheImageAsItIsAheadOfAStageThatRestsEveryEffect) {
    Stage(R"(, "BLOOM_Strength": 2)");
    Screen::Capture();
    // Counted after a picture with bloom. Resting the bloom then needs the plain copy, and the
    // unchanged count shows that this kind of drawing was ready before.
    const size_t kinds = Graphics::DrawingKinds();

    effect->BLOOM_Strength = 0;
    EXPECT_THAT(White(), Shows({0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(Graphics::DrawingKinds(), kinds);
}

TEST_F(PostEffect, FogHidesWhatIsFar) {
    fog->SetFOG_MinDistance(2);
    fog->SetFOG_MaxDistance(6);
    fog->SetFOG_Color(Color::Blue);
    // The near panels at 1 lie before the fog, and the far ones at 8 beyond its end, so black
    // there turns into blue of just the fog's strength. A negative strength counts as 0 and
    // switches the keyword off.
    for (float strength : {0.5f, 1.f, -0.2f}) {
        fog->SetFOG_Strength(strength);
        const Picture picture = Screen::Capture();
        EXPECT_THAT(PixelAt(picture, 0.75f, 0.75f), Shows(Color::Black));
        EXPECT_THAT(PixelAt(picture, 0.75f, 0.25f), Shows({0, 0, Clamp01(strength)}));
        EXPECT_EQ(ShaderGlobals().HasKeyword("USEFOG"), strength > 0);
    }
}

}  // namespace
