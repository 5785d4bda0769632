#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Content/TypeInfo.h"
#include "Engine/Math/Curve.h"

namespace Engine {

class Model;
class SceneObject;

/// Values of fields over time, for an object and those below it; see docs/animation.md.
class AnimationClip final : public Asset {
public:
    struct Key {
        float time;
        Value value;
        Curve ease;  ///< Shapes the way from the key before; the clip's own when empty.
    };

    struct Track {
        std::string path;  ///< From the animated object down; empty for that object.
        const TypeInfo* type;
        const FieldInfo* field;
        int channel = -1;  ///< One number of a vector or colour, or all of the field.
        int node = -1;     ///< In the model, for a track that comes from there.
        bool stepped = false;
        std::vector<Key> keys;
    };

    static void Describe(Type<AnimationClip>& type);

    /// Seconds.
    float Length() const { return length; }
    bool Loops() const { return loop; }
    const std::vector<Track>& Tracks() const { return tracks; }
    const Model* SourceModel() const { return model.get(); }

    Value Sample(const Track& track, float time) const;

    /// The time in the clip after so many of its lengths: wrapped for a loop, otherwise held at the ends.
    float TimeAt(float normalizedTime) const;

    /// Calls the events from the one normalised time up to the other on the object's components.
    void RaiseEvents(SceneObject& target, float from, float to) const;

private:
    struct ClipEvent {
        float time;
        std::string method;
        std::vector<Value> arguments;
    };

    void ReadTracks(const Json& json, ContentReader& reader);
    void ReadEvents(const Json& json, ContentReader& reader);
    void OnLoaded(ContentReader& reader) override;
    void ImportAnimation();

    float length = 0;
    bool loop = false;
    Curve ease;
    std::shared_ptr<Model> model;
    std::string animation;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

/// Numbers, vectors, colours and rotations blend; anything else changes half way.
Value Blend(const Value& from, const Value& to, float weight);

}  // namespace Engine
