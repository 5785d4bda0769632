#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

struct AVFormatContext;
struct AVFrame;

namespace Engine {

/// Says why a sound or video file cannot be read.
struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads the decoded frames of one stream of a sound or video file that is held in memory. Throws `DecodeError`.
class MediaReader {
public:
    /// What a file says about one of its streams.
    struct Stream {
        int index = 0;
        double length = 0;   ///< Seconds.
        int channels = 0;    ///< Sound only.
        int sampleRate = 0;  ///< Sound only.
        int width = 0;       ///< Pictures only.
        int height = 0;      ///< Pictures only.
    };

    /// The bytes must outlive the reader.
    explicit MediaReader(std::string_view file);
    ~MediaReader();

    std::vector<Stream> SoundStreams() const;
    std::vector<Stream> PictureStreams() const;

    /// Chooses the stream that `Next` decodes.
    void Select(int streamIndex);
    /// Moves to some frame at or before the given time.
    void Seek(double seconds);
    /// The next frame, valid until the next call; null at the stream's end.
    const AVFrame* Next();
    /// When the frame that `Next` gave begins, in seconds.
    double FrameTime() const;

private:
    struct State;

    std::vector<Stream> StreamsOf(int mediaType) const;
    void Feed();

    std::unique_ptr<State> state;
};

}  // namespace Engine
