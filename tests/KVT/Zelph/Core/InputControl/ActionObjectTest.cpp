/*
 * Plays fingers and a mouse on a wheel and a slider and checks the words the parts report, their
 * angle or phase, and whether anything is still held or locked. The usual path is to open a bench,
 * hold the wheel at an angle with HoldWheelAt, let go and wait until the part settles. TakeReports
 * hands over the words heard since it was last called, so a call whose result is dropped clears
 * the record for the next check. A snap goes on after the hand has let go and keeps the control
 * lock until it ends, so many cases interrupt it from outside or from inside a report. The last
 * ones check repeatability and long random input.
 */
#include "Engine/Input/Input.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/HingeJoint.h"
#include "Support/WorkbenchTest.h"

using namespace Engine;
using testing::HasSubstr;
using testing::Not;

namespace {

class Grabbing : public WorkbenchTest {
protected:
    using FingerAction = Raw::Finger::Action;

    /// The wheel alone, with these fields.
    Ref<Wheel> OpenWheel(const std::string& fields = "", const std::string& objects = "") {
        // The fields are pasted into the part's JSON object, so they must be complete members
        // without an outer brace.
        Open("Wheel", R"({"SnapNormalRotationActionObject": {)" + fields + "}}", objects);
        return Find<Wheel>("Wheel");
    }

    // A point 0.05 from the hub, turned about the wheel's axis. 0 degrees lies on the local X
    // axis.
    Place OnRim(float degrees) const { return Over("Wheel", Quat::Euler(0, degrees, 0) * Vec3{0.05f, 0, 0}); }

    /// Takes a pressed hand round the rim.
    void Circle(Hand& hand, float from, float to, float degreesPerFrame = 3) {
        while (from != to) hand.MoveTo(OnRim(from = MoveTowards(from, to, degreesPerFrame)), 0);
    }

    // Goes round in steps of 3 degrees, as a straight jump would not say which way to turn; 30
    // degrees take ten moves. The extra frames let the body catch up with the finger, which stays
    // down afterwards.
    void HoldWheelAt(float degrees) {
        finger.Press(OnRim(0));
        Circle(finger, 0, degrees);
        RunFrames(6);
    }

