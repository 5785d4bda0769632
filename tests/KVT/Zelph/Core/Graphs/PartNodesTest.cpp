/*
 * Tests the nodes that act on movable parts, on the observers that follow them and on rigid
 * bodies. Take loads a set of parts together with the steps under test, lets it run for a moment,
 * sends the signal and returns the trail of marks, so a check is read from its output number and a
 * change from the state of the parts afterwards. Set writes the step that puts a wheel at a given
 * angle before the steps that depend on it.
 */
#include "Engine/Physics/HingeJoint.h"
#include "KVT/Zelph/Core/InputControl/MotionObservers.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "Support/GraphTest.h"
#include "Support/Near.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;

namespace {

class PartNodes : public GraphTest {
protected:
    /// Takes the steps among two wheels, a slider, a crate and a marker. The first wheel lifts the marker.
    std::string Take(const std::string& steps) {
        LoadSteps(steps, R"(
            {"template": "Parts/Wheel", "with": {"id": "Sun", "from": 0, "to": 100, "observer": ".",
                                                 "notches": {"from": 0, "to": 100, "every": 50}},
             "overrides": {"Look": {"components": {"IdentifiableComponent": {"id": "Face"}}}, "Sun": {"components": {
                "RotationsAOObserver": {"serveObservers": {"observer": "."}},
                "ChangePositionServeObserver": {"objectToMove": "Marker", "startPosition": "Sun", "endPosition": "Crate"}}}}},
            {"template": "Parts/Wheel", "with": {"id": "Moon"}, "position": [1, 0, 0]},
            {"template": "Parts/Slider", "position": [2, 0, 0]},
            {"name": "Marker", "components": {"IdentifiableComponent": {"id": "Marker"}, "ChangeDeltaRotationServeAOObserver": {}}},
            {"template": "Parts/SnapZone", "position": [2, 0, 0], "components": {"IdentifiableComponent": {"id": "Home"}}},
            {"name": "Crate", "position": [0, 10, 0], "rotation": [0, 90, 0], "components": {
                "IdentifiableComponent": {"id": "Crate"}, "BoxCollider": {}, "Rigidbody": {"useGravity": false, "isKinematic": true}}})");
        RunSeconds(0.6f);
        return Send();
    }

    // The range from -100 to 100 that goes along with the angle replaces the wheel's own, and the
    // phase seen by observers is counted in it. Doubled braces are fmt's way to write single ones.
    static std::string Set(const std::string& wheel, float angle) {
        return fmt::format(
            R"({{"type": "ActionObjectRotationInfoChange", "aoID": "{}", "startAngle": -100, "endAngle": 100,
            "setDeltaAngle": true, "setPositionByDeltaAngle": true, "deltaAngle": {}}})",
            wheel, angle);
    }

    // Looked up on each call, since every Take loads the parts anew and a kept reference would
    // point to the old ones.
    SnapNormalRotationActionObject& Sun() const { return *Find<SnapNormalRotationActionObject>("Sun"); }
    Rigidbody& Crate() const { return *Find<Rigidbody>("Crate"); }
};

// At 40 in a range from -100 to 100 the wheel's phase is 140 / 200 = 0.7, which puts the Marker at
// 7 on its way from the Sun at height 0 to the Crate at 10. With checkSnap the wheel then turns on
// to the nearest notch, 50, and control is taken until it gets there.
TEST_F(PartNodes, RestoreAWheelAndWhatObservesItThenSnapIt) {
    Take("[" + Set("Sun", 40) +
         R"(, {"type": "ActionObjectRefreshTriggers", "aoID": "Sun", "hardRefresh": true, "checkSnap": true}])");
    EXPECT_EQ(Sun().GetTransform().Rotation(), Quat::Euler(0, 40, 0));
    EXPECT_NEAR(Find("Marker")->GetTransform().Position().y, 7, 1e-4);
    EXPECT_FALSE(IsFree());
    RunSeconds(1);
    EXPECT_EQ(Sun().SignedTotalDeltaAngle(), 50);
    EXPECT_TRUE(IsFree());
}

