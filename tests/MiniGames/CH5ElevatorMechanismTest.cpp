/*
 * Runs a lift on a stage and checks its state, which goes from 0 at the top to 1 at the bottom,
 * against the cabin's height, the graph values and the trail of signals. The lever sets which ways
 * the ratchet allows, the wheel winds the cabin by hand, and with the wheel placed the cabin can
 * also run by itself. Values that a run depends on are set first, and then a lever report or the
 * `fire` signal makes the mechanism look at them. A second fixture joins two handles by a gear and
 * checks which way each is blocked at its pawl.
 */
#include <fmt/format.h>

#include "Engine/Content/Resources.h"
#include "KVT/Zelph/Core/LogicHandler.h"
#include "MiniGames/CH5ElevatorMechanism.h"
#include "Support/TheatreTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::Graphs::Value::ValueNode;
using Brake = CH5ElevatorMechanism::ElevatorBrakeStateType;

namespace {

/// A lift with a lever that turns from 0° to 100° and a wind-up wheel that turns once over the travel, whose cabin
/// runs from 1 m up to 1 m down. The stage marks every signal of the lift.
class Lift : public TheatreTest {
protected:
    // Opens the lift with its values in a graph asset, so that the mechanism reaches them by
    // references such as `Lift#Placed`. The stage's own graph turns four of the lift's signals
    // into marks, and its `fire` entry calls the mechanism's check by name.
    void OpenLift() {
        AddFile("Lift.json", R"({"type": "ValueGraph", "nodes": {"Placed": {}, "Hooked": {}, "Secured": {},
            "Down": {}, "Up": {}, "Doors": {}, "Near": {}, "Moving": {}, "Once": {}}})");
        Open(R"({"name": "Lift", "components": {"IdentifiableComponent": {"id": "Lift"}, "CH5ElevatorMechanism": {
                   "ElevatorDirectionLever": "Lever", "ElevatorDummyWheel": "Crank", "IReceiveSignalHandler": "Stalls",
                   "Cabin": "Cabin", "CabinUp": "CabinUp", "CabinDown": "CabinDown",
                   "ElevatorWasOnceDown": "Lift#Once", "ElevatorWheelPlaced": "Lift#Placed",
                   "ElevatorWeightHookedUp": "Lift#Hooked", "VAR_ElevatorSecuredInDownPos": "Lift#Secured",
                   "VAR_ElevatorInDownPos": "Lift#Down", "VAR_ElevatorInUpPos": "Lift#Up",
                   "WeightTrapDoorOpened": "Lift#Doors", "VAR_ElevatorNewarDownPos": "Lift#Near",
                   "VAR_ElevatorMoving": "Lift#Moving"}},
                 "children": [
                   {"template": "Parts/Wheel", "position": [-0.15, 0, 0], "rotation": [-90, 0, 0],
                    "with": {"id": "Lever", "receiver": "Lift", "from": 0, "to": 100}},
                   {"template": "Parts/Wheel", "position": [0.15, 0, 0], "rotation": [-90, 0, 0],
                    "with": {"id": "Crank", "receiver": "Lift", "from": 0, "to": 360}},
                   {"name": "Cabin", "position": [0, 0.3, 2]}, {"name": "CabinUp", "position": [0, 1, 2]},
                   {"name": "CabinDown", "position": [0, -1, 2]},
                   {"name": "Link", "components": {"ElevatorWheelFixLastColDirection": {"handle1": "Lever",
                                                                                       "handle2": "Crank"}}}]})",
             fmt::format(R"("graph": {{"on": {{"ElevatorCameIntoDownPosition": {}, "ElevatorCameIntoUpPosition": {},
                   "ElevatorStoppedSound": {}, "QTX_ElevLocked": {},
                   "fire": {{"type": "Reflection", "objectID": "Lift",
                             "call": "CH5ElevatorMechanism.CheckIfWeShouldFireAcceleration"}}}}}})",
                         Mark("ElevatorCameIntoDownPosition"), Mark("ElevatorCameIntoUpPosition"),
                         Mark("ElevatorStoppedSound"), Mark("QTX_ElevLocked")));
        // Drops whatever was marked while the stage opened, so that a test's trail holds nothing
        // but what the test caused.
        TakeTrail();
    }

    CH5ElevatorMechanism& Mechanism() const { return *Find<CH5ElevatorMechanism>("Lift"); }
    ValueNode& Value(const char* name) const {
        // The same `Lift#` reference that the mechanism's fields use, so a value set here is the
        // one the lift reads, and a value that the lift sets can be read here.
        return *LoadAsset<ValueNode>(ActiveScene(), fmt::format("Lift#{}", name));
    }
    float State() const { return Mechanism().InternalState(); }
    float CabinHeight() const { return Find("Cabin")->GetTransform().Position().y; }
    // Takes the way through the stage's graph. Setting a value does not by itself start a run, so
    // tests that set one after the last lever report call this next.
    void Fire() { Find<LogicHandler>("Stalls")->SendSignal("fire"); }

    /// Puts the lever at that share of its turn, as its reports would.
    void SetLever(float phase) {
        auto& lever = *Find<SnapNormalRotationActionObject>("Lever");
        lever.setObjectByPhase(phase);
        Mechanism().OnMovingActionObject(true, lever);
    }

    /// Seconds until the value is set, or a minute.
    float SecondsUntil(const char* value) {
        const float start = Time::Now();
        // A timeout gives 60, far from the 8.17 s expected of a full run, so the caller's
        // comparison fails with a clear number.
        if (!RunUntil([&] { return Value(value).GetValueAsBool(); }, 60)) return 60;
        return Time::Now() - start;
    }
};

