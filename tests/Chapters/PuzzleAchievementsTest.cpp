// The puzzles of the later chapters that reward a solution found without the eyepiece, played in their chapters by
// the chapter's own script in tests/playthroughs/parts.

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "KVT/Zelph/Core/Managers/PowersManager.h"
#include "Support/PlayTest.h"
#include "Support/Profiled.h"
#include "Support/TempFolder.h"

using namespace Engine;
using KVT::Zelph::Core::Managers::PowersManager;

namespace {

struct Solution {
    const char* chapter;
    /// The values that the parts of the script to play wait for, the puzzle's own last.
    std::vector<std::string> parts;
    const char* stage;
    const char* achievement;

    friend void PrintTo(const Solution& solution, std::ostream* out) { *out << solution.stage; }
};

/// The paragraphs of a chapter's script, that is its lines between empty ones.
std::vector<std::vector<std::string>> Paragraphs(const std::string& chapter) {
    std::ifstream file(WorldTest::ProjectFolder() + "/tests/playthroughs/parts/chapter-" + chapter + ".txt");
    std::vector<std::vector<std::string>> paragraphs(1);
    for (std::string line; std::getline(file, line);) {
        if (line.empty()) {
            paragraphs.emplace_back();
        } else {
            paragraphs.back().push_back(line);
        }
    }
    return paragraphs;
}

/// The chapter's opening and the parts that set those values; the puzzle's part ends as it is solved. The eyepiece is
/// used in the puzzle only if `eyepiece` is set, and then from the moment the puzzle's stage is reached.
std::string Script(const Solution& solution, bool eyepiece) {
    const auto paragraphs = Paragraphs(solution.chapter);
    std::string script;
    for (const std::string& line : paragraphs.front()) script += line + "\n";
    for (const std::string& value : solution.parts) {
        const std::string solved = "until value " + value + " = 1";
        const auto part = std::ranges::find_if(paragraphs, [&](const auto& lines) {
            return std::ranges::any_of(lines, [&](const std::string& line) { return line.starts_with(solved); });
        });
        if (part == paragraphs.end()) throw std::runtime_error("no part solves " + value);
        const bool puzzle = &value == &solution.parts.back();
        for (auto line = part->begin(); line != part->end(); ++line) {
            if (puzzle && *line == "tap EyepieceButton") continue;
            script += *line + "\n";
            if (puzzle && eyepiece && line->starts_with(std::string("until stage ") + solution.stage + " "))
                script += "until free within 5\ntap EyepieceButton\nwait 1\n";
            if (puzzle && line->starts_with(solved)) break;
        }
    }
    return script;
}

class PuzzleAchievements : public PlayTest, public testing::WithParamInterface<Solution> {
protected:
    std::string Achievements() { return FilesUnder(saveFolder.Path())["Achievements.json"]; }
};

TEST_P(PuzzleAchievements, SlowSolvingItWithoutTheEyepieceEarnsItsAchievementAndWithItDoesNot) {
    const Solution& solution = GetParam();
    const std::string earned = fmt::format(R"("{}":"100")", solution.achievement);

    OpenWithProfile(*this, solution.chapter);
    Play(Script(solution, true));
    EXPECT_TRUE(PowersManager::Instance()->PowerActive());
    EXPECT_THAT(Achievements(), testing::Not(testing::HasSubstr(solution.achievement)));

    OpenWithProfile(*this, solution.chapter, "Bea");
    Play(Script(solution, false));
    EXPECT_THAT(Achievements(), testing::HasSubstr(earned));
}

INSTANTIATE_TEST_SUITE_P(InTheirChapters, PuzzleAchievements,
                         testing::Values(Solution{"3", {"StrongboxOpen"}, "Strongbox", "CH3_STRONGBOX_BY_HAND"},
                                         Solution{
                                             "5", {"AbacusSet", "RingLockOpen"}, "RingLock", "CH5_RING_LOCK_BY_HAND"}),
                         [](const auto& solution) { return std::string(solution.param.stage); });

}  // namespace
