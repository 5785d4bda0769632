/*
 * Exposes the curve and its two maxima to content and builds one from code; both ways send the
 * maxima through the clamping setters.
 */
#include "KVT/General/Helpers/NormalizedXYCurve.h"

#include "Engine/Content/Type.h"

namespace KVT::General::Helpers {

void NormalizedXYCurve::Describe(Engine::Type<NormalizedXYCurve>& type) {
    type.Field("curve", &NormalizedXYCurve::_curve)
        .Field("maxX", &NormalizedXYCurve::Max_X, &NormalizedXYCurve::SetMax_X)
        .Field("maxY", &NormalizedXYCurve::Max_Y, &NormalizedXYCurve::SetMax_Y);
}

NormalizedXYCurve::NormalizedXYCurve(std::optional<Engine::Curve> curve, float maxX, float maxY) {
    // Without a curve the member keeps its default straight line.
    if (curve) _curve = std::move(*curve);
    SetMax_X(maxX);
    SetMax_Y(maxY);
}

}  // namespace KVT::General::Helpers
