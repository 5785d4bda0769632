#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "Engine/Render/Picture.h"
#include "Engine/Video/VideoClip.h"

namespace Engine {

/// Decodes one pass through a video on a thread of its own, a few pictures ahead of the one that is shown.
class PictureQueue {
public:
    enum class Patience { TakeWhatIsReady, WaitForTheDecoder };

    explicit PictureQueue(std::shared_ptr<const VideoClip> clip);

    /// The latest picture that is due at this time, unless that has been taken already. Throws `DecodeError` once the
    /// pictures before a damaged place have been taken.
    std::optional<Picture> Take(double time, Patience patience);
    /// Lets the decoder fill the picture's memory again, so that a playing video allocates nothing.
    void GiveBack(Picture picture);

private:
    struct Entry {
        double time;  ///< When it is due, in seconds.
        Picture picture;
    };

    void Run(const std::stop_token& stop);
    void DecodeAll(const std::stop_token& stop);
    bool Put(Entry entry, const std::stop_token& stop);
    std::vector<uint8_t> TakeSpare();

    std::shared_ptr<const VideoClip> clip;

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Entry> ready;
    std::vector<std::vector<uint8_t>> spare;  ///< Memory of pictures that have been shown.
    std::exception_ptr failure;
    bool finished = false;

    std::jthread decoder;  ///< Last, so that it stops before the rest ends.
};

}  // namespace Engine
