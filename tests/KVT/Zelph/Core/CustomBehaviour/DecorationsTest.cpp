/*
 * Loads small scenes with one or a few decorative components and checks where their objects have
 * come to after a set time. Several scenes share a straight curve 6 long, so a place along it
 * reads directly as x. The expected places follow from durations, speeds and distances in the
 * JSON, which have to be changed together with them.
 */
#include <set>

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Script/Hand.h"
#include "Engine/Text/Strings.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

/// From the origin to (6, 0, 0).
const std::string Rail = R"({"name": "Rail", "components": {"Spline": {}}, "children": [
    {"name": "A", "components": {"SplinePoint": {}}}, {"name": "B", "position": [6, 0, 0], "components": {"SplinePoint": {}}}]})";

class Decorations : public WorldTest {
public:
    Vec3 PlaceOf(std::string_view name) const { return Find(name)->GetTransform().Position(); }
};

TEST_F(Decorations, BonesAreLaidAlongTheCurve) {
    // Three bones on a curve of 6. The first kind spaces them by their number, 6 / 3 = 2 apart,
    // whatever their heights. V2 keeps their proportions: heights 0, 1, 3 become 0, 2, 6. Where
    // the last bone is as high as the first, or there is just one, no length is left to scale by,
    // and the bones go to the start of the curve.
    const struct {
        const char* kind;
        std::vector<float> heights, laidAt;
        bool otherCursor = false;
    } cases[] = {{"MapBonesToCurve", {0, 1, 3}, {0, 2, 4}},
                 {"MapBonesToCurveV2", {0, 1, 3}, {0, 2, 6}},
                 {"MapBonesToCurveV2", {2, 5, 2}, {0, 0, 0}},
                 {"MapBonesToCurveV2", {4}, {0}, true}};
    for (const auto& [kind, heights, laidAt, otherCursor] : cases) {
        // The last case gives the curve a cursor of its own beforehand, and the bones must be laid
        // just the same.
        std::string objects =
            otherCursor ? ReplaceAll(Rail, R"("Spline": {})", R"("Spline": {}, "SplineCursor": {})") : Rail;
        std::string bones;
        // Bones are named by their index, which is how their places are looked up below.
        for (size_t i = 0; i < heights.size(); ++i) {
            objects += fmt::format(R"(, {{"name": "{}", "position": [0, {}, 0]}})", i, heights[i]);
            bones += fmt::format(R"({}"{}")", i ? ", " : "", i);
        }
        Load(
            fmt::format(R"([{}, {{"name": "Rope", "components": {{"{}": {{"curve": "Rail", "ListOfBones": [{}]}}}}}}])",
                        objects, kind, bones));
        RunFrames(2);
        for (size_t i = 0; i < heights.size(); ++i)
            EXPECT_NEAR(Distance(PlaceOf(std::to_string(i)), {laidAt[i], 0, 0}), 0, 0.01) << kind;
    }
}

TEST_F(Decorations, ACritterRunsItsPathAndHides) {
    Load("[" + Rail + R"(, {"name": "Mouse", "active": false, "components": {"Animator": {}}},
        {"name": "Hole", "components": {"CritterAnimation": {"objectRoot": "Mouse", "objectAnimator": "Mouse", "PauseMin": 1,
         "PauseMax": 1, "DEBUGINDEX": 1, "possibleAnimations": [{}, {"crv": "Rail", "duration": 2, "maxSpeed": 3}]}}}])");
    // After a pause of 1 second, half of the 2 second run is over, so the mouse is at 3 of 6 and
    // faces along the curve. DEBUGINDEX picks the second animation; the first is empty.
    RunSeconds(2);
    EXPECT_TRUE(Find("Mouse")->IsActive());
    EXPECT_NEAR(PlaceOf("Mouse").x, 3, 0.2);
    EXPECT_NEAR(Angle(Find("Mouse")->GetTransform().Forward(), Vec3::Right), 0, 0.1);
    EXPECT_EQ(Find<Animator>("Mouse")->Speed(), 3);
    // At 3.5 seconds the run has ended, at 3, and the next pause lasts until 4, so the mouse is
    // hidden.
    RunSeconds(1.5f);
    EXPECT_FALSE(Find("Mouse")->IsActive());
}

