/*
 * Drives one run of the game as a fixed order of starts, steps, routines and scheduled work.
 * WorldLocal makes a system on first use through NewSlot and MakeLocal, and the system may call
 * Schedule to join a phase; Run then plays that work in the order it was added. All of this goes
 * through the static current pointer, so the destructor clears it only after the last system has
 * ended.
 */
#include "Engine/Core/World.h"

#include <array>
#include <deque>
#include <stdexcept>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/RoutineScheduler.h"
#include "Engine/Core/Stepper.h"
#include "Engine/Math/Random.h"

namespace Engine {

/// Deques, because work may schedule more while it runs.
struct World::Phases : std::array<std::deque<std::function<void()>>, static_cast<size_t>(Phase::Scenes) + 1> {};

World* World::current = nullptr;

World::World(WorldOptions options) : options(std::move(options)), phases(std::make_unique<Phases>()) {
    if (current) throw std::logic_error("a world is already running");
    current = this;
    // Needs the pointer set above, since WorldRandom looks itself up through it. The parameter has
    // been moved from, hence the member.
    WorldRandom().Seed(this->options.seed);
}

// NOLINTNEXTLINE(bugprone-exception-escape): what scenes and systems throw as they end is caught where they run
World::~World() {
    Lifecycle& lifecycle = WorldLocal<Lifecycle>();
    lifecycle.Broadcast(Lifecycle::Notice::Quit);
    do {
        lifecycle.EndAll(true);
    } while (!lifecycle.Loaded().empty());

    // The list is read afresh each time round, so a system made while another ends is appended and
    // ended next.
    while (!locals.empty()) {
        const Local local = locals.back();
        locals.pop_back();
        local.end(slots[local.slot]);
        slots[local.slot] = nullptr;
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("no world is running");
    return *current;
}

size_t World::NewSlot() {
    static size_t count = 0;
    return count++;
}

void* World::MakeLocal(size_t slot, void* (*make)(), void (*end)(void*)) {
    World& world = Current();
    // Made before it is listed: if its constructor asks for another system, that one is listed
    // first and so ends later.
    void* local = make();
    if (slot >= world.slots.size()) world.slots.resize(slot + 1);
    world.locals.push_back({slot, end});
    return world.slots[slot] = local;
}

void World::Run(Phase phase) {
    auto& work = (*phases)[static_cast<size_t>(phase)];
    for (size_t i = 0; i < work.size(); ++i) Guard(Identity{}, work[i]);
}

void World::RunFixedSteps() {
    Clock& clock = WorldLocal<Clock>();
    Stepper& stepper = WorldLocal<Stepper>();
    while (clock.TakeFixedStep()) {
        // Starts come before the flag is set, so they run outside the fixed step.
        stepper.RunStarts();
        clock.inFixedStep = true;
        stepper.RunFixedSteps();
        Run(Phase::Physics);
        WorldLocal<RoutineScheduler>().Run(RoutineScheduler::Queue::AfterFixedStep);
        clock.inFixedStep = false;
    }
}

void World::RunFrame(float seconds) {
    Stepper& stepper = WorldLocal<Stepper>();
    RoutineScheduler& routines = WorldLocal<RoutineScheduler>();
    Lifecycle& lifecycle = WorldLocal<Lifecycle>();

    WorldLocal<Clock>().Advance(seconds);
    Run(Phase::Input);
    stepper.RunStarts();
    Run(Phase::Services);
    RunFixedSteps();
    Run(Phase::Pointers);

    stepper.RunStarts();
    stepper.RunFrameSteps();
    routines.Run(RoutineScheduler::Queue::Frame);
    Run(Phase::Animation);
    stepper.RunStarts();
    stepper.RunLateSteps();
    // Applied before sound and drawing, and again after the end-of-frame routines, before the
    // scenes phase.
    lifecycle.ApplyDestruction();

    stepper.RunStarts();
    for (Phase phase : {Phase::Sound, Phase::Video, Phase::Layout, Phase::Draw}) Run(phase);
    routines.Run(RoutineScheduler::Queue::EndOfFrame);
    lifecycle.ApplyDestruction();
    Run(Phase::Scenes);
}

void World::NotifyFocus(bool focused) {
    WorldLocal<Lifecycle>().Broadcast(focused ? Lifecycle::Notice::FocusGained : Lifecycle::Notice::FocusLost);
}

void World::NotifyPause(bool paused) {
    WorldLocal<Lifecycle>().Broadcast(paused ? Lifecycle::Notice::Paused : Lifecycle::Notice::Resumed);
}

// Throws when no world is running. Nothing takes work out again, so what it captures must last as
// long as frames are run.
void Schedule(Phase phase, std::function<void()> work) {
    (*World::Current().phases)[static_cast<size_t>(phase)].push_back(std::move(work));
}

Random& WorldRandom() {
    return WorldLocal<Random>();
}

}  // namespace Engine
