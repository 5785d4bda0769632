/*
 * Evaluates a curve by finding the two keys around a time and blending them with a cubic that
 * matches their values and slopes.
 */
#include "Engine/Math/Curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
    // A step holds the earlier value until the next key; infinite slopes would turn the arithmetic
    // below into NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time, t = (time - from.time) / span;
    const float rise = to.value - from.value, leaving = from.outTangent * span, arriving = to.inTangent * span;
    return from.value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The keys' slopes default to 0, so a rise from 0 to 1 has reached only 0.156 after a quarter
    // of the time.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

Curve Curve::Constant(float startTime, float endTime, float value) {
    return Linear(startTime, value, endTime, value);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The negated comparison also catches NaN.
    if (!(time > keys.front().time)) return keys.front().value;
    if (!(time < keys.back().time)) return keys.back().value;
    // Leaving out both end keys guarantees a neighbour on either side, and taking the first
    // strictly later key keeps the span above zero even where keys share a time.
    const auto next = std::ranges::upper_bound(keys.begin() + 1, keys.end() - 1, time, {}, &Key::time);
    return Hermite(next[-1], *next, time);
}

}  // namespace Engine
