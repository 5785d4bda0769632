/*
 * Decodes sound and pictures from a media file held in memory, using FFmpeg's libavformat and
 * libavcodec. The constructor opens the container through callbacks that read the bytes. The
 * caller then lists the streams and selects one, which must happen before seeking or asking for
 * frames. Next pulls frames from the decoder and feeds it packets whenever it runs dry. The bytes
 * are viewed and not copied, so they must outlive the reader.
 */
#include "Engine/Audio/MediaReader.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <span>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Engine {
namespace {

/// Other containers, such as play lists, could make the library open files or addresses of their choosing.
constexpr const char* Containers = "ogg,wav,matroska,mov";

constexpr int VideoThreads = 4;
// Bytes in the buffer through which the library reads.
constexpr int ReadAhead = 16 * 1024;

// Passes a result of 0 or more through and throws the library's text for a negative one. Codes
// that are part of the normal flow, such as the end of the file, have to be tested before this is
// called.
int Check(int result) {
    if (result >= 0) return result;
    char text[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(result, text, sizeof text);
    throw DecodeError(text);
}

struct MemoryFile {
    std::string_view bytes;
    int64_t position = 0;

    static int Read(void* self, uint8_t* out, int wanted) {
        auto& file = *static_cast<MemoryFile*>(self);
        const int64_t count = std::min<int64_t>(wanted, std::ssize(file.bytes) - file.position);
        // The library expects this code at the end, not a count of 0. The count is negative when a
        // seek went past the end.
        if (count <= 0) return AVERROR_EOF;
        std::memcpy(out, file.bytes.data() + file.position, count);
        file.position += count;
        return static_cast<int>(count);
    }

    static int64_t Seek(void* self, int64_t offset, int whence) {
        auto& file = *static_cast<MemoryFile*>(self);
        // The library asks for the size this way, and the position must not move.
        if (whence == AVSEEK_SIZE) return std::ssize(file.bytes);
        if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
        return file.position = offset;
    }
};

// A stream counts its length in its own time base: 96000 ticks of 1/48000 are 2 seconds. An
// unknown length is a negative number, so it falls through to the container's, and to 0 when that
// is unknown too.
double LengthOf(const AVFormatContext& container, const AVStream& stream) {
    if (stream.duration > 0) return stream.duration * av_q2d(stream.time_base);
    return std::max<int64_t>(container.duration, 0) / double{AV_TIME_BASE};
}

}  // namespace

// The library keeps the address of the file member, so this must stay in one place; the reader
// holds it by pointer. The stream belongs to the container and is not freed on its own.
struct MediaReader::State {
    MemoryFile file;
    AVIOContext* input = nullptr;
    AVFormatContext* container = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();

    ~State() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        // The container goes before the input that it reads from. Closing it does not free an
        // input that was supplied from outside, so that follows.
        avformat_close_input(&container);
        // The library may have replaced the buffer, so the one freed is the one that the input
        // holds now.
        if (input) av_freep(&input->buffer);
        avio_context_free(&input);
    }
};

MediaReader::MediaReader(std::string_view file) : state(std::make_unique<State>()) {
    static std::once_flag silenced;
    // The log level is shared by the whole process, so it is set once.
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    state->file.bytes = file;
    state->input = avio_alloc_context(static_cast<uint8_t*>(av_malloc(ReadAhead)), ReadAhead, 0, &state->file,
                                      MemoryFile::Read, nullptr, MemoryFile::Seek);
    state->container = avformat_alloc_context();
    state->container->pb = state->input;
    // The container frees this string with the library's own allocator, so it needs a copy made by
    // it.
    state->container->format_whitelist = av_strdup(Containers);
    // On failure this call frees the container and sets the pointer to null. The state is then
    // destroyed as the exception leaves, which frees the rest.
    Check(avformat_open_input(&state->container, nullptr, nullptr, nullptr));
}

MediaReader::~MediaReader() = default;

std::vector<MediaReader::Stream> MediaReader::SoundStreams() const {
    return StreamsOf(AVMEDIA_TYPE_AUDIO);
}

std::vector<MediaReader::Stream> MediaReader::PictureStreams() const {
    return StreamsOf(AVMEDIA_TYPE_VIDEO);
}

std::vector<MediaReader::Stream> MediaReader::StreamsOf(int mediaType) const {
    std::vector<Stream> found;
    for (const AVStream* stream : std::span(state->container->streams, state->container->nb_streams)) {
        const AVCodecParameters& format = *stream->codecpar;
        if (format.codec_type != mediaType) continue;
        found.push_back({stream->index, LengthOf(*state->container, *stream), format.ch_layout.nb_channels,
                         format.sample_rate, format.width, format.height});
    }
    return found;
}

// May be called again for another stream: the former decoder is freed first. The thread count has
// to be set before the decoder is opened.
void MediaReader::Select(int streamIndex) {
    state->stream = state->container->streams[streamIndex];
    const AVCodec* decoder = avcodec_find_decoder(state->stream->codecpar->codec_id);
    if (!decoder) throw DecodeError("its encoding is not supported");
    avcodec_free_context(&state->codec);
    state->codec = avcodec_alloc_context3(decoder);
    Check(avcodec_parameters_to_context(state->codec, state->stream->codecpar));
    // The copied parameters do not include the unit of the packets' time stamps.
    state->codec->pkt_timebase = state->stream->time_base;
    // Pictures take several cores to keep up with; a sound is light work for one.
    if (state->stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) state->codec->thread_count = VideoThreads;
    Check(avcodec_open2(state->codec, decoder, nullptr));
}

// Lands on a key frame at or before the time, so the first frames may be earlier than asked for
// and the caller has to compare FrameTime. In a time base of 1/1000, 1.5 seconds are 1500 ticks.
void MediaReader::Seek(double seconds) {
    const auto ticks = static_cast<int64_t>(seconds / av_q2d(state->stream->time_base));
    Check(av_seek_frame(state->container, state->stream->index, ticks, AVSEEK_FLAG_BACKWARD));
    // Discards frames from the old place, and lets a decoder that had reached its end take packets
    // again.
    avcodec_flush_buffers(state->codec);
}

// Gives null at the end of the stream. The frame is reused, so its contents last until the next
// call.
const AVFrame* MediaReader::Next() {
    int result;
    while ((result = avcodec_receive_frame(state->codec, state->frame)) == AVERROR(EAGAIN)) Feed();
    if (result == AVERROR_EOF) return nullptr;
    Check(result);
    return state->frame;
}

double MediaReader::FrameTime() const {
    const int64_t ticks = state->frame->best_effort_timestamp;
    return ticks == AV_NOPTS_VALUE ? 0 : ticks * av_q2d(state->stream->time_base);
}

void MediaReader::Feed() {
    av_packet_unref(state->packet);
    const int result = av_read_frame(state->container, state->packet);
    if (result == AVERROR_EOF) {
        // A null packet tells the decoder that no more will come. It then hands out the frames it
        // still holds before it reports the end.
        Check(avcodec_send_packet(state->codec, nullptr));
        return;
    }
    Check(result);
    // Packets of other streams are skipped, and Next calls again as long as the decoder asks for
    // more.
    if (state->packet->stream_index == state->stream->index) Check(avcodec_send_packet(state->codec, state->packet));
}

}  // namespace Engine
