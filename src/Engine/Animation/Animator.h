#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/ClipDriver.h"

namespace Engine {

/// Plays the states of a controller on its object. Parameters act at the next update, unknown names and layers are
/// ignored, and deactivating the object resets everything. Disabling the component only halts it.
class Animator final : public ClipDriver {
public:
    static void Describe(Type<Animator>& type);

    Ref<AnimatorController> Controller() const { return controller; }
    void SetController(Ref<AnimatorController> value);

    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    void SetInteger(std::string_view name, int value);
    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    void ResetTrigger(std::string_view name) { SetInteger(name, 0); }

    /// Cuts to the state; the next update shows the pose at just that time. Without a time it starts from the
    /// beginning, unless it is playing already.
    void Play(std::string_view state, int layer = 0, std::optional<float> normalizedTime = {});

    /// During a transition the current state is still the one being left.
    bool IsInState(std::string_view state, int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    struct LayerRun {
        int current = 0;
        int next = -1;  ///< During a transition.
        Playhead playhead{0, true};
        Playhead nextPlayhead;
        float blend = 0;          ///< Seconds of the transition so far.
        float blendDuration = 0;  ///< Seconds.
        float weight = 1;
        bool entered = false;  ///< The current state's behaviours have heard.
    };

    void OnDisable() override;
    void Animate(float seconds) override;

    void Prepare() const;
    void Reset();
    LayerRun* RunOf(int layer) const;
    const State& StateOf(int layer, int index) const { return controller->Layers()[layer].states[index]; }
    void AdvanceLayer(int layer, float seconds);
    const Transition* DueTransition(int layer, float timeBefore) const;
    bool IsDue(const Transition& transition, int layer, float timeBefore) const;
    void Begin(const Transition& transition, int layer);
    void Announce(int layer, int state);
    void ShowPose();

    Ref<AnimatorController> controller;

    // Made on first use, because a template's controller is still empty when it is set.
    mutable std::vector<int> values;
    mutable std::vector<LayerRun> runs;
    bool poseChanged = true;
    int resets = 0;
};

}  // namespace Engine
