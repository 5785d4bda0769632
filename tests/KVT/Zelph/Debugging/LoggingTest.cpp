/*
 * Works the debug panel inside a small chapter: saving, loading and deleting snapshots, filtering
 * the log and setting the downscaling. The fixture first sees that the panel is absent, reaches a
 * checkpoint, turns the development log on and runs a frame, after which the panel's button can be
 * pressed. Snapshots are judged by the files in the profile's saves folder.
 */
#include "KVT/Zelph/Debugging/Logging.h"

#include "Engine/Content/TypeInfo.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "KVT/Zelph/Core/Cameras/TheZelphPostEffect.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "Support/ChapterTest.h"
#include "Support/SavingTest.h"

namespace KVT::Zelph::Debugging {
namespace {

using namespace Engine;
using namespace testing;

class DebugPanel : public SavingTest {
public:
    DebugPanel() {
        Play();
        EXPECT_FALSE(SceneObject::FindNamed("DebugPanel", Inactive::Include)) << "it is absent as shipped";
        Load(R"([{"name": "Loader", "components": {"SceneLoaderManager": {}}}])");
        OpenChapter();
        ReachCheckPoint();
        Logging::SetDevelopmentLog(true);
        RunFrames();
        Press("DEBUGUI");
    }

    /// The development log tells of each manager that this small chapter lacks.
    ~DebugPanel() override {
        // The world goes first, so that errors logged while it is torn down are also among those
        // taken and checked.
        world.reset();
        EXPECT_THAT(TakeErrors(), Each(HasSubstr("is not in scene")));
    }

    void Press(std::string_view button) {
        // A failed ASSERT returns from this method, so a button that is not active is never
        // clicked.
        ASSERT_TRUE(Find(button)->IsActive()) << button;
        Find<Button>(button)->Click();
        RunFrames();
    }

    void SaveAs(const std::string& name) {
        Find<InputField>("Inp_SaveName")->SetText(name);
        Press("Btn_Save");
    }

    auto Snapshots() { return FilesUnder(Profiles().getCurrentProfilePath("saves")); }
};

TEST_F(DebugPanel, SavesASnapshotAndLoadsItBack) {
    // The whitespace goes, inside the name as well as around it, while the underscore stays.
    SaveAs(" my_Progress one ");
    // Plays on after saving, so that loading has something to undo.
    ReachCheckPoint();
    Press("Btn_Load");
    EXPECT_EQ(Find("ElementOptions")->GetTransform().ChildCount(), 1);
    EXPECT_EQ(Find<Text>("HorLayout/Button/Caption")->GetText(), "my_Progressone");

    const auto before = Find("Managers");
    Press("HorLayout/Button");
    // The scene's name does not change, so the old Managers being gone shows that the snapshot was
    // loaded.
    ASSERT_TRUE(RunUntil([&] { return !before && ActiveScene().Name() == "Test"; }, 20));
    OpenChapter();
    EXPECT_EQ(ValueOf("Door").Value(), 1);
}

TEST_F(DebugPanel, KeepsSnapshotsInTheirFolderAndFreeOfStaleFiles) {
    // Left over under the name that is about to be saved; saving "a" must clear it away.
    disk.Replace(Profiles().getCurrentProfilePath("saves/Test/a_LastVisitedStage"), "stale");
    for (const char* name : {"a", "../b", " "}) SaveAs(name);
    // Of the three names only "a" leaves a file: the one that points out of the folder and the
    // blank one add nothing to it.
    EXPECT_THAT(Snapshots(), ElementsAre(testing::Key("Test/a_Progress")));

    Press("Btn_Load");
    Press("ButtonDel");
    EXPECT_THAT(Snapshots(), IsEmpty());
    EXPECT_FALSE(Find("LoadList")->IsActive());
}

TEST_F(DebugPanel, FiltersTheLogInAnyCase) {
    Press("Btn_HideLogginText");
    Logging::Log("the tide is in");
    Logging::Log("the lamp is lit");
    Find<InputField>("Inp_FilerLogginText")->SetText("TIDE");
    Press("Btn_FilerLogginText");
    EXPECT_THAT(Find<Text>("Txt_LoggingText")->GetText(), AllOf(HasSubstr("tide"), Not(HasSubstr("lamp"))));
}

using DebugPanelInAChapter = ChapterTest;

TEST_F(DebugPanelInAChapter, SetsTheDownscalingButNeverToZeroOrLess) {
    Logging::SetDevelopmentLog(true);
    RunFrames();
    Find<Button>("DEBUGUI")->Click();
    RunFrames();
    const auto slider = Find<Slider>("Sld_ResDownScaling");
    // Lowers the slider's own limit through reflection, so that 0 and -1 reach the code behind it
    // instead of being held back by the slider.
    TypeOf<Slider>().FindField("minValue")->Set(*slider, Engine::Value(-1.f));
    const float& downscaling = Core::Managers::CameraManager::Instance()->ZelphPostEffect->MainDownscaling;
    // The order matters: 0 and -1 must leave the 2 set before them, and 0.5 then shows that small
    // positive values are still taken.
    for (const auto& [value, expected] : {std::pair{2.f, 2.f}, {0.f, 2.f}, {-1.f, 2.f}, {0.5f, 0.5f}}) {
        slider->SetValue(value);
        EXPECT_EQ(downscaling, expected) << value;
    }
}

}  // namespace
}  // namespace KVT::Zelph::Debugging