    // Each event gets a frame to itself, so a press and its release are not taken in together.
    void Touch(int id, FingerAction action, Vec2 pixel) {
        Input::Push(Raw::Finger{action, 100 + id, pixel});
        RunFrames();
    }
};

TEST_F(Grabbing, ReportsComeInOrderAndASnapHoldsTheLock) {
    OpenWheel(R"("triggerInfo": {"RangeDown": 2, "triggerAngle": 45, "RangeUp": 2, "triggerZone": "Open"})");
    finger.Tap(OnRim(0));
    ASSERT_TRUE(Settles("Wheel"));
    // The wheel already rests on a notch, so a tap reports a snap but no drag, move or drop.
    EXPECT_EQ(TakeReports(), "grab snap up stop snapped click");

    HoldWheelAt(30);
    EXPECT_EQ(TakeReports(), "grab drag move stop");
    finger.Release();
    // The finger is gone but the snap is still turning the wheel, and control stays locked for
    // that time.
    EXPECT_TRUE(IsAnyLocked());
    ASSERT_TRUE(Settles("Wheel"));
    // From 30 the wheel snaps on to 45, inside the zone's range of 43 to 47, so Open is sent once
    // the wheel has arrived.
    EXPECT_EQ(TakeReports(), "snap up drop move stop stop snapped click +Open");
    EXPECT_FALSE(IsAnyLocked());
}

TEST_F(Grabbing, AWheelReportsEachLimitOnceUntilItIsTurnedBack) {
    OpenWheel(R"("rotationInfo": {"startAngle": 0, "endAngle": 90})");
    HoldWheelAt(130);
    EXPECT_EQ(WheelAngle(), 90);
    // The finger went on to 130 while the wheel stopped at 90, and the limit is reported once and
    // not for every frame spent against it.
    EXPECT_THAT(TakeReports(), testing::EndsWith("move stop limit"));
    // Turning back below 90 readies the report again, so the next push against the end has to give
    // a second one.
    Circle(finger, 130, 60);
    Circle(finger, 60, 110);
    EXPECT_THAT(TakeReports(), testing::EndsWith("limit"));
}

TEST_F(Grabbing, AFlickedWheelCoastsAndItsAngleKeepsUpAcrossALoop) {
    // Without notches nothing pulls the wheel to an angle when it is let go, so it can coast.
    const auto wheel =
        OpenWheel(R"("notches": null, "rotationInfo": {"startAngle": -360, "endAngle": 360, "loop": true})");
    finger.Press(OnRim(0));
    // Larger steps give the wheel the speed it keeps on release: 345 degrees at 8 a frame take 44
    // frames.
    Circle(finger, 0, 345, 8);
    finger.Release();
    ASSERT_TRUE(Settles("Wheel"));
    EXPECT_GT(WheelAngle(), 10);
    // The transform's angle starts again from 0 after a full turn. A wheel angle that had counted
    // on to 370 while the transform reads 10 would fail here.
    EXPECT_NEAR(WheelAngle(), wheel->GetTransform().EulerAngles().y, 0.3);
}

TEST_F(Grabbing, RestrictionsAndContactsBlockOneWayOnly) {
    const auto wheel =
        OpenWheel(R"("directionInfo": {"triggerAngle": 60, "RangeUp": 100, "possibleDirection": "Forward"},
        "useEveryAngleSendTriggerEvent": true, "everyAngleSendTriggerEvent": {"triggerAngle": 25, "triggerZone": "Tick"})");
    HoldWheelAt(57);
    // Every 25 degrees sends Tick, so reaching 57 passes 25 and 50. The restriction at 60 is not
    // reached yet.
    EXPECT_EQ(TakeReports(), "grab drag move +Tick +Tick stop");
    Circle(finger, 57, 120);
    // The finger goes on to 120, but the wheel stops just past 60. The tolerance covers about one
    // step of 3 degrees.
    EXPECT_NEAR(WheelAngle(), 63, 3.5);

    Circle(finger, 120, 30);
    // A contact reported while the wheel is turning down blocks that direction, so it stays near
    // 30 when the finger goes to 0.
    wheel->EnterTriggerOccur(nullptr);
    Circle(finger, 30, 0);
    EXPECT_NEAR(WheelAngle(), 33, 4);
    // The way up is still free after the contact.
    Circle(finger, 0, 50);
    RunFrames(6);
    EXPECT_NEAR(WheelAngle(), 50, 1);
}

TEST_F(Grabbing, ASecondPointerGrabsNothingAndLeavesTheFirstAlone) {
    Open();
    HoldWheelAt(30);
    mouse.Tap("Slider");
    // The other touches try a free part and the far side of the wheel already in hand. Neither may
    // add a report or end the first grab.
    for (const Place& place : {Place("Slider"), OnRim(180)}) {
        Touch(1, FingerAction::Down, place.Pixel());
        Touch(1, FingerAction::Up, place.Pixel());
    }
    EXPECT_EQ(TakeReports(), "grab drag move stop");
    finger.Release();
    EXPECT_FALSE(IsAnyHeld());
}

TEST_F(Grabbing, APartThatAllowsItIsGrabbedWhileAnotherIsHeld) {
    Open("Slider", R"({"SnapLinearBasicMovementCustomDefinedActionObject": {"enableMultipleInput": true}})",
         R"({"template": "Parts/Wheel"})");
    HoldWheelAt(30);
    // The finger keeps the wheel all through this drag. The slider's end lies about 0.17 from its
    // start, so it should finish at phase 1.
    mouse.Drag(Over("Slider", {}), Over("Slider", {0.17f, 0, 0}));
    ASSERT_TRUE(Settles("Slider"));
    EXPECT_EQ(Find<Slider>("Slider")->GetPhaseofAOFromStartToEnd(), 1);

    // The first hand must still steer its part after the second one has come and gone.
    Circle(finger, 30, 60);
    RunFrames(6);
    EXPECT_NEAR(WheelAngle(), 60, 1);
    finger.Release();
    EXPECT_FALSE(IsAnyHeld());
}

TEST_F(Grabbing, APinchEndsAFreshDragAsALiftedFingerWould) {
    OpenWheel("", R"({"name": "Gestures", "components": {"GlobalInputManager": {}}})");
    HoldWheelAt(30);
    TakeReports();
    Touch(1, FingerAction::Down, {5, 5});
    // The same words as when the finger is lifted, although it is still down: the second touch
    // starts a pinch and takes the grab away.
    EXPECT_EQ(TakeReports(), "snap up drop");
    EXPECT_FALSE(IsAnyHeld());

    Circle(finger, 30, 120);
    finger.Release();
    // The first finger moved on to 120, but the wheel had been let go and finished its snap from
    // 30 to 45.
    EXPECT_EQ(WheelAngle(), 45);
    // Lifting the finger now must not report the same release twice.
    EXPECT_THAT(TakeReports(), Not(HasSubstr("up")));
}

TEST_F(Grabbing, TheBodyIsChangedWhileItIsHeldHoweverThatEnds) {
    // The hand lets go, the code lets go, or the part is switched off. Each has to restore the
    // body in the same way.
    const std::function<void(Wheel&)> endings[] = {[&](Wheel&) { finger.Release(); },
                                                   [](Wheel& wheel) { wheel.releaseObject(false); },
                                                   [](Wheel& wheel) { wheel.SetEnabled(false); }};
    for (const auto& end : endings) {
        SCOPED_TRACE(&end - endings);
        // The values before, during and after the hold are chosen to differ, so a step that is
        // missed shows up.
        Open("Wheel", R"({"Rigidbody": {"isKinematic": true, "useGravity": true},
            "BoxCollider": {"material": {"friction": 0.1}},
            "SnapNormalRotationActionObject": {"controlGravity": true, "controlKinematic": true, "massForMovingObject": 2,
                "physicMaterial": {"friction": 0.9}, "centerOfMass": "Grip", "centerOfMassOnStop": "Hub",
                "resetCenterOfMassOnStop": true}})",
             R"({"name": "Grip", "position": [-0.46, 0, 0.25]}, {"name": "Hub", "position": [-0.5, -0.03, 0.25]})");
        const auto body = Find<Rigidbody>("Wheel");
        const auto collider = Find<Collider>("Wheel");
        HoldWheelAt(30);
        EXPECT_NEAR(WheelAngle(), 30, 1);
        // While held, the body is free of gravity and not kinematic, and the collider has no
        // material at all.
        EXPECT_FALSE(body->UsesGravity() || body->IsKinematic() || collider->Material());
        EXPECT_EQ(body->Mass(), 2);
        // The wheel sits at -0.5 on X and Grip at -0.46, which makes 0.04 in the wheel's own
        // space, taken before it was turned.
        EXPECT_EQ(body->CenterOfMass(), (Vec3{0.04f, 0, 0}));

