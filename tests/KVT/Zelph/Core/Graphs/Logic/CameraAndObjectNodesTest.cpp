/*
 * Runs single graph nodes in a small scene and checks what they do to objects, to the camera rig
 * and to the graph's flow. Run builds a fresh world for each case and starts one node whose
 * continuation switches the object "Fired" on, so Fired() tells whether the node has let the graph
 * go on. Timed nodes are looked at midway and past their end. The last test has no stage and reads
 * a trail of output marks instead.
 */
#include "Engine/Splines/Spline.h"
#include "KVT/Zelph/Core/Cameras/TheZelphEffect.h"
#include "Support/CourtyardTest.h"
#include "Support/GraphTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;

namespace {

// The Vase is 1 above a Shelf that stands at x 10 and is turned by 90 degrees, so it is at (10, 1,
// 0) with yaw 90 in the world but at (0, 1, 0) with yaw 0 locally. The expected numbers below rest
// on this difference.
class NodesInAScene : public CourtyardTest {
public:
    /// Starts a node in a new world. Its first output switches "Fired" on.
    void Run(const std::string& node) {
        Begin();
        Add(R"([
            {"name": "Fired", "components": {"IdentifiableComponent": {"id": "Fired"}}},
            {"name": "Shelf", "position": [10, 0, 0], "rotation": [0, 90, 0], "children": [
                {"name": "Vase", "position": [0, 1, 0], "components": {"IdentifiableComponent": {"id": "Vase"}},
                 "children": [{"name": "Lid"}]}]},
            {"name": "Rail", "components": {"Spline": {}, "IdentifiableComponent": {"id": "Rail"}}, "children": [
                {"name": "From", "components": {"SplinePoint": {}}},
                {"name": "To", "position": [0, 0, 4], "rotation": [0, 170, 0],
                 "components": {"SplinePoint": {}, "IdentifiableComponent": {"id": "To"}}}]},
            {"name": "Handler", "components": {"GraphicalLogicHandler": {"graphs": {"on": {"go": {)" +
            node + R"(,
                "then": {"type": "SceneObjectManipulation", "listOfIDObjects": "Fired"}}}}}}}])");
        // Has to come before the signal, or it would undo what an instant node has just switched
        // on.
        Find("Fired")->SetActive(false);
        Find<GraphicalLogicHandler>("Handler")->SendSignal("go");
    }

    bool Fired() const { return Find("Fired")->IsActive(); }
    Transform& Vase() const { return Find("Vase")->GetTransform(); }
};

// Thirty frames are half of a node's one second and 62 go past its end. A missing target doesn't
// hold the graph up: with "Nowhere" the Vase stays home, and the node still fires at its end.
TEST_F(NodesInAScene, TimedNodesMoveAndTurnAnObject) {
    const Vec3 home{10, 1, 0};
    // Yaws are the world's, with the Shelf's 90 included. With localPosition, To's (0, 0, 4) is
    // taken within the turned Shelf, where z points along the world's x, so the end is 10 + 4 =
    // 14. For an end of 300 the first rotation kind takes the short way, 60 back, and is at 60
    // midway, while Ver2 turns all 300 forward and is at 90 + 150 = 240. SimpleRotation2 has
    // turned 10 midway but 40 at the end, so its speed isn't even.
    const struct {
        std::string node;
        Vec3 halfway, end;
        float yawHalfway, yawAtEnd;
    } cases[] = {
        {R"("SceneObjectLinearMove", "objectToMove": "Vase", "moveToThisObject": "To", "includeRotation": true)",
         {5, 0.5f, 2},
         {0, 0, 4},
         130,
         170},
        {R"("SceneObjectLinearMove", "objectToMove": "Vase", "moveToThisObject": "To", "localPosition": true)",
         {12, 0.5f, 0},
         {14, 0, 0},
         90,
         90},
        {R"("SceneObjectLinearMove", "objectToMove": "Vase", "moveToThisObject": "Nowhere")", home, home, 90, 90},
        {R"("SceneObjectLinearRotationByVector", "objectToRotate": "Vase", "rotationEnd": [0, 300, 0])", home, home, 60,
         30},
        {R"("SceneObjectLinearRotationByVectorVer2", "objectToRotate": "Vase", "rotationEnd": [0, 300, 0])", home, home,
         240, 30},
        {R"("SceneObjectLinearRotationByVectorVer3", "objectToRotate": "Vase", "rotationEnd": [0, -60, 0])", home, home,
         60, 30},
        {R"("SceneObjectLinearMultipleRotationByVectorVer3", "listOfIDObjects": ["Nowhere", "Vase"], "rotationEnd": [0, 60, 0])",
         home, home, 120, 150},
        {R"("SceneObjectRotationByValueGraph", "objectID": "Vase", "rotateOnAxisY": true, "valueNodeY": {"type": "ValueNode", "value": 40})",
         home, home, 110, 130},
        {R"("SceneObjectSimpleRotation", "objectToMove": "Vase", "invertDirection": true)", home, home, 67.5f, 45},
        {R"("SceneObjectSimpleRotation2", "objectID": "Vase", "anglePerSecond": [0, 80, 0])", home, home, 100, 130},
    };
    for (const auto& [node, halfway, end, yawHalfway, yawAtEnd] : cases) {
        SCOPED_TRACE(node);
        Run(R"("nodeDuration": 1, "type": )" + node);
        RunFrames(30);
        EXPECT_THAT(Vase().Position(), IsAt(halfway));
        EXPECT_NEAR(Vase().EulerAngles().y, yawHalfway, 2.5f);
        EXPECT_FALSE(Fired());
        RunFrames(32);
        EXPECT_THAT(Vase().Position(), IsAt(end));
        EXPECT_NEAR(Vase().EulerAngles().y, yawAtEnd, 2.5f);
        EXPECT_TRUE(Fired());
    }
}

