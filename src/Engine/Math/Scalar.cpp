/*
 * Compares, converts, wraps and eases single numbers. The angle functions reduce the difference to
 * the short way round with `DeltaAngle`, then step or blend from the current angle, so their
 * results are not wrapped.
 */
#include "Engine/Math/Scalar.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

#include "Engine/Math/Vector.h"

namespace Engine {

bool Approximately(float a, float b) {
    // The second bound lets two zeros pass the strict comparison.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * Epsilon);
}

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // A double holds the int limits exactly; as a float, the upper one would round up out of
    // range.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3 - 2 * t);
    return to * t + from * (1 - t);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Borrows the vector spring with y and z at 0, so both share one formula.
    Vec3 alongX{velocity};
    const float result = SmoothDamp(Vec3{current}, Vec3{target}, alongX, smoothTime, deltaTime, maxSpeed).x;
    velocity = alongX.x;
    return result;
}

float Repeat(float value, float length) {
    // `floor` rounds down, so -1 with length 3 gives -1 + 3 = 2. The clamp catches rounding past
    // the ends.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // For 5 and length 3: `Repeat` gives 5, which lies 2 from the middle, so the result is 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = std::remainder(to - from, 360.f);
    // A half turn may come out with either sign; this settles on the positive one.
    return delta == -180 ? 180 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxStep) {
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) <= maxStep ? target : current + Sign(delta) * maxStep;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // From 350 to 10 the spring aims at 370, not back through 180.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

float PerlinNoise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y));
}

}  // namespace Engine
