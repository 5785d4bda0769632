// The first picture of each chapter, drawn before any of its frames has run: it must already be the chapter as its
// first stage shows it.

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"
#include "Support/Profiled.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

namespace {

/// How many pixels of the two pictures differ by more than a rounding.
int Differing(const Picture& a, const Picture& b) {
    int count = 0;
    for (size_t pixel = 0; pixel + 3 < a.rgba.size(); pixel += 4) {
        for (size_t channel = 0; channel < 3; ++channel) {
            if (std::abs(a.rgba[pixel + channel] - b.rgba[pixel + channel]) > 2) {
                ++count;
                break;
            }
        }
    }
    return count;
}

class FirstPicture : public WorldTest, public testing::WithParamInterface<const char*> {};

}  // namespace

// Each chapter's two skies share one place in the scene until they are hung under their cameras, so a sky left
// where its camera has not yet been put covers the other in the picture.
TEST_P(FirstPicture, ShowsOnlyTheSkyOfThePlayersTime) {
    Screen::Resize(640, 360);
    OpenWithProfile(*this, GetParam(), "Ada");
    // The chapter's picture, without the black that it comes in from.
    Find<Canvas>("Opening")->Owner().SetActive(false);
    const Picture first = Screen::Capture();

    const bool inPresent = PowersManager::Instance()->IsObjectInPresentBubble(Camera::Main()->GetTransform());
    Renderer& own = *Find<Renderer>(inPresent ? "NowSky" : "ThenSky");
    Renderer& other = *Find<Renderer>(inPresent ? "ThenSky" : "NowSky");
    other.SetEnabled(false);
    EXPECT_EQ(Differing(first, Screen::Capture()), 0) << "the sky of the other time shows";
    own.SetEnabled(false);
    EXPECT_GT(Differing(first, Screen::Capture()), 0) << "the sky of the player's time is hidden";
}

// Chapter 6 opens in a room whose sky cannot be seen.
INSTANTIATE_TEST_SUITE_P(EveryChapterWithASkyInView, FirstPicture, testing::Values("1", "2", "3", "5"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string("Chapter") + info.param;
                         });
