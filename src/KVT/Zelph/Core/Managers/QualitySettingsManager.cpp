/*
 * Measures the screen, graphics hardware and memory at Init, and from them sets the downscaling,
 * the post-processing and fog switches, and the texture detail.
 */
#include "KVT/Zelph/Core/Managers/QualitySettingsManager.h"

#include "Engine/Content/Type.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Screen.h"
#include "Engine/Services/Device.h"

using namespace Engine;

namespace KVT::Zelph::Core::Managers {

ENGINE_TYPE(QualitySettingsManager, Behaviour);

void QualitySettingsManager::Describe(Type<QualitySettingsManager>& type) {
    type.Field("downscalingCurve", &QualitySettingsManager::downscalingCurve)
        .Field("EndPixelCount", &QualitySettingsManager::EndPixelCount);
}

void QualitySettingsManager::Init() {
    SurviveSceneChanges(Owner());
    const int pixels = Screen::Width() * Screen::Height();
    // With the default curve and EndPixelCount, 1920 by 1080 is 2,073,600 pixels, a ratio of about
    // 0.66, which gives a downscaling of about 1.66.
    mainDownscaling = downscalingCurve.Evaluate(static_cast<float>(pixels) / static_cast<float>(EndPixelCount));

    GraphicsFacts& graphics = GraphicsFacts::Current();
    // Either threshold is enough: a shader level of 45 still passes with 500 MB of graphics
    // memory.
    usePostProcessing = useFog = graphics.shaderLevel >= ANDROID_GRAPHICS_SHADER_LEVEL_FOR_POST_PROCESS_THRESHOLD ||
                                 graphics.memoryMegabytes >= ANDROID_GRAPHICS_MEMORY_FOR_POST_PROCESS_THRESHOLD_MB;
    // At 1499 MB the largest mip level is dropped, which halves each side of a texture; at 1500 MB
    // all are kept.
    graphics.droppedMipLevels =
        Device::Current().memoryMegabytes < ANDROID_SYSTEM_MEMORY_FOR_LOWER_TEXTURE_THRESHOLD_MB ? 1 : 0;
}

}  // namespace KVT::Zelph::Core::Managers
