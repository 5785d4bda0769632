// Chapter 0 as a player leaves and finds it: quitting after any checkpoint, restarting it, and changing profiles.
// The chapter is played by the script of tests/playthroughs, from the line after the menus.

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "Engine/Content/Scenes.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Text.h"
#include "KVT/Zelph/Core/Graphs/Stage/StageControl.h"
#include "KVT/Zelph/Core/Inventory/InventoryObject.h"
#include "KVT/Zelph/Core/Managers/AchievementManager.h"
#include "KVT/Zelph/Core/Managers/BaseUIManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/CloudManager.h"
#include "KVT/Zelph/Core/Managers/DiaryManager.h"
#include "KVT/Zelph/Core/Managers/FacebookEventManager.h"
#include "KVT/Zelph/Core/Managers/InventoryManager.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/QualitySettingsManager.h"
#include "KVT/Zelph/Core/Managers/SceneLoaderManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Core/Powers/DiaryDescriptors.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"
#include "KVT/Zelph/Tools/LocalisedTexture.h"
#include "Support/PlayTest.h"
#include "Support/Profiled.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;
using testing::ElementsAreArray;

namespace {

/// The lines of the chapter's own script, without the menus that lead to it.
std::vector<std::string> ChapterLines() {
    std::ifstream file(WorldTest::ProjectFolder() + "/tests/playthroughs/chapter-0.txt");
    std::vector<std::string> lines;
    bool inChapter = false;
    for (std::string line; std::getline(file, line);) {
        // The line is stored before the flag is raised, so "until scene 0" itself is left out and
        // the script starts with the line after it. Once raised, the flag stays so to the end of
        // the file.
        if (inChapter) lines.push_back(line);
        inChapter |= line.starts_with("until scene 0");
    }
    return lines;
}

// Every line gets its line break, the last one too, so a caller can append another command
// directly, as the letter's test does with "wait 1".
std::string Join(std::span<const std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

class Chapter0 : public PlayTest {
protected:
    Chapter0() { frameTime = 1.f / 30; }

    /// Starts the game as from the menus, with that profile, at the chapter's last visited stage.
    void Open(const std::string& profile = "Ada") {
        // A second call within a test stands for quitting and coming back: what the chapter then
        // shows must come from the profile's saved progress.
        OpenWithProfile(*this, "0", profile);
        AwaitStage();
    }

    /// Runs until the chapter has begun, at a stage and free.
    void AwaitStage() {
        // While scenes change there may be no stage manager yet, or one without a current stage,
        // so both are tested before the transition is asked about. Being at a stage does not mean
        // that the controls are free, which is why the script line below waits for that
        // separately.
        ASSERT_TRUE(RunUntil(
            [] {
                const auto stages = StageManager::Instance(true);
                return stages && stages->GetCurrentStageControl() && !stages->InTransition();
            },
            30));
        Play("until free within 20");
    }

    /// Plays the chapter's script from its beginning up to the line that waits for the value to be set.
    void PlayUntil(const std::string& value) {
        // The range ends one past the line found, so that line is played too and the value is 1
        // when this returns. A value that the script never waits for fails the assertion instead
        // of playing the whole chapter.
        const auto end = std::ranges::find_if(lines, [&](const std::string& line) { return Waits(line, value); });
        ASSERT_NE(end, lines.end()) << value;
        Play(Join({lines.begin(), end + 1}));
    }

    /// Plays the rest of the script after the first line that starts with `from`, which follows the one that waits for
    /// the value. Until the next part of the script it waits for no text: what was told or taught is not told again.
    void PlayOnFrom(const std::string& value, const std::string& from) {
        auto line = std::ranges::find_if(lines, [&](const std::string& each) { return Waits(each, value); });
        // The second search begins at the line that waits for the value, not after it, so both may
        // find the same line: for GateOpen with "until value GateOpen" the rest starts right
        // behind it. For Wound with "until value Told" it skips the lines between, which the
        // checkpoint's `resume` has already stood in for.
        line = std::find_if(line, lines.end(), [&](const std::string& each) { return each.starts_with(from); });
        ASSERT_NE(line, lines.end()) << from;
        std::vector<std::string> rest;
        bool inPart = true;
        for (auto each = line + 1; each != lines.end(); ++each) {
            // Turns false at the first line that starts with "#" and cannot turn true again, so
            // waits for texts are dropped before that line and kept from there on.
            inPart &= !each->starts_with("#");
            if (!inPart || !each->starts_with("until text")) rest.push_back(*each);
        }
        Play(Join(rest));
    }

    // Compares only the start of the line, so a time limit may follow: "until value GateOpen = 1
    // within 5" waits for GateOpen.
    static bool Waits(const std::string& line, const std::string& value) {
        return line.starts_with("until value " + value + " = 1");
    }

    // The names come in slot order, so a comparison with a list checks the order of the items as
    // well.
    static std::vector<std::string> Items() {
        std::vector<std::string> names;
        const InventoryManager& bag = *InventoryManager::Instance();
        for (int slot = 0; slot < bag.CurrentItemsCount(); ++slot)
            names.push_back(bag.GetInventoryObjectyInSlot(slot)->Name());
        return names;
    }

    // Asks for descriptors from 0 upwards until there is none, so the index that fails is also the
    // count.
    static int Pages() {
        int count = 0;
        while (DiaryManager::Instance()->GetPageDescriptor(count)) ++count;
        return count;
    }

    float Yaw(std::string_view object) const { return Find(object)->GetTransform().LocalEulerAngles().y; }

    static bool Finished() {
        return ProfileManager::ActiveProfile()->IsSetProfileDataFlag(
            KVT::Zelph::Core::Profile::ProfileDataFlagsEnum::CH0_FINISHED);
    }

    /// Where a part of the interface, or a share of it from one corner to the other, is on the screen.
    static Rect OnScreen(const RectTransform& rect, Vec2 from = Vec2::Zero, Vec2 to = Vec2::One) {
        // The corners are shares of the rectangle, from 0,0 at one corner to 1,1 at the opposite
        // one. The defaults take in the whole of it.
        return Rect::FromMinMax(rect.ScreenPointAt(from), rect.ScreenPointAt(to));
    }

    /// Checks at the smallest window, the largest and two between, in each language, and goes back to the run's own.
    void AtEachSizeInEachLanguage(const std::function<void()>& check) {
        LocalisationManager& languages = *LocalisationManager::Instance();
        // Remembered before the loop, since each test may have chosen its own window size. The
        // language is not remembered: English is loaded at the end whatever came before.
        const Vec2 size = Screen::Size();
        for (auto [width, height] : {std::pair{800, 600}, {1024, 768}, {1280, 720}, {2560, 1080}}) {
            Screen::Resize(width, height);
            for (const char* mark : LocalisationManager::Marks) {
                SCOPED_TRACE(fmt::format("{} at {} by {}", mark, width, height));
                languages.LanguagePackLoad(mark);
                // The frames let the new size and language take effect before the check measures
                // anything.
                RunFrames(2);
                check();
            }
        }
        Screen::Resize(RoundToInt(size.x), RoundToInt(size.y));
        languages.LanguagePackLoad(LocalisationManager::English_Mark);
        RunFrames(2);
    }

    // Being const, the list never moves its elements, so a test may keep an iterator into it
    // across several calls to Play().
    const std::vector<std::string> lines = ChapterLines();
};

// One place to quit at, and what has to be found on returning. The entries are filled in by
// position, so a new field belongs at the end or needs all of them changed. `value` also becomes
// the test's name, so it has to be unique and made of letters, digits or underscores.
struct Checkpoint {
    const char* value;
    const char* stage;               ///< Where the player stands again.
    std::vector<std::string> items;  ///< In the slots again.
    int pages;                       ///< In the diary, which can be opened if it has any.
    const char* resume;              ///< What the player does first, to be where the script goes on.
    const char* from;                ///< The script goes on after the first line that starts so.
    const char* moved = nullptr;     ///< A part of the rooms that stands as it was left,
    Vec3 turned;                     ///< at these local angles.
};

// GoogleTest finds this by its argument's type and so names the checkpoint in its messages instead
// of printing the bytes of the struct.
void PrintTo(const Checkpoint& checkpoint, std::ostream* out) {
    *out << checkpoint.value;
}

// Takes the parameter through WithParamInterface because Chapter0 already brings in the test base
// class, which TestWithParam would add a second time.
class Quitting : public Chapter0, public testing::WithParamInterface<Checkpoint> {};

// Plays to the checkpoint, opens the chapter again and compares what came back, then plays the
// rest. Finishing shows that the restored state can be played on from, not just that it looks
// right.
TEST_P(Quitting, SlowAfterACheckpointRestoresTheRoomsItemsAndDiaryAndTheChapterCanBeFinished) {
    const Checkpoint& checkpoint = GetParam();
    Open();
    PlayUntil(checkpoint.value);
    Open();
    Play(fmt::format("expect value {} = 1\nexpect stage {}", checkpoint.value, checkpoint.stage));
    EXPECT_THAT(Items(), ElementsAreArray(checkpoint.items));
    EXPECT_EQ(DiaryManager::Instance()->CanUseDiary(), checkpoint.pages > 0);
    EXPECT_EQ(Pages(), checkpoint.pages);
    if (checkpoint.moved) {
        // Compares the rotations by the angle between them, as one rotation can be written with
        // different Euler angles: -105 about y may be read back as 255.
        EXPECT_LT(Angle(Find(checkpoint.moved)->GetTransform().LocalRotation(), Quat::Euler(checkpoint.turned)), 1)
            << checkpoint.moved;
    }
    // An empty string means that the player already stands where the script goes on.
    if (*checkpoint.resume) Play(checkpoint.resume);
    PlayOnFrom(checkpoint.value, checkpoint.from);
    EXPECT_TRUE(Finished());
}

// The rows follow the chapter, so items come and go: Bow and Shaft give way to Key, which is gone
// once placed. After DoorOpen the player is back at the Knocker, so `resume` walks into the Hall
// and the script goes on behind its own "until stage Hall". Rows that end with `from` check no
// moved part.
INSTANTIATE_TEST_SUITE_P(
    Chapter0, Quitting,
    testing::Values(
        Checkpoint{
            "GateOpen", "Winch", {}, 0, "expect active GateWay", "until value GateOpen", "LeftGate", {0, -105, 0}},
        Checkpoint{"DoorOpen",
                   "Knocker",
                   {},
                   0,
                   "double-tap DoorWay\nuntil stage Hall within 10\nuntil free",
                   "until stage Hall",
                   "FrontDoor",
                   {0, -95, 0}},
        Checkpoint{"Welcomed", "Keeper", {}, 0, "", "until value Welcomed"},
        Checkpoint{"DiaryTaken", "Desk", {}, 2, "expect not active Desk/Diary", "until value DiaryTaken"},
        Checkpoint{"BowTaken", "Desk", {"Bow"}, 2, "", "until value BowTaken"},
        Checkpoint{"ChestOpen", "Chest", {"Bow"}, 2, "", "until value ChestOpen", "Lid", {105, 0, 0}},
        Checkpoint{"ShaftTaken", "Chest", {"Bow", "Shaft"}, 2, "", "until value ShaftTaken"},
        Checkpoint{"KeyJoined", "Chest", {"Key"}, 2, "", "until stage Chest"},
        Checkpoint{"KeyPlaced", "Keeper", {}, 2, "", "until value KeyPlaced"},
        Checkpoint{"Wound",
                   "Keeper",
                   {},
                   3,
                   "until text \"That is better\" within 10\nhold 50%,50% for 4\nuntil value Told = 1 within 5",
                   "until value Told"},
        Checkpoint{"StarDoorOpen",
                   "StarDoor",
                   {},
                   3,
                   "double-tap StairWay",
                   "until value StarDoorOpen",
                   "StarDoor",
                   {0, -100, 0}}),
    [](const testing::TestParamInfo<Checkpoint>& info) { return std::string(info.param.value); });

TEST_F(Chapter0, ItsFirstPictureIsSeenFromTheFirstStage) {
    Screen::Resize(320, 180);
    OpenWithProfile(*this, "0", "Ada");
    // Opening has set the stage already, so the camera must stand there in this picture. If it got
    // there only with the first frames, the comparison after three of them would show the jump.
    Screen::Capture();  // before any frame has run
    const auto stage = StageManager::Instance()->GetCurrentStageControl();
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->ControledStage->StageName, "Causeway");
    const Vec3 drawnFrom = Camera::Main()->GetTransform().Position();
    RunFrames(3);
    EXPECT_LT((Camera::Main()->GetTransform().Position() - drawnFrom).Length(), 0.01f);
}

TEST_F(Chapter0, ItComesInFromTheBlackAfterItsFirstPicture) {
    Screen::Resize(320, 180);
    const auto brightness = [] {
        const Picture picture = Screen::Capture();
        double sum = 0;
        // Leaves out every fourth byte, the alpha. The colours are three quarters of the bytes,
        // hence the 0.75: a white picture gives 1 and a black one 0, whatever its size.
        for (size_t i = 0; i < picture.rgba.size(); ++i) sum += i % 4 == 3 ? 0 : picture.rgba[i];
        return sum / (255. * 0.75 * static_cast<double>(picture.rgba.size()));
    };
    OpenWithProfile(*this, "0", "Ada");
    EXPECT_LT(brightness(), 0.01) << "the first picture";
    // A frame lasts at most a quarter of a second of game time, however long it took to draw.
    RunSeconds(0.25f);
    EXPECT_LT(brightness(), 0.01) << "the first frame after it";
    RunSeconds(0.5f);
    // Taken 0.75 seconds after the opening, when the picture must be visible but not yet at its
    // full brightness. The last reading, at 1.35 seconds, has to exceed it by half, which a
    // picture that was there at once would not do.
    const double fading = brightness();
    EXPECT_GT(fading, 0.02);
    RunSeconds(0.6f);
    EXPECT_GT(brightness(), fading * 1.5) << "come in";
}

using ComingIn = Chapter0;

TEST_F(ComingIn, SlowEachChapterIsDrawnAheadBehindTheLoadingScreenSoThatNothingCompilesAsItComesIn) {
    for (const std::string chapter : {"0", "1", "2", "3", "5", "6"}) {
        SCOPED_TRACE(chapter);
        Screen::Resize(320, 180);
        OpenWithProfile(*this, "LoadingToGame", "Ada");
        // The camera's effects are made as the chapter wakes, and compile in its first frame, under the opening's
        // black.
        GraphicsFacts::Current().imageEffects = false;
        RunFrames();
        Screen::Capture();
        // Stays 0 if the chapter's loading is never announced, which the assertion after the wait
        // catches. The listener is joined before the load is asked for, so it cannot miss it, and
        // it compares names because other scenes may be announced too.
        size_t atItsWaking = 0;
        SceneNotifications().loaded.Join(SceneLoaderManager::Instance().Get(), [&](Ref<Scene> scene, LoadMode) {
            if (scene->Name() == chapter) atItsWaking = Graphics::DrawingKinds();
        });
        SceneLoaderManager::Instance()->LoadSceneAdditiveWithUnload("Loading", "LoadingToGame", chapter);
        // As in a window, every frame is drawn.
        ASSERT_TRUE(RunUntil(
            [&] {
                Screen::Capture();
                return ActiveScene().Name() == chapter;
            },
            60));
        ASSERT_GT(atItsWaking, 0u);
        // Its first picture, then the close-ups, the diary and its leaves that are drawn in the frames after it.
        Screen::Capture();
        RunSeconds(3);
        Screen::Capture();
        // The count was taken as the chapter was loaded. Any kind of drawing first met in the
        // pictures since then would have raised it.
        EXPECT_EQ(Graphics::DrawingKinds(), atItsWaking);
    }
}

TEST_F(Chapter0, AnOpenGateKeepsItsBoltDrawnAfterARestart) {
    Open();
    PlayUntil("GateOpen");
    // The position as played is the measure for the restored one, so the test holds no coordinates
    // of its own. The end of the mount is compared with it as well, with a wider tolerance.
    const Vec3 drawn = Find("Bolt")->GetTransform().Position();
    Open();
    EXPECT_LT((Find("Bolt")->GetTransform().Position() - drawn).Length(), 0.005f);
    EXPECT_LT((Find("BoltMount/End")->GetTransform().Position() - drawn).Length(), 0.02f);
}

TEST_F(Chapter0, EveryDiaryPageIsWrittenInEachLanguage) {
    Open();
    PlayUntil("Told");
    ASSERT_EQ(Pages(), 3);
    LocalisationManager& languages = *LocalisationManager::Instance();
    for (int page = 0; page < Pages(); ++page) {
        const auto& picture =
            *DiaryManager::Instance()->GetPageDescriptor(page)->pageContent->pageContentLocalisedTexture;
        std::set<const Texture*> pictures;
        for (const char* mark : LocalisationManager::Marks) {
            // Has to come before the texture is loaded, as that call picks the picture by the
            // current language.
            languages.LanguagePackLoad(mark);
            const auto texture = picture.LoadTextureFromResourcesWithCurrentLanguage();
            ASSERT_TRUE(texture) << picture.PathFor(languages.LanguageTitle());
            pictures.insert(texture.get());
        }
        // The set keeps equal pointers once, so two languages that shared a picture would leave it
        // smaller than the list of marks.
        EXPECT_EQ(pictures.size(), std::size(LocalisationManager::Marks)) << "each language has its own words";
    }
}

TEST_F(Chapter0, TheLettersHintStandsClearOfItsWords) {
    Open();
    // Looks for the whole line, not its start, and plays up to and with it, so the letter is open
    // while the texts are measured.
    const auto opened = std::ranges::find(lines, "tap LetterPaper");
    ASSERT_NE(opened, lines.end());
    Play(Join({lines.begin(), opened + 1}) + "wait 1");
    const Rect print = OnScreen(*Find<RectTransform>("TutorialHand/Print"));
    EXPECT_TRUE(OnScreen(*Find<RectTransform>("PutAway")).Contains(print.Center())) << "the hand shows the arrow";
    AtEachSizeInEachLanguage([this] {
        const auto words = Find<Text>("Words");
        const RectTransform& area = words->GetRect();
        // Text fills its area from the top, and y grows upwards, so the written part runs from 1
        // minus its share up to 1: 300 high in an area of 400 gives 0.25 to 1. Text taller than
        // its area gives a negative start and so reaches below it, which the last check can then
        // notice.
        const Rect written = OnScreen(area, {0, 1 - words->PreferredHeight() / area.Size().y}, Vec2::One);
        const Rect band = OnScreen(*Find<RectTransform>("TutorialText"));
        EXPECT_GT(band.y, written.y + written.height) << "the hint is above the first line";
        EXPECT_GT(written.y, 0) << "the last line is in view";
    });
}

// Walks through the script from one tutorial action to the next. After each it checks which text
// is up, if one should be, and then at each size and language that the text covers neither the
// thing pointed at nor the item in close-up.
TEST_F(Chapter0, EachTutorialTextLastsUntilItsActionAndItsHandPointsAtWhatItNamesClearOfTheText) {
    Open();
    struct Step {
        const char* done;              ///< The value that the action sets, or the line of the script after it.
        const char* next;              ///< The key of the text that follows, if one does,
        const char* pointedAt;         ///< and what the hand shows meanwhile,
        bool closeUp = false;          ///< or the item that the text is about, in close-up,
        const char* fading = nullptr;  ///< which this text, ended by the action, leaves clear as it fades.
    };
    const auto pointOf = [this](const char* name) {
        // Parts of the interface have a rectangle, whose middle is taken. Anything else is an
        // object in the rooms, and its position is projected through the game's camera.
        if (const auto rect = Find<RectTransform>(name)) return OnScreen(*rect).Center();
        return CameraManager::Instance()->GameCamera()->WorldToScreenPoint(Find(name)->GetTransform().Position()).XY();
    };
    // Where the camera draws a thing's meshes.
    const auto drawingOf = [](const SceneObject& thing) {
        // Starts inside out, so that the first corner sets both ends.
        Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (const auto& renderer : thing.FindAllInChildren<Renderer>()) {
            const Bounds bounds = renderer->WorldBounds();
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the number choose the side on each axis, so 0 to 7 reach all
                // eight corners: 5 is binary 101 and gives 1, -1, 1. The box encloses the mesh, so
                // the rectangle may be larger than what is drawn but not smaller.
                const Vec3 sign{corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f};
                const Vec2 pixel = CameraManager::Instance()
                                       ->GameCamera()
                                       ->WorldToScreenPoint(bounds.center + bounds.extents * sign)
                                       .XY();
                low = Min(low, pixel);
                high = Max(high, pixel);
            }
        }
        return Rect::FromMinMax(low, high);
    };
    auto from = lines.begin();
    for (const Step& step :
         {Step{"Looked", "D_TUTORIAL_MOVE", "ToWinch"},
          {"BoltDrawn", "D_TUTORIAL_TURN", "WinchWheel"},
          {"GateOpen", "D_TUTORIAL_BACK", nullptr},
          {"DiaryTaken", "D_TUTORIAL_DIARY", "DiaryButton"},
          {"BowTaken", nullptr, nullptr},
          {R"(until text "Drag one half of the key onto the other." within 5)", "D_TUTORIAL_COMBINE", nullptr, true},
          {"KeyJoined", nullptr, nullptr, true, "D_TUTORIAL_COMBINE"},
          {"KeyPlaced", "D_TUTORIAL_TURN", "WindKey"},
          {"Wound", nullptr, nullptr}}) {
        SCOPED_TRACE(step.done);
        // The search goes on from where the last step stopped, so the steps have to stand in the
        // order of the script. `done` may be the name of a value or, as for the two halves of the
        // key, a complete line.
        const auto done = std::ranges::find_if(
            from, lines.end(), [&](const std::string& line) { return line == step.done || Waits(line, step.done); });
        ASSERT_NE(done, lines.end());
        Play(Join({from, done + 1}));
        from = done + 1;
        // Gives the text time to open or close before its state is read.
        RunSeconds(1);
        const auto popup = Find<KVT::Zelph::Core::UI::ControlAnimator>("TutorialText");
        EXPECT_EQ(popup->panelInOpenedState(), step.next != nullptr);
        if (step.next) {
            EXPECT_EQ(Find<Text>("TutorialText/Text")->GetText(), LocalisationManager::Instance()->Item(step.next));
        }
        // Steps that name neither a target nor a close-up are done once the text itself has been
        // checked.
        if (!step.pointedAt && !step.closeUp) continue;
        ASSERT_TRUE(!step.pointedAt || Find("TutorialHand")->IsActive());
        KVT::General::Language::LocalisationKey fading;
        if (step.fading) {
            fading.SetLocalKey(step.fading);
            // The action has already ended this text, so it is shown again to be measured at rest;
            // it covers the most then. It is hidden again after the loop, or the next step would
            // start with it still up.
            TutorialManager::Instance()->showText(fading);
            RunSeconds(1);
        }
        AtEachSizeInEachLanguage([&] {
            const Rect band = OnScreen(*Find<RectTransform>("TutorialText"));
            if (step.closeUp) {
                const Rect shared =
                    band.Intersection(drawingOf(StageManager::Instance()->GetCurrentStageControl()->Owner()));
                EXPECT_TRUE(shared.width <= 0 || shared.height <= 0) << "the text leaves the item clear";
                // Leaves only this check; the loop goes on with the next language and size.
                return;
            }
            const Vec2 target = pointOf(step.pointedAt);
            // Within two pixels, at each size, so the hand has to follow its target when the
            // window changes.
            EXPECT_LT((OnScreen(*Find<RectTransform>("TutorialHand/Print")).Center() - target).Length(), 2)
                << "the hand shows it";
            EXPECT_FALSE(band.Contains(target)) << "the text leaves it clear";
        });
        if (step.fading) {
            TutorialManager::Instance()->hideText();
            RunSeconds(1);
        }
    }
}

