// The clues of the later chapters as a player meets them: reached by the chapter's own script in
// tests/playthroughs/parts, looked at in a window of 1280 by 720, and found whole and readable there.

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Screen.h"
#include "Support/InChapter.h"
#include "Support/PlayTest.h"
#include "Support/Profiled.h"

using namespace Engine;

namespace {

class Clues : public PlayTest {
protected:
    /// Opens the chapter and plays its script until the player has arrived at the stage.
    void Reach(const std::string& chapter, const std::string& stage) {
        OpenWithProfile(*this, chapter);
        Screen::Resize(1280, 720);
        Play(ChapterScriptTo(chapter, "until stage " + stage + " ") + "until free within 5\nwait 0.5");
    }

    /// How far apart the light and the dark of a patch of the screen are: the brightness of its lightest tenth
    /// of pixels less that of its darkest tenth.
    static float Contrast(const Picture& picture, Rect patch) {
        std::vector<float> brightness;
        for (int y = RoundToInt(patch.Min().y); y <= RoundToInt(patch.Max().y); ++y) {
            for (int x = RoundToInt(patch.Min().x); x <= RoundToInt(patch.Max().x); ++x) {
                const Color pixel = picture.At(x, y);
                brightness.push_back(0.2126f * pixel.r + 0.7152f * pixel.g + 0.0722f * pixel.b);
            }
        }
        std::ranges::sort(brightness);
        const size_t tenth = brightness.size() / 10;
        return brightness[brightness.size() - 1 - tenth] - brightness[tenth];
    }
};

TEST_F(Clues, SlowTheLiftColumnsPlaqueStandsWholeInItsViewAtEveryScreenShape) {
    Reach("5", "Cube");
    for (auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {800, 600}, {2560, 1080}}) {
        SCOPED_TRACE(fmt::format("{} by {}", width, height));
        Screen::Resize(width, height);
        RunFrames(2);
        // The plinth bears the plaque on its face, so all of it is in view when all of the plinth is.
        const Rect plinth = DrawnOnScreen(*Find("ColumnStand"));
        EXPECT_GE(plinth.Min().x, 0);
        EXPECT_GE(plinth.Min().y, 0);
        EXPECT_LE(plinth.Max().x, width);
        EXPECT_LE(plinth.Max().y, height);
    }
}

TEST_F(Clues, SlowEachSignOfTheRingLockStandsOutFromItsBoard) {
    Reach("5", "RingLock");
    RunFrames(2);
    const Picture picture = Screen::Capture();
    for (const char* arch : {"Top", "Middle", "Bottom"}) {
        for (int notch = 0; notch < 5; ++notch) {
            const std::string name = fmt::format("{}Notch{}", arch, notch);
            SCOPED_TRACE(name);
            // A notch's sign is on the board below it, clear of a ring that rests there.
            const Vec3 at = Find(name)->GetTransform().Position();
            const Rect sign =
                Rect::FromMinMax(OnScreen(at + Vec3{-0.03f, -0.13f, 0}), OnScreen(at + Vec3{0.03f, -0.05f, 0}));
            EXPECT_GT(Contrast(picture, sign), 0.12f);
        }
    }
}

TEST_F(Clues, SlowTheZodiacsTwelveSignsHaveRoomToBeReadApart) {
    Reach("3", "Zodiac");
    // Each sign has a twelfth of the ring about the middle of the selector's band.
    const Rect selector = DrawnOnScreen(*Find("ZodiacSelector"));
    EXPECT_GT(selector.Size().x * 0.65f * 3.14159f / 12, 32) << "pixels along the ring for each sign";
}

}  // namespace
