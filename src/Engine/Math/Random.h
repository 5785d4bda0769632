#pragma once

#include <cstdint>

#include "Engine/Math/Vector.h"

namespace Engine {

/// A sequence of random numbers that is the same for the same seed on every platform.
class Random {
public:
    Random() = default;
    explicit Random(std::uint64_t seed) : state(seed) {}

    void Seed(std::uint64_t seed) { state = seed; }

    std::uint32_t Bits();
    /// In [0, 1).
    float Value();
    float Range(float min, float max);
    /// From `min` up to but not including `max`; `min` if the two are equal.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state = 0;
};

}  // namespace Engine
