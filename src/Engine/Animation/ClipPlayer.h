#pragma once

#include <string_view>
#include <vector>

#include "Engine/Animation/ClipDriver.h"

namespace Engine {

/// Plays one clip at a time, without states or blending. Deactivating the object stops it.
class ClipPlayer final : public ClipDriver {
public:
    static void Describe(Type<ClipPlayer>& type);

    /// Starts the clip of that name, unless it is playing. False when there is none.
    bool Play(const std::string& name);
    /// Leaves the pose as it is.
    void Stop() { playing = nullptr; }
    bool IsPlaying() const { return static_cast<bool>(playing); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Animate(float seconds) override;

    std::vector<Ref<AnimationClip>> clips;
    bool playsAtOnce = false;  ///< The first clip, whenever this is enabled.
    Ref<AnimationClip> playing;
    Playhead playhead;
};

}  // namespace Engine