TEST_F(Chapter0, AnOpenChestKeepsItsDialsAtTheCode) {
    Open();
    PlayUntil("ChestOpen");
    // Holds the rotations in the order of the dials. After the reopening both loops name the dials
    // in that same order, and dropping the front after each comparison brings up the next dial's.
    std::vector<Quat> code;
    for (const char* dial : {"FirstDial", "SecondDial", "ThirdDial"})
        code.push_back(Find(dial)->GetTransform().Rotation());
    Open();
    for (const char* dial : {"FirstDial", "SecondDial", "ThirdDial"}) {
        EXPECT_LT(Angle(Find(dial)->GetTransform().Rotation(), code.front()), 1) << dial;
        code.erase(code.begin());
    }
}

TEST_F(Chapter0, SlowRestartingItLeavesNothingOfTheRunBefore) {
    Open();
    PlayUntil("KeyJoined");
    Play(
        "until stage KeyStage within 5\ntap CloseItem\nuntil free within 5\nkey Escape\nwait 0.5\ntap Restart\nwait "
        "0.5");
    // First waits for the scene to go away: the old chapter is still loaded just after the tap, so
    // "until scene 0" alone would hold at once and the checks would see the run before.
    Play("tap Yes\nuntil not scene 0 within 10\nuntil scene 0 within 30");
    AwaitStage();
    Play("expect stage Causeway\nexpect value GateOpen = 0\nexpect value KeyJoined = 0\nexpect not active GateWay");
    EXPECT_THAT(Items(), testing::IsEmpty());
    EXPECT_FALSE(DiaryManager::Instance()->CanUseDiary());
    EXPECT_FLOAT_EQ(Yaw("FrontDoor"), 0);
    // A restart that made these managers anew beside the ones still living would show here as a
    // count of 2.
    EXPECT_EQ(SceneObject::FindAllAnywhere<SceneLoaderManager>().size(), 1u);
    EXPECT_EQ(SceneObject::FindAllAnywhere<QualitySettingsManager>().size(), 1u);
    EXPECT_EQ(SceneObject::FindAllAnywhere<CloudManager>().size(), 1u);
    EXPECT_EQ(SceneObject::FindAllAnywhere<AchievementManager>().size(), 1u);
    EXPECT_EQ(SceneObject::FindAllAnywhere<FacebookEventManager>().size(), 1u);
    EXPECT_EQ(SceneObject::FindAllAnywhere<InventoryManager>().size(), 1u);

    // Opening it once more shows that the saved progress was cleared too, not just the running
    // scene. The full script then has to play through from its first line.
    Open();
    Play("expect stage Causeway\nexpect value ChestOpen = 0");
    EXPECT_THAT(Items(), testing::IsEmpty());
    Play(Join(lines));
    EXPECT_TRUE(Finished());
}

