/*
 * Builds small scenes from JSON text around three puzzles, works them with a simulated finger and
 * checks where parts end up, which colliders are on and which signals were raised. Each fixture
 * has an opening helper that must run first, since it makes the scene, names the signals to record
 * and enters the puzzle. Tests then slide or turn parts, or call the puzzle's trigger handler
 * directly, and let time run so that snaps and glides can end before anything is read. TakeTrail
 * hands over the recorded signals as one string, with spaces between them, in the order they came.
 */
#include <fmt/format.h>

#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "Support/TheatreTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

/// A counterweight ring with notches every 90°, and two locks that slide 0.1 m from their places in the stack, to dock
/// at the end.
class WeightRing : public TheatreTest {
protected:
    // The reach is pasted into the JSON as text. With notches 90° apart, 45 to either side covers
    // the whole turn, while a smaller reach such as 10 leaves angles that belong to no notch.
    void OpenRing(const char* ringReach = "45") {
        // Doubled braces are literal ones to fmt. Lock i and its place marker share x = 0.1 * i,
        // so Lock0 starts at 0 and Lock1 at 0.1. The turn of -90 about x makes the slider's local
        // z point up, so a lock travels along world y.
        const auto lock = [](int i) {
            return fmt::format(R"({{"template": "Parts/Slider", "position": [{}, 0, -0.2], "rotation": [-90, 0, 0],
                "with": {{"id": "Lock{}", "receiver": "Weights", "end": [0, 0, 0.1], "notches": {{"from": 0, "to": 1, "every": 1, "reach": 0.1}}}}}},
                {{"name": "Place{}", "position": [{}, 0, -0.2]}})",
                               0.1 * i, i, i, 0.1 * i);
        };
        // The lists pair up by index: Place0 is the bottom of the stack and Place1 the top. The
        // Side colliders stand apart at z = 3, because the tests read just whether they are
        // enabled.
        Open(fmt::format(
                 R"({{"name": "Weights", "components": {{"ElevatorWeightOutsideMiniGame": {{
                       "IReceiveSignalHandler": "Stalls", "WeightRing": "Ring", "WeightRingParent": "Ring",
                       "WeightRingBlockingCollider": "Block",
                       "weightLocks": [{{"parent": "Lock0Mount", "weightLock": "Lock0",
                                         "weightLockVerticalColliders": ["Side0"]}},
                                       {{"parent": "Lock1Mount", "weightLock": "Lock1",
                                         "weightLockVerticalColliders": ["Side1"]}}],
                       "weightLocksDefPositionFromBot": ["Place0", "Place1"],
                       "PopButton": "Pop", "PopButtonStart": "PopDown", "PopButtonEnd": "PopUp"}}}}}},
                    {{"name": "Block", "position": [0, 0, 2], "components": {{"BoxCollider": {{"size": [0.01, 0.01, 0.01], "isTrigger": true, "enabled": false}}}}}},
                    {{"template": "Parts/Wheel", "position": [-0.3, 0, 0], "rotation": [-90, 0, 0],
                      "with": {{"id": "Ring", "receiver": "Weights", "size": [0.2, 0.02, 0.2], "loop": true,
                               "notches": {{"from": -360, "to": 360, "every": 90, "reach": {}}}}}}},
                    {}, {},
                    {{"template": "Parts/Slider", "position": [0.3, 0, 0], "rotation": [-90, 0, 0],
                      "with": {{"id": "Pop", "receiver": "Weights", "end": [0, 0, 0.05]}}}},
                    {{"name": "PopDown", "position": [0.3, 0, 0]}}, {{"name": "PopUp", "position": [0.3, 0.05, 0]}},
                    {{"name": "Side0", "position": [0, 0, 3], "components": {{"BoxCollider": {{"size": [0.01, 0.01, 0.01]}}}}}},
                    {{"name": "Side1", "position": [0, 0, 3], "components": {{"BoxCollider": {{"size": [0.01, 0.01, 0.01]}}}}}})",
                 ringReach, lock(0), lock(1)),
             Marking({"MGFinished"}));
        Puzzle().enterMiniGame();
    }

    // Both lookups dereference what Find gives back, so OpenRing has to come first.
    BaseMiniGame& Puzzle() const { return *Find<BaseMiniGame>("Weights"); }
    SnapNormalRotationActionObject& Ring() const { return *Find<SnapNormalRotationActionObject>("Ring"); }
    // Docking shows in the hierarchy: a docked lock is a direct child of the ring and therefore
    // turns with it.
    bool Docked(const char* lock) const { return Find(lock)->GetTransform().Parent() == &Ring().GetTransform(); }
    // PopDown and PopUp lie at y = 0 and y = 0.05, so those two heights mean lowered and raised.
    float PopHeight() const { return Find("Pop")->GetTransform().Position().y; }

    /// Turns the ring, by hand, onto a notch.
    void TurnRing(float degrees) {
        // The angle is relative to where the ring stands, and letting go makes it snap, so the
        // final angle is that of a notch.
        finger.Turn("Ring", degrees);
        // A failed ASSERT in a helper returns from the helper alone; the calling test carries on.
        // The half second that follows is for the button, which moves after the snap.
        ASSERT_TRUE(RunUntil([&] { return !Ring().InSnap() && IsFree(); }));
        RunSeconds(0.5f);
    }
    /// Pushes a lock to the end of its line.
    void PushToRing(const char* lock) {
        // The line is 0.1 long, so a push of 0.12 runs past its end and leaves the lock in the end
        // notch.
        finger.Slide(lock, {0, 0.12f, 0});
        RunSeconds(0.5f);
    }
    void PushPopButton() {
        // Calls the handler as the button's trigger zone would, without moving the button. The
        // cast to a reference throws if the puzzle lacks the interface. A freed lock needs the
        // time afterwards to glide back.
        dynamic_cast<IEnterTriggerZoneHandleActionObject&>(Puzzle()).OnEnterTriggerZoneHandlerActionObject(
            "Pushed", *Find<BaseActionObject>("Pop"));
        RunSeconds(0.5f);
    }
};

