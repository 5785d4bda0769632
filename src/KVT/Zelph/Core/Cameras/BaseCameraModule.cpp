/*
 * Gives camera modules their shared defaults: a step that jumps to the destination, and helpers
 * that turn a drag into a change of the two stored values and hold them in range. MoveWithin
 * writes through the virtual setter, so a kind's own clamping or wrapping applies to drags too.
 */
#include "KVT/Zelph/Core/Cameras/BaseCameraModule.h"

#include "Engine/Content/Type.h"

using namespace Engine;

namespace KVT::Zelph::Core::Cameras {

void BaseCameraModule::Describe(Type<BaseCameraModule>& type) {
    type.Field("ResolutionNormalizator", &BaseCameraModule::ResolutionNormalizator)
        .Field("InStageZoomModifikatorPositiveX", &BaseCameraModule::InStageZoomModifikatorPositiveX)
        .Field("InStageZoomModifikatorNegative", &BaseCameraModule::InStageZoomModifikatorNegative)
        .Field("HorizontalZoomInModCurve", &BaseCameraModule::HorizontalZoomInModCurve)
        .Field("VerticalZoomInModCurve", &BaseCameraModule::VerticalZoomInModCurve)
        .Field("InertiaCalcCurve", &BaseCameraModule::InertiaCalcCurve)
        .Field("InertiaCurve_X_MagClamp", &BaseCameraModule::InertiaCurve_X_MagClamp)
        .Field("InertiaCurve_Y_FinTime", &BaseCameraModule::InertiaCurve_Y_FinTime)
        .Field("InertiaMagOverTime", &BaseCameraModule::InertiaMagOverTime)
        .Field("PossibleBounces", &BaseCameraModule::PossibleBounces)
        .Field("BounceDampModifikator", &BaseCameraModule::BounceDampModifikator);
}

ENGINE_TYPE(BaseCameraModule, Asset);

CameraStep BaseCameraModule::ExecuteNextStep(float, const CameraPose&, const CameraPose& destination) {
    // The fov keeps its default of -1, so the field of view is left alone.
    return {destination};
}

Vec2 BaseCameraModule::InversCalc(const SceneObject&, const SceneObject&) const {
    return {};
}

Vec2 BaseCameraModule::Confined(Vec2 values, bool looped) {
    // A looped x keeps only its fraction: 1.25 becomes 0.25, -0.25 becomes 0.75 and exactly 1
    // becomes 0.
    return {looped ? values.x - std::floor(values.x) : Clamp01(values.x), Clamp01(values.y)};
}

void BaseCameraModule::MoveWithin(Vec2 delta, Vec2 range) {
    // A drag of 10 over a range of 50 adds 0.2.
    const Vec2 share{range.x == 0 ? 0 : delta.x / range.x, range.y == 0 ? 0 : delta.y / range.y};
    SetInternalModuleValues(internalModuleValues + share);
}

}  // namespace KVT::Zelph::Core::Cameras
