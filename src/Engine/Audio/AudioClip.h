#pragma once

#include <memory>
#include <string>

#include "Engine/Audio/MediaReader.h"
#include "Engine/Content/Media.h"

namespace Engine {

/// A sound: an Ogg Vorbis or WAV file, or a sound track of a video. It stays encoded until it is heard.
class AudioClip final : public Media {
public:
    static std::shared_ptr<AudioClip> Decode(const std::string& path, std::string bytes);

    /// One sound stream of a file. Throws `DecodeError` when that is empty or has no format.
    AudioClip(std::string name, std::shared_ptr<const std::string> file, MediaReader::Stream stream);

    /// The file's name without folder or extension.
    const std::string& Name() const { return name; }
    /// In seconds; always above 0.
    float Length() const { return static_cast<float>(stream.length); }

private:
    friend class SampleReader;

    std::string name;
    std::shared_ptr<const std::string> file;
    MediaReader::Stream stream;
};

}  // namespace Engine
