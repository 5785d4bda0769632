/*
 * Runs one step a frame in the sound phase: it advances the time of the listed sources, collects
 * the sounds loud enough to hear, and gives voices to the loudest of them. Time advances even
 * without a device, so sounds end when they should in silence too. A sound that loses its voice
 * keeps its position and can be given a new voice there later. While recording, the step ends by
 * mixing the frame's length into memory.
 */
#include "Engine/Audio/AudioSystem.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

// This is -80 decibels as a factor: 10 to the power of -80/20.
constexpr float QuietestGain = 1e-4f;

}  // namespace

AudioSystem::AudioSystem() {
    Schedule(Phase::Sound, [this] { Step(); });
    if (World::Current().Options().headless) return;
    device = AudioDevice::OpenSpeakers();
    if (!device) Log::Warning("There is no sound device: playing in silence.");
}

void AudioSystem::StartRecording() {
    if (isRecording) return;
    // Voices must end before their device, so they are released before it is reset. The sounds
    // keep their positions and get voices from the new device in the next step.
    for (const Ref<AudioSource>& source : sources) {
        if (source) source->ReleaseVoices();
    }
    // The old device closes before the new one opens, since one may be open at a time.
    device.reset();
    device = AudioDevice::OpenLoopback();
    isRecording = device != nullptr;
    if (!isRecording) Log::Error("The loopback sound device cannot be opened.");
}

std::vector<float> AudioSystem::TakeRecording() {
    return std::exchange(recording, {});
}

void AudioSystem::SetSceneVolume(const Scene& scene, float volume) {
    // The scene's former entry goes, along with those of scenes that no longer exist. A volume of
    // 1 or more then needs no entry, because a missing one reads as 1.
    std::erase_if(sceneVolumes, [&](const auto& entry) { return !entry.first || entry.first.Get() == &scene; });
    if (volume < 1) sceneVolumes.emplace_back(scene, std::max(volume, 0.f));
}

float AudioSystem::SceneVolume(const Scene& scene) const {
    const auto found =
        std::ranges::find_if(sceneVolumes, [&](const auto& entry) { return entry.first.Get() == &scene; });
    return found != sceneVolumes.end() ? found->second : 1;
}

float AudioSystem::FadedVolume(float faded) {
    const float left = 1 - std::clamp(faded, 0.f, 1.f);
    // Faded by 0.9, the volume is 0.01.
    return left * left;
}

void AudioSystem::Add(AudioSource& source) {
    // The flag keeps a source from being listed twice, which would advance its time twice a frame.
    if (!std::exchange(source.listed, true)) sources.emplace_back(source);
}

void AudioSystem::Step() {
    AdvanceSources();
    if (!device) return;
    GatherAudible();
    PlayLoudest();
    if (isRecording) Record();
}

void AudioSystem::AdvanceSources() {
    const float seconds = Time::RealDelta();
    std::erase_if(sources, [seconds](const Ref<AudioSource>& source) {
        // Dropping destroyed sources here lets GatherAudible use the rest without a test.
        if (!source) return true;
        source->Advance(seconds);
        // The flag is cleared together with the removal, so a later Play can list the source
        // again.
        source->listed = source->HasSounds();
        return !source->listed;
    });
}

void AudioSystem::GatherAudible() {
    const Transform* ears = listeners.empty() ? nullptr : &listeners.back()->GetTransform();
    audible.clear();
    std::erase_if(sceneVolumes, [](const auto& entry) { return !entry.first; });
    for (const Ref<AudioSource>& source : sources) {
        // Pause has already released these voices.
        if (source->paused) continue;
        Voice::Settings settings = source->HeardFrom(ears);
        if (!sceneVolumes.empty()) settings.gain *= SceneVolume(source->GetScene());
        for (AudioSource::Sound& oneShot : source->oneShots) Offer(oneShot, settings);
        // Set after the one-shots have been offered, so that they never loop.
        settings.loop = source->loop;
        if (source->main.clip) Offer(source->main, settings);
    }
}

void AudioSystem::Offer(AudioSource::Sound& sound, Voice::Settings settings) {
    settings.gain *= sound.volumeScale;
    if (settings.gain > QuietestGain && !sound.damaged) {
        // The pointer leads into the source's own sounds, so it is good for this step alone.
        // GatherAudible clears the list before filling it again.
        audible.push_back({&sound, settings});
    } else {
        sound.voice.reset();
    }
}

void AudioSystem::PlayLoudest() {
    if (std::ssize(audible) > MostVoices) {
        // Stable, so that equally loud sounds keep their order and do not trade voices from frame
        // to frame. Of 50 candidates, the two quietest lose theirs before any new voice is opened.
        std::ranges::stable_sort(audible, std::greater{}, [](const Candidate& each) { return each.settings.gain; });
        for (; std::ssize(audible) > MostVoices; audible.pop_back()) audible.back().sound->voice.reset();
    }
    for (const Candidate& each : audible) Sound(*each.sound, each.settings);
    voiceCount = static_cast<int>(audible.size());
}

// Opening a voice and feeding it can both throw. The damaged mark makes Offer pass the sound over
// from then on, so the error is logged once and not every frame, while its time still runs to the
// end.
void AudioSystem::Sound(AudioSource::Sound& sound, const Voice::Settings& settings) {
    try {
        if (!sound.voice) sound.voice = device->NewVoice(sound.clip, sound.position);
        sound.voice->Update(settings);
    } catch (const DecodeError& error) {
        Log::Error("The sound \"{}\" is damaged: {}", sound.clip->Name(), error.what());
        sound.voice.reset();
        sound.damaged = true;
    }
}

void AudioSystem::Record() {
    unrecorded += double{Time::RealDelta()} * AudioDevice::OutputRate;
    const auto pairs = static_cast<size_t>(unrecorded);
    // A frame of 0.016 seconds is 705.6 pairs: 705 are mixed and 0.6 is carried over, so the next
    // such frame mixes 706. Without this the recording would fall behind the clock.
    unrecorded -= pairs;
    recording.resize(recording.size() + 2 * pairs);
    device->Render(std::span(recording).last(2 * pairs));
}

}  // namespace Engine
