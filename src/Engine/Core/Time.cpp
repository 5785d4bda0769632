/*
 * Advances the world's clock once a frame, deals out the fixed steps that the game time has
 * earned, and answers the public time queries from it.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

#include "Engine/Core/Clock.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

constexpr float LongestFrame = 0.25f;
constexpr float FastestScale = 100;

}  // namespace

void Clock::Advance(float seconds) {
    // Negative and NaN input counts as 0. A frame of 2 seconds counts as 0.25, which limits the
    // fixed steps that follow.
    realDelta = seconds > 0 ? std::min(seconds, LongestFrame) : 0;
    delta = realDelta * scale;
    realNow += realDelta;
    now += delta;
    unstepped += delta;
    ++frame;
}

bool Clock::TakeFixedStep() {
    if (unstepped < Time::FixedStep) return false;
    // The rest carries over: 0.05 seconds of game time give two steps and leave about 0.01.
    unstepped -= Time::FixedStep;
    return true;
}

float Time::Delta() {
    const Clock& clock = WorldLocal<Clock>();
    return clock.inFixedStep ? FixedStep : clock.delta;
}

float Time::RealDelta() {
    return WorldLocal<Clock>().realDelta;
}

float Time::Now() {
    return static_cast<float>(WorldLocal<Clock>().now);
}

float Time::RealNow() {
    return static_cast<float>(WorldLocal<Clock>().realNow);
}

int64_t Time::Frame() {
    return WorldLocal<Clock>().frame;
}

bool Time::InFixedStep() {
    return WorldLocal<Clock>().inFixedStep;
}

float Time::Scale() {
    return WorldLocal<Clock>().scale;
}

void Time::SetScale(float value) {
    WorldLocal<Clock>().scale = value > 0 ? std::min(value, FastestScale) : 0;
}

}  // namespace Engine
