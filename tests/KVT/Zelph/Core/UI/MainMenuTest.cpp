/*
 * Drives the main menu by mouse, keyboard and finger and checks which panel or scene each way
 * leads to, what is kept on disk and how texts fit. The fixture adds empty chapter scenes, and
 * most tests begin with a fresh start or with a profile whose flags say which chapters are begun
 * and finished. Choose and Press hand back the name of the panel they end on, so one line can both
 * act and check. The marker of a chapter played again is shared through GlobalSettingsManager and
 * survives from one Start to the next.
 */
#include <random>
#include <set>

#include "Engine/Render/Screen.h"
#include "Engine/Services/Deployment.h"
#include "Engine/Services/Storage.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Slider.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/General/UI/ScrollSnapRect.h"
#include "KVT/Zelph/Core/Managers/AudioMixerManager.h"
#include "KVT/Zelph/Core/Managers/BackupManager.h"
#include "KVT/Zelph/Core/Managers/CloudManager.h"
#include "KVT/Zelph/Core/Managers/GlobalSettingsManager.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Core/UI/UIProfileSelectPanel.h"
#include "Support/Listening.h"
#include "Support/MenuTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;
using enum Key;

namespace {

// The six low bits mark finished chapters and the six above them begun ones: 1 << 6 is 64 and 1 <<
// 7 is 128. As there is no chapter 4, bit 4 belongs to chapter 5 and bit 5 to chapter 6, so 63 is
// all six finished.
constexpr int Chapter0Finished = 1, Chapter0Begun = 64, Chapter1Begun = 128, AllFinished = 63;

struct MainMenu : MenuTest {
    /// With empty chapters, since only the way there matters.
    MainMenu() {
        for (const std::string chapter : {"0", "1", "2", "3", "5", "6"})
            AddFile("Scenes/" + chapter + ".json", R"({"objects": []})");
    }

    // Needs the profile list in front. It ends with a message still open, whether the name was
    // taken or refused, and the caller answers it with OK.
    void Create(const char* slot, const std::string& name) {
        Choose({slot});
        TypeName(name);
        Choose({"Create"});
    }

    int Page() { return Find<KVT::General::UI::ScrollSnapRect>("Pages")->CurrentPage(); }

    bool Reaches(const std::string& scene) {
        // Steps of a tenth of a second, six times the usual length, bring the run through the
        // loading sooner. The usual step is put back before returning, also on failure, since
        // later waits and taps count on it.
        frameTime = 0.1f;
        const bool reached = RunUntil([&] { return ActiveScene().Name() == scene; });
        frameTime = 1.f / 60;
        return reached;
    }