        end(*Find<Wheel>("Wheel"));
        EXPECT_TRUE(body->UsesGravity() && body->IsKinematic());
        // Ends with the part's own material of 0.9 and not with the 0.1 the collider was loaded
        // with.
        EXPECT_EQ(collider->Material()->friction, 0.9f);
        EXPECT_EQ(body->Mass(), 1);
        // The centre now comes from Hub, 0.03 below the wheel on its axis, so turning the wheel
        // doesn't shift it.
        EXPECT_EQ(body->CenterOfMass(), (Vec3{0, -0.03f, 0}));
        // Two of the endings leave the finger down, and the next round needs it up before it can
        // press again.
        finger.Release();
    }
}

TEST_F(Grabbing, AHingedLidStaysInTheHandAndFallsShutByItsOwnWeight) {
    // Must be set before Open. It lays the wheel's axis level, so that the off-centre weight can
    // turn it.
    benchPose = R"("rotation": [-90, 0, 0])";
    Open("Wheel", R"({"Rigidbody": {"useGravity": true, "freeze": "None"}, "BoxCollider": {"center": [0.05, 0, 0]},
        "HingeJoint": {"axis": [0, 1, 0], "useLimits": true, "limits": {"min": -90, "max": 0}},
        "SnapNormalRotationActionObject": {"notches": null, "rotationInfo": {"startAngle": -90, "endAngle": 0},
            "controlGravity": true, "centerOfMass": "Wheel", "resetCenterOfMassOnStop": true}})");
    HoldWheelAt(-60);
    // Gives gravity a full second to pull the lid out of the hand.
    RunSeconds(1);
    EXPECT_NEAR(Find<HingeJoint>("Wheel")->Angle(), -60, 1);
    TakeReports();

    finger.Release();
    ASSERT_TRUE(Settles("Wheel"));
    // No snap comes first, as there are no notches: the lid moves by weight alone until it meets
    // its limit at 0.
    EXPECT_THAT(TakeReports(), testing::StartsWith("up drop move stop limit"));
    EXPECT_EQ(WheelAngle(), 0);
    EXPECT_NEAR(Find<HingeJoint>("Wheel")->Angle(), 0, 0.1);
}

