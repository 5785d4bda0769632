#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "App/Run.h"
#include "Engine/Content/Scenes.h"
#include "Engine/Files/DiskFileSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/Script/ScriptPlayer.h"
#include "KVT/Zelph/Core/Graphs/Stage/StageControl.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "LitPass.h"
#include "Ratio.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

namespace {

constexpr float FrameTime = 1.f / 60;

/// Kilobytes of this process's memory: "VmRSS" now, or "VmHWM" at its peak.
double Kilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1));
    }
    return 0;
}

std::string PlaythroughScript() {
    return std::string(ZELPH_SOURCE_FOLDER) + "/tests/playthroughs/whole-game.txt";
}

/// How much more a frame of the stage costs to draw than one full-screen pass of the lit shader.
double DrawingRatio() {
    const LitPass pass;
    DrawWholeFrame();
    pass.Draw();
    double stage = 1e9, yardstick = 1e9;
    for (int i = 0; i < 5; ++i) {
        stage = std::min(stage, SecondsOf(DrawWholeFrame));
        yardstick = std::min(yardstick, SecondsOf([&] { pass.Draw(); }));
    }
    return stage / yardstick;
}

struct Heaviest {
    double ratio = 0;
    std::string stage;

    void Offer(double candidate, const std::string& where) {
        if (candidate > ratio) *this = {candidate, where};
    }
};

/// The frames drawn on the way to a stage and in the first moments there, the first time, when what it shows is new.
class FirstFrames {
public:
    static constexpr int Count = 60;

    /// The place that the frame belongs to, or empty when it is not drawn.
    std::string Take(const std::string& place) {
        if (place.empty()) return {};
        auto& times = frames[place];
        return std::ssize(times) < Count ? place : std::string();
    }

    void Add(const std::string& place, double seconds) { frames[place].push_back(seconds); }

    /// For each place, its slowest frame against the median of its frames, the worst first.
    std::string Report() const {
        struct Line {
            std::string place;
            double slowest, median;
        };
        std::vector<Line> lines;
        for (auto [place, times] : frames) {
            std::ranges::sort(times);
            lines.push_back({place, times.back(), times[times.size() / 2]});
        }
        std::ranges::sort(lines, std::greater{}, [](const Line& line) { return line.slowest / line.median; });
        std::string report;
        for (const Line& line : lines) {
            report += fmt::format("\n  {:<34} slowest {:5.1f} ms, median {:5.1f} ms, {:4.2f} times", line.place,
                                  1000 * line.slowest, 1000 * line.median, line.slowest / line.median);
        }
        return report;
    }

private:
    std::map<std::string, std::vector<double>> frames;
};

/// Where the player stands or is going, with the eyepiece on or off.
std::string Place() {
    const auto stages = StageManager::Instance(true);
    const auto stage = stages ? stages->GetCurrentStageControl() : nullptr;
    const std::string& scene = ActiveScene().Name();
    if (!stage || !stage->ControledStage || scene == "Loading" || scene == "LoadingToMainMenu") return {};
    const auto powers = PowersManager::Instance(true);
    const bool eyepiece = powers && powers->PowerActive();
    return scene + " " + stage->ControledStage->StageName + (eyepiece ? " with the eyepiece" : "");
}

