/*
 * Runs the pause menu, the question before a restart and the remark popup inside a small chapter
 * built from JSON. The fixture writes that scene, makes a profile and starts the chapter; its
 * helpers open the menu and read the selection. While the menu is open the game's time stands
 * still, so what moves there must go by real time. The popup tests work through QTXManager or a
 * graph, and the last of them reads a marker in GlobalSettingsManager that outlives the test.
 */
#include "KVT/Zelph/Core/LogicHandler.h"
#include "KVT/Zelph/Core/Managers/BaseUIManager.h"
#include "KVT/Zelph/Core/Managers/GlobalSettingsManager.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"
#include "KVT/Zelph/Core/UI/ModalPanel.h"
#include "KVT/Zelph/Core/UI/NinControllableDirector.h"
#include "Support/MenuTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;
using namespace KVT::Zelph::Core::UI;
using enum Key;

namespace {

struct InChapter : MenuTest {
    InChapter() {
        // The graph's remark shows COMMON_YES and has SetFinishedActiveScene behind it, so the
        // marker "2" tells a test that the graph has moved on. The file must exist before
        // Start("0") loads it.
        AddFile("Scenes/0.json", R"({"objects": [
            {"template": "UI/Menus/Managers", "components": {"PersistenceManager": {}}},
            {"template": "UI/PauseMenu"},
            {"template": "UI/Canvas", "name": "Hud", "components": {"QTXManager": {"controlAnimator": "Remark"}}, "children": [
                {"template": "UI/IconButton", "name": "Pause", "with": {"onClick": "PauseManager.Pause"}},
                {"template": "UI/Parking", "name": "Parking"},
                {"template": "UI/Popup", "name": "Remark", "with": {"parking": "Parking"},
                 "components": {"RectTransform": {"position": [0, 200]}}}]},
            {"name": "Remarks", "components": {"GraphicalLogicHandler": {"graphs": {"on": {"remark": {"type": "QTX",
                "QTXItem": "COMMON_YES", "slotOut1": {"type": "SetFinishedActiveScene", "levelName": "2"}}}}}}}]})");
        StartWithProfile();
        Start("0");
    }

    std::string Pause() {
        mouse.Tap("Pause");
        // Takes the pointer off to the corner, so that it does not hover over a button and change
        // the selection.
        mouse.MoveTo(Vec2{}, 0.3f);
        return Panel();
    }

    std::string Selected() {
        // There must be a panel on the stack; a panel with nothing selected gives an empty string.
        const auto control = UIPanelsManager::Instance()->TopPanelOnStack()->Get<NinControllableDirector>()->Selected();
        return control ? control->Name() : "";
    }

    float HighlightOf(const char* name) { return Find<NinControllableBaseHighlighter>(name)->HighlightPhase(); }
};

TEST_F(InChapter, ClosingThePauseMenuInTheMiddleOfAChangeLeavesItWorking) {
    Pause();
    Choose({"Settings"});
    // Escape starts the way back from the settings, and the next call closes the whole menu while
    // that change still runs.
    keyboard.Press(Escape);
    PauseManager::Instance()->Pause();
    RunSeconds(0.5f);
    EXPECT_EQ(Pause(), "PausePanel");
    EXPECT_FALSE(Find("SettingsPanel")->IsActive());
    EXPECT_EQ(Choose({"Settings"}), "SettingsPanel");
}

