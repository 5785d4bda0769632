/*
 * Lays out the heads-up display at several screen shapes and judges it by rectangles and by
 * captured pixels. The fixture's helpers open a popup with its longest text, turn a named object
 * into a screen rectangle and take the brightness of a pixel row; the tests combine them. Layout
 * and animation move on only when frames are run, so each test opens or changes something, runs
 * frames and then measures. The last test leaves pixels aside and checks how a waiting text is
 * dropped.
 */
#include <algorithm>
#include <tuple>

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Text.h"
#include "KVT/Zelph/Core/Managers/BaseUIManager.h"
#include "KVT/Zelph/Core/Managers/GlobalSettingsManager.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"
#include "Support/StudyTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;
using KVT::Zelph::Core::UI::ControlAnimator;

namespace {

// Every helper finds objects by name in the entered scene, so a test calls Enter() before using
// them.
struct Hud : StudyTest {
    /// Opens a popup with the longest of a pack's texts whose key has this in it.
    void ShowLongest(const char* popup, const LocalisationManager::LanguagePack& pack, std::string_view kind) {
        // Length is counted in chars, so a letter of several bytes counts more than once. The
        // first of equally long texts wins, and if no key matches, the popup gets an empty text.
        std::string longest;
        for (const auto& [key, text] : pack.Items()) {
            if (key.find(kind) != std::string::npos && text.size() > longest.size()) longest = text;
        }
        Find<ControlAnimator>(popup)->OpenAnimationPanel(true);
        Find<ControlAnimator>(popup)->UITexts()[0]->changeTextByString(longest);
    }

    // The points (0, 0) and (1, 1) of the object's own rectangle are its opposite corners. The
    // rectangle is worked out anew at each call, so it follows a popup that is still moving.
    Rect OnScreen(const char* name) const {
        const auto rect = Find<RectTransform>(name);
        return Rect::FromMinMax(rect->ScreenPointAt(Vec2::Zero), rect->ScreenPointAt(Vec2::One));
    }

    /// The middling brightness along a row of the screen, between two columns.
    static float MedianLight(const Picture& picture, float left, float right, float y) {
        // Left is included and right is not: from 10.4 to 13.6 the columns 10, 11, 12 and 13 are
        // read. The row must hold at least one column, as the middle element is taken without a
        // check.
        std::vector<float> light;
        for (int x = RoundToInt(left); x < RoundToInt(right); ++x) {
            const Color pixel = picture.At(x, RoundToInt(y));
            light.push_back(pixel.r + pixel.g + pixel.b);
        }
        // Only the middle element has to land in its sorted place. A median ignores the few bright
        // glyph pixels in a row, where a mean would be lifted by them.
        std::ranges::nth_element(light, light.begin() + light.size() / 2);
        return light[light.size() / 2] / 3;
    }

    /// With all that stands at the edges of the screen.
    void ExpectApart(std::vector<const char*> pieces) const {
        // The edge pieces join the list itself, so they are also held against one another and not
        // only against the popups.
        pieces.insert(pieces.end(), {"HintButton", "ItemSlot0", "ItemSlot4", "Corner", "DiaryButton", "EyepieceButton",
                                     "EyepieceDial"});
        const Rect screen = Rect::FromMinMax({}, Screen::Size());
        for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
            const Rect area = OnScreen(*piece);
            EXPECT_TRUE(screen.Contains(area.Min()) && screen.Contains(area.Max())) << *piece;
            // Stopping at the piece itself compares each pair once: two popups and the seven edge
            // pieces make 36 pairs.
            for (auto other = pieces.begin(); other != piece; ++other) {
                // Pieces that merely touch share a rectangle without width or height and still
                // count as apart.
                const Rect shared = area.Intersection(OnScreen(*other));
                EXPECT_TRUE(shared.width <= 0 || shared.height <= 0) << *piece << " and " << *other;
            }
        }
    }
};

TEST_F(Hud, NothingOverlapsInAnyLanguageAtTheLargestSize) {
    for (auto [width, height] : {std::pair{1024, 768}, {1680, 720}}) {
        Screen::Resize(width, height);
        Enter();
        GlobalSettingsManager::Instance()->scaleValue(1);
        Find("EyepieceDial")->SetActive(true);
        // All of these are opened together and stay open through every language, so the texts are
        // changed under a display that is as full as it gets here.
        for (const char* panel : {"HintPanel", "ItemSlot0", "ItemSlot4", "EyepiecePanel", "PickUp"}) {
            Find<ControlAnimator>(panel)->OpenAnimationPanel(true);
        }
        for (const char* mark : LocalisationManager::Marks) {
            SCOPED_TRACE(fmt::format("{} at {} by {}", mark, width, height));
            LocalisationManager::Instance()->LanguagePackLoad(mark);
            const auto pack = *LocalisationManager::ReadPack(mark);
            ShowLongest("TutorialText", pack, "TUTORIAL_");
            ShowLongest("HintText", pack, "_HINT_");
            for (const char* popup : {"Remark", "Subtitles"}) ShowLongest(popup, pack, "_KEEPER_");
            RunFrames(2);
            // Only pieces named in the same call are compared. The tutorial text is held against
            // all the others, while PickUp, the hint with the subtitles, and the remark are never
            // held against each other.
            ExpectApart({"TutorialText/Text", "PickUp"});
            ExpectApart({"TutorialText/Text", "HintText", "Subtitles/Text"});
            ExpectApart({"TutorialText/Text", "Remark/Text"});
        }
    }
}

// Its mean brightness is (0.85 + 0.78 + 0.66) / 3, about 0.76. Where nothing else covers it, the
// limit of 0.3 times that plus 0.02 lets a band reach about 0.25.
constexpr Color BrightStone{0.85f, 0.78f, 0.66f, 1};