TEST_F(WeightRing, ALockDocksAtTheRingsNotchAndThePopButtonFindsItAFullTurnOn) {
    OpenRing();
    PushToRing("Lock1");
    EXPECT_TRUE(Docked("Lock1"));
    EXPECT_NEAR(PopHeight(), 0.05f, 1e-4) << "the button rises while a lock is left to dock";
    // The docked lock rides away with the ring, so no lock sits at the current angle and the
    // button goes down.
    TurnRing(90);
    EXPECT_NEAR(PopHeight(), 0, 1e-4);
    TurnRing(-90);
    TurnRing(-360);
    // The total angle is signed and not wrapped: 0 + 90 - 90 - 360 = -360. The lock was stored at
    // 0, so finding it here means that angles a full turn apart count as the same notch.
    ASSERT_EQ(Ring().SignedTotalDeltaAngle(), -360);
    EXPECT_NEAR(PopHeight(), 0.05f, 1e-4) << "docked at 0, found at -360";
    PushPopButton();
    EXPECT_FALSE(Docked("Lock1"));
    // Lock0 still fills the bottom place at x = 0, which leaves Place1 at 0.1 for the returning
    // lock.
    EXPECT_NEAR(Find("Lock1")->GetTransform().Position().x, 0.1f, 1e-4) << "it glides to the top of the stack";
    EXPECT_NEAR(Find("Lock1")->GetTransform().Position().z, -0.2f, 1e-4);
    EXPECT_NEAR(PopHeight(), 0, 1e-4);
    // One docked lock out of two does not finish the puzzle.
    EXPECT_EQ(TakeTrail(), "");
}

TEST_F(WeightRing, TheLastLockToDockSolvesItAtOnceAndRaisesNoButton) {
    OpenRing();
    PushToRing("Lock1");
    // Carries Lock1 away from the docking point and brings the next notch there for Lock0.
    TurnRing(90);
    PushToRing("Lock0");
    EXPECT_TRUE(Docked("Lock0"));
    EXPECT_EQ(TakeTrail(), "MGFinished");
    // Lock0 does sit at the current angle, but with no lock left to dock the button stays down.
    EXPECT_NEAR(PopHeight(), 0, 1e-4);
}

