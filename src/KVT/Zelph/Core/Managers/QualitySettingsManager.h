#pragma once

#include "Engine/Math/Curve.h"
#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace KVT::Zelph::Core::Managers {

/// Decides once how much the device can do. It survives scene changes.
class QualitySettingsManager : public General::DesingPatterns::MonoSingleton<QualitySettingsManager> {
public:
    static constexpr int IOS_SYSTEM_MEMORY_FOR_LOWER_TEXTURE_THRESHOLD_MB = 1250;
    static constexpr int ANDROID_SYSTEM_MEMORY_FOR_LOWER_TEXTURE_THRESHOLD_MB = 1500;
    static constexpr int ANDROID_GRAPHICS_MEMORY_FOR_POST_PROCESS_THRESHOLD_MB = 500;
    static constexpr int ANDROID_GRAPHICS_SHADER_LEVEL_FOR_POST_PROCESS_THRESHOLD = 50;

    static void Describe(Engine::Type<QualitySettingsManager>& type);

    bool UsePostProcessing() const { return usePostProcessing; }
    bool UseFog() const { return useFog; }
    /// By how much each side of the rendered picture is smaller than the screen.
    float MainDownscaling() const { return mainDownscaling; }

private:
    void Init() override;

    Engine::Curve downscalingCurve = Engine::Curve::Linear(0, 1, 1, 2);
    int EndPixelCount = 3'145'728;  ///< The screen that stands at 1 on the curve.
    bool usePostProcessing = true;
    bool useFog = true;
    float mainDownscaling = 1;
};

}  // namespace KVT::Zelph::Core::Managers