TEST_F(Grabbing, ACoverHungOffItsPivotSnapsBackAsSoonAsACentredOne) {
    // A cover a metre across, hinged along one edge, and the same cover centred on its axis.
    for (const char* center : {"[0.55, 0, 0]", "[0, 0, 0]"}) {
        SCOPED_TRACE(center);
        // A centre of 0.55 is half the width of 1.1 and puts the axis on the cover's edge, while 0
        // puts it in the middle. The single snap reaches from 0 to 80, so 30 goes back to 0 and
        // not on to 45.
        Open("Wheel", std::string(R"({"BoxCollider": {"size": [1.1, 0.04, 1.0], "center": )") + center + R"(},
            "SnapNormalRotationActionObject": {"snapsInfo": [{"snapAngle": 0, "RangeDown": 0, "RangeUp": 80}]}})");
        HoldWheelAt(30);
        TakeReports();
        finger.Release();
        ASSERT_TRUE(Settles("Wheel"));
        // The heavier swing of the edge-hung cover must not change the reports or keep it from
        // settling in time.
        EXPECT_EQ(TakeReports(), "snap up drop move stop stop snapped click");
        EXPECT_EQ(WheelAngle(), 0);
        EXPECT_FALSE(IsAnyLocked());
    }
}

TEST_F(Grabbing, AReceiverCanLetGoInsideAnyReport) {
    // A start of a snap inside the release replays the release's pointer-up before the release's own goes out.
    const std::pair<const char*, int> cases[] = {{"grab", 1}, {"drag", 1}, {"move", 1},
                                                 {"snap", 2}, {"up", 1},   {"drop", 1}};
    for (const auto& [report, ups] : cases) {
        const auto wheel = OpenWheel(R"("massForMovingObject": 2)");
        // Lets go from within the report, while the part is still in the middle of its own grab,
        // move or release.
        On(report, [&] { wheel->releaseObject(false); });
        finger.Turn("Wheel", 40, Vec3::Up);
        ASSERT_TRUE(Settles("Wheel")) << report;
        RunFrames(3);
        // The added space lets a final "up" be found as well, since the search wants a space on
        // both sides.
        const std::string reports = TakeReports() + " ";
        int heard = 0;
        // Searching on from at + 1 keeps the closing space of one match as the opening space of
        // the next, so "up up" counts as two.
        for (size_t at = reports.find(" up "); at != std::string::npos; at = reports.find(" up ", at + 1)) ++heard;
        EXPECT_EQ(heard, ups) << reports;
        // releaseObject(false) leaves the part switched off, besides ending the grab and the lock.
        EXPECT_FALSE(IsAnyHeld() || IsAnyLocked() || wheel->Enabled()) << report;
        // The mass was 2 while held, and it has to come back even when the grab ends in its first
        // report.
        EXPECT_EQ(wheel->RigidBody()->Mass(), 1) << report;
    }
}