    // Expects Japanese, hints off and an enlarged scale to have been set by the caller; only the
    // music differs between callers.
    void ExpectSettingsAfterRestart(float music) {
        const float scale = Find<Canvas>("Menu")->ScaleFactor();
        // Without this, the comparison after the restart would also hold for a scale that never
        // changed.
        EXPECT_GT(scale, 1);
        RunSeconds(0.3f);
        Restart();
        Start();
        EXPECT_EQ(TextOf("ProfilesPanel/Title"), "プロフィール");
        EXPECT_FLOAT_EQ(Find<Canvas>("Menu")->ScaleFactor(), scale);
        Choose({"Slot1", "Settings"});
        // Leaves room for a little more than one step of 0.01.
        EXPECT_NEAR(Find<Slider>("Music/Slider")->Value(), music, 0.011f);
        EXPECT_EQ(TextOf("Hints/Value"), "オフ");
    }
};

TEST_F(MainMenu, AFirstStartMakesAProfileAndSettingsThatLast) {
    Start();
    EXPECT_FALSE(Find("Current")->IsActive()) << "there is no way past the list without a profile";
    // The spaces around the name must be gone when it is shown below.
    Create("Slot1", " Ada ");
    EXPECT_EQ(Choose({"OK"}), "MainPanel");
    EXPECT_EQ(TextOf("Visitor/CurrentProfile/ProfileName"), "Ada");
    // One step back from the starting language leads to Japanese. Choosing a slider presses it in
    // the middle, which is why the music is expected at 0.5.
    Choose({"Settings", "Language/Previous", "Hints/Next", "Music/Slider", "Scale/Slider"});
    ExpectSettingsAfterRestart(0.5f);
}

TEST_F(MainMenu, TheKeyboardAloneDoesTheSame) {
    Start();
    EXPECT_EQ(Press({Return, Return}), "NewProfilePanel") << "the first Enter only selects";
    TypeName("Ada");
    EXPECT_EQ(Press({Return}), "Modal") << "one Enter does not answer the message too";
    EXPECT_EQ(Press({Return, Return}), "MainPanel");
    EXPECT_EQ(Press({DownArrow, Tab, Return}), "SettingsPanel");
    // The arrows across change the language and the hints, and those down move on, so this ends on
    // the music slider that the held key then lowers.
    Press({DownArrow, LeftArrow, DownArrow, RightArrow, DownArrow});
    keyboard.Press(LeftArrow, 1.5f);
    Press({DownArrow, DownArrow, RightArrow});
    EXPECT_EQ(Press({Escape}), "MainPanel");
    // The held arrow takes the music from 1 down by 0.01 and by a further 0.4, so 0.59 is
    // expected.
    ExpectSettingsAfterRestart(1 - 0.01f - 0.4f);
}

TEST_F(MainMenu, ANameThatCannotBeUsedLeadsBackToTheField) {
    StartWithProfile();
    Choose({"Profiles"});
    // The first name is in use by the profile made at the start, the second holds a character that
    // is not accepted.
    for (auto [name, title] : {std::pair{"Ada", "Name taken"}, {"?", "Invalid name"}}) {
        Create("Slot2", name);
        EXPECT_EQ(UIPanelsManager::Instance()->TopPanelOnStack()->FindInChildren<Text>()->GetText(), title);
        EXPECT_EQ(Choose({"OK"}), "NewProfilePanel");
        // Four strokes are more than either name has letters, so the field is surely empty, and
        // Enter on an empty field goes back to the list.
        EXPECT_EQ(Press({Backspace, Backspace, Backspace, Backspace, Return}), "ProfilesPanel");
    }
    EXPECT_THAT(ProfileManager::Instance()->ProfileNames(), testing::ElementsAre("Ada"));
}

TEST_F(MainMenu, ADeletedProfileComesBackWithABackup) {
    StartWithProfile();
    BackupManager::Instance()->createBackup();
    EXPECT_EQ(Choose({"Profiles", "Delete", "No", "Delete", "Yes"}), "ProfilesPanel");
    EXPECT_EQ(TextOf("Slot1/Caption"), "New profile");

    // The list of backups opens at the fifth tap in a row. The pause after these four must start
    // the count again, or the first tap of the next four would already open it.
    for (int i = 0; i < 4; ++i) mouse.Tap("BackupTaps");
    RunSeconds(0.7f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Choose({"BackupTaps"}), "ProfilesPanel");
    // There is one backup, so choosing the second place changes nothing.
    EXPECT_EQ(Choose({"BackupTaps", "Backup2"}), "BackupsPanel");
    EXPECT_EQ(Choose({"Backup1", "Yes", "Slot1"}), "MainPanel");
    EXPECT_EQ(ProfileManager::ActiveProfile()->profileName, "Ada");
}

TEST_F(MainMenu, ABackupThatCannotBeRestoredLeadsStraightBackToTheList) {
    StartWithProfile();
    BackupManager::Instance()->createBackup();
    Choose({"Profiles", "Delete", "Yes"});
    for (int i = 0; i < 4; ++i) Choose({"BackupTaps"});
    EXPECT_EQ(Choose({"BackupTaps"}), "BackupsPanel");
    // The folder goes while the list that offers it is open, so the restoring itself has to fail
    // and not the listing.
    Files().RemoveTree(BackupManager::Instance()->getBackupDirectories().at(0));
    Choose({"Backup1"});
    // A plain tap instead of Choose, so that the next line can look at the stack at once and catch
    // any panel that would come between.
    mouse.Tap("Yes");
    EXPECT_EQ(UIPanelsManager::Instance()->TopPanelOnStack()->Name(), "ProfilesPanel");
    EXPECT_EQ(Panel(), "ProfilesPanel");
    EXPECT_EQ(TextOf("Slot1/Caption"), "New profile");
}

TEST_F(MainMenu, ADamagedProfileSaysSoAndKeepsItsFile) {
    StartWithProfile();
    const std::string damaged = "Profiles/ProfileLists/torn/Profile";
    // The JSON breaks off after its first key, so the profile is found but cannot be read.
    saveFolder.Put(damaged, "0000\n{\"profileName\":");
    EXPECT_EQ(Choose({"Profiles"}), "ProfilesPanel");
    // Which of the two slots holds which profile is left open. A set sorts the captions, and two
    // equal ones would shrink it to one and fail.
    const std::set<std::string> captions = {TextOf("Slot1/Caption"), TextOf("Slot2/Caption")};
    EXPECT_THAT(captions, testing::ElementsAre("Ada", "Damaged profile"));
    EXPECT_EQ(TextOf("Slot3/Caption"), "New profile");

    // Picks whichever slot holds the damaged profile; choosing it must not leave the list.
    const char* slot = TextOf("Slot1/Caption") == "Ada" ? "Slot2" : "Slot1";
    EXPECT_EQ(Choose({slot}), "ProfilesPanel");
    LocalisationManager::Instance()->LanguagePackLoad("CZ");
    RunFrames();
    EXPECT_EQ(TextOf(std::string(slot) + "/Caption"), "Poškozený profil");
    // Listing it, choosing it and changing the language must leave the file byte for byte as it
    // was.
    EXPECT_EQ(Files().Read(saveFolder / damaged), "0000\n{\"profileName\":");
}

TEST_F(MainMenu, AListLongerThanAPageTurnsWithNothingMovingUnderThePointer) {
    Start();
    // Three profiles fill the first page, so the fourth needs a second one.
    for (const char* name : {"Anna", "Bert", "Cleo"}) ProfileManager::Instance()->AddNewPlayerProfile(name, false);
    const std::string last = "ffffffff-ffff-ffff-ffff-ffffffffffff";
    // Written by hand to fix its folder name, which is expected to come last in the list. The
    // Start below reads the profiles anew.
    KVT::General::Helpers::PersistenceHelper::saveData(
        R"({"profileName":"Dora","folderName":")" + last +
            R"(","profileDataFlags":0,"profileDataFlagsNonSynchronize":1})",
        saveFolder / "Profiles/ProfileLists/" + last + "/Profile");
    Start();
    ASSERT_EQ(Panel(), "ProfilesPanel");
    const std::set<std::string> firstPage = {TextOf("Slot1/Caption"), TextOf("Slot2/Caption"), TextOf("Slot3/Caption")};
    EXPECT_THAT(firstPage, testing::ElementsAre("Anna", "Bert", "Cleo"));
    // Pixels are noted before the page turns, so that the later taps hit the same spot whatever
    // stands there by then.
    const Vec2 down = Place("PageDown").Pixel(), cloud = Place("ProfilesPanel/Cloud").Pixel(),
               first = Place("Slot1").Pixel();

    mouse.Tap("PageDown");
    RunFrames();
    EXPECT_EQ(TextOf("Slot1/Caption"), "Dora");
    EXPECT_FALSE(Find("Slot2")->IsActive());
    EXPECT_EQ(Place("Slot1").Pixel(), first);
    EXPECT_EQ(Place("ProfilesPanel/Cloud").Pixel(), cloud);
    const Vec2 up = Place("PageUp").Pixel();
    // The second tap of a hasty double tap: the arrow is no longer needed on the last page, and
    // nothing else may have moved to its place.
    mouse.Tap(down);
    EXPECT_EQ(Panel(), "ProfilesPanel");
    EXPECT_FALSE(CloudManager::EnableCloud()) << "a second tap on the arrow switched the cloud on";
    EXPECT_EQ(TextOf("Slot1/Caption"), "Dora");

    mouse.Tap("PageUp");
    RunFrames();
    // The order within the page is not fixed, so any of the three names will do.
    EXPECT_TRUE(firstPage.contains(TextOf("Slot1/Caption")));
    mouse.Tap(up);
    EXPECT_EQ(Panel(), "ProfilesPanel");
    EXPECT_FALSE(ProfileManager::ActiveProfile()) << "a second tap on the arrow chose a profile";
}