TEST_F(Chapter0, SlowEachProfileFindsOnlyItsOwnProgress) {
    Open("Ada");
    PlayUntil("BowTaken");
    Open("Bob");
    Play("expect stage Causeway\nexpect value DoorOpen = 0\nexpect value BowTaken = 0\nexpect active Desk/Diary");
    EXPECT_THAT(Items(), testing::IsEmpty());
    EXPECT_FALSE(DiaryManager::Instance()->CanUseDiary());
    EXPECT_FLOAT_EQ(Yaw("FrontDoor"), 0);
    // Bob stops before the front door while Ada is well past it, so a mix-up in either direction
    // would change a value, the stage or the items checked below.
    PlayUntil("GateOpen");

    Open("Ada");
    Play("expect stage Desk\nexpect value BowTaken = 1\nexpect not active Desk/Diary");
    EXPECT_THAT(Items(), ElementsAreArray({"Bow"}));
    EXPECT_TRUE(DiaryManager::Instance()->CanUseDiary());
    // The door was turned to -95, which reads back as 265 because the angle is given between 0 and
    // 360.
    EXPECT_NEAR(Yaw("FrontDoor"), 265, 0.5f);

    Open("Bob");
    Play("expect stage Winch\nexpect value GateOpen = 1\nexpect value DoorOpen = 0");
    EXPECT_THAT(Items(), testing::IsEmpty());
}

TEST_F(Chapter0, SlowTheStarDoorStaysSealedUntilTheKeeperIsWound) {
    Open();
    PlayUntil("Welcomed");
    // Goes from the Keeper back to the Hall and on to the door without winding him. The seal
    // answers with its text, and after all three rings are turned the script waits a second, so
    // that a late opening would still be seen, and then asks that the value is 0 and the controls
    // are free.
    Play(R"(
        until free within 5
        back
        until stage Hall within 10
        until free within 5
        double-tap ToStarDoor
        until stage StarDoor within 10
        until free within 5
        tap Seal
        until text "The rings will not turn." within 5
        tap 50%,90%
        until free within 5
        turn OuterRing@0,0,0.47 135
        turn MiddleRing@0,0,0.34 -90
        turn InnerRing@0,0,0.21 180
        wait 1
        expect value StarDoorOpen = 0
        expect free)");
}

}  // namespace
