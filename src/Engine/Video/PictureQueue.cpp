/*
 * Decodes a clip's frames to RGBA on a thread and passes them to the caller through a short queue.
 * Run wraps DecodeAll, which converts a frame into a spare buffer and hands it to Put, which waits
 * while the queue is full. Take picks the picture that is due and makes room, and GiveBack returns
 * its memory for a later conversion. One mutex guards the queue, the spares, the failure and the
 * finished flag; conversion runs outside it.
 */
#include "Engine/Video/PictureQueue.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace Engine {
namespace {

constexpr size_t PicturesAhead = 4;

/// A file whose pictures end this many seconds before it says has been cut short.
constexpr double LongestLastPicture = 1;

class RgbaConverter {
public:
    RgbaConverter(int width, int height) : width(width), height(height) {}
    ~RgbaConverter() { sws_freeContext(context); }
    RgbaConverter(const RgbaConverter&) = delete;
    RgbaConverter& operator=(const RgbaConverter&) = delete;

    /// Into a buffer of an earlier picture, whose memory it keeps.
    Picture Convert(const AVFrame& frame, std::vector<uint8_t> buffer) {
        // Makes a new context if a frame's size or format differs from the last, so the stream may
        // change midway while the output keeps its size.
        context = sws_getCachedContext(context, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                       width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!context) throw DecodeError("its pixel format is not supported");

        const int rowBytes = 4 * width;
        // Leaves at least one vector behind a row: 100 pixels are 400 bytes, aligned to 448, and
        // 64 more make 512.
        const int strides[4] = {FFALIGN(rowBytes, VectorBytes) + VectorBytes};
        topDown.resize(static_cast<size_t>(strides[0]) * height);
        uint8_t* const planes[4] = {topDown.data()};
        sws_scale(context, frame.data, frame.linesize, 0, frame.height, planes, strides);

        Picture picture{width, height, std::move(buffer)};
        picture.rgba.clear();
        picture.rgba.reserve(static_cast<size_t>(rowBytes) * height);
        // Drops the padding and turns the rows over, so that the bottom row comes first.
        for (int y = height - 1; y >= 0; --y) {
            const uint8_t* row = &topDown[static_cast<size_t>(y) * strides[0]];
            picture.rgba.insert(picture.rgba.end(), row, row + rowBytes);
        }
        return picture;
    }

private:
    /// The library writes whole vectors, also past the end of a row.
    static constexpr int VectorBytes = 64;

    SwsContext* context = nullptr;
    std::vector<uint8_t> topDown;
    int width;
    int height;
};

}  // namespace

PictureQueue::PictureQueue(std::shared_ptr<const VideoClip> clip)
    : clip(std::move(clip)), decoder([this](const std::stop_token& stop) { Run(stop); }) {}

std::optional<Picture> PictureQueue::Take(double time, Patience patience) {
    std::optional<Picture> latest;
    std::unique_lock lock(mutex);
    while (true) {
        if (patience == Patience::WaitForTheDecoder) changed.wait(lock, [this] { return finished || !ready.empty(); });
        // With pictures at 0, 0.04, 0.08 and 0.12, time 0.1 returns the third and leaves the
        // fourth; the first two give up their memory. When waiting, the loop goes on until a later
        // picture or the end shows that none is missed.
        if (ready.empty() || ready.front().time > time) break;
        if (latest) spare.push_back(std::move(latest->rgba));
        latest = std::move(ready.front().picture);
        ready.pop_front();
        changed.notify_all();
    }
    if (!latest && ready.empty() && failure) std::rethrow_exception(failure);
    return latest;
}

void PictureQueue::GiveBack(Picture picture) {
    const std::lock_guard lock(mutex);
    if (spare.size() < PicturesAhead) spare.push_back(std::move(picture.rgba));
}

std::vector<uint8_t> PictureQueue::TakeSpare() {
    const std::lock_guard lock(mutex);
    if (spare.empty()) return {};
    std::vector<uint8_t> buffer = std::move(spare.back());
    spare.pop_back();
    return buffer;
}

void PictureQueue::Run(const std::stop_token& stop) {
    std::exception_ptr error;
    try {
        DecodeAll(stop);
    } catch (const std::exception& cause) {
        // The player catches DecodeError, so other standard exceptions take that form; one that
        // left the thread would end the program.
        error = std::make_exception_ptr(DecodeError(cause.what()));
    }
    const std::lock_guard lock(mutex);
    failure = error;
    finished = true;
    changed.notify_all();
}

void PictureQueue::DecodeAll(const std::stop_token& stop) {
    MediaReader reader(*clip->file);
    reader.Select(clip->picture.index);
    RgbaConverter converter(clip->Width(), clip->Height());

    std::optional<double> latest;
    while (const AVFrame* frame = reader.Next()) {
        // The first picture counts as due at 0 whatever its stamp, so a pass does not begin with a
        // gap.
        latest = latest ? reader.FrameTime() : 0;
        if (!Put({*latest, converter.Convert(*frame, TakeSpare())}, stop)) return;
    }
    // For a length of 10, a last picture at 9.2 passes and one at 8.5 does not.
    if (!latest || *latest + LongestLastPicture < clip->Length()) throw DecodeError("it ends too early");
}

bool PictureQueue::Put(Entry entry, const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    changed.wait(lock, stop, [this] { return ready.size() < PicturesAhead; });
    // The wait also ends on a stop request, so the destructor does not hang on a full queue.
    if (stop.stop_requested()) return false;
    ready.push_back(std::move(entry));
    changed.notify_all();
    return true;
}

}  // namespace Engine
