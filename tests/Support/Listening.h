#pragma once

#include <string>
#include <vector>

#include "Support/WorldTest.h"

/// A mono WAV file of a steady tone at half of full scale, which is silent for its first `silentSeconds`.
std::string ToneFile(float seconds, float hertz = 400, float silentSeconds = 0);

/// A stretch of the mix.
struct Heard {
    /// Root mean squares, where a `ToneFile` at full volume in the middle gives about 1.
    float Left() const;
    float Right() const;
    float Level() const { return (Left() + Right()) / 2; }
    /// The same measure for what sounds at one frequency.
    float LevelAt(float hertz) const;
    /// The largest difference between neighbouring samples, which a gap or a click gives away.
    float SharpestStep() const;

    std::vector<float> samples;
};

/// Runs the world for that long on the loopback device, after a moment for changes of volume to settle.
Heard Listen(WorldTest& test, float seconds = 0.1f);

/// All that has been mixed since the last `Listen`.
Heard TakeHeard();
