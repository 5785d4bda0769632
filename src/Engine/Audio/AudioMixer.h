#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

/// A fader of the world's mixer, which sources and other groups play through. What snapshots and exposed volumes have
/// set is kept by name, so it outlasts the scene that holds this asset.
class AudioMixerGroup final : public Asset {
public:
    static constexpr float Silence = -80;  ///< At this many decibels or fewer nothing is heard.

    static void Describe(Type<AudioMixerGroup>& type);

    /// The factor that this group and those above it apply now.
    float Gain() const;

private:
    friend class AudioMixer;

    float Decibels() const;

    Ref<AudioMixerGroup> output;  ///< Empty for the master group.
    float volume = 0;             ///< Decibels.
    std::string exposedAs;        ///< The parameter that takes the place of the volume once it has been set.
};

/// A setting of the faders. Groups that it does not list, and exposed volumes, are left alone.
class AudioMixerSnapshot final : public Asset {
public:
    struct Level {
        static void Describe(Type<Level>& type);

        Ref<AudioMixerGroup> group;
        float change = 0;  ///< Decibels added to the group's volume.
    };

    static void Describe(Type<AudioMixerSnapshot>& type);

    /// Blends from what is heard now to this snapshot, in real time.
    void TransitionTo(float seconds) const;

private:
    std::vector<Level> levels;
};

/// The groups whose volumes code may set by name.
class AudioMixer final : public Asset {
public:
    static void Describe(Type<AudioMixer>& type);

    /// Sets an exposed volume in decibels. False when no group exposes that name.
    bool SetVolume(const std::string& parameter, float decibels);
    std::optional<float> Volume(const std::string& parameter) const;

private:
    Ref<AudioMixerGroup> GroupExposing(const std::string& parameter) const;

    std::vector<Ref<AudioMixerGroup>> groups;
};

}  // namespace Engine