TEST_F(WeightRing, ALockThatDocksFromBelowTheTopLeavesTheOthersTheirPlaces) {
    OpenRing();
    PushToRing("Lock0");
    ASSERT_TRUE(Docked("Lock0"));
    // Half the way to the end, so the lock does not dock and glides back on release. Places are
    // filled from the bottom by the locks that remain, hence x = 0 and not the 0.1 it started
    // from.
    finger.Slide("Lock1", {0, 0.05f, 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(Find("Lock1")->GetTransform().Position().x, 0, 1e-4)
        << "let go, the one lock left glides to the bottom place";
    EXPECT_NEAR(Find("Lock1")->GetTransform().Position().z, -0.2f, 1e-4);
    EXPECT_TRUE(IsFree());
}

TEST_F(WeightRing, ALockDocksOnlyWhileTheRingRestsOnANotch) {
    OpenRing();
    // Setting the angle and then applying it puts the ring between notches without a release,
    // which would snap it. At 30 it is still within the 45 of the notch at 0, so reach alone is
    // not enough for docking.
    Ring().SetSignedTotalDeltaAngle(30);
    Ring().setObjectPositionByCurrentDelta();
    PushToRing("Lock1");
    EXPECT_FALSE(Docked("Lock1")) << "the ring stands within reach of its notch at 0, but off it";
    EXPECT_NEAR(Find("Lock1")->GetTransform().Position().y, 0, 1e-4) << "let go, it glides back";
    EXPECT_NEAR(PopHeight(), 0, 1e-4);
    // With nothing docked the button has no lock to free, and pushing it must change nothing.
    PushPopButton();
    EXPECT_FALSE(Docked("Lock1"));
    // From 30 the hand brings the ring to 60, which is nearer to 90 than to 0, so the snap ends at
    // 90.
    TurnRing(30);
    ASSERT_EQ(Ring().SignedTotalDeltaAngle(), 90);
    PushToRing("Lock1");
    EXPECT_TRUE(Docked("Lock1"));
    EXPECT_NEAR(PopHeight(), 0.05f, 1e-4);
    TurnRing(-90);
    EXPECT_NEAR(PopHeight(), 0, 1e-4) << "it docked at 90";
}

TEST_F(WeightRing, WhileTheRingIsHeldTheDockedLocksStandAsideUntilAFrameAfterItsSnap) {
    OpenRing();
    PushToRing("Lock1");
    const auto& side = *Find<Collider>("Side1");
    // Taking hold is enough to switch off the docked lock's side collider and to make the ring's
    // body dynamic; no turn is needed yet.
    finger.Press(Place("Ring", {0.08f, 0, 0}));
    EXPECT_FALSE(side.Enabled());
    EXPECT_TRUE(Find<Collider>("Side0")->Enabled()) << "an undocked lock keeps its own";
    EXPECT_FALSE(Ring().RigidBody()->IsKinematic());
    // Moves a quarter of the way round the ring, so that the release has a turn to complete with a
    // snap.
    finger.MoveTo(Place("Ring", {0, 0, 0.08f}));
    finger.Release();
    ASSERT_TRUE(RunUntil([&] { return Ring().InSnap(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return !Ring().InSnap(); }, 2));
    // RunUntil stops as soon as the snap is over, and the collider is still off at that point. It
    // takes the frames below to come back, together with the kinematic body.
    EXPECT_FALSE(side.Enabled());
    RunFrames(2);
    EXPECT_TRUE(side.Enabled());
    EXPECT_TRUE(Ring().RigidBody()->IsKinematic());
}

TEST_F(WeightRing, ARingOutsideEveryNotchFindsNoDockedLock) {
    // With a reach of 10 the notches at 0 and 90 cover -10 to 10 and 80 to 100, so 30 falls
    // between them.
    OpenRing("10");
    PushToRing("Lock1");
    ASSERT_TRUE(Docked("Lock1"));
    Ring().SetSignedTotalDeltaAngle(30);
    Ring().setObjectPositionByCurrentDelta();
    PushPopButton();
    EXPECT_TRUE(Docked("Lock1")) << "the lock docked at 0 is not at 30";
}

/// Three rings on arches, each with one notch that is both its mark and its contact, and a lever.
class RingLock : public TheatreTest {
protected:
    // The extra text goes straight after the lever's object in the scene list, so it has to begin
    // with a comma.
    void OpenLock(const std::string& more = "") {
        // The slider and the arch it runs on share the id as a prefix, and the puzzle's entries
        // look up the notch by that same path, such as TopArch/Notch.
        const auto ring = [](const char* id, float y) {
            return fmt::format(R"({{"template": "Parts/CurveSlider", "position": [-0.1, {}, 0], "rotation": [-90, 0, 0],
                "with": {{"id": "{}", "receiver": "Lock", "curves": "{}Arch"}},
                "children": [{{"template": "Workbench/Arch", "name": "{}Arch"}}]}})",
                               y, id, id, id);
        };
        const auto circle = [](const char* id) {
            return fmt::format(
                R"({{"circle": "{}", "finishSnap": "{}Arch/Notch", "rotationTriggerContacts": ["{}Arch/Notch"]}})", id,
                id, id);
        };
        Open(fmt::format(R"({{"name": "Lock", "components": {{"ElevatorMiniGame": {{"IReceiveSignalHandler": "Stalls",
                               "upCircle": {}, "middleCircle": {}, "downCircle": {}, "lever": "Lever"}}}}}},
                            {}, {}, {},
                            {{"template": "Parts/Wheel", "position": [0.25, 0, 0], "rotation": [-90, 0, 0],
                              "with": {{"id": "Lever", "receiver": "Lock", "from": 0, "to": 90}}}}{})",
                         circle("Top"), circle("Middle"), circle("Bottom"), ring("Top", 0.12f), ring("Middle", 0),
                         ring("Bottom", -0.12f), more),
             Marking({"FINISH_CIRCLES_MINIGAME", "TOP_CIRCLE_ROTATION", "MIDDLE_CIRCLE_ROTATION",
                      "BOTTOM_CIRCLE_ROTATION", "MGFinished"}));
        Find<BaseMiniGame>("Lock")->enterMiniGame();
    }

    /// Slides a ring onto its notch and lets it go there.
    void Settle(const char* ring) {
        finger.Slide(ring, {0.1f, 0, 0.05f});
        RunSeconds(1);
    }

    // Stands in for the lever reaching its trigger zone; the lever itself is not moved. The trail
    // is emptied by reading it, so a second pull reports its own signals alone.
    std::string Pull() {
        dynamic_cast<IEnterTriggerZoneHandleActionObject&>(*Find<BaseMiniGame>("Lock"))
            .OnEnterTriggerZoneHandlerActionObject("Pulled", *Find<BaseActionObject>("Lever"));
        return TakeTrail();
    }
};