// The wheels are at 30 and -30. The exact kind adds them with their signs and gets 0, passing over
// the Crate, which is no wheel. The other kind adds their sizes and gets 60, so it holds for 60
// and fails for 61. Sun and Crate are 10 apart, which is beyond 9; without a second object the
// check takes output 2, even though it asks for less.
TEST_F(PartNodes, ChecksSumAnglesAndMeasureDistances) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("type": "CheckExactSignedDeltaAOObject", "listOfAO": ["Sun", "Crate", "Moon"], "compareOperation": "Equal")",
         "1"},
        {R"("type": "CheckSignedDeltaAOObjects", "listOfAO": ["Sun", "Moon"], "totalValue": 60)", "1"},
        {R"("type": "CheckSignedDeltaAOObjects", "listOfAO": ["Sun", "Moon"], "totalValue": 61)", "2"},
        {R"("type": "CheckDistanceTwoObjects", "objectID": "Sun", "objectID1": "Crate", "value": 9)", "1"},
        {R"("type": "CheckDistanceTwoObjects", "objectID": "Sun", "compareOperation": "Less", "value": 9)", "2"},
    };
    for (const auto& [check, output] : cases) {
        EXPECT_EQ(Take("[" + Set("Sun", 30) + "," + Set("Moon", -30) + "," + Marked(check, 2) + "]"), output) << check;
    }
}

TEST_F(PartNodes, ChangeWhatTheyName) {
    // "Face" is a child of the Sun's wheel, and naming it switches the wheel's own collider. Many
    // cases leave a switch out and expect it to end up off, as with sendTriggers and
    // enabledObserver. Of two receivers named, one is taken. The Slider at x 2 lies beyond an end
    // point at x 1, so its phase stops at 1. A force of 100 on a mass of 2 accelerates by 50,
    // which makes a speed of 1 in 0.02 seconds.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {R"({"type": "DeactivateActionObject", "actionObjectID": "Face"})",
         [&] { return !Find<Collider>("Sun")->Enabled(); }},
        {R"([{"type": "DeactivateActionObject", "actionObjectID": "Sun"}, {"type": "ActivateActionObject", "actionObjectID": "Face"}])",
         [&] { return Find<Collider>("Sun")->Enabled(); }},
        {R"({"type": "ActionObjectProperties", "aoID": "Sun", "setEventReceivers": true, "receiversGO": ["Logic", "Crate"],
             "flags": ["IDragHandler"]})",
         [&] { return !Sun().sendTriggers && Sun().eventReceivers.size() == 1; }},
        {R"({"type": "ActionObjectSnapEnabled", "aoID": "Sun", "enabledSnap": true, "snapInfos": {"RangeDown": 9, "snapAngle": 7}})",
         [&] { return Sun().getCurrentSnapInfoIfExist().value().snapAngle == 7; }},
        {R"({"type": "ActionObjectTriggerEnabled", "aoID": "Sun", "triggerInfos": {"triggerZone": "Dawn"}})",
         [&] { return !Sun().sendTriggerZoneEvents && Sun().triggerInfo[0].triggerZone == "Dawn"; }},
        {R"({"type": "ActionObjectCustomDefinedPoints", "aoID": "Slider", "startPointID": "Sun", "endPointID": "Moon"})",
         [&] {
             return Find<SnapLinearBasicMovementCustomDefinedActionObject>("Slider")->GetPhaseofAOFromStartToEnd() == 1;
         }},
        {R"({"type": "ActionObjectSetCenterOfMass", "aoID": "Sun", "centerOfMassTransformID": "Moon"})",
         [&] { return Sun().RigidBody()->CenterOfMass() == Vec3::Right; }},
        {R"({"type": "ActionObjectRefreshTriggersInUpdate", "aoID": "Sun"})", [&] { return !Sun().Enabled(); }},
        {R"({"type": "ActionObjectRefreshTriggersInUpdate", "aoID": "Sun", "nodeDuration": 1})",
         [&] { return Sun().Enabled(); }},
        {R"([{"type": "RigidBodyyMultiple", "listOfIDObjects": "Crate", "setMass": true, "mass": 2},
             {"type": "AddForce", "rigidBodyID": "Crate", "power": 100}])",
         [&] { return Crate().Velocity() == Vec3::Left; }},
        {R"({"type": "AddTorque", "rigidBodyID": "Moon", "isActionObject": true, "rotationVector": "Up", "power": 0.5})",
         [&] { return Find<SnapNormalRotationActionObject>("Moon")->SignedTotalDeltaAngle() < -3; }},
        {R"({"type": "ColliderManipulation", "operation": "TriggerOn", "listOfIDObjects": "Crate"})",
         [&] { return Find<Collider>("Crate")->IsTrigger(); }},
        {R"({"type": "ActionObjectTriggerCustomTriggerEnabled", "aoID": "Sun"})",
         [&] { return !Sun().sendTriggerZoneEvents; }},
        {R"({"type": "ActionObjectDirectionRestrictionsChange", "aoID": "Sun", "restrictions": [{}, {}]})",
         [&] { return Sun().directionInfo.size() == 2; }},
        {R"({"type": "ObserverServerEnabler", "observerID": "Sun"})",
         [&] { return !Find<BaseServeObserver>("Sun")->enabledObserver; }},
        {R"({"type": "ObserverChangeRotationByPhaseAOHandler", "observerID": "Marker", "negativeDelta": true})",
         [&] { return Find<ChangeDeltaRotationServeAOObserver>("Marker")->negativeDelta; }},
        {R"({"type": "ObserverPositionChanger", "observerID": "Sun", "endPositionID": "Moon"})",
         [&] {
             // A node that names one end must leave the other as the scene set it.
             const auto observer = Find<ChangePositionServeObserver>("Sun");
             return observer->endPosition->Name() == "Moon" && observer->startPosition->Name() == "Sun";
         }},
    };
    for (const auto& [steps, holds] : cases) {
        Take(steps);
        // Some of the effects need frames to show: a push has to go through physics, and a wheel
        // refreshed without a duration has to have gone back to rest while one with a second is
        // still awake.
        RunFrames(5);
        EXPECT_TRUE(holds()) << steps;
    }
}

