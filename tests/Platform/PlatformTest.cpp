/*
 * Tests the start scene, achievements, the rating prompt, links, the advertising id and the saved
 * settings with fake phone services. ProvideService installs a fake and returns a reference
 * through which a test changes its behaviour or reads what it recorded; this happens before the
 * scene that uses it is loaded. Some answers arrive later, so tests run frames before they look at
 * the outcome, and Press does so after each click. Restart begins a new run, which shows what was
 * kept from the one before.
 */
#include <algorithm>

#include "Engine/Render/Screen.h"
#include "Engine/Services/Deployment.h"
#include "Engine/Services/Phone.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Managers/AchievementManager.h"
#include "KVT/Zelph/Core/Managers/GlobalSettingsManager.h"
#include "Platform/RatingPrompt.h"
#include "Support/LocalServer.h"
#include "Support/OpenedLinks.h"
#include "Support/WorldTest.h"

namespace {

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;
using namespace testing;

class Platform : public WorldTest {
public:
    // The two frames give late answers, such as those of Phone, time to arrive, so a caller can
    // check the next state right away.
    void Press(std::string_view button) {
        Find<Button>(button)->Click();
        RunFrames(2);
    }

    /// The start scene, with nothing after it.
    void Start() {
        AddFile("Scenes/SplashScreen.json", R"({"objects": []})");
        Load("Start");
    }

    bool HasStarted() { return ActiveScene().Name() == "SplashScreen"; }
    // A closed dialog stays in the scene but is inactive, so its text counts only while it is
    // active.
    std::string Question() { return Find("Dialog")->IsActive() ? Find<Text>("Message")->GetText() : ""; }
};

// A permission service that agrees or refuses as told. When it is broken, asking and requesting
// throw, but SdkLevel still answers, so the level remains something to decide by.
struct Phone : Permissions {
    // The comma runs Work first, so a broken service throws before the list is searched.
    bool IsGranted(Kind permission) override { return Work(), std::ranges::count(granted, permission) > 0; }
    void Request(Kind permission, std::function<void(bool)> answer) override {
        Work();
        if (agrees) granted.push_back(permission);
        // The grant is already on the list when the answer arrives, and agrees is read only at
        // that moment.
        AnswerLater([answer, this] { answer(agrees); });
    }
    std::optional<int> SdkLevel() override { return level; }

    void Work() const {
        if (broken) throw std::runtime_error("no permission service");
    }

    std::vector<Kind> granted;
    bool agrees = true;
    bool broken = false;
    // Android asks for permissions at run time from level 23 on, so 22 and 23 lie on either side
    // of that change.
    int level = 23;
};

// There is no main file until StartDownload, which supplies it at once, so no progress has to be
// waited for.
struct Download : ExpansionFiles {
    std::optional<std::string> Folder() override { return "obb"; }
    std::optional<std::string> MainFile(const std::string&) override { return file; }
    void StartDownload() override { file = "main.obb"; }