TEST_F(Lift, LeavesAndReachesItsEndsInTheSameTimeAtAnyFrameRate) {
    // From rest, the speed grows by 0.05 a second for 3 s and then holds: 3 s for the first 0.225 of the travel.
    const float travel = 3 + (1 - 0.225f) / 0.15f;
    for (const float rate : {30.f, 60.f, 240.f}) {
        // Set before the stage opens, so the whole run uses one step. The tolerance of 0.1 s is
        // three frames at the slowest rate.
        frameTime = 1 / rate;
        OpenLift();
        finger.Turn("Lever", 50);
        EXPECT_EQ(Mechanism().ElevatorBrakeState(), Brake::ElevatorCanMoveUpAndDown);
        EXPECT_EQ(State(), 0) << "nothing runs before the wheel is placed";
        // The lever has already reported, at a time when the wheel was missing, so the check has
        // to be asked for again once the value is set.
        Value("Placed").SetValue(1);
        Fire();
        EXPECT_NEAR(SecondsUntil("Down"), travel, 0.1f) << rate << " frames a second";
        EXPECT_EQ(State(), 1);
        EXPECT_EQ(CabinHeight(), -1);
        EXPECT_EQ(Value("Once").Value(), 1);
        EXPECT_EQ(TakeTrail(), "ElevatorCameIntoDownPosition ElevatorStoppedSound") << rate;

        // Without the weight the cabin runs down; with the weight hooked up and the trap doors
        // open, the same lever setting takes it up.
        Value("Hooked").SetValue(1);
        Value("Doors").SetValue(1);
        Fire();
        EXPECT_NEAR(SecondsUntil("Up"), travel, 0.1f) << rate << " frames a second";
        EXPECT_EQ(CabinHeight(), 1);
        EXPECT_EQ(Value("Down").Value(), 0);
        EXPECT_EQ(TakeTrail(), "ElevatorCameIntoUpPosition ElevatorStoppedSound") << rate;
    }
}

TEST_F(Lift, TheRatchetStopsAWoundCabinOnTheNextBrakePointAndSaysSoOnce) {
    OpenLift();
    EXPECT_EQ(Mechanism().ElevatorBrakeState(), Brake::ElevatorCanMoveOnlyUp) << "until the lever first reports";
    // 30 of the wheel's 360 degrees would be 0.083 of the travel. State 0 is itself a brake point,
    // so the ratchet holds the cabin there.
    finger.Turn("Crank", 30);
    EXPECT_EQ(State(), 0) << "going only up, it cannot leave a brake point downwards";
    SetLever(0.5f);
    // With both ways free, the same turn brings the state to about 0.083, between the brake points
    // 0 and 0.133. The bounds make sure of that, because the next step needs a cabin that is
    // between two points.
    finger.Turn("Crank", 30);
    ASSERT_GT(State(), 0.05f);
    ASSERT_LT(State(), 0.13f);
    SetLever(1);
    // The turn would lead to about 0.25, but a cabin already under way downwards is caught on the
    // next brake point. The comparison is exact because the state is set to the point itself, not
    // left near it.
    finger.Turn("Crank", 60);
    EXPECT_EQ(State(), 0.133f);
    EXPECT_FLOAT_EQ(CabinHeight(), 1 - 2 * 0.133f);
    EXPECT_EQ(TakeTrail(), "ElevatorStoppedSound");
    EXPECT_NEAR(Find<SnapNormalRotationActionObject>("Crank")->getRotatingPhase(), 0.133f, 1e-5)
        << "the wheel is put back to the state";
}