// The Slider stands where the zone does. Leaving wakes it at once, and with nothing left to do it
// has switched itself off again three frames later.
TEST_F(PartNodes, TakeAPartOutOfAZoneSoThatItCanRest) {
    Take(R"({"type": "ActionObjectExitSnapZone", "aoID": "Slider", "baseZoneID": "Home"})");
    EXPECT_TRUE(Find<BaseActionObject>("Slider")->Enabled());
    RunFrames(3);
    EXPECT_FALSE(Find<BaseActionObject>("Slider")->Enabled());
}

TEST_F(PartNodes, HangABodyOnANewHinge) {
    Take(R"([{"type": "HingeJointComponent", "objectChange": "Crate", "newHinge": true, "anchor": [0.5, 0, 0],
              "rotateAxis": [0, 0, 1], "useLimits": true, "limitMin": -30, "limitMax": 30},
             {"type": "RigidBodyy", "moveToThisObject": "Crate", "useGravity": true, "gravity": true}])");
    // Taken before any frame runs, as the place the hinge has to hold. The anchor is in the
    // Crate's own space, and its yaw of 90 turns the 0.5 along x into -0.5 along the world's z.
    // Gravity then swings the body until the limit of 30 stops it, and the anchor must not have
    // moved.
    const Vec3 pivot = Crate().GetTransform().TransformPoint({0.5f, 0, 0});
    RunSeconds(1.5f);
    EXPECT_NEAR(Find<HingeJoint>("Crate")->Angle(), 30, 0.1);
    EXPECT_THAT(Crate().GetTransform().TransformPoint({0.5f, 0, 0}), IsWithin(1e-4f, pivot));
}

}  // namespace