// Half a second into cycles of 0.4 is 0.1 into the second cycle, a quarter of the Rail's length of
// 4, so z is 1. A cycle of zero leaves the object at the start. The 70 frames outlast
// nodeDuration, and the graph still doesn't go on.
TEST_F(NodesInAScene, AnObjectGoesAlongACurveInCyclesAndNothingFires) {
    for (auto [cycle, z] : {std::pair{0.4f, 1.f}, {0.f, 0.f}}) {
        Run(fmt::format(
            R"("type": "CurveObjectMovement", "nodeDuration": 1, "objectToMove": "Vase", "curve": "Rail", "durationPerCycle": {})",
            cycle));
        RunFrames(30);
        EXPECT_THAT(Vase().Position(), IsAt(Vec3{0, 0, z}));
        RunFrames(40);
        EXPECT_FALSE(Fired());
    }
}

TEST_F(NodesInAScene, InstantNodesHaveTheirEffectAndFire) {
    // The checks look objects up when they are called, after Run has replaced the world. Where a
    // check has a comma, the frames run first and the comparison decides.
    const std::pair<std::string, std::function<bool()>> cases[] = {
        {R"("CurvePoint", "moveToThisObject": "To", "controlTypePoint": 1)",
         [&] { return Find<SplinePoint>("To")->controlType == SplinePoint::ControlType::Symmetrical; }},
        {R"("SceneObjectLayerChange", "objectsToChange": "Vase", "layer": "Zone")",
         [&] { return Find("Lid")->Layer() == LayerNamed("Zone"); }},
        {R"("SceneObjectLayerChange", "objectsToChange": "Vase", "layer": 40)",
         [&] { return Find("Vase")->Layer() == 0; }},
        {R"("SceneObjectManipulation", "operation": "SetActiveFalse", "listOfIDObjects": "Vase")",
         [&] { return !Find("Vase")->IsActive(); }},
        {R"("SceneObjectManipulation", "operation": "ResetLocalPosition", "listOfIDObjects": "Vase")",
         [&] {
             return Vase().Position() == Vec3{10, 0, 0};
         }},
        {R"("SceneObjectManipulation", "operation": "ResetWorldRotation", "listOfIDObjects": "Vase")",
         [&] { return Vase().Rotation() == Quat::Identity; }},
        {R"("ParentManipulation", "parentID": "Rail", "childIDs": "Vase", "preserveChildsLocalRot": true)",
         [&] {
             // The Rail is at the origin and not turned, so a kept world position has the same
             // numbers locally, while the kept local rotation loses the 90 degrees that came from
             // the Shelf.
             return Vase().LocalPosition() == Vec3{10, 1, 0} && Vase().Rotation() == Quat::Identity;
         }},
        {R"("CameraBLOOM", "duration": 0, "bloomStrength": 2)",
         [] { return Rig().ZelphPostEffect->BLOOM_Strength == 2; }},
        {R"("CameraDOF", "duration": 0, "dofSpread": 3, "dofStrength": 0.5)",
         [] { return Rig().ZelphPostEffect->DOF_Spread() == 3 && Rig().ZelphPostEffect->DOF_Strength() == 0.5f; }},
        {R"("CameraFOG", "duration": 0, "fogMinDist": 1, "fogMaxDist": 3)",
         [] { return Rig().ZelphEffect->FOG_MinDistance() == 1 && Rig().ZelphEffect->FOG_MaxDistance() == 3; }},
        {R"("CameraFading", "duration": 0)", [] { return Rig().CurrentFadingColor() == Color::Black; }},
        {R"("CameraFieldOfView", "duration": 0, "phaseCurve": 0.5, "AtEndSetFinalVal": false)",
         [] { return Rig().FieldOfView() == 50; }},
        {R"("CameraTimeJumpEffect")", [] { return Rig().OtherWorldCamera()->Enabled(); }},
        {R"("CameraBump")", [&] { return RunFrames(3), Eye().Position().z == 0; }},
        {R"("CameraModuleInternalValues", "newInternalValues": [2, 0.25])",
         [] {
             // The first value is cut from 2 to 1, the second is kept.
             return View() == Vec2{1, 0.25f};
         }},
        {R"("CameraSimplePointModuleValues", "positiveHorizontalAngle": 180)",
         [&] { return RunFrames(), Eye().Forward() == Vec3::Right; }},
    };
    for (const auto& [node, hadEffect] : cases) {
        Run(R"("type": )" + node);
        EXPECT_TRUE(hadEffect() && Fired()) << node;
    }
}

