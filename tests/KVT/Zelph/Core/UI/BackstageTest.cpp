/*
 * Tests menu parts gathered in one scene: flag buttons, cloud sign-in, a jump into another scene,
 * font settings, a control that takes over another's place, and a cursor moved by a stick. The
 * tests press keys or tap as a player would, or call the part directly, then read colours,
 * captions and positions.
 */
#include "Engine/Services/Deployment.h"
#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/Managers/CloudManager.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Core/UI/NintendoCursor.h"
#include "Support/MenuTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

namespace {

struct Backstage : MenuTest {
    Backstage() {
        // The folder must be known before the scene starts, so that cloud services find it from
        // the outset.
        Deployment::Current().savedGamesFolder = cloud.Path();
        Start("Backstage");
    }

    /// Those that hide themselves do so only on waking.
    void Reveal(const char* name) {
        EXPECT_FALSE(Find(name)->IsActive());
        Find(name)->SetActive(true);
        RunFrames();
    }

    TempFolder cloud;
};

TEST_F(Backstage, TheFlagButtonsLightUpAndAnswerTheirOwnKeys) {
    ProfileManager::Instance()->AddNewPlayerProfile("Ada", true);
    Find("ProfilesPanel")->SetActive(false);
    const auto flags = [] { return static_cast<int>(ProfileManager::ActiveProfile()->ProfileDataFlags()); };

    Play("key DownArrow\nkey LeftArrow\nkey Return\nwait 0.4");
    // 65 is 64 + 1, two flags set together.
    EXPECT_EQ(flags(), 65);
    EXPECT_EQ(Find<Text>("SetFlags/Caption")->GetColor(), Color::Red);

    // Moving down takes the red light from SetFlags to ResetFlags. Return does nothing there, so
    // the flags stay 65 until LeftArrow clears them.
    Play("key DownArrow\nkey Return\nwait 0.4");
    EXPECT_EQ(flags(), 65);
    EXPECT_EQ(Find<Text>("SetFlags/Caption")->GetColor(), Color::White);
    for (const char* image : {"ResetFlags", "ResetFlags/Glow"}) EXPECT_EQ(Find<Image>(image)->GetColor(), Color::Red);
    Play("key LeftArrow");
    EXPECT_EQ(flags(), 0);
}

TEST_F(Backstage, SigningOutAlsoEndsSigningInByItself) {
    Reveal("SignIn");
    // One button does both: the first tap signs in, the second signs out, and the caption names
    // what the next tap will do.
    for (const bool signedIn : {true, false}) {
        Play("tap SignIn\nwait 0.5");
        EXPECT_EQ(CloudManager::Instance()->IsAuthenticated(), signedIn);
        EXPECT_EQ(CloudManager::AutomaticAuthenticationEnabled(), signedIn);
        EXPECT_EQ(TextOf("SignIn/Caption"), signedIn ? "SignOut" : "SignIn");
    }
}

TEST_F(Backstage, TheChapterCanvasJumpsStraightIntoAScene) {
    Reveal("Cheats");
    Play("tap Cheats\ntap Jump\nuntil scene Controls within 0.5");
}

TEST_F(Backstage, TheLastFontSettingsOfTheCurrentGroupCount) {
    LocalisationManager::Instance()->LanguagePackLoad("JA");
    mouse.Tap("Adjust");
    EXPECT_EQ(Find<Text>("Adjust/Caption")->fontSizeMax, 20);
    EXPECT_EQ(Find<Text>("Adjust/Caption")->spacing.character, 5);
}

TEST_F(Backstage, AStrayTakesItsNewParentsPlaceAndTheControllerForTouch) {
    // Two opposite corners are enough to compare both place and size.
    for (const Vec2 corner : {Vec2::Zero, Vec2::One}) {
        EXPECT_EQ(Find<RectTransform>("Stray")->ScreenPointAt(corner),
                  Find<RectTransform>("ResetFlags")->ScreenPointAt(corner));
    }
    EXPECT_TRUE(Find<Animator>("Stray")->IsInState("Touch", 0));
}

TEST_F(Backstage, TheStickCursorStopsAtTheEdgeAndHidesUnlessHeld) {
    Reveal("Cursor");
    const auto cursor = Find<KVT::Zelph::Core::UI::NintendoCursor>("Cursor");
    // The cursor goes 360 left in 60 calls, 6 a call at half tilt. Full tilt upwards makes 12,
    // which covers the 360 to the edge in 30 calls; y then stays at 720 while x goes on moving.
    for (int frame = 0; frame < 60; ++frame) cursor->changePositionCursor(-0.5f, 1, true, 0.1f, 1);
    EXPECT_NEAR(cursor->CursorPosition().x, 640 - 360, 0.1f);
    EXPECT_EQ(cursor->CursorPosition().y, 720);
    RunSeconds(0.2f);
    EXPECT_TRUE(cursor->isActivatedCursor());

    // The third argument says whether the cursor is held; once it is false, the cursor hides
    // within 0.2 s.
    cursor->changePositionCursor(0, 0, false, 0.1f, 1);
    RunSeconds(0.2f);
    EXPECT_FALSE(cursor->isActivatedCursor());
}

}  // namespace
