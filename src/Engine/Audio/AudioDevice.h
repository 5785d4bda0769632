#pragma once

#include <memory>
#include <span>

namespace Engine {

class AudioClip;

/// A clip that the device is playing, for as long as this lives. It must end before its device.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pan = 0;  ///< -1 is left, 1 right. Stereo clips keep their own sides.
        float pitch = 1;
        bool loop = false;
    };

    virtual ~Voice() = default;

    /// Call it every frame: the first call starts the sound, and each feeds a streamed one. Throws `DecodeError`.
    virtual void Update(const Settings& settings) = 0;
};

/// Mixes voices into stereo. One is open at a time.
class AudioDevice {
public:
    static constexpr int OutputRate = 44100;

    /// The system's speakers; null when it has none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that mixes only when `Render` asks it to.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    virtual ~AudioDevice() = default;

    /// A voice at the given second of the clip. Throws `DecodeError`.
    virtual std::unique_ptr<Voice> NewVoice(std::shared_ptr<const AudioClip> clip, double from) = 0;

    /// Loopback only: mixes the next samples, left and right in turn.
    virtual void Render(std::span<float> samples) = 0;
};

}  // namespace Engine
