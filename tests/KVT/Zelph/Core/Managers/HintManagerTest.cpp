/*
 * Lets long stretches of game time pass and checks when the hint button appears, when further hint
 * levels open and what starts the wait over. Pass covers the waits in coarse frames, while Play
 * scripts and taps run at the usual frame time. Most waits are tested from both sides, just short
 * of the limit and just beyond it. The last test drives the tutorial hand by method name.
 */
#include "KVT/Zelph/Core/Managers/HintManager.h"

#include "Engine/Content/TypeInfo.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/Managers/SkippingManager.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"
#include "Support/StudyTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using Managers::HintManager;

namespace {

class HintTimers : public StudyTest {
protected:
    bool ButtonShown() const { return Find<UI::ControlAnimator>("HintPanel")->panelInOpenedState(); }
    static int Level() { return HintManager::Instance()->CurrentHintLevel(); }

    void Pass(float seconds) {
        // Quarter-second frames keep waits of a minute short to run. The usual step is put back
        // afterwards, since taps and Play scripts need finer frames.
        const float usual = std::exchange(frameTime, 0.25f);
        RunSeconds(seconds);
        frameTime = usual;
    }
};

TEST_F(HintTimers, LevelsOpenOneAfterAnother) {
    // The button is due between 28 and 31 seconds; the next level, counted from opening the hint,
    // between about 58 and 61.
    Pass(28);
    EXPECT_FALSE(ButtonShown());
    Pass(3);
    Play("tap HintButton\nuntil text \"New item\" within 1");
    Pass(58);
    Play("expect not text \"New item\"");
    EXPECT_EQ(Level(), 1);
    Pass(3);
    Play(
        "tap HintButton\nuntil text \"Item completed\" within 1\nwait 0.3\ntap HintLevels/HintLevel\nexpect text \"New "
        "item\"");
}

TEST_F(HintTimers, ProgressStartsOverWithTheNextHint) {
    Pass(31);
    // Progress hides the shown button and restarts the wait, so another 31 seconds are needed for
    // the next hint.
    JoinKey();
    Pass(1);
    EXPECT_FALSE(ButtonShown());
    Pass(31);
    Play(
        "tap HintButton\nuntil text \"does not fit\" within 1\nwait 0.3\ntap HintButton\nuntil not text \"does not "
        "fit\" within 0.5");
}

TEST_F(HintTimers, TheButtonStaysAwayWhileASequenceCanBeSkippedAndComesAfter) {
    const auto skipping = Managers::SkippingManager::Instance();
    skipping->setSkippingEnable(true);
    // Progress made meanwhile brings up the next hint.
    JoinKey();
    Pass(40);
    EXPECT_FALSE(ButtonShown()) << "the skip panel stands in its place";
    skipping->setSkippingEnable(false);
    // The 40 seconds spent under the skip panel do not count; the wait runs in full from the
    // moment skipping ends.
    Pass(28);
    EXPECT_FALSE(ButtonShown());
    Pass(3);
    EXPECT_TRUE(ButtonShown());
}

TEST_F(HintTimers, SwitchingHintsOffAndOnDuringAWaitLeavesLevelsOpening) {
    Pass(31);
    mouse.Tap("HintButton");
    // No frame runs between switching off and on, so a level wait already under way meets both
    // changes at once.
    for (bool enabled : {false, true}) HintManager::Instance()->panelHintButtonEnabled(enabled);
    Play("tap 58,668\nwait 0.4\nexpect not text \"New item\"");
    Pass(31);
    mouse.Tap("HintButton");
    Pass(61);
    EXPECT_EQ(Level(), 2);
}

TEST_F(HintTimers, TheTutorialsHandTapsOverItsTarget) {
    // Takes the last component on the object, so the hand's own component must stay last there.
    // Its methods are then called by name through the type's method table.
    const auto hand = Find("TutorialHand")->GetAll<Component>().back();
    const auto call = [&](const char* method, std::vector<Value> arguments) {
        hand->GetType().FindMethod(method)->Invoke(*hand, arguments);
    };
    call("MoveRingsOnGameObject", {0});
    call("PlayAnimation", {std::string("Tap")});
    const auto ring = Find<Image>("Ring1");
    ASSERT_TRUE(RunUntil([&] { return ring->Enabled(); }, 1));
    const Vec3 door = Camera::Main()->WorldToScreenPoint(Find<Transform>("Door")->Position());
    EXPECT_LT(Distance(ring->GetTransform().Position().XY(), door.XY()), 1);
    // An index outside the list is reported as an error, and the hand can still be stopped
    // afterwards.
    call("MoveFingerPrintOnGameObject", {99});
    RunFrames();
    ExpectError("the GameobjectList has no object 99");
    call("StopAnimation", {});
    EXPECT_FALSE(ring->Enabled() || hand->Owner().IsActive());
}

}  // namespace
