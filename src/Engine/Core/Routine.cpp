/*
 * Runs coroutines as routines owned by behaviours. Awaiting something puts the routine in a
 * scheduler queue, or among another routine's waiters, and suspends it. Run resumes what is due,
 * and Resume destroys a routine that has finished or been stopped and passes control to its
 * waiters.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/RoutineScheduler.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

using Queue = RoutineScheduler::Queue;

/// Frame times are floats, so sixty of 1/60 s may fall short of a second by this much.
constexpr double Slack = 1e-6;

RoutineState::Suspension Enqueue(Queue queue, RoutineScheduler::Wait wait) {
    WorldLocal<RoutineScheduler>().Add(queue, wait);
    return {};
}

}  // namespace

Routine::~Routine() {
    // Reached with a state only if the routine was never started; Start takes the state away.
    if (state) state->Coroutine().destroy();
}

void RoutineState::unhandled_exception() {
    ReportException(owner);
}

RoutineState::Suspension RoutineState::await_transform(NextFrame) {
    return Enqueue(Queue::Frame, {this, Time::Frame() + 1});
}

RoutineState::Suspension RoutineState::await_transform(Seconds wait) {
    // Waiting 1 second at time 10 falls due at 9.999999 past 1, that is 10.999999, but not before
    // the next frame.
    return Enqueue(Queue::Frame, {this, Time::Frame() + 1, WorldLocal<Clock>().now + wait.seconds - Slack});
}

RoutineState::Suspension RoutineState::await_transform(RealSeconds wait) {
    return Enqueue(Queue::Frame, {this, Time::Frame() + 1, 0, WorldLocal<Clock>().realNow + wait.seconds - Slack});
}

RoutineState::Suspension RoutineState::await_transform(AfterFixedStep) {
    return Enqueue(Queue::AfterFixedStep, {this});
}

RoutineState::Suspension RoutineState::await_transform(EndOfFrame) {
    return Enqueue(Queue::EndOfFrame, {this});
}

RoutineState::Suspension RoutineState::await_transform(const RoutineHandle& other) {
    if (other) other->waiters.emplace_back(this);
    const bool stopped = !GetIdentity().Target();
    // An ended routine is not waited for. A routine that has stopped itself must suspend even so,
    // to let Resume destroy it.
    return {{}, !other && !stopped};
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    // The coroutine is then destroyed unrun, along with the Routine argument.
    if (!owner.Owner().IsActive()) return {};
    RoutineState& state = *std::exchange(routine.state, nullptr);
    state.owner = owner.GetIdentity();
    const RoutineHandle handle = state;
    std::erase(owner.routines, nullptr);
    // Listed before the first Resume, which runs the body up to its first wait and may already
    // stop it.
    owner.routines.push_back(handle);
    Resume(state);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    RoutineState* state = routine.Get();
    if (!state) return;
    // Waiters go on in a later pass of the frame queue, not inside this call.
    for (const RoutineHandle& waiter : state->waiters) WorldLocal<RoutineScheduler>().Add(Queue::Frame, {waiter});
    state->waiters.clear();
    state->Retire();
    // A coroutine must not be destroyed while it runs, so one that stops itself is left to Resume.
    if (!state->executing) state->Coroutine().destroy();
}

void RoutineScheduler::Resume(RoutineState& state) {
    const auto coroutine = state.Coroutine();
    state.executing = true;
    coroutine.resume();
    state.executing = false;

    const bool stopped = !state.GetIdentity().Target();
    if (!stopped && !coroutine.done()) return;
    // Moved out first, because the list lives in the coroutine frame that is about to go.
    const std::vector<RoutineHandle> waiters = std::move(state.waiters);
    coroutine.destroy();
    for (const RoutineHandle& waiter : waiters) {
        if (waiter) Resume(*waiter);
    }
}

void RoutineScheduler::Run(Queue queue) {
    const Clock& clock = WorldLocal<Clock>();
    std::vector<Wait>& waits = queues[static_cast<int>(queue)];
    // The count is fixed beforehand, so a wait added during this pass is left for the next one.
    for (size_t i = 0, count = waits.size(); i < count; ++i) {
        Wait& wait = waits[i];
        if (clock.frame < wait.frame || clock.now < wait.time || clock.realNow < wait.realTime) continue;
        // The handle is cleared before resuming, as new waits may reallocate the vector and leave
        // the reference invalid.
        if (RoutineState* state = std::exchange(wait.routine, nullptr).Get()) Resume(*state);
    }
    std::erase_if(waits, [](const Wait& wait) { return !wait.routine; });
}

}  // namespace Engine