TEST_F(Grabbing, ASnapReceiverThatLetsGoHearsTheReleaseReplayedBeforeTheOuterOne) {
    const auto wheel = OpenWheel();
    HoldWheelAt(30);
    TakeReports();
    On("snap", [&] { wheel->releaseObject(false); });
    finger.Release();
    // The receiver's call runs a whole release, "up drop", inside "snap". The outer release then
    // goes on and sends its own "up" but no second "drop".
    EXPECT_EQ(TakeReports(), "snap up drop up");
    EXPECT_FALSE(IsAnyHeld());
    ASSERT_TRUE(Settles("Wheel"));
    // Letting go does not cancel the snap under way, which still carries the wheel from 30 to its
    // notch.
    EXPECT_EQ(WheelAngle(), 45);
    EXPECT_FALSE(IsAnyLocked());
}

TEST_F(Grabbing, ASnapReceiverThatEndsEverySnapAndLetsGoIsAskedOnceMoreByTheReplayOnly) {
    // The replayed release lies in the snap range too and starts a second snap, whose receiver lets go again.
    const auto wheel = OpenWheel();
    HoldWheelAt(30);
    TakeReports();
    int asked = 0;
    std::function<void()> endAndLetGo = [&] {
        // Stops a chain that would not end by itself, so that a mistake shows as a wrong count
        // below and not as endless recursion.
        if (++asked > 3) return;
        // Signs up again before ending the snap, because the next snap can start inside the calls
        // that follow.
        On("snap", endAndLetGo);
        wheel->HandleFinishAO();
        wheel->releaseObject(false);
    };
    On("snap", endAndLetGo);
    finger.Release();
    EXPECT_EQ(asked, 2);
    // Both snaps are finished by hand, hence "stop snapped" twice. The grab is dropped once, and
    // the two releases each send their "up" last.
    EXPECT_EQ(TakeReports(), "snap stop snapped snap stop snapped drop up up");
    EXPECT_FALSE(IsAnyHeld() || IsAnyLocked());
}

TEST_F(Grabbing, TheLockIsReleasedWhateverEndsASnap) {
    // Covers fields changed directly, the part disabled or destroyed, its snaps replaced or
    // emptied, the body made kinematic, and a contact on the way.
    const std::function<void(Wheel&)> interruptions[] = {
        [](Wheel& wheel) { wheel.blockControl = false; },
        [](Wheel& wheel) { wheel.snapEnabled = false; },
        [](Wheel& wheel) { wheel.SetEnabled(false); },
        [](Wheel& wheel) { Destroy(wheel.Owner()); },
        [](Wheel& wheel) { wheel.refreshNewSnapsInfo(SharedList<Wheel::SnapInfo>()); },
        [](Wheel& wheel) { wheel.snapsInfo->clear(); },
        [](Wheel& wheel) { wheel.RigidBody()->SetKinematic(true); },
        [](Wheel& wheel) { wheel.EnterTriggerOccur(nullptr); },
    };
    for (const auto& interrupt : interruptions) {
        SCOPED_TRACE(&interrupt - interruptions);
        const auto wheel = OpenWheel();
        HoldWheelAt(30);
        finger.Release();
        // The interruption must come during the snap. Without a lock at this point the case would
        // prove nothing.
        ASSERT_TRUE(IsAnyLocked());
        interrupt(*wheel);
        RunSeconds(0.5f);
        EXPECT_FALSE(IsAnyLocked());
        // Receivers wait for "snapped" to carry on, so it has to come even when the snap was cut
        // short.
        EXPECT_THAT(TakeReports(), HasSubstr("snapped"));
    }
}

TEST_F(Grabbing, ASnapInASceneThatIsUnloadedEndsWithoutReports) {
    OpenWheel();
    HoldWheelAt(30);
    finger.Release();
    // Fails the test if it is ever called. The scene is replaced while the snap is still running,
    // and its receivers must hear nothing of that.
    On("snapped", [] { ADD_FAILURE(); });
    Load("[]");

    OpenWheel();
    HoldWheelAt(30);
    finger.Release();
    On("snapped", [] { ADD_FAILURE() << "on quitting"; });
    // The same demand when everything is shut down and started again and not just the scene.
    Restart();
}