TEST_F(MainMenu, TheListWaitsForTheCloudWhateverThatIsBusyWith) {
    const TempFolder cloud;
    // Set before the start, so the menu finds this folder as its cloud from the beginning.
    Deployment::Current().savedGamesFolder = cloud.Path();
    StartWithProfile();
    Choose({"Profiles", "ProfilesPanel/Cloud"});
    RunSeconds(1);
    const size_t uploaded = FilesUnder(cloud.Path()).size();
    EXPECT_GT(uploaded, 0u);

    // After the reset the list synchronises again. It must show that it is busy at once, come back
    // within a second and leave as many files in the cloud as before.
    CloudManager::Instance()->ResetCloudForDevice();
    Find<KVT::Zelph::Core::UI::UIProfileSelectPanel>("ProfilesPanel")->MenuSynchronisationAndroidAndIOS();
    EXPECT_EQ(TextOf("Slot1/Caption"), "Synchronising…");
    RunSeconds(1);
    EXPECT_EQ(TextOf("Slot1/Caption"), "Ada");
    EXPECT_EQ(FilesUnder(cloud.Path()).size(), uploaded);
}

TEST_F(MainMenu, ALanguageThatFailsToLoadIsNotSaved) {
    // XML that breaks off inside its first tag. This is the language that follows English, so the
    // first step forward meets it.
    AddFile("Languages/CZ.xml", "<language");
    StartWithProfile();
    Choose({"Settings", "Language/Next"});
    EXPECT_EQ(GlobalSettingsManager::Instance()->CurrentGlobalSettings().language, "EN");
    // The second step goes on from the language that failed instead of trying it again, and lands
    // on Slovak.
    Choose({"Language/Next"});
    EXPECT_EQ(TextOf("SettingsPanel/Title"), "Nastavenia");
}

