#pragma once

#include <cstdint>
#include <optional>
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

/// The level of the mix over time, in decibels of full scale, one value for each millisecond of what is added.
struct Envelope {
    static constexpr float Silence = -80;

    /// Left and right in turn, as `TakeHeard` gives them; a part of a millisecond waits for the next.
    void Add(const std::vector<float>& samples);
    float Seconds() const { return static_cast<float>(decibels.size()) / 1000; }
    /// The first millisecond from `from` on at which the mix falls from above `audible` to silence within `within`
    /// milliseconds, or none.
    std::optional<size_t> SuddenSilence(size_t from = 0, size_t to = SIZE_MAX, float audible = -40,
                                        size_t within = 10) const;
    /// The loudest millisecond between the two.
    float Peak(size_t from, size_t to) const;

    std::vector<float> decibels;

private:
    double sum = 0;
    int pairs = 0;
};

/// Runs the world for that long on the loopback device, after a moment for changes of volume to settle.
Heard Listen(WorldTest& test, float seconds = 0.1f);

/// All that has been mixed since the last `Listen`.
Heard TakeHeard();
