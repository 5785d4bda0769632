#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Behaviour.h"

namespace Engine {

/// Keeps the world's waiting routines and resumes them, each queue in the order in which the waits began.
class RoutineScheduler {
public:
    enum class Queue { Frame, AfterFixedStep, EndOfFrame };

    struct Wait {
        RoutineHandle routine;
        int64_t frame = 0;  ///< The earliest frame, game time and real time at which it resumes.
        double time = 0;
        double realTime = 0;
    };

    static RoutineHandle Start(Behaviour& owner, Routine routine);
    static void Stop(RoutineHandle routine);

    void Add(Queue queue, Wait wait) { queues[static_cast<int>(queue)].push_back(wait); }

    /// Resumes what is due. Waits that begin meanwhile are left for the next pass.
    void Run(Queue queue);

private:
    static void Resume(RoutineState& state);

    std::vector<Wait> queues[3];
};

}  // namespace Engine