TEST_F(MainMenu, SlowPlayLeadsByTheMapIntoTheNextChapterAndLaterStraightThere) {
    // With no flags chapter 0 is next; with chapter 0 begun and finished, 64 | 1, it is chapter 1.
    for (auto [flags, chapter] : {std::pair{0, "0"}, {Chapter0Begun | Chapter0Finished, "1"}}) {
        StartWithProfile(flags);
        mouse.Tap("Play");
        ASSERT_TRUE(Reaches("LoadingToGame"));
        RunSeconds(1.5f);
        mouse.DoubleTap("Enter");
        ASSERT_TRUE(Reaches(chapter));
        // Entering the chapter has marked it as begun, so this time Play must skip the map.
        Start();
        mouse.Tap("Play");
        EXPECT_TRUE(Reaches(chapter));
    }
}

TEST_F(MainMenu, PlayGoesOnWithTheFirstChapterBegunAndNotYetFinished) {
    // The shift binds tighter than the bar: 15 | 15 << 6 is 15 | 960 = 975, chapters 0 to 3 both
    // begun and finished. Adding 16 and 1024 for chapter 5 gives 2015.
    constexpr int UpToThree = 15 | 15 << 6, UpToFive = UpToThree | 16 | 16 << 6;
    // What counts is the first chapter not finished: if it is begun, Play goes there, otherwise to
    // the map. For 64 | 1 | 256 that is chapter 1, which is not begun, so the map comes although
    // chapter 2 is begun.
    const std::pair<int, const char*> cases[] = {
        {UpToThree | 1024, "5"},                                    // there is no chapter 4
        {UpToThree, "LoadingToGame"},                               // chapter 5 is not begun yet
        {UpToFive | 2048, "6"},                                     // the last chapter, whose end is the game's
        {Chapter0Begun | Chapter0Finished | 256, "LoadingToGame"},  // chapter 2 begun, chapter 1 never
        {62 | 63 << 6, "0"},                                        // all but one finished is not the whole game
    };
    for (const auto& [flags, scene] : cases) {
        StartWithProfile(flags);
        mouse.Tap("Play");
        EXPECT_TRUE(Reaches(scene)) << flags;
    }
}

