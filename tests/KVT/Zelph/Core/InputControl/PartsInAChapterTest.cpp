#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "Support/PlayTest.h"
#include "Support/SavingTest.h"

using namespace Engine;
using KVT::Zelph::Core::InputControl::SnapNormalRotationActionObject;

namespace {

class PartsInAChapter : public PlayTest {
protected:
    PartsInAChapter() { Enter(); }

    void Enter() {
        Restart();
        Load("Start");
        Load("Strongroom");
        SavingTest::Profiles().AddNewPlayerProfile("Anna", false);
        SavingTest::Profiles().ActivateAnotherProfile("Anna");
        Load("Strongroom");
        RunSeconds(0.6f);
    }

    float Angle() const { return Find<SnapNormalRotationActionObject>("Wheel")->SignedTotalDeltaAngle(); }
};

TEST_F(PartsInAChapter, AWheelThatSnapsToItsSolutionSavesTheGame) {
    finger.Turn("Wheel", 50);
    RunSeconds(0.4f);
    EXPECT_THAT(SavingTest::Saved("Data/1_Progress"), testing::Not(testing::HasSubstr("Unlocked")));
    finger.Turn("Wheel", 35);
    RunSeconds(0.4f);
    EXPECT_THAT(SavingTest::Saved("Data/1_Progress"), testing::HasSubstr("Unlocked"));

    Enter();
    EXPECT_EQ(Find("Wheel")->GetTransform().LocalRotation(), Quat::Euler(0, 90, 0));
    finger.Turn("Wheel", 45);
    EXPECT_EQ(Angle(), 90);
}

TEST_F(PartsInAChapter, ATapSendsItsSignalToTheStageButADragDoesNot) {
    mouse.DragBy("Bell", {25, 0});
    EXPECT_EQ(SavingTest::ValueOf("Rung").Value(), 0);
    mouse.Tap("Bell");
    EXPECT_EQ(SavingTest::ValueOf("Rung").Value(), 1);
}

}  // namespace
