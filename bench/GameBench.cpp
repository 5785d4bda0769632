#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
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
#include "KVT/Zelph/Core/Managers/CameraManager.h"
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

/// The whole game's script, or the part of it that ends with the last chapter asked for.
std::string PlaythroughScript() {
    std::string script = DiskFileSystem().Read(std::string(ZELPH_SOURCE_FOLDER) + "/tests/playthroughs/whole-game.txt");
    constexpr std::string_view Offer = "# The map offers chapter ";
    for (size_t at = script.find(Offer); at != std::string::npos; at = script.find(Offer, at + 1)) {
        if (std::atoi(script.c_str() + at + Offer.size()) > LastChapter()) return script.substr(0, at);
    }
    return script;
}

/// How much more a frame of the stage costs to draw than one full-screen pass of the lit shader.
double DrawingRatio() {
    const LitPass pass;
    DrawWholeFrame();
    pass.Draw();
    // In turns, and the quickest of each: a busy machine slows one frame or another, seldom all of them.
    double stage = 1e9, yardstick = 1e9;
    for (int i = 0; i < 12; ++i) {
        stage = std::min(stage, SecondsOf(DrawWholeFrame));
        yardstick = std::min(yardstick, SecondsOf([&] { pass.Draw(); }));
    }
    return stage / yardstick;
}

/// What each stage costs to draw, in lit passes.
class StageCosts {
public:
    void Add(const std::string& stage, double passes) { costs.emplace_back(passes, stage); }

    double Most() const { return costs.empty() ? 0 : std::ranges::max(costs).first; }

    /// The heaviest few, the heaviest first.
    std::string Heaviest(size_t count) const {
        auto sorted = costs;
        std::ranges::sort(sorted, std::greater{});
        std::string names;
        for (size_t i = 0; i < std::min(count, sorted.size()); ++i) {
            names += fmt::format("{}{} {:.2f}", i ? ", " : "", sorted[i].second, sorted[i].first);
        }
        return names;
    }

private:
    std::vector<std::pair<double, std::string>> costs;
};

/// A chapter's scene is named by its number.
bool IsChapter(std::string_view scene) {
    return !scene.empty() && std::ranges::all_of(scene, [](char c) { return c >= '0' && c <= '9'; });
}

/// The frames drawn on the way to a place and in its first moments, the first time, when what it shows is new. A
/// place's median is that of its frames once the player is there. On the way the picture turns from the view left to
/// the one ahead and may pass views heavier than both, so a frame then is set against the largest of three medians:
/// the way's, the place's and the place left's. A glide from a light view to a heavy one is no hitch, though its last
/// frames may be twice its first, and a single slow frame stands out against all three. The first frame of a chapter,
/// or of the credits, in which the scene starts and the shaders of all that it holds are compiled, is left out.
class FirstFrames {
public:
    static constexpr int Count = 60;
    static constexpr int LongestWay = 240;
    static constexpr double Limit = 2;

    /// The place that the frame belongs to, or empty when it is not drawn.
    std::string Take(const std::string& place, bool onTheWay) {
        if (place.empty()) {
            standing.clear();
            return {};
        }
        auto& frames = places[place];
        if (!onTheWay) standing = place;
        if (onTheWay && frames.way.empty() && frames.there.empty()) frames.from = standing;
        const bool wanted =
            onTheWay ? frames.there.empty() && std::ssize(frames.way) < LongestWay : std::ssize(frames.there) < Count;
        return wanted ? place : std::string();
    }

    void Add(const std::string& scene, const std::string& place, bool onTheWay, double seconds) {
        if (scenes.insert(scene).second) return;
        auto& frames = places[place];
        (onTheWay ? frames.way : frames.there).push_back(seconds);
    }

    struct Line {
        std::string place;
        double slowest, median;
        std::string
            against;  ///< Whose median it is, when the slowest frame is on the way: the way's or the place left's.

        double Ratio() const { return slowest / median; }
        std::string Text() const {
            return fmt::format("{:<34} slowest {:5.1f} ms, median {:5.1f} ms{}, {:4.2f} times{}", place, 1000 * slowest,
                               1000 * median, against.empty() ? "" : " (of " + against + ")", Ratio(),
                               Ratio() <= Limit ? "" : ", OVER 2");
        }
    };

    /// For each place, its slowest frame against the median that it is set against, the worst first.
    std::vector<Line> Report() const {
        std::vector<Line> lines;
        for (const auto& [place, frames] : places) {
            const double median = Median(frames.there.empty() ? frames.way : frames.there);
            if (median == 0) continue;
            Line line{place, Slowest(frames.there), median, {}};
            if (!frames.way.empty()) {
                const auto left = places.find(frames.from);
                const double way = Median(frames.way), before = left == places.end() ? 0 : Median(left->second.there);
                const double most = std::max({median, way, before});
                Line onTheWay{place, Slowest(frames.way), most,
                              most == median ? ""
                              : most == way  ? "the way"
                                             : frames.from};
                if (onTheWay.Ratio() > line.Ratio()) line = onTheWay;
            }
            lines.push_back(line);
        }
        std::ranges::sort(lines, std::greater{}, &Line::Ratio);
        return lines;
    }

private:
    struct Frames {
        std::vector<double> way, there;  ///< Seconds.
        std::string from;                ///< Where the player stood when the way here began.
    };

    static double Slowest(const std::vector<double>& seconds) {
        return seconds.empty() ? 0 : std::ranges::max(seconds);
    }