TEST_F(Lift, ClosedTrapDoorsHoldACabinThatComesUpAtTheLastBrakePoint) {
    // `after` is the state expected once the wheel has been wound back by 45 degrees from the
    // bottom.
    struct Case {
        bool hooked;
        bool doors;
        float after;
    };
    // 45 degrees are 0.125 of the travel, so a free cabin comes up from 1 to 0.875. With the
    // weight hooked and the doors shut it is held on the way, at 0.931; without the weight the
    // doors do not matter at this step.
    for (const Case& c : {Case{true, false, 0.931f}, {false, false, 0.875f}, {true, true, 0.875f}}) {
        OpenLift();
        Value("Placed").SetValue(1);
        SetLever(0.5f);
        // Ten degrees more than the full travel, so the state surely reaches 1, where it stops.
        finger.Turn("Crank", 370);
        ASSERT_EQ(State(), 1) << "a held wheel winds it down past every brake point";
        Value("Hooked").SetValue(c.hooked);
        Value("Doors").SetValue(c.doors);
        finger.Turn("Crank", -45);
        EXPECT_NEAR(State(), c.after, 0.002f) << "hooked " << c.hooked << ", doors open " << c.doors;
        // Once the cabin rests at 0.931 the shut doors hold it for good: winding on does not help,
        // and neither does taking the weight off, although a cabin that came up without the weight
        // passed this point.
        if (c.after == 0.931f) {
            finger.Turn("Crank", -45);
            Value("Hooked").SetValue(0);
            finger.Turn("Crank", -45);
            EXPECT_EQ(State(), 0.931f) << "resting there with the doors shut, it goes up in no way";
        }
    }
}

TEST_F(Lift, TheLeverSetsTheRatchetAtItsThresholds) {
    // Both thresholds belong to the middle of the scale's lower side: exactly 0.4 still means down
    // only and exactly 0.6 still means both ways. On this lever they lie at 40 and 60 degrees.
    for (auto [phase, setting] : {std::pair{0.f, Brake::ElevatorCanMoveOnlyDown},
                                  {0.4f, Brake::ElevatorCanMoveOnlyDown},
                                  {0.41f, Brake::ElevatorCanMoveUpAndDown},
                                  {0.6f, Brake::ElevatorCanMoveUpAndDown},
                                  {0.61f, Brake::ElevatorCanMoveOnlyUp}}) {
        OpenLift();
        SetLever(phase);
        EXPECT_EQ(Mechanism().ElevatorBrakeState(), setting) << phase;
    }
}

TEST_F(Lift, ASecuredCabinMovesForNothingAndSaysItIsLocked) {
    OpenLift();
    Value("Placed").SetValue(1);
    Value("Secured").SetValue(1);
    // The values come first, since this report is what makes the lift try to run down. The refusal
    // is marked once, and neither the wheel nor the 5 s of waiting adds another mark.
    SetLever(0);
    finger.Turn("Crank", 90);
    RunSeconds(5);
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(TakeTrail(), "QTX_ElevLocked");
}

TEST_F(Lift, ARunStopsOnlyOnceTheRatchetForbidsItsWay) {
    OpenLift();
    Value("Placed").SetValue(1);
    SetLever(0);
    // By then the run has lasted about 3.5 s and the cabin is between the brake points 0.266 and
    // 0.399.
    ASSERT_TRUE(RunUntil([&] { return State() > 0.3f; }));
    EXPECT_EQ(Value("Moving").Value(), 1);
    // The ratchet now forbids the way down, but the cabin is not stopped on the spot: it runs on
    // to 0.399 and rests there.
    SetLever(1);
    ASSERT_TRUE(RunUntil([&] { return Value("Moving").Value() == 0; }));
    EXPECT_EQ(State(), 0.399f) << "it stops on the next brake point below it";
    EXPECT_EQ(TakeTrail(), "ElevatorStoppedSound");
    // Going up is allowed now, but no weight is hooked up, so the cabin has to stay.
    RunSeconds(2);
    EXPECT_EQ(State(), 0.399f);
}

