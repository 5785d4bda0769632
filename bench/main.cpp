/*
 * Holds the entry point of the benchmarks and the tools they share for timing, ratios and counting
 * allocations. Replacing the global operator new lets a count be taken around any piece of work,
 * as the difference of a running total before and after it.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string_view>

#include "Engine/Core/Allocator.h"
#include "Ratio.h"

namespace {

// One total for each thread, so work on other threads does not disturb a count, nor is it
// included.
thread_local int64_t allocations = 0;
// No chapter number exceeds this default, so the playthrough's script is not cut short.
int lastChapter = std::numeric_limits<int>::max();

// The process number keeps benchmarks that run at the same time out of each other's saves.
std::filesystem::path SaveFolder() {
    return std::filesystem::temp_directory_path() / fmt::format("zelph-bench-{}", getpid());
}

}  // namespace

// The standard array form calls this one unless it is replaced too, so arrays are counted as well.
[[gnu::noinline]] void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ReportRatio(benchmark::State& state, double limit, double subjectSeconds, double baselineSeconds) {
    const double ratio = subjectSeconds / baselineSeconds;
    // With a limit of 2, 6 ms against 2 ms reads "ratio 3.00, OVER 2". The verdict is only a label
    // and does not fail the run.
    state.SetLabel(fmt::format("ratio {:.2f}, {} {} ({:.3f} ms against {:.3f} ms)", ratio,
                               ratio <= limit ? "within" : "OVER", limit, subjectSeconds * 1e3, baselineSeconds * 1e3));
}

void MeasureRatio(benchmark::State& state, double limit, const std::function<void()>& subject,
                  const std::function<void()>& baseline) {
    double quickestSubject = std::numeric_limits<double>::max(), quickestBaseline = quickestSubject;
    for ([[maybe_unused]] auto iteration : state) {
        quickestSubject = std::min(quickestSubject, SecondsOf(subject));
        quickestBaseline = std::min(quickestBaseline, SecondsOf(baseline));
    }
    ReportRatio(state, limit, quickestSubject, quickestBaseline);
}

int64_t CountAllocations(const std::function<void()>& work) {
    const int64_t before = allocations;
    work();
    return allocations - before;
}

Engine::WorldOptions BenchOptions() {
    // Climbs from the executable itself until a folder holds tests/content, or stops at the root,
    // so the working directory does not matter.
    auto folder = std::filesystem::read_symlink("/proc/self/exe");
    while (!exists(folder / "tests/content") && folder.has_relative_path()) folder = folder.parent_path();
    remove_all(SaveFolder());
    return {.contentFolders = {folder / "tests/content", folder / "content"}, .saveFolder = SaveFolder()};
}

int LastChapter() {
    return lastChapter;
}

int main(int argc, char** argv) {
    Engine::SetUpAllocator();
    // Our own option, taken out before the library reads the rest.
    constexpr std::string_view Option = "--last-chapter=";
    for (int i = 1; i < argc; ++i) {
        if (!std::string_view(argv[i]).starts_with(Option)) continue;
        lastChapter = std::atoi(argv[i] + Option.size());
        // Closes the gap, and stepping back then looks at the argument that moved into it. With
        // the option first of two, the second moves to place 1 and is checked next.
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        --i;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    remove_all(SaveFolder());
}
