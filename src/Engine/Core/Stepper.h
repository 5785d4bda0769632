#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Behaviour.h"

namespace Engine {

/// Starts and steps the live behaviours, by execution order and then in the order in which they came.
class Stepper {
public:
    /// The behaviour has just been enabled. It leaves the lists by itself when it is found disabled or gone.
    void Enlist(Behaviour& behaviour);

    /// Starts those that wait for it, and those that they bring about.
    void RunStarts();

    void RunFixedSteps();
    void RunFrameSteps();
    void RunLateSteps();

private:
    struct Entry {
        Ref<Behaviour> behaviour;
        int order;
    };

    struct List {
        std::vector<Entry> entries;
        std::vector<Entry> newcomers;
    };

    struct PendingStart {
        bool operator<(const PendingStart& other) const;

        Entry entry;
        uint64_t arrival;
    };

    void Join(const Entry& entry);
    template <class Call>
    static void Run(List& list, Behaviour::Step step, Call call);

    std::vector<PendingStart> starts;  ///< A heap with the next one on top.
    uint64_t arrivals = 0;
    List fixed, frame, late;
};

/// Its class's execution order.
int ExecutionOrderOf(const Component& component);

}  // namespace Engine