TEST_F(Hud, EveryPopupTextStandsOnItsDarkBandFromItsFirstFrame) {
    for (auto [width, height] : {std::pair{800, 600}, {2560, 1080}}) {
        Screen::Resize(width, height);
        Enter();
        Camera::Main()->background = BrightStone;
        // Taken once, before any popup opens, and used for all languages. That holds only because
        // each round below closes its popup again.
        const Picture behind = Screen::Capture();
        for (const char* mark : {"EN", "RU", "JA"}) {
            LocalisationManager::Instance()->LanguagePackLoad(mark);
            const auto pack = *LocalisationManager::ReadPack(mark);
            // The parts are the popup, the text inside it and the kind of key to look for. The
            // null kind marks the panel that keeps its own caption, and it must not reach
            // ShowLongest, which searches with it.
            for (const auto& [popup, text, kind] : {std::tuple{"TutorialText", "TutorialText/Text", "TUTORIAL_"},
                                                    {"Remark", "Remark/Text", "_KEEPER_"},
                                                    {"Subtitles", "Subtitles/Text", "_KEEPER_"},
                                                    {"SkipPanel", "SkipPanel/Caption", nullptr}}) {
                SCOPED_TRACE(fmt::format("{} in {} at {} by {}", popup, mark, width, height));
                if (kind) {
                    ShowLongest(popup, pack, kind);
                } else {
                    Find<ControlAnimator>(popup)->OpenAnimationPanel(true);
                }
                // One frame and no more: the band must already surround the text when the popup is
                // first seen, not only after a later layout.
                RunFrames(1);
                const Rect band = OnScreen(popup), area = OnScreen(text);
                EXPECT_TRUE(band.Contains(area.Min()) && band.Contains(area.Max()))
                    << "the band is laid out with the text";
                RunSeconds(0.5f);
                // The lines stand in the middle of their rectangle; glyphs are few along their top and foot, so the
                // middle of such a row is the band.
                const auto words = Find<Text>(text);
                const float half = words->PreferredHeight() / words->GetRect().Size().y * area.height / 2;
                const Picture shown = Screen::Capture();
                for (const float y : {area.Center().y - half + 1, area.Center().y + half - 1}) {
                    const float before = MedianLight(behind, area.x, area.x + area.width, y);
                    EXPECT_LE(MedianLight(shown, area.x, area.x + area.width, y), 0.3f * before + 0.02f) << y;
                }
                // The wait lets this popup fade before the next one opens, or its band would
                // darken the rows measured for that one.
                Find<ControlAnimator>(popup)->CloseAnimationPanel(false);
                RunSeconds(0.5f);
            }
        }
    }
}

TEST_F(Hud, APopupsWordsShowOnlyOverItsDarkBandAsItOpensAndCloses) {
    Screen::Resize(800, 600);
    Enter();
    Camera::Main()->background = BrightStone;
    const Picture behind = Screen::Capture();
    for (const char* popup : {"TutorialText", "Remark", "Subtitles"}) {
        const auto panel = Find<ControlAnimator>(popup);
        // Frame by frame, along the middle of its line of words.
        const auto expectDarkUnderWords = [&](const char* when) {
            for (int frame = 0; frame < 30; ++frame) {
                RunFrames(1);
                const Rect area = OnScreen(fmt::format("{}/Text", popup).c_str());
                const float y = area.Center().y, stone = MedianLight(behind, area.x, area.x + area.width, y);
                const Picture shown = Screen::Capture();
                const float band = MedianLight(shown, area.x, area.x + area.width, y);
                // The brightest pixel stands for the words and the median for the band, both from
                // the same row of the same picture.
                float brightest = 0;
                for (int x = RoundToInt(area.x); x < RoundToInt(area.x + area.width); ++x) {
                    const Color pixel = shown.At(x, RoundToInt(y));
                    brightest = std::max(brightest, (pixel.r + pixel.g + pixel.b) / 3);
                }
                // A frame without visible words asks nothing of the band. With a median of 0.7, a
                // brightest pixel of 0.75 is passed over, but one of 1 means words on a band far
                // above its limit.
                if (brightest > band + 0.1f) {
                    EXPECT_LE(band, 0.3f * stone + 0.02f)
                        << popup << ": words on a pale band at frame " << frame << " as it " << when;
                }
            }
        };
        panel->OpenAnimationPanel(true);
        // A short text makes one line, so the middle row of the rectangle runs through its
        // letters.
        panel->UITexts()[0]->changeTextByString("Drag the bolt aside.");
        expectDarkUnderWords("opens");
        panel->CloseAnimationPanel(false);
        expectDarkUnderWords("closes");
        EXPECT_TRUE(panel->panelInClosedState()) << popup;
    }
}

TEST_F(Hud, ATextHiddenWhileItWaitsForTheLastToCloseNeverComes) {
    KVT::General::Language::LocalisationKey first, second;
    first.SetLocalKey("D_TUTORIAL_COMBINE");
    second.SetLocalKey("D_TUTORIAL_EXAMINE");
    const auto tutorial = TutorialManager::Instance();
    const auto panel = tutorial->ControlAnimator();
    tutorial->showText(first);
    RunSeconds(0.5f);
    // The first text is still open here, so the second has to wait for it to close.
    tutorial->showText(second);
    RunFrames(1);
    // The action that ends the hint lands in the very frame in which the first text has faded out.
    panel->PanelAnimator()->Play("Closed");
    tutorial->hideText();
    // Long enough for the second text to have shown itself, had the hiding cancelled only the
    // first.
    RunSeconds(1);
    EXPECT_FALSE(panel->panelInOpenedState());
    EXPECT_TRUE(Find("HudParking/TutorialText")->IsActive()) << "parked";
}

}  // namespace
