/*
 * Plays clips through OpenAL, on the speakers or into memory. NewVoice gives a short clip one
 * buffer that its voices share, and a longer one a stream of small buffers. A voice is silent
 * until its first Update, and a stream needs further updates to be fed. Voices use the device's
 * context, so they must end before the device does.
 */
#include "Engine/Audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <list>
#include <map>
#include <numbers>
#include <optional>

#include "Engine/Audio/SampleReader.h"

namespace Engine {
namespace {

constexpr float LongestUnstreamed = 4;  ///< Seconds.

/// A stream decodes one chunk a frame until it is far enough ahead to play through a scene's activation.
constexpr double ChunkSeconds = 0.5;
// Six chunks of half a second make up to 3 seconds of sound.
constexpr size_t ChunksAhead = 6;

/// From this many radians aside, the library plays a sound on one speaker alone.
constexpr float SpeakerAngle = std::numbers::pi_v<float> / 3;

/// Samples that the library holds.
class Buffer {
public:
    Buffer(const std::vector<int16_t>& samples, const SampleReader& format) {
        alGenBuffers(1, &name);
        // The library copies the samples, so the vector may go afterwards. The size is in bytes.
        alBufferData(name, format.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), format.SampleRate());
    }
    ~Buffer() { alDeleteBuffers(1, &name); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    ALuint Name() const { return name; }

private:
    ALuint name = 0;
};

/// One of the library's sources. It must end before the buffers that it plays.
class Channel {
public:
    // Relative to the listener and without rolloff, the position only sets a direction, not a
    // loudness. The last setting sends the channels of a stereo sound straight to their speakers.
    Channel() {
        alGenSources(1, &name);
        alSourcei(name, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(name, AL_ROLLOFF_FACTOR, 0);
        alSourcei(name, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    ~Channel() { alDeleteSources(1, &name); }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    ALuint Name() const { return name; }

    ALint Read(ALenum property) const {
        ALint value = 0;
        alGetSourcei(name, property, &value);
        return value;
    }

    void Apply(const Voice::Settings& settings) const {
        // A pan of 0 gives (0, 0, -1), straight ahead. A pan of 1 gives 60 degrees, about (0.87,
        // 0, -0.5), wholly on the right. The distance is 1 either way.
        const float angle = settings.pan * SpeakerAngle;
        alSource3f(name, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
        alSourcef(name, AL_GAIN, settings.gain);
        alSourcef(name, AL_PITCH, settings.pitch);
    }

private:
    ALuint name = 0;
};

class BufferedVoice final : public Voice {
public:
    BufferedVoice(std::shared_ptr<const AudioClip> clip, const Buffer& buffer, double from) : clip(std::move(clip)) {
        alSourcei(channel.Name(), AL_BUFFER, static_cast<ALint>(buffer.Name()));
        alSourcef(channel.Name(), AL_SEC_OFFSET, static_cast<float>(from));
    }

    void Update(const Settings& settings) override {
        channel.Apply(settings);
        alSourcei(channel.Name(), AL_LOOPING, settings.loop);
        // Only a source that has never played is started. One that reached its end is in the
        // stopped state, and so is not played again.
        if (channel.Read(AL_SOURCE_STATE) == AL_INITIAL) alSourcePlay(channel.Name());
    }

private:
    std::shared_ptr<const AudioClip> clip;  ///< The device keeps a buffer for as long as its clip lives.
    // Declared last so that it is destroyed first, before the clip is released and its buffer may
    // be dropped.
    Channel channel;
};

class StreamedVoice final : public Voice {
public:
    StreamedVoice(std::shared_ptr<const AudioClip> clip, double from) : clip(std::move(clip)) {
        // The parameter has been moved from by now, so the reader must get the member.
        reader.emplace(*this->clip, from);
    }

    void Update(const Settings& settings) override {
        channel.Apply(settings);
        // This has to come before playing: a stopped source starts again at the head of its queue,
        // and would repeat chunks that are still there.
        DropPlayedChunks();
        if (chunks.size() < ChunksAhead) QueueChunk(settings.loop);
        // Starts the first chunk, and also resumes after the queue ran dry. With no chunks left
        // the sound is over.
        if (!chunks.empty() && channel.Read(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(channel.Name());
    }

private:
    void DropPlayedChunks() {
        for (ALint played = channel.Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint name;
            // Chunks come off the queue oldest first, in the order of the list. The library
            // refuses to delete a buffer that is still queued, so this precedes the pop.
            alSourceUnqueueBuffers(channel.Name(), 1, &name);
            chunks.pop_front();
        }
    }

    void QueueChunk(bool loop) {
        std::vector<int16_t> samples = reader->Read(ChunkSeconds);
        // At the end of a looping clip a new reader takes over, so the next chunk follows in the
        // queue without a gap.
        if (samples.empty() && loop) samples = reader.emplace(*clip).Read(ChunkSeconds);
        if (samples.empty()) return;
        const ALuint name = chunks.emplace_back(samples, *reader).Name();
        alSourceQueueBuffers(channel.Name(), 1, &name);
    }

    std::shared_ptr<const AudioClip> clip;
    std::optional<SampleReader> reader;
    // A list, because a buffer can be neither copied nor moved. The channel below it is destroyed
    // first, which releases the queued buffers.
    std::list<Buffer> chunks;
    Channel channel;
};

class OpenAlDevice final : public AudioDevice {
public:
    // Takes over the device: it is closed here if no context can be made, and by the destructor
    // otherwise.
    static std::unique_ptr<AudioDevice> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        if (ALCcontext* context = alcCreateContext(device, attributes)) {
            return std::make_unique<OpenAlDevice>(device, context);
        }
        alcCloseDevice(device);
        return nullptr;
    }

    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
    }

    ~OpenAlDevice() override {
        // Deleting buffers needs the current context, so they cannot wait for the members' own
        // destruction.
        buffers.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    std::unique_ptr<Voice> NewVoice(std::shared_ptr<const AudioClip> clip, double from) override {
        // A clip of exactly 4 seconds is still buffered whole.
        if (clip->Length() > LongestUnstreamed) return std::make_unique<StreamedVoice>(clip, from);
        return std::make_unique<BufferedVoice>(clip, BufferOf(clip), from);
    }

    void Render(std::span<float> samples) override {
        // The library counts frames of two samples: 960 floats are 480 frames.
        alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    }

private:
    const Buffer& BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        if (const auto found = buffers.find(clip); found != buffers.end()) return found->second;
        // Expired entries are cleared only when a new clip comes. No voice can be using them, as a
        // voice keeps its clip alive.
        std::erase_if(buffers, [](const auto& entry) { return entry.first.expired(); });
        SampleReader reader(*clip);
        // Asks for 8 seconds, twice the longest clip that gets here, so that the whole clip fits
        // with room to spare.
        return buffers.try_emplace(clip, reader.Read(2 * LongestUnstreamed), reader).first->second;
    }

    ALCdevice* device;
    ALCcontext* context;
    // Ordering by owner keeps a key's place in the map after its clip has expired.
    std::map<std::weak_ptr<const AudioClip>, Buffer, std::owner_less<>> buffers;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    constexpr ALCint attributes[] = {ALC_FREQUENCY, OutputRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    return OpenAlDevice::Open(alcOpenDevice(nullptr), attributes);
}

// Stereo floats are what Render's buffer holds, so these attributes and its division by two belong
// together.
std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // clang-format off
    constexpr ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, OutputRate,
        ALC_HRTF_SOFT, ALC_FALSE,
        0};
    // clang-format on
    return OpenAlDevice::Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

}  // namespace Engine
