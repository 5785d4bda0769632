/*
 * Tests the nodes that set, check and reset saved state, and those that report to the platform.
 * LoadChapter gives each graph a profile manager, a check point manager and a persistence manager,
 * the last two sharing the value graph "Story". Results are read from output marks, from the count
 * of save events and from the files written.
 */
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueGraph.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/CheckPointManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "Support/GraphTest.h"

namespace KVT::Zelph::Core::Managers {
namespace {

using namespace testing;

class PersistenceNodes : public GraphTest {
public:
    void LoadChapter(const std::string& steps) {
        LoadSteps(steps, R"({"name": "Saving",
            "assets": {"Story": {"type": "ValueGraph", "progress": {"Door": {"isCheckPoint": true}}}},
            "components": {"ProfileManager": {}, "CheckPointManager": {"valueProgressGraph": "Story"},
                "PersistenceManager": {"persistenceBlocks": {"persistenceList": "Story"}}}})");
        RunFrames();
    }
};

// The first Send comes before there is a profile and must do no harm; the second sets the flag.
// The profile outlives the loading of another chapter, and the check holds once both flags are
// set, not just one.
TEST_F(PersistenceNodes, SetAndTestTheProfilesFlags) {
    const auto check = Marked(R"("type": "CheckProfileFlagLock", "flag": ["CH0_PLAY", "CH1_PLAY"])", 2);
    LoadChapter(R"({"type": "SetProfileFlag", "flags": "CH0_PLAY", "value": true})");
    Send();
    ProfileManager::Instance()->AddNewPlayerProfile("Anna", true);
    Send();
    LoadChapter(check);
    EXPECT_EQ(Send(), "2");
    LoadChapter(R"({"type": "SetProfileFlag", "flags": "CH1_PLAY", "value": true})");
    Send();
    LoadChapter(check);
    EXPECT_EQ(Send(), "1");
}

// Here one locked flag among those asked for is enough, unlike the profile's flags, which must all
// be set.
TEST_F(PersistenceNodes, TestTheControlFlags) {
    using enum GameControlingFlagsEnum;
    const struct {
        GameControlingFlagsEnum locked;
        const char* asked;
        const char* fired;
    } cases[] = {{{}, R"("UseDiary")", "2"},
                 {UseDiary, R"("UseDiary")", "1"},
                 {UseInventory, R"(["UseDiary", "UseInventory"])", "1"},
                 {UseInventory, R"("UseDiary")", "2"}};
    for (const auto& [locked, asked, fired] : cases) {
        LoadSteps(Marked(fmt::format(R"("type": "CheckFlagLock", "flag": {})", asked), 2));
        LogicControllerManager::Instance()->lockControl(locked);
        EXPECT_EQ(Send(), fired) << asked;
    }
}

// Both times the door is set to 7 a save is asked for, which makes 2. The reset in between writes
// 0 to the file but adds nothing to the count.
TEST_F(PersistenceNodes, AResetIsSavedButIsNoCheckPoint) {
    LoadChapter(R"([{"type": "InitPersistence", "flags": "Everything"}])");
    ProfileManager::Instance()->AddNewPlayerProfile("Anna", true);
    const auto checkPoints = CheckPointManager::Instance();
    const auto door = checkPoints->ValueProgressGraph()->FindValueNodeByName("Door");
    int saves = 0;
    checkPoints->SaveGameDevice.Join(checkPoints.Get(), [&] { ++saves; });
    door->SetValue(7);

    Send();
    bool exists = false;
    const auto file = ProfileManager::Instance()->getCurrentProfilePath("Data/0_Progress");
    EXPECT_THAT(General::Helpers::PersistenceHelper::loadData(file, exists), EndsWith("0"));
    door->SetValue(7);
    EXPECT_EQ(saves, 2);
}

using PlatformNodes = GraphTest;

// A value that is no number is logged as 0, and a level goes into the description with a value of
// 100. The achievements file is compared whole, so the node without a name must leave no entry in
// it.
TEST_F(PlatformNodes, LogAppEventsAndUnlockAchievements) {
    Load("Start");
    LoadSteps(R"([{"type": "FacebookEvent", "facebookEvent": "RateGame", "value": "4.5"},
                  {"type": "FacebookEvent", "facebookEvent": "RateGame", "value": "four"},
                  {"type": "FacebookEvent", "facebookEvent": "AchieveLevel", "value": "CH1"},
                  {"type": "AchievementLogicNode"},
                  {"type": "AchievementLogicNode", "achievementInfoHolder": "Eagle Eye"}])");
    RunFrames(2);
    Send();
    auto files = FilesUnder(saveFolder.Path());
    EXPECT_THAT(files["AppEvents.log"],
                AllOf(HasSubstr(R"("fb_mobile_rate","value":4.5})"), HasSubstr(R"("fb_mobile_rate","value":0})"),
                      HasSubstr(R"("fb_mobile_level_achieved","value":100,"fb_description":"CH1"})")));
    EXPECT_EQ(files["Achievements.json"], R"({"Eagle Eye":"100"})");
}

}  // namespace
}  // namespace KVT::Zelph::Core::Managers