    static double Median(std::vector<double> seconds) {
        if (seconds.empty()) return 0;
        std::ranges::nth_element(seconds, seconds.begin() + seconds.size() / 2);
        return seconds[seconds.size() / 2];
    }

    std::map<std::string, Frames> places;
    std::set<std::string> scenes;
    std::string standing;  ///< The place where the player last stood still.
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
/// The frames on the way to each place and its first frames are drawn as the player sees them, and their slowest is
/// set against the median of the place, or on the way there of the way or of the place left where that is larger; the
/// main menu is drawn too, but not counted.
void WholeGame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        World world(BenchOptions());
        Screen::Resize(1280, 720);
        std::set<std::string> measured;
        StageCosts plain, withPortal;
        double playing = 0;
        int64_t frames = 0;
        const auto measureWhereThePlayerStands = [&] {
            const auto stages = StageManager::Instance(true);
            const auto stage = stages ? stages->GetCurrentStageControl() : nullptr;
            if (!stage || stages->InTransition() || !stage->ControledStage) return;
            const auto powers = PowersManager::Instance(true);
            const bool eyepiece = powers && powers->PowerActive();
            // The other time is drawn too while time turns, as through the eyepiece.
            const auto cameras = CameraManager::Instance(true);
            const bool otherTime = cameras && cameras->OtherWorldCamera() && cameras->OtherWorldCamera()->IsLive();
            const std::string name = stage->ControledStage->StageName + (eyepiece    ? " with the eyepiece"
                                                                         : otherTime ? " as time turns"
                                                                                     : "");
            if (!measured.insert(name).second) return;
            (eyepiece || otherTime ? withPortal : plain).Add(name, DrawingRatio());
        };
        FirstFrames firstFrames;
        ScriptPlayer player("whole-game", PlaythroughScript(), [&] {
            const double seconds = SecondsOf([&] { world.RunFrame(FrameTime); });
            playing += seconds;
            // The picture shows the frame's end, so the frame belongs where the player is then: the frame that leaves
            // a close-up draws the room.
            const auto stages = StageManager::Instance(true);
            const bool onTheWay = stages && stages->InTransition();
            if (const std::string drawn = firstFrames.Take(Place(), onTheWay); !drawn.empty()) {
                firstFrames.Add(ActiveScene().Name(), drawn, onTheWay, seconds + SecondsOf(DrawWholeFrame));
            } else if (ActiveScene().Name() == "MainMenu") {
                // Every game begins at the menu, where some pictures of the chapters' interface are first drawn.
                DrawWholeFrame();
            }
            ++frames;
            measureWhereThePlayerStands();
        });
        App::OpenFirstScene();
        player.Play();
        const double gameSeconds = static_cast<double>(frames) * FrameTime;
        const auto firsts = firstFrames.Report();
        const auto verdict = [](bool within) { return within ? "within" : "OVER"; };
        const FirstFrames::Line worst = firsts.empty() ? FirstFrames::Line{"nowhere", 0, 1} : firsts[0];
        const double peak = Kilobytes("VmHWM") / 1024;
        state.SetLabel(fmt::format(
            "the heaviest stages in lit passes {} ({} 6); with the eyepiece {} ({} 10); the first frames at a place "
            "{} 2 times their median, the worst {}; play {:.0f} times faster than game time, at least 50 ({:.0f} s "
            "in {:.1f} s); peak memory {:.0f} MB, {} 400",
            plain.Heaviest(3), verdict(plain.Most() <= 6), withPortal.Heaviest(3), verdict(withPortal.Most() <= 10),
            verdict(worst.Ratio() <= FirstFrames::Limit), fmt::format("{} {:.2f}", worst.place, worst.Ratio()),
            gameSeconds / playing, gameSeconds, playing, peak, verdict(peak < 400)));
        fmt::print("Each stage in lit passes: {}\nWith the eyepiece: {}\n", plain.Heaviest(1000),
                   withPortal.Heaviest(1000));
        fmt::print("The frames on the way to each place and the first {} there, drawn:\n", FirstFrames::Count);
        for (const auto& line : firsts) fmt::print("  {}\n", line.Text());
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
            fmt::format("20 restarts add {:.2f}%, {} 2%; the first opening takes {:.3f} s and the "
                        "others {:.3f} s, {} 1 s",
                        100 * growth, growth < 0.02 ? "under" : "OVER", first, quickest, first < 1 ? "under" : "OVER"));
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
    int64_t most = 0;
    for ([[maybe_unused]] auto iteration : state) most = std::max(most, CountAllocations(frame));
    state.counters["allocations"] = static_cast<double>(most);
    state.SetLabel(fmt::format("at most {} allocations in a frame, {}", most, most == 0 ? "as none may be" : "OVER 0"));
}
/// Every chapter that the content has, so that a new one is measured as soon as it is there.
const bool chaptersRegistered = [] {
    std::vector<std::string> chapters;
    for (const auto& file : std::filesystem::directory_iterator(std::string(ZELPH_SOURCE_FOLDER) + "/content/Scenes")) {
        if (IsChapter(file.path().stem().string())) chapters.push_back(file.path().stem().string());
    }
    std::ranges::sort(chapters);
    for (const std::string& chapter : chapters) {
        benchmark::RegisterBenchmark(("ChapterAtRest/Chapter" + chapter).c_str(), ChapterAtRest, chapter)
            ->Iterations(20);
    }
    for (const std::string& chapter : chapters) {
        benchmark::RegisterBenchmark(("ChapterRestarts/Chapter" + chapter).c_str(), ChapterRestarts, chapter)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

}  // namespace
