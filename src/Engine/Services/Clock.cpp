/*
 * Supplies the date and elapsed seconds, from the system's clocks or, in a headless world, from
 * simulated time that starts at a fixed moment.
 */
#include "Engine/Services/Clock.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

constexpr double simulatedStart = 1'767'268'800;  // Noon on 1 January 2026.

bool IsSimulated() {
    return World::Current().Options().headless;
}

template <class Clock>
double SecondsOn() {
    // Headless runs ignore the Clock argument, so dates and stopwatches advance together with
    // Time::RealNow.
    if (IsSimulated()) return simulatedStart + Time::RealNow();
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

DateTime DateTime::Now() {
    // Simulated time is split as UTC, so the date does not depend on the machine's time zone; real
    // time is local.
    const double seconds = SecondsOn<std::chrono::system_clock>();
    const auto whole = static_cast<std::time_t>(seconds);
    std::tm parts{};
    (IsSimulated() ? gmtime_r : localtime_r)(&whole, &parts);
    // std::tm counts years from 1900 and months from 0.
    return {.year = parts.tm_year + 1900,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .minute = parts.tm_min,
            .second = parts.tm_sec,
            .microsecond = static_cast<int>((seconds - whole) * 1e6)};
}

std::string DateTime::ToText() const {
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

void Stopwatch::Restart() {
    // A steady clock is not moved when the system's time is set; its start is arbitrary, so only
    // differences mean anything.
    start = SecondsOn<std::chrono::steady_clock>();
}

double Stopwatch::Elapsed() const {
    return SecondsOn<std::chrono::steady_clock>() - start;
}

}  // namespace Engine
