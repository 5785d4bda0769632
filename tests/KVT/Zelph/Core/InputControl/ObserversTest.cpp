/*
 * Connects observers and signal senders to moving parts and measures what they do to other
 * objects. Most tests go through TurnHalfway, which builds a wheel carrying one effect, places
 * everything the effects can act on beside it, and turns the wheel to phase 0.5. The wheel's
 * movement reaches the effect through a RotationsAOObserver, as a phase or as changes of phase.
 * The remaining tests use a slider, a puck or a plaque and compare the log with the exact reports
 * expected.
 */
#include "KVT/Zelph/Core/InputControl/Observers.h"

#include "Engine/Content/Resources.h"
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Renderer.h"
#include "KVT/Zelph/Core/CustomBehaviour/LightZLR.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "Support/WorkbenchTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;

namespace {

// One scene holds the targets of all effects, so a case needs only a component type and its fields
// to be set up.
class Observing : public WorkbenchTest {
protected:
    /// Has one effect observe a wheel that goes from 0 to 180 degrees, and turns that to 90.
    void TurnHalfway(const std::string& type, const std::string& fields, bool delta = false) {
        // The wheel runs from 0 to 180, which makes 90 degrees phase 0.5. The effect is added to
        // the wheel itself, and the receivers named "." refer to that same object. The target's
        // clip has speed 0 and moves x from 0 to 4, so x shows which moment of the clip an
        // observer has set: phase 0.5 gives 2.
        Open("Wheel",
             R"({"SnapNormalRotationActionObject": {"rotationInfo": {"endAngle": 180},
                     "eventReceivers": {"receiver": ".", "receiveEvents": "Everything"},
                     "snapEventReceivers": {"receiver": ".", "receiveEvents": "Everything"}},
                 "RotationsAOObserver": {"serveObservers": {"observer": ".", "sendDeltaPhase": )" +
                 std::string(delta ? "true" : "false") + "}}, \"" + type + "\": {" + fields + "}}",
             R"({"name": "Target", "components": {"BoxCollider": {"isTrigger": true}, "LightZLR": {},
                     "Animator": {"controller": {"states": {"Idle": {}, "anim": {"speed": 0, "clip": {"tracks":
                         {"Transform.localPosition.x": [[0, 0], [1, 4]]}}}}}},
                     "MeshRenderer": {"mesh": "Cube", "materials": {"shader": "Shaders/Unlit"}}}},
                {"name": "From", "components": {"ParticleSystem": {}}},
                {"name": "To", "position": [2, 0, 0], "rotation": [0, 0, 60], "components": {"ParticleSystem": {}}},
                {"name": "Weight", "position": [0, 9, 0], "components": {"Rigidbody": {"useGravity": false}}},
                {"template": "Parts/Wheel", "position": [0, 3, 0],
                 "with": {"id": "Gear", "from": 0, "to": 100, "notches": {"from": 0, "to": 100, "every": 20}}},
                {"template": "Parts/Slider", "position": [0, 4, 0]})");
        // The turn comes last, when the effect and its targets exist, so the effect sees the whole
        // change from 0 to 0.5.
        Turn(90);
    }

    void Turn(float degrees) {
        finger.Turn("Wheel", degrees, Vec3::Up);
        // A failed assertion leaves only this helper; the calling test goes on to its own
        // measurement.
        ASSERT_TRUE(Settles("Wheel"));
    }

    Transform& Target() const { return Find("Target")->GetTransform(); }
    Material& Paint() const { return *Find<Renderer>("Target")->SharedMaterial(); }
    // The gear's own count of its angle, which can differ from the pose of its transform.
    float GearAngle() const { return Find<Wheel>("Gear")->SignedTotalDeltaAngle(); }
};

