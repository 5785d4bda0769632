#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

/// A video file with its sound tracks. It stays encoded until it is played.
class VideoClip final : public Media {
public:
    static std::shared_ptr<VideoClip> Decode(const std::string& path, std::string bytes);

    int Width() const { return picture.width; }
    int Height() const { return picture.height; }
    /// In seconds; always above 0.
    float Length() const { return static_cast<float>(picture.length); }
    const std::vector<std::shared_ptr<AudioClip>>& SoundTracks() const { return soundTracks; }

private:
    friend class PictureQueue;

    std::shared_ptr<const std::string> file;
    MediaReader::Stream picture;
    std::vector<std::shared_ptr<AudioClip>> soundTracks;
};

}  // namespace Engine
