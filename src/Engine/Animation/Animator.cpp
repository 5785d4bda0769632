/*
 * Runs a state machine for each layer of a controller and poses objects with the result. Parameter
 * values and layer runs are made by Prepare when first needed and thrown away by Reset, so they
 * are reached through Prepare or RunOf. Animate advances the layers, begins and ends transitions,
 * announces entered states, and shows the pose when something has changed. Callbacks can reset the
 * animator in the middle of this, which the count in resets reveals.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>

#include "Engine/Content/Type.h"

namespace Engine {

ENGINE_TYPE(Animator, ClipDriver);

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::Controller, &Animator::SetController);
}

void Animator::SetController(Ref<AnimatorController> value) {
    controller = value;
    // The values and runs are indexed by the old controller's parameters and layers, so they
    // cannot be kept.
    Reset();
}

void Animator::OnDisable() {
    // Disabling the component alone keeps its state; it starts over only when the object is
    // inactive.
    if (!Owner().IsActive()) Reset();
}

void Animator::Reset() {
    ++resets;
    values.clear();
    runs.clear();
    poseChanged = true;
}

void Animator::Prepare() const {
    // Empty runs mark an animator that still has to be set up.
    if (!controller || !runs.empty()) return;
    for (const auto& parameter : controller->Parameters()) values.push_back(parameter.initial);
    for (const auto& layer : controller->Layers()) runs.push_back({.weight = layer.weight});
}

Animator::LayerRun* Animator::RunOf(int layer) const {
    Prepare();
    const bool exists =
        controller && layer >= 0 && layer < std::ssize(runs) && !controller->Layers()[layer].states.empty();
    // The pointer leads into runs and goes stale with the next Reset.
    return exists ? &runs[layer] : nullptr;
}

int Animator::GetInteger(std::string_view name) const {
    Prepare();
    const int index = controller ? controller->FindParameter(name) : -1;
    return index < 0 ? 0 : values[index];
}

void Animator::SetInteger(std::string_view name, int value) {
    Prepare();
    const int index = controller ? controller->FindParameter(name) : -1;
    if (index >= 0) values[index] = value;
}

void Animator::Play(std::string_view name, int layer, std::optional<float> normalizedTime) {
    LayerRun* run = RunOf(layer);
    const int state = run ? controller->Layers()[layer].FindState(name) : -1;
    if (state < 0 || (normalizedTime && !IsFinite(*normalizedTime))) return;
    // Playing the current state again does nothing without a time; with one it moves the playhead
    // but does not announce the state again. A state that is being left does not count as playing:
    // its transition is dropped and it is entered anew.
    const bool playing = state == run->current && run->next < 0;
    if (playing && !normalizedTime) return;
    *run = {.current = state,
            .playhead = {normalizedTime.value_or(0), true},
            .weight = run->weight,
            .entered = playing && run->entered};
}

bool Animator::IsInState(std::string_view state, int layer) const {
    const LayerRun* run = RunOf(layer);
    // During a transition this is still the state being left.
    return run && StateOf(layer, run->current).name == state;
}

bool Animator::IsInTransition(int layer) const {
    const LayerRun* run = RunOf(layer);
    return run && run->next >= 0;
}

float Animator::LayerWeight(int layer) const {
    const LayerRun* run = RunOf(layer);
    return run ? run->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerRun* run = RunOf(layer)) run->weight = Clamp01(weight);
    poseChanged = true;
}

void Animator::Animate(float seconds) {
    Prepare();
    for (int layer = 0; layer < std::ssize(runs); ++layer) {
        if (RunOf(layer)) AdvanceLayer(layer, seconds);
    }
    // The flag is cleared first, so a change made while the pose is shown counts for the next
    // call.
    if (controller && std::exchange(poseChanged, false)) ShowPose();
}

/// Events and behaviours may reset this animator, so the run is looked up again after each of them.
void Animator::AdvanceLayer(int layer, float seconds) {
    const int resetsBefore = resets;
    // The playhead and index are given as member pointers and looked up in runs, since a reference
    // would not survive a reset.
    const auto advance = [&](Playhead LayerRun::*playhead, int LayerRun::*index) {
        const State& state = StateOf(layer, runs[layer].*index);
        poseChanged |= (runs[layer].*playhead).Advance(state.clip.Get(), seconds * state.speed, Owner());
        return resets == resetsBefore;
    };

    // A state set by Play or by a fresh run is announced here, at its first step; Begin announces
    // the target of a transition itself.
    if (!std::exchange(runs[layer].entered, true)) Announce(layer, runs[layer].current);
    if (resets != resetsBefore) return;
    const float timeBefore = runs[layer].playhead.time;
    if (!advance(&LayerRun::playhead, &LayerRun::current)) return;

    if (runs[layer].next < 0) {
        // A transition that begins here goes straight on, so its next state already advances in
        // this step.
        if (const Transition* due = DueTransition(layer, timeBefore)) Begin(*due, layer);
        if (resets != resetsBefore || runs[layer].next < 0) return;
    }
    if (!advance(&LayerRun::nextPlayhead, &LayerRun::next) || runs[layer].next < 0) return;

    LayerRun& run = runs[layer];
    poseChanged = true;
    // Not scaled by a state's speed. Steps of 0.1 complete a duration of 0.25 in the third, and a
    // duration of 0 completes at once.
    run.blend += std::abs(seconds);
    if (run.blend < run.blendDuration) return;
    // What the next state does not animate stays as the last pose of this one leaves it.
    ShowPose();
    // After a reset run would dangle, so the count is compared before it is read.
    if (resets == resetsBefore && run.next >= 0) {
        run = {.current = run.next, .playhead = run.nextPlayhead, .weight = run.weight, .entered = true};
    }
}

const Animator::Transition* Animator::DueTransition(int layer, float timeBefore) const {
    const int current = runs[layer].current;
    for (const Transition& transition : controller->Layers()[layer].anyState) {
        // Without the test for the current state, it would be entered again for as long as the
        // conditions hold.
        if (transition.target != current && IsDue(transition, layer, timeBefore)) return &transition;
    }
    for (const Transition& transition : StateOf(layer, current).transitions) {
        if (IsDue(transition, layer, timeBefore)) return &transition;
    }
    return nullptr;
}

bool Animator::IsDue(const Transition& transition, int layer, float timeBefore) const {
    const auto holds = [&](const auto& condition) { return condition.Holds(values[condition.parameter]); };
    // An empty list of conditions holds, so without an exit time either the transition is due at
    // once.
    if (transition.target < 0 || !std::ranges::all_of(transition.conditions, holds)) return false;
    if (!transition.exitTime) return true;

    const float exit = *transition.exitTime, time = runs[layer].playhead.time;
    const Ref<AnimationClip> clip = StateOf(layer, runs[layer].current).clip;
    const bool eachRound = clip && clip->Loops() && exit <= 1;
    // A loop meets its exit once per round. At exit 0.75, a step from 1.7 to 1.8 passes it, since
    // floor(1.05) exceeds floor(0.95), but one from 1.1 to 1.2 does not. Otherwise the transition
    // stays due from the exit on.
    return time >= exit && (!eachRound || std::floor(time - exit) > std::floor(timeBefore - exit));
}

void Animator::Begin(const Transition& transition, int layer) {
    for (const auto& condition : transition.conditions) {
        // A trigger is used up before the behaviours hear of the new state, so one that they set
        // again is kept.
        if (controller->Parameters()[condition.parameter].trigger) values[condition.parameter] = 0;
    }
    LayerRun& run = runs[layer];
    run.next = transition.target;
    run.nextPlayhead = {};
    run.blend = 0;
    run.blendDuration = transition.duration;
    // Comes last, because a behaviour may reset the animator and leave run dangling.
    Announce(layer, transition.target);
}

void Animator::Announce(int layer, int state) {
    for (const Ref<StateBehaviour>& listener : StateOf(layer, state).behaviours) {
        Guard(listener, [&](StateBehaviour& behaviour) { behaviour.OnStateEnter(*this, layer); });
    }
}

void Animator::ShowPose() {
    for (int layer = 0; layer < std::ssize(runs); ++layer) {
        const LayerRun* run = RunOf(layer);
        const auto add = [&](int state, const Playhead& playhead, float weight) {
            if (const auto clip = StateOf(layer, state).clip) pose.Add(GetTransform(), *clip, playhead.time, weight);
        };
        if (run) add(run->current, run->playhead, run->weight);
        if (!run || run->next < 0) continue;
        // A duration of 0 counts as complete, which avoids dividing by it. After 0.1 of 0.25 the
        // blend is 0.4, and on a layer of weight 0.5 the next state gets 0.2.
        const float blend = run->blend < run->blendDuration ? run->blend / run->blendDuration : 1;
        add(run->next, run->nextPlayhead, run->weight * blend);
    }
    pose.Apply();
}

}  // namespace Engine