TEST_F(Observing, EachEffectFollowsTheWheel) {
    const auto x = [&] { return Target().Position().x; };
    // Measures only the stroke made by a further turn, because the first quarter has already moved
    // the target. From 90 the turn aims at 179, just inside the limit of 180.
    const auto strokeOfNextQuarter = [&] {
        const float before = x();
        Turn(89);
        return x() - before;
    };
    const auto roll = [&] { return Target().EulerAngles().z; };
    const auto gear = [&] { return GearAngle(); };
    // Reads the transform instead of the gear's count, for the effect that sets a rotation by
    // phase.
    const auto gearPose = [&] { return Find("Gear")->GetTransform().EulerAngles().y; };
    const auto slider = [&] { return Find<Slider>("Slider")->GetPhaseofAOFromStartToEnd(); };
    // Expected values follow from phase 0.5. In the first case the curve gives 0.25 and the
    // inversion after it 0.75, which is 1.5 of the 2 between From and To; inverting first would
    // give 0.5. An ending angle of 500 gives 250, so it is not wrapped before it is scaled. The
    // other end rotation of 60 gives 30. A delta of 0.5 at speed 0.9 takes the gear to 45 of 100,
    // and it then snaps to the notch at 40.
    const struct {
        std::string type, fields;
        std::function<float()> measure;
        float expected;
    } cases[] = {
        {"ChangePositionServeObserver", R"("objectToMove": "Target", "startPosition": "From", "endPosition": "To",
            "modificationCurve": [[0, 0], [1, 0.5]], "invertSourcePhase": true)",
         x, 1.5f},
        {"ChangeAnglesServeObserver", R"("objectsToSet": "Target", "endingAngles": [50, 50, 500], "useX": false)", roll,
         250},
        {"ChangeRotationServeObserver", R"("objectToRotate": "Target", "startRotation": "From", "endRotation": "From",
            "endRotation1": "To", "useAnotherEndRotation": true, "valueWhenUseAnotherEndRotLower": 0.4)",
         roll, 30},
        {"ChangeAnglesServeAOObserver", R"("objectsToSet": "Gear", "endingAngles": [0, 100, 0])", gear, 50},
        {"ChangePhaseServerAOObserver", R"("objectsToSet": "Slider")", slider, 0.5f},
        {"ChangeRotationByPhaseServeAOObserver", R"("objectsToSet": "Gear")", gearPose, 50},
        {"ChangeColliderStateServeObserver", R"("collidersToEnable": "Target", "negativeCollidersValue": true)",
         [&] { return Find<Collider>("Target")->Enabled(); }, 0},
        {"ChangeFloatRenderServeObserver", R"("RendererToSet": "Target", "maxValue": 4)",
         [&] { return Paint().GetFloat("_Boost"); }, 2},
        {"ChangeColorRenderServeObserver", R"("rendererToSet": "Target", "minColor": [0, 0, 0])",
         [&] { return Paint().GetColor("_Color").g; }, 0.5f},
        {"ChangeOffsetTextureObserver",
         R"("rend": "Target", "propertyName": "_MainTex_ST", "shiftingType": "Vertical")",
         [&] { return Paint().GetVector("_MainTex_ST").w; }, 0.5f},
        {"ChangeOLSecondaryMaskServeObserver", R"("SourceRenderer": "Target", "RotatParam2_Angle_End": 80)",
         [&] { return Paint().GetVector("_OL_SM_RotatParam2").z; }, 40},
        {"ChangeLightZLRServeObserver", R"("allLights": "Target", "UseRadius": true, "EndRadius": 6)",
         [&] { return Find<KVT::Zelph::Core::CustomBehaviour::LightZLR>("Target")->LightRadius; }, 3},
        {"ChangeAnimateStateServeObserver", R"("observingAnimator": "Target")", x, 2},
        {"ChangeDeltaAnimateStateServeObserver", R"("observingAnimator": "Target")", x, 1},
        {"ChangeDeltaPositionServerObserver", R"("objectToTranslate": "Target")", x, 0.25f},
        {"ChangeDeltaRotationServeObserver", R"("objectToRotate": "Target", "axisOfRotation": "Z", "speed": 100)", roll,
         50},
        {"ChangeDeltaPositionStartEndServerObserver",
         R"("objectToTranslate": "Target", "start": "From", "end": "To", "speed": 3.5)", x, 1.5f},
        {"ChangeDeltaPositionBySinusRotationServer",
         R"("objectToTranslate": "Target", "radius": 1, "lastDirection": "Forward")", strokeOfNextQuarter, 1},
        {"ChangeDeltaPositionServeAOObserver", R"("objectsToSet": "Slider")", slider, 0.25f},
        {"ChangeDeltaRotationServeAOObserver", R"("objectsToSet": "Gear", "speed": 0.9)", gear, 40},
        {"ChangeForceByDeltaObserver", R"("rigidBody": "Weight", "speed": 100)",
         [&] { return Find<Rigidbody>("Weight")->Velocity().z; }, -1},
    };
    for (const auto& [type, fields, measure, expected] : cases) {
        // The type's name decides what the wheel sends: effects with Delta in their name get
        // changes of phase, the others the phase itself. A new case must follow this naming or it
        // is fed the wrong kind of value.
        TurnHalfway(type, fields, type.find("Delta") != std::string::npos);
        // The tolerance is five percent of the expected value, so the collider case, which expects
        // 0, allows no deviation at all.
        EXPECT_NEAR(measure(), expected, std::abs(expected) * 0.05f) << type;
    }
}

