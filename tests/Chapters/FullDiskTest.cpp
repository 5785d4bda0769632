// The whole game by its script, on a disk that fills up early in chapter 0: the progress that can no longer be saved
// carries the player through to the end, and the player is told why it is not saved.

#include <fstream>
#include <sstream>

#include "Engine/Script/ScriptConditions.h"
#include "Engine/Script/ScriptWords.h"
#include "Support/FaultyFileSystem.h"
#include "Support/PlayTest.h"

using namespace Engine;

namespace {

class FullDisk : public PlayTest {
public:
    FullDisk() {
        options.files = &disk;
        Restart();
    }
    ~FullDisk() override { world.reset(); }

    static ScriptCondition Condition(std::string_view words) {
        ScriptWords read(words);
        return ReadScriptCondition(read);
    }

    FaultyFileSystem disk;
};

TEST_F(FullDisk, SlowTheWholeGameIsPlayedOnItAndTheReasonShown) {
    std::stringstream script;
    script << std::ifstream(ProjectFolder() + "/tests/playthroughs/whole-game.txt").rdbuf();
    const auto fillsUp = Condition("stage Winch");
    const auto told = Condition(R"(text "Progress cannot be saved: the disk is full.")");
    bool full = false, seen = false;
    ScriptPlayer player("whole-game.txt", "use mouse\n" + script.str(), [&] {
        RunFrames();
        if (!full && fillsUp().holds) disk.StrikeAfter(0, FaultyFileSystem::Fault::Full);
        full |= fillsUp().holds;
        seen |= full && told().holds;
    });
    Load("Start");
    player.Play();
    EXPECT_TRUE(disk.Mend()) << "nothing was saved after the disk filled up";
    EXPECT_TRUE(seen);
}

}  // namespace
