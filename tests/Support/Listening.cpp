/*
 * Writes test tones as WAV bytes and measures what the audio system mixes from them. Listen starts
 * the recording and runs the world, and TakeHeard hands over the samples, left and right in turn.
 * Heard sets its levels in proportion to FullLevel, while Envelope turns the same samples into
 * decibels of full scale, millisecond by millisecond.
 */
#include "Support/Listening.h"

#include <complex>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Math/Scalar.h"

using namespace Engine;

namespace {

constexpr int ToneRate = 8000;

/// What one side of the mix gets of a `ToneFile` in the middle.
constexpr float FullLevel = 0.21f;

// Copies the values as they lie in memory, so the header is right on a little-endian machine.
// Callers name T to fix the width of each field.
template <class T>
void Append(std::string& bytes, std::initializer_list<T> values) {
    bytes.append(reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T));
}

float LevelOfSide(const std::vector<float>& samples, size_t side) {
    double sum = 0;
    for (size_t i = side; i < samples.size(); i += 2) sum += samples[i] * samples[i];
    // Only half of the samples belong to one side, hence the factor 2. No samples at all give NaN.
    return static_cast<float>(std::sqrt(2 * sum / samples.size())) / FullLevel;
}

}  // namespace

std::string ToneFile(float seconds, float hertz, float silentSeconds) {
    const int count = RoundToInt(seconds * ToneRate);
    std::string file = "RIFF";
    // The 36 bytes are what follows this field before the tone: 4 for "WAVE", 24 for the format
    // chunk and 8 for the head of the data chunk.
    Append<int32_t>(file, {36 + 2 * count});
    file += "WAVEfmt ";
    // Two of these hold a pair of 16-bit fields, the low half first: PCM with one channel, and 2
    // bytes a sample with 16 bits.
    Append<int32_t>(file, {16, 0x0001'0001, ToneRate, 2 * ToneRate, 0x0010'0002});
    file += "data";
    Append<int32_t>(file, {2 * count});
    for (int i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / ToneRate;
        Append<int16_t>(file,
                        {static_cast<int16_t>(time < silentSeconds ? 0 : 16384 * std::sin(2 * Pi * hertz * time))});
    }
    return file;
}

float Heard::Left() const {
    return LevelOfSide(samples, 0);
}

float Heard::Right() const {
    return LevelOfSide(samples, 1);
}

float Heard::LevelAt(float hertz) const {
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); i += 2) {
        // This is one term of a Fourier sum. As i counts single samples, i / 2 is the moment in
        // time, which turns the usual 2 * Pi into Pi.
        sum += std::polar(1.0, Pi * i * hertz / double{AudioDevice::OutputRate}) * double{samples[i] + samples[i + 1]};
    }
    // A sine of amplitude a on both sides sums to about a * size / 2, so this gives a / sqrt(2),
    // its root mean square.
    return static_cast<float>(std::abs(sum) * std::sqrt(2) / samples.size()) / FullLevel;
}

float Heard::SharpestStep() const {
    float sharpest = 0;
    // Two back is the previous sample of the same side.
    for (size_t i = 2; i < samples.size(); ++i) sharpest = std::max(sharpest, std::abs(samples[i] - samples[i - 2]));
    return sharpest;
}

void Envelope::Add(const std::vector<float>& samples) {
    constexpr int PairsAMillisecond = AudioDevice::OutputRate / 1000;
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        sum += double{samples[i]} * samples[i] + double{samples[i + 1]} * samples[i + 1];
        // Sum and count outlive the call, so a millisecond may begin in one batch of samples and
        // end in the next.
        if (++pairs < PairsAMillisecond) continue;
        const double meanSquare = sum / (2 * pairs);
        // The logarithm of zero is minus infinity, so full silence is set to the floor by hand.
        decibels.push_back(meanSquare > 0 ? std::max(Silence, static_cast<float>(10 * std::log10(meanSquare)))
                                          : Silence);
        sum = 0;
        pairs = 0;
    }
}

std::optional<size_t> Envelope::SuddenSilence(size_t from, size_t to, float audible, size_t within) const {
    to = std::min(to, decibels.size());
    for (size_t i = from; i < to; ++i) {
        if (decibels[i] <= audible) continue;
        for (size_t j = i + 1; j < std::min(decibels.size(), i + 1 + within); ++j) {
            // Add never stores less than Silence, so this holds just for values at the floor. The
            // look ahead may pass `to`, which limits where a fall begins.
            if (decibels[j] <= Silence) return i;
        }
    }
    return std::nullopt;
}

float Envelope::Peak(size_t from, size_t to) const {
    to = std::min(to, decibels.size());
    float peak = Silence;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, decibels[i]);
    return peak;
}

Heard Listen(WorldTest& test, float seconds) {
    AudioSystem& audio = WorldLocal<AudioSystem>();
    audio.StartRecording();
    test.RunFrames(2);
    // Drops what the first two frames recorded, so that the result covers just the seconds asked
    // for.
    audio.TakeRecording();
    test.RunSeconds(seconds);
    return TakeHeard();
}

Heard TakeHeard() {
    return {WorldLocal<AudioSystem>().TakeRecording()};
}
