#pragma once

#include "Engine/Animation/Pose.h"
#include "Engine/Core/Component.h"

namespace Engine {

/// What the animator and the clip player share: a pose, and a turn in each frame's animation phase while enabled.
class ClipDriver : public Component {
public:
    static void Describe(Type<ClipDriver>& type);

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    bool unscaledTime = false;  ///< Runs on while the game is paused.

protected:
    /// A clip's progress.
    struct Playhead {
        /// Moves on and calls the clip's events. False when the pose is as it was.
        bool Advance(const AnimationClip* clip, float seconds, SceneObject& target);

        float time = 0;       ///< Normalised: in lengths of the clip, or in seconds without one.
        bool placed = false;  ///< Just set, so that the next frame shows this very time.
    };

    void OnEnable() override;

    Pose pose;

private:
    friend class AnimationSystem;

    /// The time has the speed in it.
    virtual void Animate(float seconds) = 0;

    float speed = 1;
    bool listed = false;
};

}  // namespace Engine
