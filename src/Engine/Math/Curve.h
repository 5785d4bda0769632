#pragma once

#include <vector>

namespace Engine {

/// A function of time through cubic Hermite keys, held flat outside their range.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;   ///< Slope on arrival.
        float outTangent = 0;  ///< Slope on leaving; an infinite slope makes a step.

        bool operator==(const Key&) const = default;
    };

    std::vector<Key> keys;  ///< In order of time.

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static Curve Constant(float startTime, float endTime, float value);

    /// 0 without keys; the first value for NaN.
    float Evaluate(float time) const;
    /// The time of the last key, or 0.
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    bool operator==(const Curve&) const = default;
};

}  // namespace Engine
