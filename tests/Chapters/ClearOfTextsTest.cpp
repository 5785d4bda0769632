// What the texts of the later chapters are about stays clear of them, as their parts of the whole game's script reach
// it.

#include <functional>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "KVT/Zelph/Core/Graphs/Hint/Hints.h"
#include "KVT/Zelph/Core/Managers/HintManager.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "Support/InChapter.h"
#include "Support/PlayTest.h"
#include "Support/Profiled.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

namespace {

class LaterChapters : public PlayTest {
protected:
    LaterChapters() { frameTime = 1.f / 30; }

    /// Opens the chapter and plays its script up to and with the first line that starts so.
    void PlayTo(const std::string& chapter, std::string_view last) {
        OpenWithProfile(*this, chapter);
        Play(ChapterScriptTo(chapter, last));
    }

    /// Runs the check at each size in each language.
    void Everywhere(const std::function<void(int height)>& check) {
        LocalisationManager& languages = *LocalisationManager::Instance();
        for (auto [width, height] : {std::pair{1024, 768}, {1280, 720}, {1920, 1080}}) {
            Screen::Resize(width, height);
            for (const char* mark : LocalisationManager::Marks) {
                SCOPED_TRACE(fmt::format("{} at {} by {}", mark, width, height));
                languages.LanguagePackLoad(mark);
                RunFrames(2);
                check(height);
            }
        }
    }

    Rect RectOnScreen(const char* name) const {
        const auto rect = Find<RectTransform>(name);
        return Rect::FromMinMax(rect->ScreenPointAt(Vec2::Zero), rect->ScreenPointAt(Vec2::One));
    }

    static bool Apart(const Rect& one, const Rect& other) {
        const Rect shared = one.Intersection(other);
        return shared.width <= 0 || shared.height <= 0;
    }

    /// Plays the chapter to the stage and shows each text of its hint in turn: the check has the hint's rectangle.
    void EachHintAt(const std::string& chapter, std::string_view stage,
                    const std::function<void(const Rect& hint, int height)>& check) {
        PlayTo(chapter, stage);
        Play("until free within 5");
        const auto hint = HintManager::Instance()->CurrentHint();
        ASSERT_TRUE(hint);
        for (const auto& text : hint->LocalisationKeys) {
            SCOPED_TRACE(text->LocalKey());
            HintManager::Instance()->showHintPanel(text);
            RunSeconds(0.5f);
            Everywhere([&](int height) { check(RectOnScreen("HintText"), height); });
        }
    }

    /// The top of the ring about a star of the chapel's arch, whose middle is a point of the angel's walk.
    float StarTop(int star, int height) const {
        return OnScreen(Find(fmt::format("Point{}", star))->GetTransform().Position()).y + height / 20.f;
    }
};

TEST_F(LaterChapters, TheHintsAtTheSphereLeaveBothItsDialsClear) {
    EachHintAt("2", "until stage Sphere", [&](const Rect& hint, int) {
        for (const char* dial : {"SphereRing1", "SphereRing2"})
            EXPECT_TRUE(Apart(hint, DrawnOnScreen(*Find(dial)))) << dial;
    });
}

TEST_F(LaterChapters, TheHintsAtTheZodiacLeaveEveryCoverClear) {
    EachHintAt("3", "until stage Zodiac", [&](const Rect& hint, int) {
        for (const char* cover : {"CoverLT", "CoverRT", "CoverLB", "CoverRB"}) {
            EXPECT_TRUE(Apart(hint, DrawnOnScreen(*Find(cover)))) << cover;
        }
    });
}

TEST_F(LaterChapters, TheHintsAtTheWeightRingLeaveItClear) {
    EachHintAt("5", "until stage Weights",
               [&](const Rect& hint, int) { EXPECT_TRUE(Apart(hint, DrawnOnScreen(*Find("WeightRing")))); });
}

TEST_F(LaterChapters, TheHintsAtTheArchLeaveEveryStarClear) {
    EachHintAt("6", "until stage Arch", [&](const Rect& hint, int height) {
        for (int star = 1; star <= 6; ++star) EXPECT_GT(hint.y, StarTop(star, height)) << "star " << star;
    });
}

TEST_F(LaterChapters, TheRemarkOnTheWalkedArchLeavesTheAngelAndEveryStarClear) {
    PlayTo("6", "until text \"The angel has walked\"");
    Everywhere([&](int height) {
        const Rect remark = RectOnScreen("Remark");
        EXPECT_TRUE(Apart(remark, DrawnOnScreen(*Find("Angel")))) << "the angel is clear";
        for (int star = 1; star <= 6; ++star) {
            EXPECT_LT(remark.y + remark.height, StarTop(star, height) - height / 10.f) << "star " << star;
        }
    });
}

}  // namespace
