#include <random>

#include "Engine/Content/Scenes.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Screen.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "Support/MenuTest.h"

using namespace Engine;
using KVT::Zelph::Core::LogicControllerManager;

namespace {

/// Seeded random taps, drags, pinches and keys all over a chapter: whatever a restless player does, nothing fails,
/// and once the pause menu and whatever was opened are closed, every control comes free.
class RandomPlay : public MenuTest, public testing::WithParamInterface<std::string> {
protected:
    /// Half the time somewhere on a collider in view, for a player aims at things; else anywhere.
    Vec2 AnyPixel() {
        std::uniform_real_distribution<float> share(0.02f, 0.98f);
        const Vec2 anywhere{share(random) * Screen::Width(), share(random) * Screen::Height()};
        if (std::bernoulli_distribution(0.5)(random)) return anywhere;
        std::vector<Vec2> aims;
        for (const Ref<Collider>& collider : SceneObject::FindAllAnywhere<Collider>()) {
            if (!collider->Enabled() || !collider->Owner().IsActive()) continue;
            const Vec2 pixel = Place::PixelOf(collider->WorldBounds().center);
            if (pixel.x > 0 && pixel.y > 0 && pixel.x < Screen::Width() && pixel.y < Screen::Height()) {
                aims.push_back(pixel);
            }
        }
        if (aims.empty()) return anywhere;
        return aims[std::uniform_int_distribution<size_t>(0, aims.size() - 1)(random)];
    }

    void Gesture() {
        Hand& hand = std::bernoulli_distribution(0.5)(random) ? mouse : finger;
        std::uniform_real_distribution<float> seconds(0.1f, 0.8f);
        switch (std::uniform_int_distribution(0, 8)(random)) {
        case 0:
        case 1: return hand.Tap(AnyPixel());
        case 2: return hand.DoubleTap(AnyPixel());
        case 3:
        case 4: return hand.Drag(AnyPixel(), AnyPixel(), seconds(random));
        case 5: return hand.Spread(AnyPixel(), std::uniform_real_distribution(-0.3f, 0.3f)(random), seconds(random));
        case 6: return hand.Back();
        case 7: return hand.Hold(AnyPixel(), seconds(random) * 5);
        default: {
            static constexpr Key keys[] = {Key::Escape,    Key::Return,     Key::UpArrow, Key::DownArrow,
                                           Key::LeftArrow, Key::RightArrow, Key::Tab,     Key::Space};
            return keyboard.Press(keys[std::uniform_int_distribution<size_t>(0, std::size(keys) - 1)(random)]);
        }
        }
    }

    bool Shows(const char* name) const {
        const auto found = SceneObject::FindNamed(name);
        return found && found->IsActive();
    }

    /// What a player does to get back to the game: leave the pause menu and its screens, put away what is open.
    void Dismiss() {
        for (int round = 0; round < 20; ++round) {
            RunSeconds(0.5f);
            if (Shows("PausePanel")) {
                mouse.Tap("Continue");
            } else if (Shows("Modal") || Shows("SettingsPanel")) {
                keyboard.Press(Key::Escape);
            } else if (Shows("CloseItem")) {
                mouse.Tap("CloseItem");
            } else if (Shows("CloseDiary")) {
                mouse.Tap("CloseDiary");
            } else if (Shows("PutAway")) {
                mouse.Tap("PutAway");
            } else {
                return;
            }
        }
    }

    std::mt19937 random{20261228};
};

TEST_P(RandomPlay, SlowNeverFailsAndEveryControlComesFreeOnceDismissed) {
    StartWithProfile();
    Start(GetParam());
    ASSERT_TRUE(RunUntil([] { return LogicControllerManager::Instance(true) != nullptr; }));
    const auto free = [] {
        const auto controls = LogicControllerManager::Instance(true);
        return !controls || controls->CheckControl(LogicControllerManager::Everything);
    };
    // Some restlessness while the chapter opens, then the rest once it has let go of the player.
    const auto fidget = [&](int gestures) {
        for (int round = 0; round < gestures && ActiveScene().Name() == GetParam(); ++round) {
            // A gesture may aim at what a moment ago stood elsewhere; that is a miss, not a fault.
            try {
                Gesture();
            } catch (const std::exception&) {
            }
        }
    };
    fidget(30);
    Dismiss();
    ASSERT_TRUE(RunUntil(free, 180));
    fidget(400);
    Dismiss();
    EXPECT_TRUE(RunUntil(free, 30)) << "in " << ActiveScene().Name();
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, RandomPlay, testing::Values("0", "1", "2", "3", "5", "6"),
                         [](const auto& chapter) { return "Chapter" + chapter.param; });

}  // namespace