TEST_F(Grabbing, APartThatFellAsleepInTheHandOrWasNeverTouchedStillSnaps) {
    Open("Slider",
         R"({"SnapLinearBasicMovementCustomDefinedActionObject": {"callFirstInitvaluesFunctionOnAwake": false}})");
    const auto slider = Find<Slider>("Slider");
    // No hand has touched the slider yet. From 0.4 it must find its way to the snap at 0.5.
    slider->setObjectPositionByPhase(0.4f);
    slider->refreshSnap();
    ASSERT_TRUE(Settles("Slider"));
    EXPECT_NEAR(slider->GetPhaseofAOFromStartToEnd(), 0.5f, 1e-6);

    finger.Press("Slider");
    finger.MoveTo(Over("Slider", {0.17f, 0, 0}));
    RunSeconds(1);
    // Makes sure the body really sleeps, as the release must then wake it or the snap would never
    // move it.
    ASSERT_TRUE(slider->RigidBody()->IsSleeping());
    finger.Release();
    ASSERT_TRUE(Settles("Slider"));
    EXPECT_EQ(slider->GetPhaseofAOFromStartToEnd(), 1);
}

TEST_F(Grabbing, ASliderHeldPastAnEndRestsOnItExactly) {
    // The first place lies beyond the far end and the second before the near one; the phase must
    // be exactly 1 and exactly 0.
    for (const auto& [beyond, phase] : {std::pair{0.25f, 1.f}, {-0.05f, 0.f}}) {
        SCOPED_TRACE(beyond);
        Open("Slider");
        const auto slider = Find<Slider>("Slider");
        finger.Press("Slider");
        finger.MoveTo(Over("Slider", {beyond, 0, 0}));
        RunSeconds(1);
        EXPECT_EQ(slider->GetPhaseofAOFromStartToEnd(), phase);
        EXPECT_TRUE(slider->RigidBody()->IsSleeping());
        finger.Release();
        ASSERT_TRUE(Settles("Slider"));
        EXPECT_EQ(slider->GetPhaseofAOFromStartToEnd(), phase);
    }
}

TEST_F(Grabbing, ChildCollidersGrabTheirNearestPartAndCanBeSwitchedOff) {
    const auto wheel = OpenWheel(R"("childrenColliders": true)");
    const auto handle = SceneObject::Create("Handle", wheel->GetTransform());
    // The press has to find the handle on the same layer as the wheel's own collider.
    handle->SetLayer(wheel->Owner().Layer());
    handle->GetTransform().SetLocalPosition({0.1f, 0, 0});
    handle->Add<BoxCollider>()->SetSize(Vec3::One * 0.03f);
    // The copy is taken with the handle attached and the source is then destroyed, so the handle
    // has to lead to the copied wheel and not to the one it was made under.
    const auto copy = Instantiate(Find("WheelMount"));
    Destroy(Find("WheelMount"));
    RunSeconds(0.6f);

    mouse.Tap("Handle");
    EXPECT_THAT(TakeReports(), HasSubstr("grab"));
    copy->FindInChildren<Wheel>()->deactivateAO(true, true, true, false);
    mouse.Tap("Handle");
    // Switching the part off must also silence the colliders below it.
    EXPECT_THAT(TakeReports(), Not(HasSubstr("grab")));
}

TEST_F(Grabbing, APressThatAChildKeepsForItselfGrabsNothing) {
    const auto wheel = OpenWheel(R"("childrenColliders": true)",
                                 R"({"name": "Coin", "layer": "ActionObjectCollider", "components": {
        "SphereCollider": {"radius": 0.02}, "SendSignalOnClick": {}}})");
    // The coin becomes a child of the wheel only now, so it would count as one of the wheel's
    // colliders if it did not take the press itself.
    Find("Coin")->GetTransform().SetParent(wheel->GetTransform());
    wheel->refreshSnap();
    mouse.Tap("Coin");
    EXPECT_FALSE(IsAnyHeld());
}

