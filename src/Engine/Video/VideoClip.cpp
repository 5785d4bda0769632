/*
 * Checks a video's streams and keeps its bytes encoded; the first picture stream is used, and each
 * sound track becomes an audio clip made from the same bytes.
 */
#include "Engine/Video/VideoClip.h"

namespace Engine {
namespace {

constexpr int LongestSide = 4096;

}  // namespace

ENGINE_MEDIA(VideoClip, ".webm", ".mkv", ".mp4", ".ogv");

std::shared_ptr<VideoClip> VideoClip::Decode(const std::string& path, std::string bytes) {
    auto clip = std::make_shared<VideoClip>();
    clip->file = std::make_shared<const std::string>(std::move(bytes));

    const MediaReader reader(*clip->file);
    const auto pictures = reader.PictureStreams();
    // A length above 0 is what lets a player wrap its position by it.
    if (pictures.empty() || pictures.front().length <= 0) throw DecodeError("it holds no pictures");
    clip->picture = pictures.front();
    for (const int side : {clip->Width(), clip->Height()}) {
        if (side < 1 || side > LongestSide) throw DecodeError("its pictures have an impossible size");
    }

    for (const MediaReader::Stream& track : reader.SoundStreams()) {
        clip->soundTracks.push_back(std::make_shared<AudioClip>(path, clip->file, track));
    }
    return clip;
}

}  // namespace Engine
