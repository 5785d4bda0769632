/*
 * Makes a clip from a file's bytes by taking its first sound stream; the samples themselves are
 * not decoded here.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Files/Path.h"

namespace Engine {

ENGINE_MEDIA(AudioClip, ".ogg", ".wav");

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& path, std::string bytes) {
    auto file = std::make_shared<const std::string>(std::move(bytes));
    const auto streams = MediaReader(*file).SoundStreams();
    if (streams.empty()) throw DecodeError("it holds no sound");
    return std::make_shared<AudioClip>(std::string(Path::Stem(path)), std::move(file), streams.front());
}

AudioClip::AudioClip(std::string name, std::shared_ptr<const std::string> file, MediaReader::Stream stream)
    : name(std::move(name)), file(std::move(file)), stream(stream) {
    // Refusing such streams here lets the rest rely on a length, channel count and sample rate
    // above 0.
    if (stream.length <= 0 || stream.channels <= 0 || stream.sampleRate <= 0) throw DecodeError("its sound is empty");
}

}  // namespace Engine