TEST_F(InChapter, TheRestartQuestionWaitsUntilItIsOpenAndGoesInRealTime) {
    Pause();
    mouse.Tap("Restart");
    const auto question = Find<ModalPanel>("Modal");
    // Comes while the question is still opening and must be ignored, so the same question is there
    // to be answered below.
    question->cancelClick();
    EXPECT_EQ(Panel(), "Modal");
    EXPECT_EQ(Choose({"No"}), "PausePanel");
    RunSeconds(0.3f);
    // The reference turns false once the question is destroyed. That happens although the time
    // scale is still 0.
    EXPECT_FALSE(question);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(InChapter, ThePauseMenuRestartsTheChapterAndLeavesIt) {
    const auto before = Find("Hud");
    Pause();
    Choose({"Restart"});
    mouse.Tap("Yes");
    // The scene has the same name before and after, so the name alone would be true at once. The
    // old Hud being gone shows that it was really loaded again.
    ASSERT_TRUE(RunUntil([&] { return !before && ActiveScene().Name() == "0"; }));
    RunFrames();
    Pause();
    mouse.Tap("ToMainMenu");
    ASSERT_TRUE(RunUntil([&] { return ActiveScene().Name() == "MainMenu"; }));
    EXPECT_EQ(Panel(), "MainPanel");
}

TEST_F(InChapter, TheSelectionWrapsSkipsWhatIsHiddenAndTimesOut) {
    Pause();
    // Opening the menu has made a selection. These two calls clear it, so that the first arrow
    // only selects the first button.
    Find<NinControllableDirector>("PausePanel")->DisableInstantAll();
    Find<NinControllableDirector>("PausePanel")->InitIndexInDirector();
    Find("ToMainMenu")->SetActive(false);
    Press({UpArrow});
    EXPECT_EQ(Selected(), "Continue");
    // Up from the first button wraps to the end, and as ToMainMenu is hidden, it lands on the one
    // before it.
    Press({UpArrow});
    EXPECT_EQ(Selected(), "Restart");
    RunSeconds(3.5f);
    EXPECT_EQ(HighlightOf("Restart"), 1);
    // The highlight still holds at 3.5 seconds and is gone by 4.3. The next arrow only brings it
    // back on the same button.
    RunSeconds(0.8f);
    EXPECT_EQ(HighlightOf("Restart"), 0);
    Press({DownArrow});
    EXPECT_EQ(Selected(), "Restart");

    mouse.MoveTo("Continue");
    // Just left of the button, by a tenth of its width, so the pointer no longer hovers when the
    // key comes.
    mouse.MoveTo(Place("Continue", {-0.1f, 0.5f, 0}));
    Press({DownArrow});
    EXPECT_EQ(Selected(), "Settings") << "on from where the pointer was";
}

TEST_F(InChapter, APopupChangesItsTextUnseenAndIsParkedOnceHidden) {
    KVT::General::Language::LocalisationKey yes, no;
    yes.SetLocalKey("COMMON_YES");
    no.SetLocalKey("COMMON_NO");
    const auto popups = QTXManager::Instance();
    popups->showText(yes);
    RunSeconds(0.4f);
    // The offset [0, 200] from the scene, counted from (640, 360).
    EXPECT_EQ(Find("Remark")->GetTransform().Position(), (Vec3{640, 560, 0}));

    popups->showText(no);
    // The old text must stay while the popup is closing; the new one may come only after that.
    RunFrames(3);
    EXPECT_EQ(TextOf("Remark/Text"), "Yes");
    RunSeconds(0.7f);
    EXPECT_EQ(TextOf("Remark/Text"), "No");
    EXPECT_TRUE(popups->ControlAnimator()->panelInOpenedState());

    popups->hideText();
    RunSeconds(0.4f);
    // The hidden popup has moved under Parking but stays active, so it is its place and not its
    // state that tells.
    EXPECT_TRUE(Find("Parking/Remark")->IsActive());
}

TEST_F(InChapter, ARemarkOfAGraphWaitsForAPressThatHidesIt) {
    std::string& marker = GlobalSettingsManager::FINISHED_CHAPTER_AFTER_WHOLE_GAME();
    Find<KVT::Zelph::Core::LogicHandler>("Remarks")->SendSignal("remark");
    RunSeconds(2);
    EXPECT_EQ(TextOf("Remark/Text"), "Yes");
    EXPECT_EQ(marker, "") << "it waits";
    mouse.Tap(Place::OfScreen({0.5f, 0.4f}));
    RunSeconds(0.5f);
    EXPECT_EQ(marker, "2");
    EXPECT_TRUE(Find("Parking/Remark")->IsActive());
    // The marker is shared beyond this test, so a value left behind would lead the next menu to
    // another page.
    marker.clear();
}

}  // namespace