    std::optional<std::string> file;
};

TEST_F(Platform, StartsAtOnceOnADesktop) {
    Start();
    RunFrames();
    EXPECT_TRUE(HasStarted());
}

TEST_F(Platform, StartAsksToDownloadAndThenToRead) {
    ProvideService<Permissions, Phone>();
    ProvideService<ExpansionFiles, Download>();
    Start();
    EXPECT_THAT(Question(), HasSubstr("to be downloaded"));
    Press("Dismiss");
    EXPECT_EQ(Question(), "");
    // The second question does not follow at once: the dialog is closed first, and the request to
    // read shows up within 0.6 s.
    RunSeconds(0.6f);
    EXPECT_THAT(Question(), HasSubstr("allow reading"));
    Press("Dismiss");
    EXPECT_TRUE(HasStarted());
}

TEST_F(Platform, StartQuitsWhenDeniedAndGoesOnWhenPermissionsAreBroken) {
    ProvideService<Permissions, Phone>().agrees = false;
    Start();
    Press("Dismiss");
    EXPECT_THAT(Question(), StartsWith("You have denied"));
    Press("Dismiss");
    EXPECT_TRUE(world->QuitRequested());

    // The order matters: the press after the loop acts on the run that the loop leaves behind, and
    // only the one with level 23 is still waiting at a dialog.
    for (const int level : {22, 23}) {
        Restart();
        auto& phone = ProvideService<Permissions, Phone>();
        phone.broken = true;
        phone.level = level;
        Start();
        RunFrames();
        EXPECT_EQ(HasStarted(), level < 23);
    }
    Press("Dismiss");
    EXPECT_TRUE(HasStarted());
}

TEST_F(Platform, AchievementsCountOnceSignedInAndOutliveTheRun) {
    Start();
    // Sent before the frames in which the sign-in completes, this one is lost and is missing from
    // the list at the end.
    AchievementManager::Instance()->UnlockAchievement("Too early", 100);
    RunFrames(2);
    AchievementManager::Instance()->UnlockAchievement("Hoarder", 100);
    // A lower value sent later takes nothing back: Hoarder is still listed in the next run, while
    // Walker with 50 is not.
    AchievementManager::Instance()->UnlockAchievement("Hoarder", 10);
    AchievementManager::Instance()->UnlockAchievement("Walker", 50);

    Restart();
    Start();
    const auto menu = R"([{"name": "Show", "components": {"AchievementShow": {}}}])";
    Load(menu, LoadMode::Additive);
    // Loaded before the sign-in has completed, the object hides. The menu loaded again after it
    // shows the object.
    EXPECT_FALSE(Find("Show")->IsActive());
    RunFrames(2);
    Load(menu);
    EXPECT_TRUE(Find("Show")->IsActive());
    AchievementManager::Instance()->showAchievements();
    EXPECT_EQ(Question(), "Hoarder");
}

TEST_F(Platform, TheRatingPromptLeadsToTheRatingPage) {
    auto& links = ProvideService<Links, OpenedLinks>();
    Deployment::Current().ratePage = "https://example.com/rate";
    Load(R"([{"name": "Managers", "components": {"LocalisationManager": {}, "GlobalSettingsManager": {}}}])");
    for (const char* button : {"Dismiss", "Confirm"}) {
        ShowRatingPrompt();
        EXPECT_THAT(Question(), Not(HasSubstr("RATING")));
        Press(button);
        EXPECT_FALSE(SceneObject::FindNamed("Dialog"));
    }
    // Two prompts were answered but one address was opened, so the dismissed one led nowhere.
    EXPECT_THAT(links.opened, ElementsAre("https://example.com/rate"));
}

TEST_F(Platform, APageOpensUnlessItsAppTookOver) {
    auto& links = ProvideService<Links, OpenedLinks>();
    Deployment::Current().facebookApp = "app://game";
    Deployment::Current().facebookPage = "https://game";
    Load(R"([{"name": "Link", "components": {"MoreFromUs": {}, "RectTransform": {},
                                             "Button": {"onClick": "MoreFromUs.OpenFacebook"}}}])");
    // Each press tries the app at once. The first two come close together and lead to one page
    // after the wait. The third is followed by a pause of the game, which tells that the app came
    // to the front, so no page follows.
    Press("Link");
    Press("Link");
    RunSeconds(1.5f);
    Press("Link");
    world->NotifyPause(true);
    RunSeconds(1.5f);
    EXPECT_THAT(links.opened, ElementsAre("app://game", "app://game", "https://game", "app://game"));
}

TEST_F(Platform, AnAdvertisingIdIsReported) {
    struct Known : Advertising {
        bool RequestId(std::function<void(const Id&)> answer) override {
            AnswerLater([answer] { answer({"a-1", false, ""}); });
            return true;
        }
    };
    const LocalServer server("http");
    ProvideService<Advertising, Known>();
    // The address and the game id have to be set before Start, as the report goes out with no
    // further prompting.
    Deployment::Current().supportServer = "http://" + server.Address();
    Deployment::Current().gameId = "zelph";
    Start();
    RunFrames(4);
    EXPECT_EQ(server.Received("path"), "/advertisementid.php");
    EXPECT_EQ(server.Received("adID"), "a-1");
    EXPECT_EQ(server.Received("gameid"), "zelph");
}

using GlobalSettings = WorldTest;

TEST_F(GlobalSettings, KeepTheLanguageAndScaleAndReplaceWhatIsMalformed) {
    const auto path = saveFolder / "Profiles/GlobalSettings";
    const auto open = [&] {
        Load(R"([{"name": "Managers", "components": {"LocalisationManager": {}, "GlobalSettingsManager": {}}},
                 {"template": "UI/Canvas", "name": "Canvas"}])");
        return GlobalSettingsManager::Instance();
    };
    // The object is never closed and has a number for the language. It is written before the scene
    // loads, so that the manager meets it on opening.
    KVT::General::Helpers::PersistenceHelper::saveData(R"({"language":7)", path);
    const auto settings = open();
    settings->CurrentGlobalSettings().language = "CZ";
    settings->scaleValue(0.3f);
    bool exists = false;
    // Once scaleValue has returned, the file holds both values, including the language that was
    // assigned directly.
    EXPECT_EQ(KVT::General::Helpers::PersistenceHelper::loadData(path, exists),
              R"({"language":"CZ","uiScaleValue":0.3})");

    open();
    // The numbers fit 1 plus a tenth of the value: 0.3 gives 1.03, and 1 gives 1.1, which is
    // doubled to 2.2 after the resize.
    EXPECT_FLOAT_EQ(Find<CanvasScaler>("Canvas")->ScaleFactor(), 1.03f);
    Screen::Resize(2560, 1440);
    GlobalSettingsManager::Instance()->scaleValue(1);
    EXPECT_FLOAT_EQ(Find<CanvasScaler>("Canvas")->ScaleFactor(), 2.2f);
}

}  // namespace
