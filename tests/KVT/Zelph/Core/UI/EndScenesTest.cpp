/*
 * Tests the scenes after the last chapter: the thanks with play time, rewards and an invitation,
 * and the credits that lead to them.
 */
#include "Engine/Services/Links.h"
#include "Engine/Services/Service.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "Support/MenuTest.h"

using namespace Engine;
using testing::HasSubstr;
using testing::Not;

namespace {

struct NotedLinks : Links {
    void Open(const std::string& url) override { opened = url; }

    std::string opened;
};

struct EndScenes : MenuTest {
    void ThankAfter(int seconds) {
        StartWithProfile();
        // The length precedes the entry: 90000 seconds gives an entry of 7 characters, counting
        // the line break. It is written between the two starts because the path needs a current
        // profile and the screen reads the saved time.
        const std::string entry = fmt::format("{}\n3", seconds);
        KVT::General::Helpers::PersistenceHelper::saveData(
            fmt::format("1\n{}\n{}", entry.size(), entry),
            ProfileManager::Instance()->getCurrentProfilePath("Data/1_TimeAndCloudProgress"));
        Start("ThankYouScreen");
    }

    bool Reaches(const std::string& scene, float seconds) {
        frameTime = 0.1f;
        return RunUntil([&] { return ActiveScene().Name() == scene; }, seconds);
    }
};

TEST_F(EndScenes, ShowThePlayTimeAndRewardOnlyTheLimitsThatWereBeaten) {
    // 90000 s is 25 hours, so hours do not wrap at a day.
    ThankAfter(90000);
    EXPECT_EQ(TextOf("PlayTime"), "25:00:00");
    ThankAfter(2700);
    EXPECT_EQ(TextOf("PlayTime"), "00:45:00");
    EXPECT_THAT(FilesUnder(saveFolder.Path())["Achievements.json"],
                AllOf(HasSubstr("Walker"), Not(HasSubstr("Runner"))));
}

TEST_F(EndScenes, InviteByAMailLinkWithEverythingEscaped) {
    const auto& links = ProvideService<Links, NotedLinks>();
    ThankAfter(1);
    mouse.Tap("Invite");
    EXPECT_THAT(links.opened, testing::StartsWith(
                                  "mailto:?subject=Come%20to%20Zelph&body=I%20have%20just%20finished%20Zelph%2C%20a"));
}

TEST_F(EndScenes, CreditsEndByThemselvesOrAtATapAndLeadBackToTheMenu) {
    StartWithProfile();
    Start("Credits");
    // Nothing may start loading for 21 s; the credits then end within 10 s more, while a double
    // tap brings the end within 8 s.
    EXPECT_FALSE(Reaches("Loading", 21));
    EXPECT_TRUE(Reaches("ThankYouScreen", 10));

    Start("Credits");
    mouse.DoubleTap(Place::OfScreen());
    ASSERT_TRUE(Reaches("ThankYouScreen", 8));
    RunFrames(2);
    mouse.Tap("ToMainMenu");
    EXPECT_TRUE(Reaches("MainMenu", 8));
}

}  // namespace
