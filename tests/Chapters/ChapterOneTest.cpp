/*
 * Plays chapter 1 with random but seeded gestures and checks that its controls come free again,
 * and restarts the game while a running view still holds them. Both cases first wait for the value
 * ChronicleSeen, so that they start from the same point of the chapter, and both judge the
 * controls through IsFree().
 */
#include <random>

#include "Engine/Content/Scenes.h"
#include "Engine/Render/Screen.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"
#include "Support/PlayTest.h"
#include "Support/Profiled.h"
#include "Support/SavingTest.h"

using namespace Engine;
using KVT::Zelph::Core::LogicControllerManager;
using KVT::Zelph::Core::Managers::PauseManager;

namespace {

class ChapterOne : public PlayTest {
protected:
    void Enter() { OpenWithProfile(*this, "1"); }

    static bool IsFree() {
        return LogicControllerManager::Instance()->CheckControl(LogicControllerManager::Everything);
    }

    /// Anywhere but over the pause button, which leads out of the chapter.
    static Place Anywhere(std::mt19937& random) {
        // For x above 0.85 the height is scaled by 0.8, so the corner with x over 0.85 and y over
        // 0.8 is never hit: a draw of 0.9 and 1 gives y = 0.8. The drawing of x comes before that
        // of y, which depends on it.
        std::uniform_real_distribution<float> share(0, 1);
        const float x = share(random), y = share(random) * (x > 0.85f ? 0.8f : 1);
        return Place(Vec2{x * Screen::Width(), y * Screen::Height()});
    }

    // Gestures take different amounts of numbers from the generator, so adding a case or another
    // draw changes all that a seed plays afterwards.
    void Fiddle(std::mt19937& random) {
        std::uniform_real_distribution<float> pixels(-300, 300), seconds(0.1f, 1.2f);
        static constexpr Key keys[] = {Key::Tab,       Key::Return,    Key::Space,     Key::UpArrow,
                                       Key::DownArrow, Key::LeftArrow, Key::RightArrow};
        Hand& hand = random() % 2 ? mouse : finger;
        switch (random() % 8) {
        case 0: return hand.Tap(Anywhere(random));
        case 1: return hand.DoubleTap(Anywhere(random));
        case 2: return hand.DragBy(Anywhere(random), {pixels(random), pixels(random)}, seconds(random));
        case 3: return hand.Hold(Anywhere(random), 3 * seconds(random));
        case 4: return finger.Spread(Anywhere(random), pixels(random) / 1000, seconds(random));
        case 5: return hand.Back();
        case 6: return keyboard.Press(keys[random() % std::size(keys)]);
        default: return RunSeconds(seconds(random));
        }
    }
};

TEST_F(ChapterOne, SlowSeededPlayNeverLeavesItsControlsLocked) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        Enter();
        ASSERT_TRUE(RunUntil([] { return SavingTest::ValueOf("ChronicleSeen").Value() != 0; }, 120));
        std::mt19937 random(seed);
        for (int gesture = 0; gesture < 250; ++gesture) Fiddle(random);
        if (PauseManager::IsMenuShown()) PauseManager::Instance()->Pause();
        // Something may still be waiting for a tap when the gestures end. Up to three taps, a
        // second apart, answer it before the controls get their 30 seconds to come free.
        for (int tries = 0; tries < 3 && !IsFree(); ++tries) {
            mouse.Tap(Place::OfScreen());
            RunSeconds(1);
        }
        EXPECT_TRUE(RunUntil(IsFree, 30)) << "seed " << seed;
        // Also shows that no gesture led out of the chapter, which Anywhere() is there to prevent.
        EXPECT_EQ(ActiveScene().Name(), "1") << "seed " << seed;
    }
}

}  // namespace

namespace {

TEST_F(ChapterOne, QuittingWhileANodeHoldsTheControlsIsQuiet) {
    Enter();
    ASSERT_TRUE(RunUntil([] { return SavingTest::ValueOf("ChronicleSeen").Value() != 0; }, 120));
    ASSERT_TRUE(RunUntil(IsFree));
    mouse.DoubleTap("ToTube");
    ASSERT_TRUE(RunUntil(IsFree));
    mouse.Turn("TubeRing1", -180);
    mouse.Turn("TubeRing2", 60);
    ASSERT_TRUE(RunUntil([] { return SavingTest::ValueOf("TubeOpen").Value() != 0; }));
    // Guards the point of the case: were the controls already free here, the restart would no
    // longer interrupt anything.
    ASSERT_FALSE(IsFree()) << "the telescope's view plays";
    Restart();
}

}  // namespace
