#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"

namespace KVT::Zelph::Core::Cameras {

/// Depth of field, bloom and colour grading for the camera on its object, in one pass over a frame that may be drawn
/// smaller than the screen.
class TheZelphPostEffect : public Engine::Behaviour, public Engine::ICameraEffect {
public:
    /// Which side of the focal plane is blurred.
    enum class DOFType { BlurBoth, BlurNear, BlurFar };

    static void Describe(Engine::Type<TheZelphPostEffect>& type);

    DOFType DOF_Type() const { return dof_Type; }
    void SetDOF_Type(DOFType value);
    /// 0 to 20: how quickly the blur grows away from the focal plane.
    float DOF_Spread() const { return dof_Spread; }
    void SetDOF_Spread(float value) { dof_Spread = Engine::Clamp(value, 0, 20); }
    /// 0 to 1.
    float DOF_Strength() const { return dof_Strength; }
    void SetDOF_Strength(float value) { dof_Strength = Engine::Clamp01(value); }
    /// 0 to 1.
    float CC_Strength() const { return cc_Strength; }
    void SetCC_Strength(float value) { cc_Strength = Engine::Clamp01(value); }

    /// Twice the distance to the focal point.
    float FocalDistance() const;
    Engine::Ref<Engine::Camera> MainGameRenderingCamera();

    /// Takes the grading table from a strip of n squares of n x n pixels: red runs right, green down, and blue from
    /// square to square. A missing or misshapen strip leaves the previous table.
    void SetLUT(const std::shared_ptr<Engine::Texture>& temp2DTex);

    void BeforeRender() override;
    void AfterRender() override;
    void RenderImage(Engine::RenderTexture& source, Engine::RenderTexture* destination) override;

    Engine::Vec3 DOF_FocalPoint;
    float BLOOM_Strength = 0;
    float MainDownscaling = 1;  ///< The frame is drawn at the screen's size divided by this.

private:
    void OnEnable() override { CheckSupportAndCreateMaterial(); }
    void Start() override;

    void CheckSupportAndCreateMaterial();
    void CheckSupport();
    void RefreshDOFType() const;
    void PrepareBlurredScene(const Engine::RenderTexture& source);
    void ReleaseBlurredScene();
    void Blur(const Engine::RenderTexture& from, Engine::RenderTexture& to, float spread);
    void PrepareDOFParameters();
    void PrepareBLOOMParameters();
    void PrepareCCParameters();

    std::shared_ptr<Engine::Shader> ZLR2PostProcessShader;
    DOFType dof_Type = DOFType::BlurBoth;
    float dof_Spread = 0;
    float dof_Strength = 0;
    float cc_Strength = 0;

    Engine::Owned<Engine::Material> postProcessMaterial;
    std::shared_ptr<Engine::Texture> converted3DLut;
    Engine::Ref<Engine::Camera> mainGameRenderingCamera;
    bool EffectSupported = false;
    bool SHADERSupported = false;
    bool GlobalUsePostProcessing = false;
    bool ARGB32TEXFORMATRENDERTEXSupported = false;
};

}  // namespace KVT::Zelph::Core::Cameras
