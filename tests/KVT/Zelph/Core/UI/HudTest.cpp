#include "Engine/Render/Screen.h"
#include "Engine/UI/Text.h"
#include "KVT/Zelph/Core/Managers/GlobalSettingsManager.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"
#include "Support/StudyTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;
using KVT::Zelph::Core::UI::ControlAnimator;

namespace {

struct Hud : StudyTest {
    /// Opens a popup with the longest of a pack's texts whose key has this in it.
    void ShowLongest(const char* popup, const LocalisationManager::LanguagePack& pack, std::string_view kind) {
        std::string longest;
        for (const auto& [key, text] : pack.Items()) {
            if (key.find(kind) != std::string::npos && text.size() > longest.size()) longest = text;
        }
        Find<ControlAnimator>(popup)->OpenAnimationPanel(true);
        Find<ControlAnimator>(popup)->UITexts()[0]->changeTextByString(longest);
    }

    Rect OnScreen(const char* name) const {
        const auto rect = Find<RectTransform>(name);
        return Rect::FromMinMax(rect->ScreenPointAt(Vec2::Zero), rect->ScreenPointAt(Vec2::One));
    }

    /// With all that stands at the edges of the screen.
    void ExpectApart(std::vector<const char*> pieces) const {
        pieces.insert(pieces.end(), {"HintButton", "ItemSlot0", "ItemSlot4", "Corner", "DiaryButton", "EyepieceButton",
                                     "EyepieceDial"});
        const Rect screen = Rect::FromMinMax({}, Screen::Size());
        for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
            const Rect area = OnScreen(*piece);
            EXPECT_TRUE(screen.Contains(area.Min()) && screen.Contains(area.Max())) << *piece;
            for (auto other = pieces.begin(); other != piece; ++other) {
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
            ExpectApart({"TutorialText/Text", "PickUp"});
            ExpectApart({"TutorialText/Text", "HintText", "Subtitles/Text"});
            ExpectApart({"TutorialText/Text", "Remark/Text"});
        }
    }
}

}  // namespace
