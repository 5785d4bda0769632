/*
 * Collects samples of clips in slots, one for each animated field of an object, and writes them
 * together. Add finds the slots of a clip, begins those that are new to this round and blends the
 * samples in; Apply writes them and ends the round. The order of the Add calls matters, as each
 * blends over the outcome of the one before.
 */
#include "Engine/Animation/Pose.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Model.h"

namespace Engine {
namespace {

float& ChannelOf(Value& value, int channel) {
    if (auto* vector = std::get_if<Vec2>(&value)) return (*vector)[channel];
    if (auto* vector = std::get_if<Vec3>(&value)) return (*vector)[channel];
    if (auto* vector = std::get_if<Vec4>(&value)) return (*vector)[channel];
    return std::get<Color>(value)[channel];
}

// Takes the first component whose type is the given one or derives from it.
Object* TargetOn(SceneObject& object, const TypeInfo& type) {
    if (&type == &TypeOf<SceneObject>()) return &object;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        const TypeInfo* actual = component ? FindType(typeid(*component)) : nullptr;
        if (actual && actual->IsA(type)) return component;
    }
    return nullptr;
}

}  // namespace

void Pose::Add(Transform& root, const AnimationClip& clip, float normalizedTime, float weight) {
    const std::vector<int>& indices = SlotsOf(root, clip);
    const float time = clip.TimeAt(normalizedTime);
    for (size_t i = 0; i < indices.size(); ++i) {
        // Skips tracks that never found a target, and those whose target is gone.
        if (indices[i] < 0 || !slots[indices[i]].target) continue;
        Slot& slot = slots[indices[i]];
        if (!slot.added) Begin(slot);

        const AnimationClip::Track& track = clip.Tracks()[i];
        const Value sample = clip.Sample(track, time);
        // A track without a channel covers the whole value. Otherwise just one component changes,
        // and the others keep what the slot holds.
        if (track.channel < 0) {
            slot.value = Blend(slot.value, sample, weight);
        } else {
            float& channel = ChannelOf(slot.value, track.channel);
            channel = std::get<float>(Blend(channel, sample, weight));
        }
    }
}

/// Euler angles do not read back as they were written, so a field counts as changed by others only if it differs from
/// its own read-back.
void Pose::Begin(Slot& slot) {
    Value current = slot.field->Get(*slot.target);
    // Something else wrote the field since the last Apply, so its value is the new base.
    if (current != slot.readBack) {
        slot.before = std::move(current);
    } else if (!slot.animated) {
        slot.before = slot.value;
    }
    slot.value = slot.before;
    slot.added = true;
}

void Pose::Apply() {
    for (size_t i = 0; i < slots.size(); ++i) {
        // Moves the mark on: what was added in this round counts as animated in the next, and the
        // next round starts with nothing added.
        slots[i].animated = std::exchange(slots[i].added, false);
        if (!slots[i].animated) continue;
        Guard(slots[i].target, [&](Object& target) {
            slots[i].field->Set(target, slots[i].value);
            slots[i].readBack = slots[i].field->Get(target);
        });
    }
}

const std::vector<int>& Pose::SlotsOf(Transform& root, const AnimationClip& clip) {
    // The search runs once per clip. A missing target is remembered as -1 too, so its error is
    // logged once and it is not looked for again.
    const auto [entry, isNew] = slotsOfClips.try_emplace(clip.GetIdentity());
    if (isNew) {
        for (const AnimationClip::Track& track : clip.Tracks()) entry->second.push_back(SlotOf(root, clip, track));
    }
    return entry->second;
}

int Pose::SlotOf(Transform& root, const AnimationClip& clip, const AnimationClip::Track& track) {
    const Ref<Transform> place = track.node >= 0      ? Ref(clip.SourceModel()->PlaceNode(track.node, root))
                                 : track.path.empty() ? Ref(root)
                                                      : root.Find(track.path);
    Object* target = place ? TargetOn(place->Owner(), *track.type) : nullptr;
    if (!target) {
        Log::Error("{}: the clip \"{}\" finds no {} at \"{}\"", root.Owner().Whereabouts(), clip.Name(),
                   track.type->Name(), track.path);
        return -1;
    }
    // Clips that animate the same field must share a slot, or they would overwrite each other
    // instead of blending.
    const auto same = [&](const Slot& slot) {
        return slot.target == target && slot.field->Name() == track.field->Name();
    };
    // Without a match this equals the size, which is the index that the new slot gets: with three
    // slots, 3.
    const auto index = static_cast<size_t>(std::ranges::find_if(slots, same) - slots.begin());
    if (index == slots.size()) slots.push_back({target, track.field});
    return static_cast<int>(index);
}

}  // namespace Engine
