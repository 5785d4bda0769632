#pragma once

#include <unordered_map>
#include <vector>

#include "Engine/Animation/AnimationClip.h"

namespace Engine {

class Transform;

/// Blends clips for one object, and writes the outcome through the field tables.
class Pose {
public:
    /// Lays the clip over those added since the last Apply. Where none of them has a track of it, it blends from the
    /// value that the field had before it came to be animated.
    void Add(Transform& root, const AnimationClip& clip, float normalizedTime, float weight);

    /// Writes what was added. Other fields stay as they are.
    void Apply();

private:
    /// One field of one object.
    struct Slot {
        Ref<Object> target;
        const FieldInfo* field;
        Value before;    ///< Before it came to be animated.
        Value value;     ///< This blend so far, or the last.
        Value readBack;  ///< What the field made of the last value.
        bool added = false;
        bool animated = false;
    };

    const std::vector<int>& SlotsOf(Transform& root, const AnimationClip& clip);
    int SlotOf(Transform& root, const AnimationClip& clip, const AnimationClip::Track& track);
    static void Begin(Slot& slot);

    std::vector<Slot> slots;
    std::unordered_map<Identity, std::vector<int>> slotsOfClips;  ///< By track; -1 where the target is missing.
};

}  // namespace Engine
