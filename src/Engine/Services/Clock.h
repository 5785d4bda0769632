#pragma once

#include <string>

// Without a window both clocks follow the simulated one, so that runs repeat.
namespace Engine {

/// A moment on the player's wall clock.
struct DateTime {
    static DateTime Now();

    /// "2026-12-17 16:05:07".
    std::string ToText() const;

    int year = 1970;
    int month = 1;  ///< 1 to 12.
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;
};

/// Measures real time, pauses and loading included.
class Stopwatch {
public:
    void Restart();
    /// Seconds since the last restart.
    double Elapsed() const;

private:
    double start = 0;
};

}  // namespace Engine
