#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

/// Resumes in the routine pass of the next frame, even when this frame's is still to come.
struct NextFrame {};

/// Resumes after this much game time, in the next frame at the earliest.
struct Seconds {
    float seconds;
};

/// As Seconds, whatever the time scale.
struct RealSeconds {
    float seconds;
};

/// Resumes after the next physics step and its contact callbacks.
struct AfterFixedStep {};

/// Resumes after drawing: in this frame, unless that phase has already begun.
struct EndOfFrame {};

class RoutineState;

/// A started routine. Reads as empty once that has ended or been stopped; stopping or awaiting it then is harmless.
using RoutineHandle = Ref<RoutineState>;

/// What a coroutine returns. It does nothing until it is given to Behaviour::StartRoutine.
///
/// g++ 12 miscompiles richer uses, so: take arguments by value, use co_await only as a statement, await only one of
/// the waits above or a named RoutineHandle, and write no coroutine lambdas.
class [[nodiscard]] Routine {
public:
    using promise_type = RoutineState;

    explicit Routine(RoutineState& state) : state(&state) {}
    Routine(Routine&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    ~Routine();

private:
    friend class RoutineScheduler;

    RoutineState* state;
};

/// The promise of a routine. Only the compiler and the scheduler use it.
class RoutineState : public Tracked {
public:
    struct Suspension : std::suspend_always {
        bool await_ready() const noexcept { return ready; }
        bool ready = false;
    };

    Routine get_return_object() { return Routine(*this); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Suspension await_transform(NextFrame);
    Suspension await_transform(Seconds wait);
    Suspension await_transform(RealSeconds wait);
    Suspension await_transform(AfterFixedStep);
    Suspension await_transform(EndOfFrame);
    Suspension await_transform(const RoutineHandle& other);
    Suspension await_transform(const RoutineHandle&&) = delete;

private:
    friend class Routine;
    friend class RoutineScheduler;

    using Tracked::Retire;

    std::coroutine_handle<RoutineState> Coroutine() { return std::coroutine_handle<RoutineState>::from_promise(*this); }

    Identity owner;
    std::vector<RoutineHandle> waiters;
    bool executing = false;
};

}  // namespace Engine