TEST_F(Grabbing, OneScriptAndSeedGiveTheSamePosesAtEveryStep) {
    const auto run = [&](uint64_t seed) {
        options.seed = seed;
        // Starts afresh with the seed in place, so nothing from the run before can reach this one.
        Restart();
        Open("", "{}", R"({"name": "Rattle", "components": {"Rigidbody": {"useGravity": false},
            "RotationsAOObserver": {"serveObservers": {"observer": ".", "sendDeltaPhase": true}},
            "ChangeForceByDeltaObserver": {"rigidBody": ".", "directionSign": "Random"}}})");
        // Receivers added by hand need the refresh in the next line to be taken up.
        Find<Wheel>("Wheel")->eventReceivers.push_back({Find("Rattle"), Part::BasicEvents::IMovingHandlerAction});
        Find<Wheel>("Wheel")->refreshEventReceivers(true);

        std::vector<float> trace;
        // Takes the place of the plain frame step, so each frame the script runs adds seven
        // numbers per body: three for position and four for rotation. The list of bodies is
        // fetched once, which keeps their order the same in every frame.
        runFrame = [&, bodies = SceneObject::FindAllAnywhere<Rigidbody>()] {
            RunFrames();
            for (const auto& body : bodies) {
                const Vec3 p = body->Position();
                const Quat q = body->Rotation();
                trace.insert(trace.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
            }
        };
        Play("turn Wheel 70\ndrag Ball to Walker\nuse finger\ndrag Slider to ZoneSlider\nwait 0.5");
        // A turn to 70 ends on the nearer notch at 90, 20 degrees away against 25 for 45.
        EXPECT_EQ(WheelAngle(), 90);
        return trace;
    };
    const auto first = run(7);
    EXPECT_TRUE(run(7) == first);
    // Rattle picks its direction at random, so another seed has to show. Without this check the
    // equality above could hold because nothing random happened.
    EXPECT_FALSE(run(8) == first);
}

TEST_F(Grabbing, RandomAbuseLeavesNothingHeldOrLocked) {
    for (int seed = 1; seed <= 6; ++seed) {
        Open();
        // Seeded by the loop number, so a failing seed can be played again.
        Random random(seed);
        const auto parts = SceneObject::FindAllAnywhere<Part>();
        std::optional<Vec2> fingers[2];
        Ref<Part> part = parts.front();
        for (int turn = 0; turn < 1200; ++turn) {
            // The upper bound is left out, so the draws 0 to 2 give finger 0 and 3 gives finger 1:
            // one finger acts about three times as often as the other.
            const int id = random.Range(0, 4) / 3, roll = random.Range(0, 40);
            auto& pixel = fingers[id];
            if (!pixel) {
                // Half of the presses pick a new part and the others stay on the last one, which
                // often brings both fingers to the same part.
                if (roll < 20) part = parts[random.Range(0, static_cast<int>(parts.size()))];
                Touch(id, FingerAction::Down, *(pixel = Place::PixelOf(part->GetTransform().Position())));
            } else if (roll < 5) {
                // Lifts at the last known pixel and marks the finger as up in one go.
                Touch(id, FingerAction::Up, *std::exchange(pixel, std::nullopt));
            } else if (roll == 5) {
                part->SetEnabled(false);
            } else if (roll == 6) {
                // Off and on again within one turn, with no frame between.
                part->Owner().SetActive(false);
                part->Owner().SetActive(true);
            } else if (roll == 7) {
                part->deactivateAO(false, true, true, false);
            } else {
                // The remaining 32 of 40 rolls move the finger by at most 30 pixels, so grabs last
                // long enough to turn into drags and snaps.
                Touch(id, FingerAction::Move, *pixel += random.InsideUnitCircle() * 30);
            }
        }
        // Fingers still down would rightly hold a part, so they are lifted before the final check.
        for (int id : {0, 1}) {
            if (fingers[id]) Touch(id, FingerAction::Up, *fingers[id]);
        }
        // Leaves time for the last snaps to finish and give back the lock.
        RunSeconds(2);
        EXPECT_FALSE(IsAnyHeld()) << "seed " << seed;
        EXPECT_FALSE(IsAnyLocked()) << "seed " << seed;
    }
}

}  // namespace
