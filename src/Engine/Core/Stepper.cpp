/*
 * Turns newly enabled behaviours into ordered start and step calls. Enlist queues those not yet
 * started in a heap; RunStarts pops them, marks them and has Join add them to the newcomers of
 * each step that they take part in. Run merges the newcomers before a pass and drops the entries
 * that are gone, not live or no longer want the step.
 */
#include "Engine/Core/Stepper.h"

#include <algorithm>
#include <tuple>

#include "Engine/Content/TypeInfo.h"

namespace Engine {

int ExecutionOrderOf(const Component& component) {
    const TypeInfo* type = FindType(typeid(component));
    return type ? type->ExecutionOrder() : 0;
}

bool Stepper::PendingStart::operator<(const PendingStart& other) const {
    // Reversed, because the standard heap keeps the greatest on top: order -5 starts before order
    // 0, and equals go by arrival.
    return std::tie(entry.order, arrival) > std::tie(other.entry.order, other.arrival);
}

void Stepper::Enlist(Behaviour& behaviour) {
    const Entry entry{behaviour, ExecutionOrderOf(behaviour)};
    if (behaviour.started) return Join(entry);
    starts.push_back({entry, arrivals++});
    std::push_heap(starts.begin(), starts.end());
}

void Stepper::Join(const Entry& entry) {
    Behaviour& behaviour = *entry.behaviour;
    // A behaviour disabled and enabled again between two passes still has its entry, and must not
    // get a second one.
    const int missing = behaviour.steps & ~behaviour.listed;
    if (missing & Behaviour::Fixed) fixed.newcomers.push_back(entry);
    if (missing & Behaviour::Frame) frame.newcomers.push_back(entry);
    if (missing & Behaviour::Late) late.newcomers.push_back(entry);
    behaviour.listed |= missing;
}

void Stepper::RunStarts() {
    while (!starts.empty()) {
        std::pop_heap(starts.begin(), starts.end());
        const Entry entry = starts.back().entry;
        starts.pop_back();

        Behaviour* behaviour = entry.behaviour.Get();
        if (!behaviour || !behaviour->IsLive() || behaviour->started) continue;
        // Set before the call, so that a Start that switches its behaviour off and on is not
        // queued again.
        behaviour->started = true;
        Join(entry);
        Guard(*behaviour, [&] { behaviour->Start(); });
    }
}

template <class Call>
void Stepper::Run(List& list, Behaviour::Step step, Call call) {
    auto& entries = list.entries;
    if (!list.newcomers.empty()) {
        entries.insert(entries.end(), list.newcomers.begin(), list.newcomers.end());
        list.newcomers.clear();
        if (!std::ranges::is_sorted(entries, {}, &Entry::order)) std::ranges::stable_sort(entries, {}, &Entry::order);
    }

    size_t kept = 0;
    for (const Entry& entry : entries) {
        Behaviour* behaviour = entry.behaviour.Get();
        if (!behaviour) continue;
        if (behaviour->IsLive() && (behaviour->steps & step)) {
            Guard(*behaviour, [&] { call(*behaviour); });
            // Closes gaps during the pass. Behaviours enabled by a call go to newcomers, so
            // entries does not grow under the loop.
            entries[kept++] = entry;
        } else {
            behaviour->listed &= ~step;
        }
    }
    entries.resize(kept);
}

void Stepper::RunFixedSteps() {
    Run(fixed, Behaviour::Fixed, [](Behaviour& behaviour) { behaviour.FixedStep(); });
}

void Stepper::RunFrameSteps() {
    Run(frame, Behaviour::Frame, [](Behaviour& behaviour) { behaviour.FrameStep(); });
}

void Stepper::RunLateSteps() {
    Run(late, Behaviour::Late, [](Behaviour& behaviour) { behaviour.LateStep(); });
}

}  // namespace Engine