TEST_F(Decorations, StatesCountAndDraw) {
    Load(R"([{"name": "Bird", "components": {"Animator": {"controller": {"parameters": {"IdleIndex": 0, "Laps": 0},
        "states": {"Peck": {"clip": {"length": 0.1}, "transitions": {"to": "Look"}, "behaviours": {"type": "RandomState"}},
                   "Look": {"clip": {"length": 0.1}, "transitions": {"to": "Peck"},
                            "behaviours": {"type": "IncrementValueEnterState", "nameCondition": "Laps"}}}}}}}])");
    const Animator& bird = *Find<Animator>("Bird");
    std::set<int> drawn;
    // The comma operator notes the drawn index on every frame and then tests the count. The two
    // states lead to each other, and each entry into Look adds a lap, so twenty laps leave time
    // for many draws.
    ASSERT_TRUE(RunUntil([&] { return drawn.insert(bird.GetInteger("IdleIndex")), bird.GetInteger("Laps") == 20; }));
    EXPECT_THAT(drawn, testing::ElementsAre(0, 1));
}

TEST_F(Decorations, SmallHelpersPlaceTheirObjects) {
    Load(R"([{"name": "Link", "position": [2, 4, 0], "components": {"RotatePortalParticles": {}}},
             {"name": "Bone"}, {"name": "Middle"},
             {"name": "Body", "position": [2, 3, 0], "components": {"Rigidbody": {}, "CenterOfMassRigidBody": {"centerOfMass": "Link"}}},
             {"name": "Brief", "components": {"DeactivateAfterStart": {}}},
             {"name": "Helpers", "components": {"Chain": {"BoneLocksInOrder": {"Bone": "Bone", "Representation": "Link"}},
                                                "DynamicLerping": {"obj": "Middle", "first": ".", "second": "Link"}}}])");
    RunSeconds(1);
    EXPECT_EQ(PlaceOf("Bone"), (Vec3{2, 4, 0}));
    // Bone takes over Link's rotation as well as its position. Link turns 45 degrees in the
    // second, 0.75 a frame, so the tolerance allows for about two frames.
    EXPECT_NEAR(Find("Bone")->GetTransform().EulerAngles().z, 45, 1.6);
    // The dot stands for Helpers itself at the origin, so this is the midpoint between it and
    // Link.
    EXPECT_EQ(PlaceOf("Middle"), (Vec3{1, 2, 0}));
    // Relative to the body: Link at (2, 4, 0) is 1 above the body at (2, 3, 0).
    EXPECT_EQ(Find<Rigidbody>("Body")->CenterOfMass(), Vec3::Up);
    EXPECT_FALSE(Find("Brief")->IsActive());
}

TEST_F(Decorations, TheMazeBallFollowsThePointerOnlyAlongItsCurves) {
    Load("[" + Rail + R"(, {"name": "Ball"}, {"name": "Aim", "position": [2, 1, 0]},
        {"name": "Eye", "tag": "MainCamera", "position": [0, 0, -9], "components": {"Camera": {}}},
        {"name": "Board", "scale": [20, 20, 0.01], "components": {"BoxCollider": {},
         "CurveMazeController": {"CurvesList": "Rail", "ObjectToMove": "Ball", "ObjectSpeed": 2}}}])");
    // The pointer goes there at once and then rests. Aim lies 1 above the curve, so the ball can
    // only reach the nearest point on it, (2, 0, 0).
    Hand(Hand::Device::Mouse, [this] { RunFrames(); }).MoveTo("Aim", 0);
    // At a speed of 2 the ball cannot have come further than about 1 by now, so it must still be
    // on its way and not have jumped to the end.
    RunSeconds(0.5f);
    EXPECT_THAT(PlaceOf("Ball").x, testing::FloatNear(0.6f, 0.3f));
    RunSeconds(3);
    EXPECT_NEAR(Distance(PlaceOf("Ball"), {2, 0, 0}), 0, 0.06);
}

}  // namespace
