/*
 * Runs the graph nodes that control an animator, one at a time, against a small animator described
 * in JSON. Run loads a fresh scene for each node, sends the signal and returns the numbers of the
 * outputs that fire at once; outputs that fire later are read from the trail after time has
 * passed. The animator is then asked directly whether the change arrived.
 */
#include "Engine/Animation/Animator.h"
#include "Support/GraphTest.h"

using namespace Engine;

namespace {

class AnimatorNodes : public GraphTest {
public:
    /// Runs a node with these fields beside an animator, and returns the outputs that fire at once.
    std::string Run(const std::string& fields, int outputs = 1) {
        // The cases count from these starting values: a speed of 3, a Count of 4, Open and Knock
        // unset, and a second layer with weight 0.
        LoadSteps(Marked(fields, outputs), R"({"name": "Toy", "components": {"IdentifiableComponent": {"id": "Toy"},
            "Animator": {"speed": 3, "controller": {"parameters": {"Open": false, "Count": 4, "Knock": "trigger"},
                "states": {"Shut": {}, "Wide": {}}, "layers": [{"weight": 0, "states": {"Nod": {}}}]}}}})");
        return Send();
    }

    Animator& Toy() const { return *Find<Animator>("Toy"); }
};

// GetInteger reads booleans and triggers as 0 or 1, so one table serves all kinds of parameter. In
// the third case resetTrigger wins over a true boolParamValue, and Count goes from 4 to 5.
TEST_F(AnimatorNodes, SetParametersAndSwitch) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {R"("type": "AnimatorBoolParam", "boolParamValue": true)", "Open", 1},
        {R"("type": "AnimatorBoolParam", "isTrigger": true)", "Knock", 1},
        {R"("type": "AnimatorBoolParam", "isTrigger": true, "resetTrigger": true, "boolParamValue": true)", "Knock", 0},
        {R"("type": "AnimatorIncrementIntegerValue")", "Count", 5}};
    for (const auto& [fields, parameter, value] : cases) {
        EXPECT_EQ(Run(fmt::format(R"({}, "animatorObjectID": "Toy", "boolParamName": "{}")", fields, parameter)), "1");
        EXPECT_EQ(Toy().GetInteger(parameter), value) << fields;
    }
    Run(R"("type": "AnimatorEnabled", "animatorObjectID": "Toy")");
    EXPECT_FALSE(Toy().Enabled());
}

// Output 1 means that the animator is in the named state and output 2 that it is not; without an
// animator to ask, the answer is 2 as well.
TEST_F(AnimatorNodes, CheckAndPlayStates) {
    EXPECT_EQ(Run(R"("type": "AnimatorCheckState", "animatorObjID": "Toy", "checkName": "Shut")", 2), "1");
    EXPECT_EQ(Run(R"("type": "AnimatorCheckState", "animatorObjID": "Toy", "checkName": "Wide")", 2), "2");
    EXPECT_EQ(Run(R"("type": "AnimatorCheckState", "checkName": "Shut")", 2), "2");

    // Nothing fires at once, because the node waits for the length of its clip. With a length of 1
    // the trail is still empty after 0.9 seconds and holds the output after 1.1.
    EXPECT_EQ(
        Run(R"("type": "AnimatorPlayState", "animatorObjectID": "Toy", "stateName": "Wide", "animClip": {"length": 1})"),
        "");
    RunSeconds(0.9f);
    EXPECT_TRUE(Toy().IsInState("Wide") && TakeTrail().empty());
    RunSeconds(0.2f);
    EXPECT_EQ(TakeTrail(), "1");
}

// The first case goes from 3 to 1 and passes 2 halfway. The second passes 2 as well, but falls
// back to the 3 it started with, since the final value is not kept. The third starts from 0
// instead of the current speed, so it is at 2 on its way to 4.
TEST_F(AnimatorNodes, RampSpeedAndWeight) {
    const std::tuple<const char*, float, float> cases[] = {
        {R"("endSpeed": 1)", 2, 1},
        {R"("setEndSetFinalValue": false)", 2, 3},
        {R"("startFromCurrentPositionSpeed": false, "endSpeed": 4)", 2, 4}};
    for (const auto& [fields, halfway, last] : cases) {
        Run(fmt::format(R"("type": "AnimatorSetSpeed", "objectToChange": "Toy", "movementDuration": 1, {})", fields));
        RunSeconds(0.5f);
        EXPECT_NEAR(Toy().Speed(), halfway, 0.1) << fields;
        RunSeconds(0.6f);
        EXPECT_EQ(Toy().Speed(), last) << fields;
    }

    Run(R"("type": "AnimatorLayerWeight", "objectToChange": "Toy", "layerIndex": 1, "nodeDuration": 1)");
    // The weight rises evenly from 0 to 1 over 1 second, so a quarter of the time gives a quarter
    // of the weight.
    RunSeconds(0.25f);
    EXPECT_NEAR(Toy().LayerWeight(1), 0.25, 0.03);
    RunSeconds(1);
    EXPECT_EQ(Toy().LayerWeight(1), 1);
}

}  // namespace
