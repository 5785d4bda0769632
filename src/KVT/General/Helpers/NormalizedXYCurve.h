/*
 * Holds a curve with a scale for each axis: an input is divided by the X maximum, looked up on the
 * curve, and the result multiplied by the Y maximum.
 */
#pragma once

#include <algorithm>
#include <optional>

#include "Engine/Core/Object.h"
#include "Engine/Math/Curve.h"

namespace KVT::General::Helpers {

/// A curve drawn over [0, 1] on both axes and stretched to the range that it is used in.
class NormalizedXYCurve {
public:
    static void Describe(Engine::Type<NormalizedXYCurve>& type);

    NormalizedXYCurve() = default;
    NormalizedXYCurve(float maxX, float maxY) : NormalizedXYCurve(std::nullopt, maxX, maxY) {}
    NormalizedXYCurve(std::optional<Engine::Curve> curve, float maxX, float maxY);

    const Engine::Curve& Curve() const { return _curve; }
    void SetCurve(Engine::Curve value) { _curve = std::move(value); }
    float Max_X() const { return _maxX; }
    // The floor keeps the division in Evaluate away from zero.
    void SetMax_X(float value) { _maxX = std::max(0.001f, value); }
    float Max_Y() const { return _maxY; }
    void SetMax_Y(float value) { _maxY = std::max(0.f, value); }

    // With the default line, maxX 10 and maxY 4, an input of 5 is looked up at 0.5 and gives 2.
    float Evaluate(float value) const { return _curve.Evaluate(value / _maxX) * _maxY; }

private:
    Engine::Curve _curve = Engine::Curve::Linear(0, 0, 1, 1);
    float _maxX = 1;
    float _maxY = 1;
};

}  // namespace KVT::General::Helpers