TEST_F(MainMenu, EveryPlaceOnTheMapShowsItsMarkAndItsWholeCardAtEveryShape) {
    for (auto [width, height] : {std::pair{1024, 768}, {1280, 720}, {1680, 720}}) {
        Screen::Resize(width, height);
        StartWithProfile();
        mouse.Tap("Play");
        ASSERT_TRUE(Reaches("LoadingToGame"));
        RunSeconds(3.5f);
        const Rect screen = Rect::FromMinMax({}, Screen::Size());
        const auto& places = Find("Island")->GetTransform().Children();
        // An empty list would let the loop below pass without checking anything.
        ASSERT_GE(places.size(), 6u);
        for (const Transform* place : places) {
            SCOPED_TRACE(fmt::format("{} at {} by {}", place->Owner().Name(), width, height));
            // Moves the pin over each place in turn, so the mark and the card are measured there
            // without choosing the place.
            Find("Pin")->GetTransform().SetPosition(place->Position());
            RunFrames();
            for (const char* piece : {"Marker", "Card"}) {
                const auto rect = Find<RectTransform>(piece);
                EXPECT_TRUE(screen.Contains(rect->ScreenPointAt(Vec2::Zero)) &&
                            screen.Contains(rect->ScreenPointAt(Vec2::One)))
                    << piece;
            }
        }
    }
}

TEST_F(MainMenu, TheMusicFadesWithThePictureOnTheWayToTheMap) {
    StartWithProfile();
    // The loading screen's own sound, which comes in as the music goes, plays among the ambience.
    AudioMixerManager::Instance()->SetAmbientVol(0);
    RunSeconds(2);
    const float playing = Listen(*this, 0.3f).Level();
    // The limits below are shares of this level or close to silence, and would mean nothing if no
    // music played.
    ASSERT_GT(playing, 0.05f);
    mouse.Tap("Play");
    // One level for each tenth of a second after the press. The cap of 100 ends the loop if the
    // menu never unloads.
    std::vector<float> levels;
    const auto menuIsLoaded = [] {
        return std::ranges::any_of(LoadedScenes(), [](const Ref<Scene>& scene) { return scene->Name() == "MainMenu"; });
    };
    while (menuIsLoaded() && levels.size() < 100) levels.push_back(Listen(*this, 0.1f).Level());
    // Also makes sure that the fourth level exists before it is read.
    ASSERT_GE(levels.size(), 5u);
    // This is the slice from 0.3 to 0.4 seconds. If the music played at 0.1, it must still be
    // above 0.02.
    EXPECT_GT(levels[3], playing * 0.2f) << "not cut at the press";
    EXPECT_LT(levels.back(), 0.005f) << "silent before the menu is gone";
}

TEST_F(MainMenu, TheFinishedGameOffersItsChaptersOnPages) {
    StartWithProfile(AllFinished | Chapter1Begun);
    EXPECT_EQ(Choose({"Play"}), "ChaptersPanel");
    // The same 200 to the left, first in 0.6 and then in 0.08 seconds, so only the speed decides
    // whether the page turns.
    finger.DragBy("Pages", {-200, 0}, 0.6f);
    EXPECT_EQ(Page(), 0) << "too slow for a swipe";
    RunSeconds(1);
    finger.DragBy("Pages", {-200, 0}, 0.08f);
    Choose({"Browser/Next"});
    RunSeconds(1);
    EXPECT_EQ(TextOf("ChapterTitle"), "The Night of the Storm");
    mouse.Tap("PlayChapter");
    EXPECT_TRUE(Reaches("1"));
}