TEST_F(RingLock, APullTurnsTheRingsBelowOnlyWhileTheRingsAboveRestOnAContact) {
    // The signals are expected in order, from the top ring downwards.
    struct Case {
        std::vector<const char*> settled;
        const char* signals;
    };
    for (const Case& c : {Case{{}, "TOP_CIRCLE_ROTATION"},
                          {{"Bottom"}, "TOP_CIRCLE_ROTATION"},
                          {{"Middle"}, "TOP_CIRCLE_ROTATION MIDDLE_CIRCLE_ROTATION"},
                          {{"Middle", "Bottom"}, "TOP_CIRCLE_ROTATION MIDDLE_CIRCLE_ROTATION BOTTOM_CIRCLE_ROTATION"},
                          {{"Top", "Middle", "Bottom"}, "FINISH_CIRCLES_MINIGAME"}}) {
        // A new scene for each case, so that rings settled in the previous one do not count.
        OpenLock();
        for (const char* ring : c.settled) Settle(ring);
        EXPECT_EQ(Pull(), c.signals) << c.settled.size() << " settled";
    }
}

TEST_F(RingLock, ARingKeepsTheAnswerOfItsLastReleaseWhileItIsHeldOrMovedElsewhere) {
    OpenLock();
    for (const char* ring : {"Top", "Middle", "Bottom"}) Settle(ring);
    // The ring is held and moved off its notch without a release, so the answer stored at the last
    // release still stands and the pull finishes.
    finger.Press("Middle");
    finger.MoveTo(Place("Middle", {-0.05f, 0, -0.05f}));
    EXPECT_EQ(Pull(), "FINISH_CIRCLES_MINIGAME") << "held off its notch";
    finger.Release();
    RunSeconds(1);
    EXPECT_EQ(Pull(), "TOP_CIRCLE_ROTATION") << "let go off it";
}

