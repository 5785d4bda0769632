#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

namespace Engine {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float DegToRad = Pi / 180;  ///< A factor: `degrees * DegToRad`.
inline constexpr float RadToDeg = 180 / Pi;  ///< A factor: `radians * RadToDeg`.
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float MaxFloat = std::numeric_limits<float>::max();
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();  ///< The smallest positive float.

/// Unlike `std::clamp`, accepts crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}
inline bool IsFinite(float value) {
    return std::isfinite(value);
}
/// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
/// Cuts the fraction off. Values out of range saturate and NaN gives 0, as in the three below.
int TruncateToInt(float value);
inline int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}
inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
/// Clamps `t` to [0, 1].
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two ends, in [0, 1]; 0 if the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Like `Lerp`, easing in and out.
float SmoothStep(float from, float to, float t);
/// Steps by at most `maxStep` and lands exactly.
float MoveTowards(float current, float target, float maxStep);
/// One step of a critically damped spring that takes about `smoothTime`; keep `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

/// Wraps into [0, length], negative values too.
float Repeat(float value, float length);
/// Goes back and forth between 0 and `length`.
float PingPong(float value, float length);

/// The short way from one angle to another, in (-180, 180] degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxStep);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = Infinity);

/// Smooth noise in about [0, 1], with features one unit wide.
float PerlinNoise(float x, float y);

}  // namespace Engine