TEST_F(Observing, DeltaEffectsCountTheChangesThatTheyAreToldTo) {
    // The wheel goes 90 degrees forward and 45 back, changes of +0.5 and -0.25. Positive keeps the
    // first, Negative the second, PositiveNegativeToPositive adds their sizes to 0.75, and Both
    // gives the net 0.25.
    for (auto [cumulation, sum] :
         {std::pair{"Positive", 0.5f}, {"Negative", -0.25f}, {"PositiveNegativeToPositive", 0.75f}, {"Both", 0.25f}}) {
        TurnHalfway("ChangeDeltaPositionServerObserver",
                    fmt::format(R"("objectToTranslate": "Target", "speed": 1, "cumulationObserver": "{}")", cumulation),
                    true);
        Turn(-45);
        EXPECT_NEAR(Target().Position().x, sum, 0.02f) << cumulation;

        const float before = Target().Position().x;
        // The wheel still turns after this, but a disabled observer must pass nothing on, so the
        // target may not move by even a rounding error.
        Find<BaseServeObserver>("Wheel")->enabledObserver = false;
        Turn(45);
        EXPECT_EQ(Target().Position().x, before);
    }
}

TEST_F(Observing, TheDragonLightsItsTargetOnlyWithItsMouthOpenAndAimed) {
    // The rows hold the mouth's value, the gear phase that counts as aimed, and whether the target
    // lights. The gear is never turned and stays at the start of its range, so 0.0 is aimed and
    // 0.4 is not.
    for (auto [mouth, aim, lights] : {std::tuple{1, 0.0, true}, {0, 0.0, false}, {1, 0.4, false}}) {
        // The graph has to exist before the scene is opened, because the effect's fields refer to
        // its node.
        AddFile("Dragon.json", R"({"type": "ValueGraph", "nodes": {"Mouth": {}}})");
        TurnHalfway("DragonParticlesObserver",
                    fmt::format(R"("DragonClosedMouthParticle": "From", "DragonBaseParticle": "From",
            "DragonOpenedMouthParticle": "To", "dragonMouthOpened": "Dragon#Mouth", "dragonTurningWheel": "Gear",
            "dragonCorrectPosition": {}, "IReceiveSignalHandler": "Log")",
                                aim),
                    true);
        // Set after opening and before the next turn, so the effect meets the new value while the
        // wheel moves.
        LoadAsset<KVT::Zelph::Core::Graphs::Value::ValueNode>(ActiveScene(), "Dragon#Mouth")->SetValue(mouth);
        // Turns the wheel back to 0; this movement is what may light the target.
        finger.Turn("Wheel", -90, Vec3::Up, 0.3f);
        EXPECT_EQ(TakeReports().find("litUpStairs") != std::string::npos, lights);
        // The flame depends on the mouth alone: in the third row it burns although the aim is
        // wrong and nothing is lit.
        EXPECT_EQ(Find<ParticleSystem>("To")->rate > 0, mouth != 0);
    }
}

TEST_F(Observing, EqualLimitsCorruptNothing) {
    TurnHalfway("ChangeDeltaPositionServerObserver", R"("objectToTranslate": "Target", "cumulationObserver": "Both")",
                true);
    const auto wheel = Find<Wheel>("Wheel");
    const Vec3 before = Target().Position();
    // A range of no width makes a phase computed as offset over width 0 / 0. The calls below pass
    // such a phase through the wheel and on to the observer; a NaN equals nothing, so it would
    // fail both comparisons.
    wheel->rotationInfo = {90, 90};
    wheel->hardRefresh();
    wheel->setObjectByPhase(wheel->getRotatingPhase());
    wheel->setObjectPositionByCurrentDelta();
    EXPECT_EQ(Target().Position(), before);
    EXPECT_EQ(WheelAngle(), 90);
}

