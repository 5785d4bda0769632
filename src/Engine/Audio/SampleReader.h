#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"

struct SwrContext;

namespace Engine {

/// Decodes a clip into 16-bit samples, mono or interleaved stereo. Throws `DecodeError`.
class SampleReader {
public:
    /// Starts at the given second of the clip, which must outlive the reader.
    explicit SampleReader(const AudioClip& clip, double from = 0);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }

    /// At least this many seconds more, or all that is left: nothing at the clip's end.
    std::vector<int16_t> Read(double seconds);

private:
    struct FreeConverter {
        void operator()(SwrContext* converter) const;
    };

    void Append(const AVFrame& frame, std::vector<int16_t>& samples);

    MediaReader reader;
    std::unique_ptr<SwrContext, FreeConverter> converter;
    int channels;
    int sampleRate;
    double skipUntil;  ///< A seek lands early.
};

}  // namespace Engine
