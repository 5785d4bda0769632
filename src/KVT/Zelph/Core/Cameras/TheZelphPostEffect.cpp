/*
 * Applies the screen effects to a camera's finished picture. CheckSupportAndCreateMaterial, run on
 * enabling and again at the start, finds out what the device and quality settings allow and makes
 * the material. BeforeRender has the camera draw into a temporary texture, and AfterRender takes
 * that target away again. RenderImage decides for each picture which effects are on, lets the
 * Prepare methods fill the material and draws with the one shader pass for that combination, or
 * copies the picture unchanged. Some settings are global to all shaders, others belong to the
 * material.
 */
#include "KVT/Zelph/Core/Cameras/TheZelphPostEffect.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Screen.h"
#include "KVT/Zelph/Core/Managers/QualitySettingsManager.h"

using namespace Engine;

namespace KVT::Zelph::Core::Cameras {
namespace {

using Managers::QualitySettingsManager;

// Divides width and height alike, so a 1920 x 1080 source is blurred at 960 x 540, a quarter of
// the pixels.
constexpr int BLURRED_SCENE_DIVIEDR = 2;
constexpr float BLUR_SPREAD = 1.75f;
// Has to match the order of passes in the shader, as do the numbers in CombinedPasses.
constexpr int BlurPass = 7;
/// The shader's pass by depth of field, bloom and grading.
constexpr int CombinedPasses[2][2][2] = {{{-1, 2}, {1, 5}}, {{0, 4}, {3, 6}}};

const ShaderName U_SamplerBluredTexture = "_BluredTex", U_DOFDistance = "DOFDistance", U_DOFSpread = "DOFSpread",
                 U_DOFStrength = "DOFStrength", U_BloomIntensity = "_BloomIntensity", U_BlurOffsets = "BlurOffsets",
                 U__Scale = "_Scale", U_Offset = "_Offset", U_ClutTex = "_ClutTex", U_CCStrength = "CCStrength";
const ShaderName K_PPE_ON = "PPE_ON", K_DOFBlurBoth = "DOFBlurBoth", K_DOFBlurNear = "DOFBlurNear",
                 K_DOFBlurFar = "DOFBlurFar";

// A strip of n squares is n * n wide and n high, so 256 x 16 fits and 256 x 32 does not.
bool ValidDimensions(const Texture& tex2d) {
    return tex2d.Height() == FloorToInt(std::sqrt(tex2d.Size().x));
}

}  // namespace

ENGINE_TYPE(TheZelphPostEffect, Behaviour);

void TheZelphPostEffect::Describe(Type<TheZelphPostEffect>& type) {
    using Self = TheZelphPostEffect;
    // Spread, strength and grading go through their setters and are clamped. The blur type is
    // written straight to its field, so RefreshDOFType has to publish it later.
    type.Field("ZLR2PostProcessShader", &Self::ZLR2PostProcessShader)
        .Field("dof_Type", &Self::dof_Type)
        .Field("dof_Spread", &Self::DOF_Spread, &Self::SetDOF_Spread)
        .Field("DOF_FocalPoint", &Self::DOF_FocalPoint)
        .Field("dof_Strength", &Self::DOF_Strength, &Self::SetDOF_Strength)
        .Field("BLOOM_Strength", &Self::BLOOM_Strength)
        .Field("cc_Strength", &Self::CC_Strength, &Self::SetCC_Strength);
}

void TheZelphPostEffect::SetDOF_Type(DOFType value) {
    if (std::exchange(dof_Type, value) != value) RefreshDOFType();
}

float TheZelphPostEffect::FocalDistance() const {
    return 2 * Distance(GetTransform().Position(), DOF_FocalPoint);
}

Ref<Camera> TheZelphPostEffect::MainGameRenderingCamera() {
    // Looked up on first use and kept; an empty reference is looked up again.
    if (!mainGameRenderingCamera) mainGameRenderingCamera = Get<Camera>();
    return mainGameRenderingCamera;
}

void TheZelphPostEffect::SetLUT(const std::shared_ptr<Texture>& temp2DTex) {
    if (!temp2DTex) return;
    if (!ValidDimensions(*temp2DTex)) {
        return Log::Warning("The given 2D texture {} cannot be used as a 3D LUT.", temp2DTex->Name());
    }
    const Picture strip = temp2DTex->Read();
    const int n = strip.height;
    converted3DLut = std::make_shared<Texture>(Texture::Shape{.width = n, .height = n, .depth = n});
    for (int slice = 0; slice < n; ++slice) {
        for (int row = 0; row < n; ++row) {
            // Slice 2, row 0 of a table with n = 16 starts at pixel 15 * 256 + 2 * 16 = 3872. The
            // rows are turned over: row 0 of a slice comes from the last row read.
            const size_t first = static_cast<size_t>(n - 1 - row) * strip.width + static_cast<size_t>(slice) * n;
            // The slices lie one below the other in y, hence slice * n + row. A pixel takes four
            // entries of rgba, hence the factor 4.
            converted3DLut->SetPixels(0, slice * n + row, n, 1, std::span(strip.rgba).subspan(4 * first));
        }
    }
}

void TheZelphPostEffect::BeforeRender() {
    if (!ARGB32TEXFORMATRENDERTEXSupported) return;
    // A MainDownscaling of 1.5 turns 1920 x 1080 into 1280 x 720.
    const Vec2 size = Screen::Size() / MainDownscaling;
    MainGameRenderingCamera()->target =
        RenderTexture::Temporary(RoundToInt(size.x), RoundToInt(size.y), RenderTexture::Depth::Buffer);
}

void TheZelphPostEffect::AfterRender() {
    if (ARGB32TEXFORMATRENDERTEXSupported) MainGameRenderingCamera()->target = nullptr;
}

void TheZelphPostEffect::RenderImage(RenderTexture& source, RenderTexture* destination) {
    // The picture must reach the destination even when no effect can run, so it is copied as it
    // is.
    if (!EffectSupported || !GlobalUsePostProcessing || !postProcessMaterial)
        return Graphics::Blit(source, destination);

    // Bloom is a plain field without a clamp, so any value but 0 switches it on. Grading needs
    // both a strength and a table from SetLUT.
    const bool depthOfField = dof_Strength > 0, bloom = BLOOM_Strength != 0,
               grading = cc_Strength > 0 && converted3DLut;
    const bool any = depthOfField || bloom || grading;
    ShaderGlobals().SetKeyword(K_PPE_ON, any);
    if (!any) return Graphics::Blit(source, destination);

    // Depth of field and bloom share one blurred copy, which has to be on the material before the
    // final draw.
    if (depthOfField || bloom) PrepareBlurredScene(source);
    if (depthOfField) PrepareDOFParameters();
    if (bloom) PrepareBLOOMParameters();
    if (grading) PrepareCCParameters();
    // The three flags serve as indices 0 or 1: depth of field with grading but no bloom is
    // [1][0][1], pass 4. The -1 is for no effect at all, which has already returned above.
    Graphics::Blit(source, destination, *postProcessMaterial, CombinedPasses[depthOfField][bloom][grading]);
    ReleaseBlurredScene();
}

void TheZelphPostEffect::Start() {
    CheckSupportAndCreateMaterial();
    // Without a quality manager the frame keeps its full size.
    const auto quality = QualitySettingsManager::Instance(true);
    MainDownscaling = quality ? quality->MainDownscaling() : 1;
}

void TheZelphPostEffect::CheckSupportAndCreateMaterial() {
    CheckSupport();
    // A new material knows none of the old one's settings, which is why RenderImage fills in what
    // it needs for every picture. Without shader support none is made here.
    if (SHADERSupported) postProcessMaterial = Material::Create(ZLR2PostProcessShader);
    // SetDOF_Type publishes only changes, so the type the object starts with has to be published
    // here.
    RefreshDOFType();
}

void TheZelphPostEffect::CheckSupport() {
    const auto quality = QualitySettingsManager::Instance(true);
    ARGB32TEXFORMATRENDERTEXSupported = GraphicsFacts::Current().renderTextures;
    SHADERSupported = ZLR2PostProcessShader && ZLR2PostProcessShader->IsSupported();
    EffectSupported = GraphicsFacts::Current().imageEffects;
    GlobalUsePostProcessing = !quality || quality->UsePostProcessing();
    // RenderImage returns before its own SetKeyword in these cases, so a keyword left on would
    // stay on.
    if (!EffectSupported || !SHADERSupported || !GlobalUsePostProcessing) ShaderGlobals().SetKeyword(K_PPE_ON, false);
}

void TheZelphPostEffect::RefreshDOFType() const {
    ShaderGlobals().SetKeyword(K_DOFBlurBoth, dof_Type == DOFType::BlurBoth);
    ShaderGlobals().SetKeyword(K_DOFBlurNear, dof_Type == DOFType::BlurNear);
    ShaderGlobals().SetKeyword(K_DOFBlurFar, dof_Type == DOFType::BlurFar);
}

// The sizes are whole numbers, so an odd width is rounded down: 1921 gives 960.
void TheZelphPostEffect::PrepareBlurredScene(const RenderTexture& source) {
    const auto blurredScene =
        RenderTexture::Temporary(source.Width() / BLURRED_SCENE_DIVIEDR, source.Height() / BLURRED_SCENE_DIVIEDR);
    Blur(source, *blurredScene, BLUR_SPREAD);
    postProcessMaterial->SetTexture(U_SamplerBluredTexture, blurredScene);
}

// Empties the slot so that the material no longer refers to this picture's temporary texture. Also
// called when only grading ran and no blurred copy was made.
void TheZelphPostEffect::ReleaseBlurredScene() {
    postProcessMaterial->SetTexture(U_SamplerBluredTexture, nullptr);
}

// Blurs upright into a texture between, then sideways into the result, which needs far fewer
// samples than a square blur. The offsets are set between the draws because both use the same
// material.
void TheZelphPostEffect::Blur(const RenderTexture& from, RenderTexture& to, float spread) {
    const float step = spread / 512, aspect = from.Size().x / from.Size().y;
    const auto halfway = RenderTexture::Temporary(to.Width(), to.Height());
    postProcessMaterial->SetVector(U_BlurOffsets, {0, step, 0, 0});
    Graphics::Blit(from, halfway.get(), *postProcessMaterial, BlurPass);
    // Dividing by the aspect keeps the blur round: at 16 to 9, the 0.0034 of the height becomes
    // 0.0019 of the width, the same distance on the screen.
    postProcessMaterial->SetVector(U_BlurOffsets, {step / aspect, 0, 0, 0});
    Graphics::Blit(*halfway, &to, *postProcessMaterial, BlurPass);
}

void TheZelphPostEffect::PrepareDOFParameters() {
    // Measured anew for each picture, so the focus holds while the camera moves.
    ShaderGlobals().SetFloat(U_DOFDistance, FocalDistance());
    postProcessMaterial->SetFloat(U_DOFSpread, dof_Spread);
    postProcessMaterial->SetFloat(U_DOFStrength, dof_Strength);
}

void TheZelphPostEffect::PrepareBLOOMParameters() {
    postProcessMaterial->SetFloat(U_BloomIntensity, BLOOM_Strength);
}

// Needs a table, which RenderImage has checked. Scale and offset map colours onto the centres of
// the table's cells: with n = 16 they are 0.9375 and 0.03125, so 0 lands on 0.03125 and 1 on
// 0.96875, the middle of the first and last cells.
void TheZelphPostEffect::PrepareCCParameters() {
    const float n = converted3DLut->Size().x;
    postProcessMaterial->SetFloat(U__Scale, (n - 1) / n);
    postProcessMaterial->SetFloat(U_Offset, 1 / (2 * n));
    postProcessMaterial->SetTexture(U_ClutTex, converted3DLut);
    postProcessMaterial->SetFloat(U_CCStrength, cc_Strength);
}

}  // namespace KVT::Zelph::Core::Cameras
