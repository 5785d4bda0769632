/*
 * Plays parts inside a whole chapter with a profile and follows their effects out to the saved
 * progress and the stage's values. The fixture enters the chapter before each test, and entering
 * again shows what a load restores.
 */
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "Support/PlayTest.h"
#include "Support/Profiled.h"
#include "Support/SavingTest.h"

using namespace Engine;
using KVT::Zelph::Core::InputControl::SnapNormalRotationActionObject;

namespace {

class PartsInAChapter : public PlayTest {
protected:
    PartsInAChapter() { Enter(); }

    void Enter() {
        OpenWithProfile(*this, "Strongroom");
        RunSeconds(0.6f);
    }

    float Angle() const { return Find<SnapNormalRotationActionObject>("Wheel")->SignedTotalDeltaAngle(); }
};

TEST_F(PartsInAChapter, AWheelThatSnapsToItsSolutionSavesTheGame) {
    // 50 degrees stops short of the solution at 90, so nothing may be saved yet; 35 more brings
    // the wheel close enough to snap there.
    finger.Turn("Wheel", 50);
    RunSeconds(0.4f);
    EXPECT_THAT(SavingTest::Saved("Data/1_Progress"), testing::Not(testing::HasSubstr("Unlocked")));
    finger.Turn("Wheel", 35);
    RunSeconds(0.4f);
    EXPECT_THAT(SavingTest::Saved("Data/1_Progress"), testing::HasSubstr("Unlocked"));

    // After loading, the wheel must stand at its solution and no longer turn.
    Enter();
    EXPECT_EQ(Find("Wheel")->GetTransform().LocalRotation(), Quat::Euler(0, 90, 0));
    finger.Turn("Wheel", 45);
    EXPECT_EQ(Angle(), 90);
}

TEST_F(PartsInAChapter, SendersAndObserversReachTheStage) {
    const auto rings = [&](const std::function<void()>& play) {
        // Cleared first, so that an earlier ring cannot count for this action.
        SavingTest::ValueOf("Rung").SetValue(0);
        play();
        RunSeconds(0.3f);
        return SavingTest::ValueOf("Rung").GetValueAsBool();
    };
    for (auto [name, onDrag] : {std::pair{"Bell", false}, {"Button", true}, {"Clapper", false}}) {
        EXPECT_TRUE(rings([&] { mouse.Tap(name); })) << name;
        EXPECT_EQ(rings([&] { mouse.DragBy(name, {25, 0}, 0.1f); }), onDrag) << name;
    }
    EXPECT_TRUE(rings([&] { Find<Rigidbody>("Coin")->SetKinematic(false); }));
    // The first 45 degrees must stay silent; the second reaches 90 and rings.
    EXPECT_FALSE(rings([&] { mouse.Turn("Wheel", 45); }));
    EXPECT_TRUE(rings([&] { mouse.Turn("Wheel", 45); }));
    EXPECT_NEAR(KVT::Zelph::Core::Managers::StageManager::Instance()->GetInternalModuleValues().x, 0.525f, 0.003f);
}

}  // namespace
