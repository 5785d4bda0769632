#pragma once

#include <cstdint>

namespace Engine {

/// What Time reads. It sums in doubles, so that a long game does not lose its frames to rounding.
struct Clock {
    /// Begins a frame, clamping a long one.
    void Advance(float seconds);

    /// Takes the time of one fixed step from what the frames have gathered, if there is enough.
    bool TakeFixedStep();

    double now = 0;
    double realNow = 0;
    double unstepped = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    int64_t frame = 0;
    bool inFixedStep = false;
};

}  // namespace Engine
