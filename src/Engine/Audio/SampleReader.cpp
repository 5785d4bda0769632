/*
 * Turns one stream of a clip into 16-bit samples at the clip's own rate, folded down to two
 * channels at most. Read pulls frames from the MediaReader and hands each to Append, which drops
 * whatever lies before the starting point and converts the rest. The starting point is dealt with
 * just once, by the first frame that reaches past it.
 */
#include "Engine/Audio/SampleReader.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libswresample/swresample.h>
}

namespace Engine {
namespace {

/// A decoder needs some sound before a point to be exact at it.
constexpr double RunUp = 0.25;

}  // namespace

void SampleReader::FreeConverter::operator()(SwrContext* converter) const {
    swr_free(&converter);
}

SampleReader::SampleReader(const AudioClip& clip, double from)
    : reader(*clip.file),
      converter(swr_alloc()),
      channels(std::min(clip.stream.channels, 2)),
      sampleRate(clip.stream.sampleRate),
      skipUntil(from) {
    reader.Select(clip.stream.index);
    // A start at 2.0 seeks to 1.75, while one at 0.1 decodes from the beginning; in both cases
    // skipUntil makes Append drop the surplus.
    if (from > RunUp) reader.Seek(from - RunUp);
}

std::vector<int16_t> SampleReader::Read(double seconds) {
    std::vector<int16_t> samples;
    // Counts single values, not sample pairs: half a second of stereo at 48000 needs 48000 of
    // them. Whole frames are appended, so the result may run over.
    while (samples.size() < seconds * sampleRate * channels) {
        const AVFrame* frame = reader.Next();
        if (!frame) break;
        Append(*frame, samples);
    }
    return samples;
}

void SampleReader::Append(const AVFrame& frame, std::vector<int16_t>& samples) {
    // With skipUntil at 2.0, a frame that begins at 1.99 loses 480 samples at 48000. A frame that
    // begins later gives a negative number, hence the max.
    const long skipped = skipUntil > 0 ? std::max(0L, std::lround((skipUntil - reader.FrameTime()) * sampleRate)) : 0;
    if (skipped >= frame.nb_samples) return;
    skipUntil = 0;

    const auto free = [](AVFrame* frame) { av_frame_free(&frame); };
    // The decoder's frame is const, so a missing channel layout is filled in on a clone.
    const std::unique_ptr<AVFrame, decltype(free)> converted(av_frame_alloc()), source(av_frame_clone(&frame));
    if (source->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&source->ch_layout, source->ch_layout.nb_channels);
    }
    av_channel_layout_default(&converted->ch_layout, channels);
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = sampleRate;
    // The converter was never set up by hand: swr_convert_frame configures it from the first pair
    // of frames, and fails if a later frame differs.
    if (swr_convert_frame(converter.get(), converted.get(), source.get()) < 0) {
        throw DecodeError("its format changes on the way");
    }

    const auto* first = reinterpret_cast<const int16_t*>(converted->data[0]);
    const long count = converted->nb_samples;
    samples.insert(samples.end(), first + std::min(skipped, count) * channels, first + count * channels);
}

}  // namespace Engine