TEST_F(Lift, ASavedStateIsPutBackAtRestAndRunsOnFromThere) {
    struct Case {
        float state;
        const char* values;  // Down, up, near.
        float then;          // Where a run with the lever both ways ends.
    };
    // Only the two ends set Down or Up, and Near holds at 0.931 as well as at 1. No weight is
    // hooked in these cases, so a later run goes down and ends at 1 from wherever it starts.
    for (const Case& c : {Case{1, "1 0 1", 1}, {0.931f, "0 0 1", 1}, {0.399f, "0 0 0", 1}, {0, "0 1 0", 1}}) {
        OpenLift();
        Value("Placed").SetValue(1);
        // Placed is already set here, so a restore that started a run would show in the second of
        // waiting below. The wheel has to be put at the same share of its turn, or its next report
        // would pull the cabin away from the restored state.
        Mechanism().loadElevatorState(c.state);
        EXPECT_EQ(State(), c.state);
        EXPECT_FLOAT_EQ(CabinHeight(), 1 - 2 * c.state);
        EXPECT_NEAR(Find<SnapNormalRotationActionObject>("Crank")->getRotatingPhase(), c.state, 1e-5);
        EXPECT_EQ(fmt::format("{} {} {}", Value("Down").Value(), Value("Up").Value(), Value("Near").Value()), c.values)
            << c.state;
        EXPECT_EQ(Value("Moving").Value(), 0);
        EXPECT_EQ(TakeTrail(), "") << "a restored lift says nothing";
        RunSeconds(1);
        EXPECT_EQ(State(), c.state) << "and stays where it was put";
        finger.Turn("Lever", 50);
        // From state 0 the run needs about 8.17 s, well within the 20; from state 1 the condition
        // holds at once.
        ASSERT_TRUE(RunUntil([&] { return State() == c.then; }, 20)) << c.state;
    }
}

TEST_F(Lift, LinkedHandlesBlockEachOtherTheOtherWay) {
    using Direction = SnapNormalRotationActionObject::Direction;
    // `first` is the way in which the lever is blocked, and `second` is what the link must then
    // have set on the crank.
    struct Case {
        bool byUser;
        Direction first;
        Direction second;
    };
    for (const Case& c : {Case{true, Direction::Back, Direction::Forward},
                          {true, Direction::Forward, Direction::Back},
                          {true, Direction::Both, Direction::Both},
                          {false, Direction::Back, Direction::Both}}) {
        OpenLift();
        auto& lever = *Find<SnapNormalRotationActionObject>("Lever");
        auto& crank = *Find<SnapNormalRotationActionObject>("Crank");
        // The crank starts as blocked in both ways. In the last case the hit does not come from
        // the user, and this value has to survive untouched.
        crank.SetManualLastCollisionDirection(Direction::Both);
        lever.SetManualLastCollisionDirection(c.first);
        Find("Link")->Get<IHitCollisionActionObject>()->OnHitCollisionActionObject(c.byUser, lever);
        EXPECT_EQ(crank.GetManualLastCollisionDirection(), c.second);
    }
}

