// The game on a disk that fills up or fails: the progress that can no longer be saved carries the player on, and the
// player is told why it is not saved, whichever file failed first and however early in a chapter.

#include <fstream>
#include <sstream>

#include "Engine/Script/ScriptConditions.h"
#include "Engine/Script/ScriptWords.h"
#include "Engine/Services/Achievements.h"
#include "Engine/Services/Service.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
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

    /// The first screens, to a new profile made in the first slot; then `andThen`.
    void MakeAProfile(std::string_view andThen = "") {
        Load("Start");
        Play(fmt::format(R"(use mouse
                            until scene MainMenu within 30
                            until active Slot1 within 10
                            wait 0.6
                            tap Slot1
                            wait 0.6
                            tap Create
                            wait 0.6
                            tap OK
                            {})",
                         andThen));
    }

    /// Makes a profile with every chapter before the third finished, and brings it to the map, which offers that one.
    void ToTheMapBeforeChapterThree() {
        using Flags = KVT::Zelph::Core::Profile::ProfileDataFlagsEnum;
        MakeAProfile("wait 0.6");
        const auto profiles = KVT::Zelph::Core::Managers::ProfileManager::Instance();
        for (const auto flag : {Flags::CH0_FINISHED, Flags::CH1_FINISHED, Flags::CH2_FINISHED, Flags::CH0_PLAY,
                                Flags::CH1_PLAY, Flags::CH2_PLAY}) {
            profiles->CurrentProfile()->SetBitOnProfileDataFlag(flag, true);
        }
        profiles->saveProfile();
        Play(R"(use mouse
                tap Play
                until scene LoadingToGame within 30
                until text "The Maker's Bench" within 10
                wait 1)");
    }

    /// Plays this script, and gives the seconds of real time in which the chapter alone was loaded and showed that
    /// progress cannot be saved.
    float SecondsTold(std::string_view script, std::string_view reason = "Progress cannot be saved") {
        const auto inChapter = Condition("scene 3");
        const auto told = Condition(fmt::format("text \"{}\"", reason));
        float seconds = 0;
        ScriptPlayer("chapter 3", script, [&] {
            RunFrames();
            if (inChapter().holds && told().holds) seconds += frameTime;
        }).Play();
        return seconds;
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
    MakeAProfile(R"(until text "Progress cannot be saved: the disk is full." within 5
                    wait 0.6
                    tap Play
                    until scene LoadingToGame within 30
                    until text "Low Tide" within 10
                    double-tap Enter
                    until scene 0 within 30
                    until stage Causeway within 20)");
    EXPECT_TRUE(disk.Mend());
}

/// The notice is in the chapter's own interface for as long as it is meant to be, whichever file failed first and
/// however early. A disk that is full as the chapter is chosen fails first on the map, which goes before it is read.
TEST_F(FullDisk, SlowTheReasonIsReadInAChapterThatBeginsWithADiskThatIsFull) {
    ToTheMapBeforeChapterThree();
    disk.StrikeAfter(0, FaultyFileSystem::Fault::Full);
    EXPECT_GE(SecondsTold(R"(use mouse
                             double-tap Enter
                             until scene 3 within 60
                             until free within 60
                             wait 14)",
                          "Progress cannot be saved: the disk is full."),
              9.5f);
    EXPECT_TRUE(disk.Mend());
}

TEST_F(FullDisk, SlowTheReasonIsReadWhenOnlyTheAchievementsCannotBeSaved) {
    ToTheMapBeforeChapterThree();
    Play(R"(use mouse
            double-tap Enter
            until scene 3 within 60
            until free within 60)");
    disk.Break("Achievements.json");
    Engine::Service<Engine::Achievements>().Report("Eagle Eye", 100, [](bool) {});
    EXPECT_GE(SecondsTold("wait 14"), 9.5f);
    disk.Mend();
}

}  // namespace
