/*
 * Keeps the clock of a source's sounds and works out how each is heard, while the audio system
 * owns the device and hands out the voices. Playing a sound puts the source on the system's list.
 * From then on the system advances it every frame, asks for its settings and fills in or takes
 * away the voice of each sound. Position is counted here and not read back from a voice, so a
 * sound can lose its voice and later get a new one at the right place.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

constexpr float Slowest = 0.01f;
constexpr float Fastest = 4;

/// Unlike std::clamp, gives the lower bound for NaN.
float Within(float value, float low, float high) {
    return value > low ? std::min(value, high) : low;
}

}  // namespace

ENGINE_TYPE(AudioSource, Component);
ENGINE_TYPE(AudioListener, Component);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnWake", &AudioSource::playOnWake)
        .Field("pitch", &AudioSource::pitch)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloff", &AudioSource::rolloff)
        .Field("output", &AudioSource::output)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    if (value == clip) return;
    clip = std::move(value);
    main = {};
    // One-shots outlive a change of clip, and a pause still holds for them.
    paused = paused && HasSounds();
}

void AudioSource::SetVolume(float value) {
    volume = Within(value, 0, 1);
}

void AudioSource::Seek(float seconds) {
    // Building the sound afresh drops its voice, so the next one is opened at the new position.
    // While stopped, the clip stays null and just the position is kept for Play.
    main = {.clip = main.clip, .position = Within(seconds, 0, clip ? clip->Length() : 0)};
}

void AudioSource::Play() {
    if (!clip || !IsLive()) return;
    // Pausing and seeking clear the begun flag, so Play then keeps the position. A clip that has
    // been running starts over from 0.
    const bool restarts = main.clip && main.begun;
    main = {.clip = clip, .position = restarts ? 0 : main.position};
    paused = false;
    WorldLocal<AudioSystem>().Add(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !IsLive()) return;
    oneShots.push_back({.clip = std::move(oneShot), .volumeScale = Within(volumeScale, 0, 1)});
    WorldLocal<AudioSystem>().Add(*this);
}

void AudioSource::Stop() {
    main = {};
    oneShots.clear();
    paused = false;
}

void AudioSource::Pause() {
    // PlayOneShot does not lift a pause, so pausing an idle source would hold back its next
    // one-shot.
    if (!HasSounds()) return;
    paused = true;
    ReleaseVoices();
}

void AudioSource::Resume() {
    paused = false;
}

void AudioSource::OnEnable() {
    if (playOnWake) Play();
}

// Positions stay as they are. With the begun flag cleared, the first frame after a pause adds no
// time.
void AudioSource::ReleaseVoices() {
    const auto release = [](Sound& sound) {
        sound.voice.reset();
        sound.begun = false;
    };
    release(main);
    std::ranges::for_each(oneShots, release);
}

void AudioSource::Advance(float seconds) {
    if (paused) return;
    if (main.clip) Advance(main, seconds, loop);
    for (Sound& oneShot : oneShots) Advance(oneShot, seconds, false);
    // An ended one-shot is marked by its null clip and removed here, after the loop over the same
    // vector.
    std::erase_if(oneShots, [](const Sound& oneShot) { return !oneShot.clip; });
}

void AudioSource::Advance(Sound& sound, float seconds, bool loops) const {
    // The first frame just marks the sound as begun, so it is mixed from its exact starting
    // position. Later, at pitch 2, a frame of 0.02 seconds adds 0.04.
    if (std::exchange(sound.begun, true)) sound.position += seconds * Speed();
    const double length = sound.clip->Length();
    if (sound.position < length) return;
    if (loops) {
        // The overshoot is carried over: a clip of 2 seconds that has reached 2.05 goes on at
        // 0.05.
        sound.position = std::fmod(sound.position, length);
    } else {
        // This also resets the position, so the next Play begins at the start.
        sound = {};
    }
}

float AudioSource::Speed() const {
    return Within(pitch, Slowest, Fastest);
}

Voice::Settings AudioSource::HeardFrom(const Transform* listener) const {
    Voice::Settings heard{.gain = Within(volume, 0, 1), .pitch = Speed()};
    if (heard.gain == 0) return heard;
    if (output) heard.gain *= output->Gain();

    const float blend = Within(spatialBlend, 0, 1);
    if (blend == 0 || !listener) return heard;
    const Vec3 offset = GetTransform().Position() - listener->Position();
    // Half blended, an attenuation of 0.2 gives a factor of 0.6.
    heard.gain *= std::lerp(1.f, Attenuation(offset.Length()), blend);
    // The product of the two unit vectors is 1 straight to the right, -1 to the left, and 0 ahead
    // or behind.
    heard.pan = blend * Dot(offset.Normalized(), listener->Right());
    return heard;
}

// With distances of 1 and 500, the logarithmic curve gives 0.25 at 4 and stays at 0.002 beyond
// 500. With 1 and 11, the linear one gives 0.5 at 6. The first test also keeps the linear division
// from having a zero divisor.
float AudioSource::Attenuation(float distance) const {
    if (distance <= minDistance || maxDistance <= minDistance) return 1;
    const float reach = std::min(distance, maxDistance);
    return rolloff == Rolloff::Linear ? (maxDistance - reach) / (maxDistance - minDistance) : minDistance / reach;
}

void AudioListener::OnEnable() {
    // The newest goes to the back, where GatherAudible looks; when it is disabled, the one before
    // it hears again.
    WorldLocal<AudioSystem>().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(WorldLocal<AudioSystem>().listeners, this);
}

}  // namespace Engine