TEST_F(NodesInAScene, TheViewIsCompared) {
    for (auto [fields, holds] : std::initializer_list<std::pair<std::string, bool>>{
             {R"("comparsionX": 3, "comparedX": 0.5)", false},
             {R"("comparsionX": 4, "comparedX": 0.5)", true},
             {R"("checkY": true, "comparedY": 0.6)", true},
             {R"("checkY": true, "comparedY": 0.6, "logicOperation": "And")", false}}) {
        Run(R"("type": "CameraModuleCompareInternalValues", )" + fields);
        EXPECT_EQ(Fired(), holds) << fields;
    }
}

TEST_F(NodesInAScene, AWaitEndsWhenThePlayerLooksThatWay) {
    Run(R"("type": "CameraChangeAngleWaiting", "phaseAngleMin": 0.7, "phaseAngleMax": 1)");
    Play("wait 0.2\nexpect not active Fired\ndrag 50%,80% by -400,0\nexpect active Fired");
}

TEST_F(NodesInAScene, AnAnimatedViewLeavesTheOtherAxisToThePlayer) {
    Run(R"("type": "CameraModuleAnimateInternalValues", "nodeDuration": 1, "useX": true, "finalInternalValX": 0.1)");
    // Set once the node is running, so a node that wrote both axes would overwrite the 0.9 in the
    // next frames. X goes from 0.5 to 0.1 and is at 0.3 midway.
    Stages().changeInternalModuleValues({0.5f, 0.9f});
    RunFrames(30);
    EXPECT_LT(Distance(View(), {0.3f, 0.9f}), 1e-3f);
    RunFrames(32);
    EXPECT_EQ(View(), (Vec2{0.1f, 0.9f}));
}

using WithoutAStage = GraphTest;

// Marks left at once and marks left within 0.3 seconds are joined, so a kind may go on now or
// after its duration, but not twice and not never. The comparison takes its second output here.
TEST_F(WithoutAStage, TheViewsKindsChangeNothingAndGoOn) {
    for (const auto& [node, fired] : {std::pair{R"("type": "CameraChangeAngleWaiting")", "1"},
                                      {R"("type": "CameraModuleAnimateInternalValues", "nodeDuration": 0.2)", "1"},
                                      {R"("type": "CameraModuleCompareInternalValues", "comparsionX": 4)", "2"},
                                      {R"("type": "CameraModuleInternalValues")", "1"},
                                      {R"("type": "CameraSimplePointModuleValues")", "1"}}) {
        LoadSteps(Marked(node, fired == std::string("2") ? 2 : 1));
        const std::string atOnce = Send();
        RunSeconds(0.3f);
        EXPECT_EQ(atOnce + TakeTrail(), fired) << node;
    }
}

}  // namespace
