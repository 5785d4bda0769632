/*
 * Loads clips and gives their values for fields over time. Tracks are written in the content,
 * imported from a model's animation, or both; OnLoaded adds the imported ones and then derives a
 * missing length. After that the clip is only read: TimeAt turns a count of lengths into seconds,
 * Sample gives a track's value at such a time, and RaiseEvents calls methods by name on the
 * target's components. Sample relies on tracks that have at least one key and keys in rising order
 * of time.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Model.h"
#include "Engine/Text/Strings.h"

namespace Engine {
namespace {

using Track = AnimationClip::Track;

// Zero for kinds without single channels, rotations among them.
int ChannelCount(ValueKind kind) {
    if (kind == ValueKind::Vec4 || kind == ValueKind::Color) return 4;
    return kind == ValueKind::Vec3 ? 3 : kind == ValueKind::Vec2 ? 2 : 0;
}

/// From "Path:Class.field.x", where the path and the channel may be left out.
Track TrackNamed(const Json& json) {
    const std::string& name = json.Key();
    const size_t colon = name.find(':');
    // Without a colon, npos + 1 wraps to 0 and the whole name is split.
    // "Arm:Transform.localPosition.x" gives the path "Arm" and three parts.
    const std::vector<std::string> parts = Split(std::string_view(name).substr(colon + 1), '.');
    if (parts.size() < 2 || parts.size() > 3) json.Fail("a track is named \"Path:Class.field\"");

    Track track{colon == name.npos ? "" : name.substr(0, colon)};
    track.type = parts[0] == "SceneObject" ? &TypeOf<SceneObject>() : &TypeNamed(json, parts[0], TypeOf<Component>());
    track.field = track.type->FindField(parts[1]);
    if (!track.field || !track.field->IsWritable() || track.field->Kind() == ValueKind::None) {
        json.Fail(fmt::format("{} has no field \"{}\" that can be animated", parts[0], parts[1]));
    }
    if (parts.size() == 3) {
        const std::string_view letters = track.field->Kind() == ValueKind::Color ? "rgba" : "xyzw";
        // The letters are cut to the field's own size, so "z" fails on a Vec2 and any letter on a
        // plain number. The part's length is tested too, since "xy" or an empty part would also be
        // found.
        const size_t channel = letters.substr(0, ChannelCount(track.field->Kind())).find(parts[2]);
        if (parts[2].size() != 1 || channel == letters.npos)
            json.Fail(fmt::format("there is no \"{}\" in it", parts[2]));
        track.channel = static_cast<int>(channel);
    }
    return track;
}

AnimationClip::Key ReadKey(const Json& json, const Track& track, ContentReader& reader) {
    const std::vector<Json>& parts = json.Items();
    if (parts.size() < 2 || parts.size() > 3) json.Fail("a key is [time, value] or [time, value, ease]");
    const float time = parts[0].AsFloat();
    // Strictly rising, because Sample divides by the time between two neighbours.
    if (!track.keys.empty() && time <= track.keys.back().time) json.Fail("keys must be in order of time");
    return {time, track.channel < 0 ? track.field->Parse(reader, parts[1]) : parts[1].AsFloat(),
            parts.size() == 3 ? reader.Read<Curve>(parts[2]) : Curve()};
}

Track TrackOf(const Model& model, const Model::Channel& channel) {
    // Indexed by the channel's target, so the order has to match that enumeration.
    constexpr const char* fields[] = {"localPosition", "localRotation", "localScale"};
    const TypeInfo& type = TypeOf<Transform>();
    Track track{model.nodes[channel.node].path, &type, type.FindField(fields[static_cast<int>(channel.target)])};
    track.node = channel.node;
    track.stepped = channel.stepped;
    for (size_t i = 0; i < channel.times.size(); ++i) {
        const Vec4 v = channel.values[i];
        // A rotation uses all four numbers as a quaternion; the other targets drop the last.
        const bool turns = channel.target == Model::Channel::Target::Rotation;
        track.keys.push_back({channel.times[i], turns ? Value(Quat{v.x, v.y, v.z, v.w}) : Value(v.XYZ())});
    }
    return track;
}

bool Blends(ValueKind kind) {
    return kind == ValueKind::Float || kind == ValueKind::Double || kind == ValueKind::Quat || ChannelCount(kind) > 0;
}

void Call(SceneObject& target, const std::string& name, const std::vector<Value>& arguments) {
    bool heard = false;
    for (const Ref<Component>& listener : target.GetAll<Component>()) {
        // Looked up by the dynamic type, so that a derived component's own methods are found.
        const TypeInfo* type = FindType(typeid(*listener.Get()));
        const MethodInfo* method = type ? type->FindMethod(name) : nullptr;
        if (method) Guard(listener, [&](Component& component) { method->Invoke(component, arguments); });
        heard |= method != nullptr;
    }
    if (!heard) Log::Error("{}: no component has the method \"{}\" of a clip's event", target.Whereabouts(), name);
}

}  // namespace

ENGINE_TYPE(AnimationClip, Asset);

Value Blend(const Value& from, const Value& to, float weight) {
    return std::visit(
        [&]<class T>(const T& end) -> Value {
            const T* start = std::get_if<T>(&from);
            // A weight of 1 gives the end exactly, without rounding. Values of different types
            // cannot mix, so the end is taken whole.
            if (!start || weight == 1) return end;
            if constexpr (std::is_floating_point_v<T>) {
                // The weight is not clamped, so an ease can overshoot: from 2 to 6, 0.25 gives 3
                // and 1.5 gives 8.
                return *start + (end - *start) * weight;
            } else if constexpr (std::is_class_v<T> && requires { LerpUnclamped(end, end, weight); }) {
                return LerpUnclamped(*start, end, weight);
            } else {
                return weight < 0.5f ? *start : end;
            }
        },
        to);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("ease", &AnimationClip::ease)
        .Field("model", &AnimationClip::model)
        .Field("animation", &AnimationClip::animation)
        .Key("tracks", &AnimationClip::ReadTracks)
        .Key("events", &AnimationClip::ReadEvents);
}

void AnimationClip::ReadTracks(const Json& json, ContentReader& reader) {
    for (const Json& written : json.Members()) {
        Track track = TrackNamed(written);
        // Kinds that cannot blend hold each key until the next, instead of switching half way as
        // Blend would.
        track.stepped = !Blends(track.field->Kind());
        for (const Json& key : written.Items()) track.keys.push_back(ReadKey(key, track, reader));
        // Sample and OnLoaded read a track's keys without asking whether there are any.
        if (track.keys.empty()) written.Fail("a track needs a key");
        tracks.push_back(std::move(track));
    }
}

void AnimationClip::ReadEvents(const Json& json, ContentReader&) {
    for (const Json& written : json.Items()) {
        const std::vector<Json>& parts = written.Items();
        if (parts.size() < 2) written.Fail("an event is [time, method, arguments...]");
        ClipEvent event{parts[0].AsFloat(), parts[1].AsString()};
        for (const Json& part : std::span(parts).subspan(2)) {
            event.arguments.push_back(part.IsString() ? Value(part.AsString())
                                      : part.IsBool() ? Value(part.AsBool())
                                                      : Value(part.AsNumber()));
        }
        events.push_back(std::move(event));
    }
    // Events may be written in any order. Those at the same time are called as written, and
    // OnLoaded takes the last one for the latest.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
}

void AnimationClip::OnLoaded(ContentReader&) {
    if (model) ImportAnimation();
    // A written length stands even if keys lie beyond it. Otherwise tracks that end at 0.8 and 1.2
    // with an event at 1.5 make it 1.5.
    if (length > 0) return;
    for (const Track& track : tracks) length = std::max(length, track.keys.back().time);
    if (!events.empty()) length = std::max(length, events.back().time);
}

void AnimationClip::ImportAnimation() {
    const std::string& wanted = animation.empty() ? Name() : animation;
    const Model::Animation* found = model->FindAnimation(wanted);
    if (!found) throw std::runtime_error(fmt::format("{} has no animation \"{}\"", model->Path(), wanted));
    for (const Model::Channel& channel : found->channels) tracks.push_back(TrackOf(*model, channel));
}

Value AnimationClip::Sample(const Track& track, float time) const {
    // The first key later than the time. With keys at 0, 1 and 3, time 2 lies between the last two
    // at phase 0.5. Before the first key and after the last, the nearest value holds.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Key::time);
    if (next == track.keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == track.keys.end() || track.stepped) return last.value;
    const float phase = (time - last.time) / (next->time - last.time);
    // The ease belongs to the key being approached. With neither curve the way is linear.
    const Curve& shape = next->ease.keys.empty() ? ease : next->ease;
    return Blend(last.value, next->value, shape.keys.empty() ? phase : shape.Evaluate(phase));
}

float AnimationClip::TimeAt(float normalizedTime) const {
    // With a length of 2, 2.25 gives 0.5 seconds in a loop and 2 seconds otherwise.
    return length * (loop ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime));
}

void AnimationClip::RaiseEvents(SceneObject& target, float from, float to) const {
    if (events.empty() || !(to > from)) return;
    // However long the frame, a short loop is heard at most twice in it.
    const float lastRound = loop ? std::floor(to) : 0;
    // A frame from 1.9 to 2.1 touches rounds 1 and 2, so an event at 0.95 of the clip is found at
    // 1.95. Without a loop only round 0 remains.
    for (float round : {lastRound - 1, lastRound}) {
        if (round < 0) continue;
        for (const ClipEvent& event : events) {
            const float at = round + (length > 0 ? event.time / length : 0);
            // The frame's start is excluded and its end included, so adjoining frames call an
            // event once. An event at 0 is the exception, or it would be missed when playing
            // begins there.
            const bool passed = (at > from || (at == 0 && from == 0)) && at <= to;
            if (passed) Call(target, event.method, event.arguments);
        }
    }
}

}  // namespace Engine