TEST_F(RingLock, TheEyepieceSwitchedOnInsideLosesTheAchievementForGood) {
    OpenLock(R"(, {"name": "Powers", "components": {"PowersManager": {}}})");
    auto& lock = *Find<BaseMiniGame>("Lock");
    // The flag is read through the type information by its name, so renaming the field breaks this
    // test and not the build.
    const auto used = [&] { return std::get<bool>(lock.GetType().FindField("wasOculusUse")->Get(lock)); };
    auto& power = Managers::PowersManager::Instance()->PowerChanged;
    // Switching off is no use of the power and leaves the flag unset; after a switch on, a later
    // switch off does not clear it.
    power.Raise(false);
    EXPECT_FALSE(used());
    power.Raise(true);
    power.Raise(false);
    EXPECT_TRUE(used());

    // The flag stays set once raised, so the next part needs a new scene. The manager is new too,
    // which is why its instance is fetched again instead of using the reference above.
    OpenLock(R"(, {"name": "Powers", "components": {"PowersManager": {}}})");
    Find<BaseMiniGame>("Lock")->exitMiniGame();
    Managers::PowersManager::Instance()->PowerChanged.Raise(true);
    EXPECT_FALSE(std::get<bool>(
        Find<BaseMiniGame>("Lock")->GetType().FindField("wasOculusUse")->Get(*Find<BaseMiniGame>("Lock"))))
        << "outside the puzzle it is not heard";
    Find<BaseMiniGame>("Lock")->enterMiniGame();
    // Destroyed while inside the puzzle, and so while listening. The frames let the destruction
    // take effect. The final raise has no expectation: it has to get through with the listener
    // gone.
    Destroy(Find("Lock"));
    RunFrames(2);
    Managers::PowersManager::Instance()->PowerChanged.Raise(true);
}

TEST_F(RingLock, TheLeverCannotBeTakenWhileARingSnaps) {
    OpenLock();
    const auto& lever = *Find<BaseActionObject>("Lever");
    // The first collider of the lever's body stands for whether a finger can take hold of it.
    const auto grabbable = [&] { return lever.RigidBodyColliders().front()->Enabled(); };
    EXPECT_TRUE(grabbable());
    finger.Press("Middle");
    finger.MoveTo(Place("Middle", {0.1f, 0, 0.05f}));
    finger.Release();
    // The collider goes off when the snap begins, not at the release itself, so both changes are
    // waited for with a time limit.
    EXPECT_TRUE(RunUntil([&] { return !grabbable(); }, 1)) << "while the ring snaps onto its notch";
    EXPECT_TRUE(RunUntil([&] { return grabbable(); }, 2));
}

