/*
 * Works out how loud a group is from its own volume, the changes that snapshots make and the
 * volumes that code sets. The assets hold what was authored, and a world-local desk holds what was
 * changed while running, keyed by group name or parameter name. Snapshots start a blend there and
 * never run each frame: the present value is computed from the clock whenever a gain is asked for.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

/// Bounds the walk up a chain of groups that content has closed into a ring.
constexpr int DeepestRouting = 16;

/// Where the world's faders stand.
class MixingDesk {
public:
    using Levels = std::map<std::string, float>;

    // Each fade is first frozen at its present value, so a blend that is interrupted goes on
    // without a jump. This must come before the new start and length are stored, because ChangeOf
    // reads them. A group that was changed before and is not in the new list blends back to 0.
    void BlendTo(const Levels& changes, float seconds) {
        for (auto& [group, fade] : fades) fade = {ChangeOf(group), 0};
        for (const auto& [group, change] : changes) fades[group].to = change;
        blendStart = Time::RealNow();
        blendSeconds = seconds;
    }

    float ChangeOf(const std::string& group) const {
        const auto found = fades.find(group);
        if (found == fades.end()) return 0;
        // A blend of zero seconds counts as finished. From 0 to -10 over 2 seconds, the change is
        // -2.5 after half a second.
        const float phase = blendSeconds > 0 ? std::min((Time::RealNow() - blendStart) / blendSeconds, 1.f) : 1;
        return std::lerp(found->second.from, found->second.to, phase);
    }

    Levels exposed;

private:
    struct Fade {
        float from = 0;
        float to = 0;
    };

    std::map<std::string, Fade> fades;
    float blendStart = 0;
    float blendSeconds = 0;
};

}  // namespace

ENGINE_TYPE(AudioMixerGroup, Asset);
ENGINE_TYPE(AudioMixerSnapshot, Asset);
ENGINE_TYPE(AudioMixer, Asset);

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("output", &AudioMixerGroup::output)
        .Field("volume", &AudioMixerGroup::volume)
        .Field("exposedAs", &AudioMixerGroup::exposedAs);
}

// Decibels add where factors multiply, so the chain is summed and converted once. A group at -6
// that plays into one at -14 gives -20, a factor of 0.1.
float AudioMixerGroup::Gain() const {
    float total = 0;
    const AudioMixerGroup* group = this;
    for (int depth = 0; group && depth < DeepestRouting; ++depth, group = group->output.Get()) {
        total += group->Decibels();
    }
    // The margin is for volumes that were meant to be silent and were computed in single precision.
    return total < Silence + 0.01f ? 0 : std::pow(10.f, total / 20);
}

float AudioMixerGroup::Decibels() const {
    const MixingDesk& desk = WorldLocal<MixingDesk>();
    // A set parameter replaces both the volume and the snapshot's change. A group that exposes
    // nothing searches for an empty name, which SetVolume never stores.
    const auto set = desk.exposed.find(exposedAs);
    return set != desk.exposed.end() ? set->second : volume + desk.ChangeOf(Name());
}

void AudioMixerSnapshot::Level::Describe(Type<Level>& type) {
    type.Field("group", &Level::group).Field("change", &Level::change);
}

void AudioMixerSnapshot::Describe(Type<AudioMixerSnapshot>& type) {
    type.Field("levels", &AudioMixerSnapshot::levels);
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    MixingDesk::Levels changes;
    // Of two levels for one group, the later one counts.
    for (const Level& level : levels) changes[level.group->Name()] = level.change;
    WorldLocal<MixingDesk>().BlendTo(changes, seconds);
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::groups);
}

bool AudioMixer::SetVolume(const std::string& parameter, float decibels) {
    // A NaN would pass the silence test in Gain and reach the device as the gain.
    if (!GroupExposing(parameter) || std::isnan(decibels)) return false;
    WorldLocal<MixingDesk>().exposed[parameter] = decibels;
    return true;
}

std::optional<float> AudioMixer::Volume(const std::string& parameter) const {
    const Ref<AudioMixerGroup> group = GroupExposing(parameter);
    return group ? std::optional(group->Decibels()) : std::nullopt;
}

Ref<AudioMixerGroup> AudioMixer::GroupExposing(const std::string& parameter) const {
    // Without this, an empty name would match the first group that exposes nothing.
    if (parameter.empty()) return {};
    const auto found = std::ranges::find(groups, parameter, [](const auto& group) { return group->exposedAs; });
    return found != groups.end() ? *found : nullptr;
}

}  // namespace Engine
