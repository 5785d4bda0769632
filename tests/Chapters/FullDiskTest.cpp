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

TEST_F(FullDisk, SlowAProfileMadeOnItIsPlayedAndTheReasonShownInTheMenus) {
    disk.StrikeAfter(0, FaultyFileSystem::Fault::Full);
    Load("Start");
    Play(R"(use mouse
            until scene MainMenu within 30
            until active Slot1 within 10
            wait 0.6
            tap Slot1
            wait 0.6
            tap Create
            wait 0.6
            tap OK
            until text "Progress cannot be saved: the disk is full." within 5
            wait 0.6
            tap Play
            until scene LoadingToGame within 30
            until text "Low Tide" within 10
            double-tap Enter
            until scene 0 within 30
            until stage Causeway within 20)");
    EXPECT_TRUE(disk.Mend());
}

}  // namespace