/// Plays the whole game by its script at 1280 x 720. The first time that the player stands still at a stage, with the
/// eyepiece off and again with it on, that stage's drawing is measured; its frames are left out of the pace of play.
/// The first frames at each place are drawn as the player sees them, and their slowest is set against their median.
void WholeGame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        World world(BenchOptions());
        Screen::Resize(1280, 720);
        std::set<std::string> measured;
        Heaviest plain, withPortal;
        double playing = 0;
        int64_t frames = 0;
        const auto measureWhereThePlayerStands = [&] {
            const auto stages = StageManager::Instance(true);
            const auto stage = stages ? stages->GetCurrentStageControl() : nullptr;
            if (!stage || stages->InTransition() || !stage->ControledStage) return;
            const auto powers = PowersManager::Instance(true);
            const bool eyepiece = powers && powers->PowerActive();
            const std::string name = stage->ControledStage->StageName + (eyepiece ? " with the eyepiece" : "");
            if (!measured.insert(name).second) return;
            (eyepiece ? withPortal : plain).Offer(DrawingRatio(), name);
        };
        FirstFrames firstFrames;
        ScriptPlayer player("whole-game", DiskFileSystem().Read(PlaythroughScript()), [&] {
            const std::string drawn = firstFrames.Take(Place());
            const double seconds = SecondsOf([&] { world.RunFrame(FrameTime); });
            playing += seconds;
            if (!drawn.empty()) firstFrames.Add(drawn, seconds + SecondsOf(DrawWholeFrame));
            ++frames;
            measureWhereThePlayerStands();
        });
        App::OpenFirstScene();
        player.Play();
        const double gameSeconds = static_cast<double>(frames) * FrameTime;
        state.SetLabel(fmt::format(
            "heaviest stage {:.2f} passes, within 10 ({}); with the eyepiece {:.2f}, within 16 ({}); "
            "play {:.0f} times faster than game time, at least 50 ({:.0f} s in {:.1f} s); peak memory {:.0f} MB",
            plain.ratio, plain.stage, withPortal.ratio, withPortal.stage, gameSeconds / playing, gameSeconds, playing,
            Kilobytes("VmHWM") / 1024));
        fmt::print("The first {} frames at each place, drawn:{}\n", FirstFrames::Count, firstFrames.Report());
    }
}
BENCHMARK(WholeGame)->Iterations(1)->Unit(benchmark::kSecond);

/// Opens the chapter, and returns how long that took up to its first frame. Shaders are compiled in the frame drawn
/// after it, which is not counted.
double OpenChapter(const std::string& chapter, World& world) {
    const double seconds = SecondsOf([&] {
        OpenScene(chapter);
        world.RunFrame(FrameTime);
    });
    for (int frame = 0; frame < 120; ++frame) world.RunFrame(FrameTime);
    DrawWholeFrame();
    return seconds;
}

/// A chapter opened with a profile, then restarted twenty times, each drawn at 1280 x 720: what the restarts add to
/// the memory that the first opening took, and how long an opening takes. One opening after another, the memory
/// alternates between two sizes some megabytes apart, so the most of the last two is set against the most of the
/// first opening and the first restart.
void ChapterRestarts(benchmark::State& state, const std::string& chapter) {
    for ([[maybe_unused]] auto iteration : state) {
        World world(BenchOptions());
        Screen::Resize(1280, 720);
        App::OpenFirstScene("MainMenu");
        ProfileManager::Instance()->AddNewPlayerProfile("Ada", true);
        ProfileManager::Instance()->saveProfile();
        const double first = OpenChapter(chapter, world);
        std::vector<double> memory{Kilobytes("VmRSS")};
        double quickest = first;
        for (int restart = 0; restart < 20; ++restart) {
            quickest = std::min(quickest, OpenChapter(chapter, world));
            memory.push_back(Kilobytes("VmRSS"));
        }
        const double growth = std::max(memory.end()[-1], memory.end()[-2]) / std::max(memory[0], memory[1]) - 1;
        state.SetLabel(
            fmt::format("20 restarts add {:.2f}%, under 2%; the first load takes {:.3f} s and the others "
                        "{:.3f} s, under 1 s",
                        100 * growth, first, quickest));
    }
}
/// A frame in which the player stands and looks, at the first stage of a chapter, drawn.
void ChapterAtRest(benchmark::State& state, const std::string& chapter) {
    World world(BenchOptions());
    Screen::Resize(1280, 720);
    App::OpenFirstScene(chapter);
    const auto frame = [&] {
        world.RunFrame(FrameTime);
        DrawWholeFrame();
    };
    for (int i = 0; i < 600; ++i) world.RunFrame(FrameTime);
    for (int i = 0; i < 3; ++i) frame();
    for ([[maybe_unused]] auto iteration : state) {
        state.counters["allocations"] = static_cast<double>(CountAllocations(frame));
    }
}
BENCHMARK_CAPTURE(ChapterAtRest, Chapter0, std::string("0"))->Iterations(20);
BENCHMARK_CAPTURE(ChapterAtRest, Chapter1, std::string("1"))->Iterations(20);
BENCHMARK_CAPTURE(ChapterAtRest, Chapter2, std::string("2"))->Iterations(20);

BENCHMARK_CAPTURE(ChapterRestarts, Chapter0, std::string("0"))->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(ChapterRestarts, Chapter1, std::string("1"))->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(ChapterRestarts, Chapter2, std::string("2"))->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