TEST_F(MainMenu, OpensOnThePageAfterAChapterThatWasPlayedAgain) {
    StartWithProfile(AllFinished);
    // The page is one past the marker, so "2" opens page 3. After the last chapter, and for a
    // negative number, it is the first page.
    for (auto [marker, page] : {std::pair{"0", 1}, {"2", 3}, {"3", 4}, {"5", 0}, {"-3", 0}}) {
        GlobalSettingsManager::FINISHED_CHAPTER_AFTER_WHOLE_GAME() = marker;
        Start();
        EXPECT_EQ(Page(), page) << marker;
        EXPECT_EQ(Press({Escape}), "MainPanel");
    }
    // Not a number: the menu opens as usual and the marker is emptied, so it cannot disturb the
    // next start.
    GlobalSettingsManager::FINISHED_CHAPTER_AFTER_WHOLE_GAME() = "five";
    Start();
    EXPECT_EQ(Panel(), "MainPanel");
    EXPECT_EQ(GlobalSettingsManager::FINISHED_CHAPTER_AFTER_WHOLE_GAME(), "");
}

TEST_F(MainMenu, SlowHammeringNeverLeavesADeadMenu) {
    StartWithProfile();
    // Empty events take away the ways out of the menu, so that random blows cannot load another
    // scene.
    for (const char* wayOut : {"Play", "Quit"}) Find<Button>(wayOut)->onClick = BoundEvent<>();
    // A fixed seed gives the same blows at each run, so a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 150; ++round) {
        for (int blow = 0; blow < 12; ++blow) {
            // Asked for anew at each blow, since the one before may have opened or closed a panel.
            const auto buttons = SceneObject::FindAllAnywhere<Button>();
            const Key keys[] = {Return, Return, Escape, DownArrow, UpArrow};
            if (random() % 2 || buttons.empty())
                keyboard.Press(keys[random() % std::size(keys)]);
            else
                mouse.Tap(buttons[random() % buttons.size()]->GetRect().ScreenPointAt({0.5f, 0.5f}));
            if (random() % 8 == 0) keyboard.Type("a");
            // From none to seven frames, so blows fall in the middle of panel changes as well as
            // after them.
            RunFrames(random() % 8);
        }
        ASSERT_NE(Panel(), "none") << "in round " << round;
        ASSERT_TRUE(Find<GraphicRayCaster>("Menu")->Enabled());
        // Exactly one panel may be active once the blows stop: two would lie over each other, and
        // none would leave nothing to press.
        ASSERT_EQ(Find("Panels")->FindAllInChildren<Animator>().size(), 1u) << "in round " << round;
    }
}

TEST_F(MainMenu, EveryTextFitsInEveryLanguageOnTheNarrowestScreen) {
    Screen::Resize(1024, 768);
    // A damaged profile brings its own caption into the list, so that this text is measured too.
    saveFolder.Put("Profiles/ProfileLists/torn/Profile", "torn");
    StartWithProfile(AllFinished);
    GlobalSettingsManager::Instance()->scaleValue(1);
    // Switches on every panel at once, also those that are closed, because only the texts of
    // active objects are visited below.
    for (const auto& panel : Find("Panels")->FindAllInChildren<Animator>(Inactive::Include))
        panel->Owner().SetActive(true);
    for (const char* mark : LocalisationManager::Marks) {
        LocalisationManager::Instance()->LanguagePackLoad(mark);
        RunFrames(2);
        for (const auto& text : SceneObject::FindAllAnywhere<Text>()) {
            EXPECT_TRUE(!text->Overflows() && text->FittedFontSize() > 17) << mark << ": " << text->GetText();
            // The corner with the lowest coordinates; the smaller of the two being at least 0
            // keeps the text from running off those two edges.
            const Vec2 corner = text->GetRect().ScreenPointAt(Vec2::Zero);
            EXPECT_GE(std::min(corner.x, corner.y), 0) << text->Whereabouts();
        }
    }
}

}  // namespace