// The slider reports to two receivers: its own object, where an observer derives a phase from the
// distance to Start and End, and the flap, which must stay lifted for as long as the slider is
// held.
TEST_F(Observing, ASliderDrivesAnObserverAndLiftsAFlapWhileItIsHeld) {
    Open("Slider", R"({"SnapLinearBasicMovementCustomDefinedActionObject": {"eventReceivers": [
            {"receiver": ".", "receiveEvents": "Everything"}, {"receiver": "Flap", "receiveEvents": "Everything"}]},
        "DistancePointsAOObserver": {"startPositionAO": "Start", "endPositionAO": "End"}})",
         R"({"name": "Lifted", "rotation": [0, 0, 60]},
            {"name": "Flap", "position": [0, 1, 1], "components": {
                "BoxCollider": {"size": [0.1, 0.01, 0.05], "center": [0.05, 0, 0]}, "Rigidbody": {},
                "HingeJoint": {"axis": [0, 0, 1], "useLimits": true, "limits": {"max": 90}},
                "HingeObject": {"time": 0.3, "endRotation": "Lifted", "minLimitHingeOnHold": 59, "maxLimitHingeOnHold": 61}}})");
    const auto flap = Find<HingeJoint>("Flap");
    finger.Press("Slider");
    finger.MoveTo(Over("Slider", {0.1f, 0, 0}));
    // Checked with the finger still down: the hinge is at the 60 degrees of Lifted, and its limits
    // have narrowed to 59 and 61 to keep it there.
    EXPECT_NEAR(flap->Angle(), 60, 0.1);
    EXPECT_EQ(flap->Limits().min, 59);
    finger.Release();
    // Time for the flap to fall back to 0 once the hold no longer narrows its limits.
    RunSeconds(1);
    // 0.1 along a way of 0.2 is phase 0.5, and it must survive the release.
    EXPECT_NEAR(Find<BaseObserver>("Slider")->Phase(), 0.5f, 1e-5);
    EXPECT_NEAR(flap->Angle(), 0, 0.1);
}

// The whole log is compared, so a report too many fails as surely as a missing one. The puck's
// drag leads it through the gate and out on the far side, hence a plus and a minus for each name.
TEST_F(Observing, SendersTellAReceiverOfPressesAndContacts) {
    Open("Puck", R"({"SendSignalOnClickDownToReceiveSignal": {"IReceiveSignalHandler": "Log", "eventName": "pressed"},
                     "SnapLinearMovementActionObject": {"sendTriggers": false}})",
         R"({"name": "Gate", "position": [-0.47, 0, 0], "components": {"BoxCollider": {"size": [0.01, 0.1, 0.05]},
                "TriggerZone": {}, "SendSignalOnTriggerCollider": {"IReceiveSignalHandler": "Log", "eventName": "bar",
                                                                    "reactOnColliders": "Puck"}}},
            {"name": "Pea", "position": [-0.47, 0.1, 0], "components": {"SphereCollider": {"radius": 0.005}, "Rigidbody": {"isKinematic": true},
                "SendSignalOnTriggerZoneEnterToReceiveSignal": {"IReceiveSignalHandler": "Log"}}})");
    mouse.Drag(Over("Puck", {}), Over("Puck", {0.15f, 0, 0}));
    EXPECT_EQ(TakeReports(), "pressed +Gate +bar -Gate -bar");
    // Until now the pea hung still above the gate. Released, it falls through and reports by its
    // own sender, while the gate's sender stays silent because it reacts to the puck only.
    Find<Rigidbody>("Pea")->SetKinematic(false);
    RunSeconds(0.5f);
    EXPECT_EQ(TakeReports(), "+Pea -Pea");
}

TEST_F(Observing, ASenderTellsAReceiverOfDoubleClicksDoubleTapsAndSpreads) {
    Open("Puck", "{}", R"({"name": "Plaque", "layer": "ActionObjectCollider", "components": {
        "BoxCollider": {"size": [0.05, 0.01, 0.05]}, "GlobalInputManager": {},
        "SendSignalOnDoubleClickToReceiveSignal": {"IReceiveSignalHandler": "Log", "eventName": "read"}}})");
    // Two taps 0.4 s apart are too slow to count as double, and a pinch is not a spread; both must
    // leave the log empty.
    for (auto [script, reports] : {std::pair{"tap Plaque\nwait 0.4\ntap Plaque", ""},
                                   {"double-tap Plaque", "read"},
                                   {"use finger\ndouble-tap Plaque", "read"},
                                   {"spread Plaque", "read"},
                                   {"pinch Plaque", ""}}) {
        Play(script);
        // Also keeps the last tap of one row from pairing with the first of the next, since the
        // first row shows that 0.4 s is too long for a double tap.
        RunSeconds(0.4f);
        EXPECT_EQ(TakeReports(), reports) << script;
    }
}

}  // namespace
