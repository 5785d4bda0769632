/*
 * Turns one 64-bit counter into numbers and points; every draw goes through `Bits`, so the number
 * and order of draws in a method are part of the repeatable sequence.
 */
#include "Engine/Math/Random.h"

namespace Engine {
namespace {

Vec2 OnUnitCircle(float turns) {
    return {std::cos(2 * Pi * turns), std::sin(2 * Pi * turns)};
}

}  // namespace

// SplitMix64: the standard distributions differ from one library to the next.
std::uint32_t Random::Bits() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
    return static_cast<float>(Bits() >> 8) * 0x1p-24f;
}

float Random::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int Random::Range(int min, int max) {
    // In 64 bits, since `max - min` can overflow an int.
    const std::int64_t span = std::int64_t{max} - min;
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() * 0x1p-32 * static_cast<double>(span)));
}

Vec2 Random::InsideUnitCircle() {
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    const float radius = std::sqrt(Value());
    return OnUnitCircle(Value()) * radius;
}

Vec3 Random::InsideUnitSphere() {
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vec3 Random::OnUnitSphere() {
    const float z = Range(-1.f, 1.f);
    return ToVec3(OnUnitCircle(Value()) * std::sqrt(1 - z * z), z);
}

}  // namespace Engine
