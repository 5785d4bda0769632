#include "Engine/Render/Graphics.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/DiaryManager.h"
#include "KVT/Zelph/Core/Powers/DiaryPage.h"
#include "Support/StudyTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using Managers::DiaryManager;

namespace {

class Diary : public StudyTest {
protected:
    static DiaryManager& Book() { return *DiaryManager::Instance(); }
    static size_t LeafCount() { return SceneObject::FindAllAnywhere<Powers::DiaryPage>().size(); }

    void Open() { Play("tap DiaryButton\nuntil stage DiaryMain\nuntil free"); }

    /// The share of dark pixels in the middle of the left page.
    static float InkOnTheLeft() {
        const Picture picture = Screen::Capture();
        int dark = 0;
        for (int y = 200; y < 600; ++y) {
            for (int x = 330; x < 580; ++x) dark += picture.At(x, y).g < 0.3f;
        }
        return static_cast<float>(dark) / (400 * 250);
    }
};

TEST_F(Diary, LeavesFollowTheDragAndFallToTheNearerSideSlow) {
    Open();
    const std::pair<const char*, int> drags[] = {
        {"30%,50% to 70%,50%", 0},  // There is nothing before the first spread,
        {"70%,50% to 60%,50%", 0},  // a leaf that is hardly lifted falls back,
        {"70%,50% to 42%,50%", 1}, {"70%,50% to 30%,50%", 1}, {"30%,50% to 58%,50%", 0},
    };
    for (const auto& [drag, spread] : drags) {
        Play(fmt::format("drag {}\nwait 1.5", drag));
        EXPECT_EQ(Book().CurrentDvojstrana(), spread) << drag;
        EXPECT_EQ(LeafCount(), 2u) << drag;
    }
    Play("back\nuntil stage Room\nexpect free");
}

TEST_F(Diary, AnEntryIsRevealedAnnouncedAndStillThereAfterARestartSlow) {
    Open();
    Play("drag 70%,50% to 30%,50%\nwait 1");
    EXPECT_EQ(InkOnTheLeft(), 0);
    Play("drag 30%,50% to 70%,50%\nwait 1\ntap CloseDiary\nuntil stage Room");

    JoinKey();
    Play("wait 0.5\ndrag ItemSlot0 to Door\nwait 0.5");
    EXPECT_EQ(Find<Image>("DiaryGlow")->GetColor().a, 1);
    EXPECT_EQ(Book().CurrentDvojstrana(), 1);

    Resume();
    Open();
    EXPECT_GT(InkOnTheLeft(), 0.02f);

    Book().restartChapter();
    Resume();
    EXPECT_EQ(Book().CurrentDvojstrana(), 0);
}

TEST_F(Diary, AReplayedChapterLeavesItsFirstDiaryAlone) {
    JoinKey();
    Play("wait 0.5\ndrag ItemSlot0 to Door");
    const auto profile = Managers::ProfileManager::ActiveProfile();
    profile->SetBitOnProfileDataFlag(Profile::ProfileDataFlagsEnum::CH0_FINISHED, true);
    Book().restartChapter();
    Play("expect value Noted = 0");
    profile->SetBitOnProfileDataFlag(Profile::ProfileDataFlagsEnum::CH0_FINISHED, false);
    Book().DiaryLoad();
    Play("expect value Noted = 1");
}

TEST_F(Diary, ADoubleTapZoomsOrTakesOutALetterAndClosingPutsThatBack) {
    Open();
    Play(
        "double-tap 35%,50%\nuntil stage DiaryLeft\nback\nuntil stage DiaryMain\ndouble-tap 65%,70%\nuntil stage "
        "DiaryLetter");
    const auto letter = SceneObject::FindAnywhere<Powers::DiaryLetter>();
    ASSERT_TRUE(letter);
    Play("tap CloseDiary\nuntil stage Room\nuntil free");
    EXPECT_FALSE(letter);
}

TEST_F(Diary, ClosingWaitsForAHeldLeafAndForWhoeverHoldsTheFlag) {
    Open();
    mouse.Press(Vec2{900, 360});
    mouse.MoveTo(Vec2{700, 360});
    Time::SetScale(0);
    mouse.MoveTo(Vec2{600, 360});
    Time::SetScale(1);
    Book().PrepareToDestroysDiary();
    LogicControllerManager::Instance()->lockControl(GameControlingFlagsEnum::UseDiary);
    RunSeconds(3);
    EXPECT_EQ(Book().CurrentDvojstrana(), 1);
    ASSERT_TRUE(Book().DiaryShowing());

    LogicControllerManager::Instance()->unlockControl(GameControlingFlagsEnum::UseDiary);
    mouse.Release();
    Play("until stage Room within 0.1\nexpect free");
}

/// The pages' pictures are made and uploaded ahead, a page a frame, also when an entry is revealed: the frame that
/// opens the book uploads none of them, and the revealed page shows its ink. The book, its leaves, what is seen
/// behind it and the interface around it have been drawn in the same ways with the chapter, before any close-up.
TEST_F(Diary, OpeningTheBookUploadsNoPictureAndDrawsNothingInANewWay) {
    const auto opening = [&](const char* when) {
        for (int i = 0; i < 10; ++i) Screen::Capture();
        const size_t uploads = Graphics::TextureUploads(), kinds = Graphics::DrawingKinds();
        Open();
        Screen::Capture();
        EXPECT_EQ(Graphics::TextureUploads(), uploads) << when;
        EXPECT_EQ(Graphics::DrawingKinds(), kinds) << when;
    };
    opening("at the first opening");
    Play("tap CloseDiary\nuntil stage Room\nuntil free");

    JoinKey();
    Play("wait 0.5\ndrag ItemSlot0 to Door\nwait 0.5");
    opening("once an entry is revealed");
    Play("drag 70%,50% to 30%,50%\nwait 1");
    EXPECT_GT(InkOnTheLeft(), 0.02f);
}

/// A new entry lights the diary's button with another icon, which has gone to the device with the chapter.
TEST_F(Diary, TheIconOfANewEntryIsOnTheDeviceBeforeItFirstShows) {
    // The diary's pages go to the device one a frame.
    for (int frame = 0; frame < 4; ++frame) Screen::Capture();
    const auto icon = Find<Image>("DiaryButton/Icon");
    const auto closed = icon->sprite;
    const size_t uploads = Graphics::TextureUploads();
    Book().NewDiaryEntryEvent.Raise();
    Screen::Capture();
    EXPECT_NE(icon->sprite, closed);
    EXPECT_EQ(Graphics::TextureUploads(), uploads);
}

TEST_F(Diary, AMaskIsClippedAtThePagesEdge) {
    Powers::DiaryPageContentDescriptor content;
    content.maskList = {{false, 1, {1, 0.75f, 1, 0.5f}}, {true, 2, {0.5f, 0.5f, 1, 1}}};
    const Picture mask = content.CreateMask()->Read();
    for (const auto& [x, y, shown] :
         {std::tuple{511, 511, 0}, {255, 256, 0}, {254, 256, 1}, {255, 255, 1}, {0, 300, 1}}) {
        EXPECT_EQ(mask.At(x, y).r, shown) << x << ", " << y;
    }
}

}  // namespace