/// Two handles of one winding gear that turn each other the opposite way: a crank on the left and a hand wheel on the
/// right, each an arm 28 cm long that starts pointing up. Each arm has a pawl that it meets on its way out, the crank's
/// when turned back and the hand wheel's when turned forward; both handles report to the link.
class LinkedHandles : public TheatreTest {
protected:
    /// Places each pawl that many degrees away from its arm's starting pose.
    void OpenGear(float crankPawl, float handWheelPawl) {
        const auto pawl = [](const char* name, float x, float degrees) {
            // Puts the pawl on a circle of radius 0.2 around the handle's axis, short of the arm's
            // tip at 0.28. `side` mirrors the angle, so that it opens to the left for the crank
            // and to the right for the hand wheel: 45 degrees on the crank gives x = -0.3 - 0.141
            // and y = -0.1 + 0.141.
            const float radians = degrees * Engine::DegToRad, side = x < 0 ? -1.f : 1.f;
            return fmt::format(R"({{"name": "{}", "position": [{}, {}, 0],
                "components": {{"BoxCollider": {{"isTrigger": true, "size": [0.06, 0.06, 0.1]}}}}}})",
                               name, x + side * 0.2f * std::sin(radians), -0.1f + 0.2f * std::cos(radians));
        };
        // The rotation of -90 degrees about x turns the arm, which lies along the local z axis,
        // upright. The pawls are triggers, not solid boxes, so the handle has to be told to react
        // to trigger events.
        const auto handle = [](const char* id, float x, const char* gear) {
            return fmt::format(R"({{"template": "Parts/Wheel", "position": [{}, -0.1, 0], "rotation": [-90, 0, 0],
                "with": {{"id": "{}", "receiver": "Link", "observer": "{}", "size": [0.04, 0.04, 0.28],
                          "center": [0, 0, 0.14]}},
                "overrides": {{"{}": {{"components": {{
                    "SnapNormalRotationActionObject": {{"useTriggerEvents": true}}}}}}}}}})",
                               x, id, gear, id);
        };
        // Watches one handle and sets the other to the inverted phase. There is one gear for each
        // direction of drive, so either handle can be the one that is held.
        const auto gear = [](const char* name, const char* driven) {
            return fmt::format(R"({{"name": "{}", "components": {{
                "RotationsAOObserver": {{"serveObservers": {{"observer": "."}}}},
                "ChangeRotationByPhaseServeAOObserver": {{"objectsToSet": "{}", "invertSourcePhase": true}}}}}})",
                               name, driven);
        };
        Open(fmt::format(R"({{"name": "Link", "components": {{"ElevatorWheelFixLastColDirection": {{
                              "handle1": "Crank", "handle2": "HandWheel"}}}}}}, {}, {}, {}, {}, {}, {})",
                         handle("Crank", -0.3f, "CrankGear"), handle("HandWheel", 0.3f, "HandWheelGear"),
                         gear("CrankGear", "HandWheel"), gear("HandWheelGear", "Crank"),
                         pawl("CrankPawl", -0.3f, crankPawl), pawl("HandWheelPawl", 0.3f, handWheelPawl)));
    }

    SnapNormalRotationActionObject& Handle(const std::string& name) const {
        return *Find<SnapNormalRotationActionObject>(name);
    }
};

TEST_F(LinkedHandles, WindingOneIntoItsPawlBlocksTheOtherTheOtherWay) {
    using Direction = SnapNormalRotationActionObject::Direction;
    struct Case {
        const char* held;
        float turn;
        const char* other;
        float crankPawl;
        float handWheelPawl;
    };
    // The other handle meets its pawl a little before the held one, as a ratchet's second tooth would. Turned by the
    // gear, it takes the way that it was last turned by hand as the blocked one, which here is the wrong way.
    for (const Case& c : {Case{"Crank", -90, "HandWheel", 45, 40}, {"HandWheel", 90, "Crank", 40, 45}}) {
        OpenGear(c.crankPawl, c.handWheelPawl);
        const Direction held = c.turn > 0 ? Direction::Forward : Direction::Back;
        const Direction other = c.turn > 0 ? Direction::Back : Direction::Forward;
        // Gives the driven handle the wrong last direction on purpose. It meets its pawl at 40
        // degrees, before the held one gets to 45, so its own record is already wrong when the
        // held handle's hit arrives, and the link has to overwrite it.
        Handle(c.other).SetLastDirection(held);
        finger.Turn(c.held, c.turn);
        const float reached = Handle(c.held).SignedTotalDeltaAngle();
        // Half the arm and half the pawl are 0.02 + 0.03 = 0.05 across, more than 14 degrees at
        // radius 0.2. The held arm therefore stops near 30 degrees or a little before, not at the
        // 45 of its pawl's centre.
        EXPECT_GT(std::abs(reached), 20) << c.held;
        EXPECT_LT(std::abs(reached), 40) << c.held << " stops on its pawl";
        EXPECT_NEAR(Handle(c.other).SignedTotalDeltaAngle(), -reached, 0.5f) << "the gear turns " << c.other;
        EXPECT_EQ(Handle(c.held).GetManualLastCollisionDirection(), held) << c.held;
        EXPECT_EQ(Handle(c.other).GetManualLastCollisionDirection(), other) << c.held;

        const float before = Handle(c.other).SignedTotalDeltaAngle();
        // For a crank turned by -90 this is +30 on the hand wheel, further into its pawl, and the
        // angle must not change in the least. The opposite turn below has to bring it more than 10
        // degrees back towards its start.
        finger.Turn(c.other, -c.turn / 3);
        EXPECT_EQ(Handle(c.other).SignedTotalDeltaAngle(), before) << c.other << " is blocked into its pawl";
        finger.Turn(c.other, c.turn / 3);
        EXPECT_LT(std::abs(Handle(c.other).SignedTotalDeltaAngle()), std::abs(before) - 10)
            << c.other << " turns back out";
    }
}

}  // namespace