/// Weights on a walker's graph of three nodes, one to a column: A to the left, B in the middle and C to the right.
class Balance : public TheatreTest {
protected:
    void OpenBalance(int valueOfWeight, int valueOfA, int valueOfB) {
        // The reference points span the area in which the dummy moves, and the shown weight
        // mirrors it between ShownUp and ShownDown. Indicators run from 0 to 1.4.
        Open(fmt::format(R"({{"name": "Balance", "components": {{"ElevatorWeightInsideMiniGame": {{
                "IReceiveSignalHandler": "Stalls",
                "selectorDummyPosRefUpPos": "RefUp", "selectorDummyPosRefDownPos": "RefDown",
                "selectorDummyPosRefLeftPos": "RefLeft", "selectorDummyPosRefRightPos": "RefRight",
                "selectorPosUp": "ShownUp", "selectorPosDown": "ShownDown",
                "DummySelectors": [{{"dummyAO": "Dummy", "selector": "Shown", "selectorValue": {}}}],
                "ColumnLeft": [{{"graphNode": "Grooves/A", "value": {}}}],
                "ColumnMid": [{{"graphNode": "Grooves/B", "value": {}}}],
                "ColumnRight": [{{"graphNode": "Grooves/C", "value": 0}}],
                "weightIndicatorLeft": "L", "weightIndicatorLeft_Down": "L0", "weightIndicatorLeft_Up": "L1",
                "weightIndicatorMid": "M", "weightIndicatorMid_Down": "M0", "weightIndicatorMid_Up": "M1",
                "weightIndicatorRight": "R", "weightIndicatorRight_Down": "R0", "weightIndicatorRight_Up": "R1"}}}},
              "children": [
                {{"name": "RefUp", "position": [0, 0.1, 0]}}, {{"name": "RefDown", "position": [0, -0.1, 0]}},
                {{"name": "RefLeft", "position": [0, 0, 0]}}, {{"name": "RefRight", "position": [0.12, 0, 0]}},
                {{"name": "Shown"}}, {{"name": "ShownUp", "position": [1, 1, 0]}}, {{"name": "ShownDown", "position": [1, 0, 0]}},
                {{"name": "L"}}, {{"name": "L0", "position": [0, 0, 0]}}, {{"name": "L1", "position": [0, 1.4, 0]}},
                {{"name": "M"}}, {{"name": "M0", "position": [0, 0, 0]}}, {{"name": "M1", "position": [0, 1.4, 0]}},
                {{"name": "R"}}, {{"name": "R0", "position": [0, 0, 0]}}, {{"name": "R1", "position": [0, 1.4, 0]}}]}},
              {{"template": "Parts/Walker", "rotation": [-90, 0, 0], "with": {{"id": "Dummy", "receiver": "Balance",
                 "graph": "Grooves"}}, "children": [{{"template": "Workbench/Grooves", "name": "Grooves"}}]}})",
                         valueOfWeight, valueOfA, valueOfB),
             Marking({"MGFinished"}));
        Find<BaseMiniGame>("Balance")->enterMiniGame();
    }

    float Indicator(const char* name) const { return Find(name)->GetTransform().Position().y; }
};

TEST_F(Balance, TheIndicatorsShowTheTotalsFromTheStart) {
    // The weight of -7 covers A's 7: the left column holds -7, the middle -3 and the right 0.
    OpenBalance(-7, 7, -3);
    // Heights follow (total + 7) / 14 * 1.4: -7 gives 0, -3 gives 0.4 and 0 gives 0.7. The
    // weight's value replaces that of its node; were it added, the left column would hold 0.
    EXPECT_NEAR(Indicator("L"), 0, 1e-5);
    EXPECT_NEAR(Indicator("M"), 0.4f, 1e-5);
    EXPECT_NEAR(Indicator("R"), 0.7f, 1e-5);
}

TEST_F(Balance, AWeightMovedToAnotherColumnTakesTheValueOfTheNodeThatItCovers) {
    // The weight of 0 starts on A, so the middle column shows B's 5: (5 + 7) / 14 * 1.4 = 1.2.
    OpenBalance(0, 0, 5);
    EXPECT_NEAR(Indicator("M"), 1.2f, 1e-5);
    // Moves the weight from A onto B. Its 0 now hides the 5, the three columns come to 0 and the
    // puzzle is solved.
    finger.Slide("Dummy", {0.12f, 0, 0});
    ASSERT_TRUE(RunUntil([] { return IsFree(); }));
    EXPECT_EQ(TakeTrail(), "MGFinished") << "at the end of the snap, before the indicators have moved";
    RunSeconds(0.5f);
    EXPECT_NEAR(Indicator("L"), 0.7f, 1e-5);
    EXPECT_NEAR(Indicator("M"), 0.7f, 1e-5);
    // A turn of -22.5° reads as 337.5, since the angle comes back between 0 and 360.
    EXPECT_NEAR(Find("Shown")->GetTransform().LocalEulerAngles().y, 360 - 22.5f, 0.01f)
        << "at the right reference it turns right";

    OpenBalance(0, 0, 5);
    // Leaving comes before the slide, so the same move that solved the puzzle above now raises
    // nothing.
    Find<BaseMiniGame>("Balance")->exitMiniGame();
    finger.Slide("Dummy", {0.12f, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(TakeTrail(), "") << "a puzzle that was left does not move";
}

}  // namespace
