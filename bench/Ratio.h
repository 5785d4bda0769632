#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

#include "Engine/Core/World.h"

/// Times the subject and its baseline in turns, so that both meet the same machine, and reports the ratio of their
/// quickest runs beside the most that it should be.
void MeasureRatio(benchmark::State& state, double limit, const std::function<void()>& subject,
                  const std::function<void()>& baseline);

/// The halves of MeasureRatio, for a subject and a baseline that cannot take turns.
double SecondsOf(const std::function<void()>& work);
void ReportRatio(benchmark::State& state, double limit, double subjectSeconds, double baselineSeconds);

/// How often the work calls operator new on this thread.
int64_t CountAllocations(const std::function<void()>& work);

/// For a headless world over the game's content, with a save folder that is emptied at each call.
Engine::WorldOptions BenchOptions();

/// The last chapter that the playthrough plays, from `--last-chapter=N`: all of them unless it is given.
int LastChapter();
