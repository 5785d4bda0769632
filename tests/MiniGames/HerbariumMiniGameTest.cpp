/*
 * Plays a puzzle in which three balls in turn are launched, shot into a labyrinth and brought to a
 * finish. Turning the arrow into a range starts the first phase and can swing the red or green
 * gates. From then on the tests send sensor signals straight to the puzzle, and each finished ball
 * brings up the next phase until the third one solves the puzzle. A count of resets runs through
 * all phases and decides about the achievement. Movements take time, so the checks wait a little
 * longer than the glides they follow.
 */
#include <fmt/format.h>

#include "Engine/Content/TypeInfo.h"
#include "Engine/Physics/Rigidbody.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "Support/PuzzleTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;

namespace {

/// Three phases, each with its ball, a cover and a floor piece that it leaves out; the second phase raises the first's
/// cover again and its own. An arrow whose ranges swing the gates, and a plunger.
class Herbarium : public PuzzleTest {
protected:
    void OpenHerbarium() {
        std::vector<std::string> objects, phases;
        // Names count from 1 but the phase numbers in the data from 0, so Ball1 belongs to phase
        // 0. Ball, cover, start and floor of a phase share x = 0.1 * i.
        for (int i = 1; i <= 3; ++i) {
            objects.push_back(fmt::format(
                R"({{"name": "Ball{0}", "position": [{1}, 0.3, 0.5], "components": {{"Rigidbody": {{"isKinematic": true, "useGravity": false}},
                    "SphereCollider": {{"radius": 0.01, "enabled": false}}}}}},
                   {{"name": "Cover{0}", "position": [{1}, 0.2, 0.5]}}, {{"name": "Start{0}", "position": [{1}, 0.1, 0.5]}})",
                i, 0.1f * static_cast<float>(i)));
            objects.push_back(Box(fmt::format("Floor{}", i), {0.1f * static_cast<float>(i), -0.2f, 0.5f}));
            // A field that holds a list accepts a single name as well as an array. The second
            // phase names Cover1 again, which is how a test can see whether a raised cover is
            // lifted twice.
            phases.push_back(fmt::format(
                R"({{"phase": {0}, "rbBall": "Ball{1}", "colBall": "Ball{1}", "dynamicExcludedColliders": "Floor{1}",
                    "coversMeshes": {2}, "parentStartPositionBall": "Start{1}"}})",
                i - 1, i, i == 2 ? R"(["Cover1", "Cover2"])" : fmt::format(R"("Cover{}")", i)));
        }
        // A wing starts at y = 0, between its open place at 0.05 and its shut place at -0.05, so
        // standing at either one proves that the puzzle moved it.
        for (const char* wing : {"RedLeft", "RedRight", "GreenLeft", "GreenRight"}) {
            objects.push_back(fmt::format(R"({{"name": "{0}"}}, {{"name": "{0}Open", "position": [0, 0.05, 0]}},
                                             {{"name": "{0}Shut", "position": [0, -0.05, 0]}})",
                                          wing));
        }
        // The first six placeholders take the joined objects and the five boxes, followed by the
        // phases and the arrow. The arrow's overrides use single braces because they are an
        // argument and not part of the format string.
        OpenWithPuzzle(
            fmt::format(
                R"({}, {}, {}, {}, {}, {}, {{"name": "Labyrinth", "position": [0, 0.5, 0.5]}},
                   {{"name": "Finish", "position": [0.3, 0.5, 0.5]}},
                   {{"name": "Puzzle", "components": {{"IdentifiableComponent": {{"id": "Puzzle"}},
                     "HerbariumMiniGame": {{"IReceiveSignalHandler": "Stalls", "staticColliders": "Wall",
                       "redColliders": "RedWall", "greenColliders": "GreenWall",
                       "dynamicBottomColliders": ["Floor1", "Floor2", "Floor3"], "ballHitCollider": "Target",
                       "phasesMiniGame": [{}], "screw": "Plunger", "tmpCollisionScrew": "Launch", "arrow": "Arrow",
                       "ballStartLabyrintPosition": "Labyrinth", "ballFallFinishPosition": "Finish",
                       "leftRedGates": "RedLeft", "rightRedGates": "RedRight", "leftGreenGates": "GreenLeft",
                       "rightGreenGates": "GreenRight", "tmpRedMoveLeft": "RedLeftOpen", "tmpRedMoveRight": "RedRightOpen",
                       "tmpGreenMoveLeft": "GreenLeftOpen", "tmpGrenMoveRight": "GreenRightOpen",
                       "tmpRedMoveLeftStart": "RedLeftShut", "tmpRedMoveRightStart": "RedRightShut",
                       "tmpGreenMoveLeftStart": "GreenLeftShut", "tmpGrenMoveRightStart": "GreenRightShut",
                       "achieActiveReader": "Green Thumb"}}}},
                    "children": [{}, {{"template": "Parts/Slider", "position": [0.15, -0.1, 0], "rotation": [-90, 0, 0],
                      "with": {{"id": "Plunger", "receiver": "Puzzle", "end": [0.1, 0, 0]}},
                      "overrides": {{"Plunger": {{"components": {{"SnapLinearBasicMovementCustomDefinedActionObject": {{
                        "triggerInfo": {{"triggerLeft": 0, "triggerPoint": 0, "triggerRight": 0.05, "triggerZone": "Release"}}}}}}}}}}}}]}})",
                fmt::join(objects, ", "), Box("Wall", {0, 0, 0.6f}, "", 0.05f, false),
                Box("RedWall", {0.1f, 0, 0.6f}, "", 0.05f, false), Box("GreenWall", {0.2f, 0, 0.6f}, "", 0.05f, false),
                Box("Target", {0.3f, 0, 0.6f}, "", 0.05f, false), Box("Launch", {-0.2f, 0.3f, 0.5f}, "", 0.02f, false),
                fmt::join(phases, ", "),
                RingAt("Arrow", {-0.15f, 0, 0}, 30,
                       R"("overrides": {"Arrow": {"components": {"SnapNormalRotationActionObject": {"triggerInfo": [
                           {"RangeDown": 5, "triggerAngle": 60, "RangeUp": 5, "triggerZone": "RED_GATES"},
                           {"RangeDown": 5, "triggerAngle": -60, "RangeUp": 5, "triggerZone": "GREEN_GATES"},
                           {"RangeDown": 5, "triggerAngle": 30, "RangeUp": 5, "triggerZone": "Elsewhere"}]}}}})")),
            {"MGFinished"}, {"HerbariumMiniGame.loadFinishMiniGame"});
    }

    // Delivers a signal as a sensor in the scene would. No ball is named, so it applies to the
    // phase that is running.
    void Sense(const std::string& signal, ZoneOperation operation = ZoneOperation::EnterZone) {
        PuzzleAs<IReceiveSignalHandlerOnZone>().OnReceiveSignalZone(Puzzle(), operation, signal, false);
    }

    Rigidbody& Ball(int phase) const { return *Find<Rigidbody>(fmt::format("Ball{}", phase)); }
    bool On(const std::string& collider) const { return Find<Collider>(collider)->Enabled(); }
    // The covers have no parent, so the local height starts at the 0.2 given in the scene.
    float CoverHeight(int phase) const { return Find<Transform>(fmt::format("Cover{}", phase))->LocalPosition().y; }
    // Reads the count by its field name, so a renamed field shows up when the test runs and not in
    // the build.
    Engine::Value Resets() const { return Puzzle().GetType().FindField("countActions")->Get(Puzzle()); }

    /// Plays a phase's ball from the hit to the finish.
    void PlayPhase(int phase) {
        Sense("BallHit");
        EXPECT_TRUE(Ball(phase).IsKinematic());
        EXPECT_EQ(Ball(phase).GetTransform().Parent(), Find<Transform>("Labyrinth"));
        // The ball is held kinematic on its way to the labyrinth, and this wait outlasts the trip.
        // The shorter one below does the same for the glide to the finish, during which input is
        // blocked.
        RunSeconds(2.1f);
        EXPECT_FALSE(Ball(phase).IsKinematic()) << "shot into the labyrinth";
        Sense("FinishBall");
        EXPECT_FALSE(IsFree());
        RunSeconds(1.1f);
        EXPECT_TRUE(IsFree());
        EXPECT_EQ(Ball(phase).GetTransform().Parent(), Find<Transform>("Finish"));
    }
};

TEST_F(Herbarium, TheArrowsFirstRangeOfAnyNameStartsThePhasesAndItsGateRangesSwingTheGates) {
    OpenHerbarium();
    EXPECT_TRUE(On("RedWall") && On("GreenWall") && On("Floor1") && On("Target"));
    // An angle of 30 lies in the range from 25 to 35, whose name belongs to no gate. It is enough
    // to begin the first phase, which launches the ball, removes its floor piece and lifts its
    // cover by 0.0307.
    finger.Turn("Arrow", 30);
    RunSeconds(0.5f);
    EXPECT_EQ(Ball(1).GetTransform().Parent(), Find<Transform>("Launch")) << "launched into its seat";
    EXPECT_FALSE(Ball(1).IsKinematic());
    EXPECT_FALSE(On("Floor1"));
    EXPECT_TRUE(On("Floor2"));
    EXPECT_NEAR(CoverHeight(1), 0.2f + 0.0307f, 1e-5f);
    EXPECT_TRUE(On("RedWall") && On("GreenWall")) << "a range of another name swings nothing";
    EXPECT_EQ(TakeSounds(), "");

    // From 30 the turn leads to 30 - 90 = -60, the middle of the green range. Green opens and
    // loses its walls, while red goes to its shut place and keeps them.
    finger.Turn("Arrow", -90);
    RunSeconds(0.5f);
    EXPECT_EQ(TakeSounds(), "herb_path_switch_S");
    EXPECT_FALSE(On("GreenWall"));
    EXPECT_TRUE(On("RedWall"));
    EXPECT_EQ(Find<Transform>("GreenRight")->LocalPosition(), Find<Transform>("GreenRightOpen")->LocalPosition());
    EXPECT_EQ(Find<Transform>("RedLeft")->LocalPosition(), Find<Transform>("RedLeftShut")->LocalPosition());
    EXPECT_NEAR(CoverHeight(1), 0.2f + 0.0307f, 1e-5f) << "the first ball is launched once";
    // From -60 to 60, the middle of the red range, so the two paths change over. The way there
    // crosses the range around 30, yet one switch sound is heard.
    finger.Turn("Arrow", 120);
    RunSeconds(0.5f);
    EXPECT_EQ(TakeSounds(), "herb_path_switch_S");
    EXPECT_FALSE(On("RedWall"));
    EXPECT_TRUE(On("GreenWall"));
    EXPECT_EQ(Find<Transform>("RedRight")->LocalPosition(), Find<Transform>("RedRightOpen")->LocalPosition());
    EXPECT_EQ(Find<Transform>("GreenLeft")->LocalPosition(), Find<Transform>("GreenLeftShut")->LocalPosition());

    Puzzle().exitMiniGame();
    EXPECT_FALSE(On("Target"));
    Puzzle().enterMiniGame();
    // On the first entry both walls were on. The choice made with the arrow outlives leaving the
    // puzzle.
    EXPECT_FALSE(On("RedWall")) << "once switched, both paths are never opened together again";
}

TEST_F(Herbarium, ThreePhasesWithoutAResetEarnTheAchievementAndFinishThePuzzle) {
    // The tests that read Achievements.json at the end load this scene before building their own.
    Load("Start");
    RunFrames(2);
    OpenHerbarium();
    // One turn does two things here: it starts the first phase and swings the red gates.
    finger.Turn("Arrow", 60);
    RunSeconds(0.5f);
    PlayPhase(1);
    EXPECT_EQ(Ball(2).GetTransform().Parent(), Find<Transform>("Launch")) << "the next phase begins";
    RunSeconds(0.5f);
    // The second phase lists Cover1 too. Lifted again it would stand at 0.2 + 0.0614.
    EXPECT_NEAR(CoverHeight(1), 0.2f + 0.0307f, 1e-5f) << "a cover already up is not raised again";
    EXPECT_NEAR(CoverHeight(2), 0.2f + 0.0307f, 1e-5f);
    // A phase leaves out its own floor piece alone, so the first one is solid again once the
    // second phase begins.
    EXPECT_TRUE(On("Floor1"));
    EXPECT_FALSE(On("Floor2"));
    PlayPhase(2);
    PlayPhase(3);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    EXPECT_FALSE(Puzzle().InMiniGame());
    // Solving leaves the puzzle, and that takes down the floor and both walls, whichever path was
    // open.
    EXPECT_FALSE(On("Floor1") || On("RedWall") || On("GreenWall"));
    RunFrames(2);
    EXPECT_EQ(FilesUnder(saveFolder.Path())["Achievements.json"], R"({"Green Thumb":"100"})");
}

TEST_F(Herbarium, AResetOfAnyKindPutsTheBallBackAndWithholdsTheAchievement) {
    Load("Start");
    RunFrames(2);
    OpenHerbarium();
    // Without a running phase the three signals must pass without a sound, a block of input or a
    // counted reset.
    Sense("BallReset");
    Sense("BallHit");
    Sense("FinishBall");
    EXPECT_TRUE(IsFree()) << "before the first phase there is no ball to speak of";
    EXPECT_EQ(TakeSounds(), "");
    EXPECT_EQ(Resets(), Engine::Value(0));

    finger.Turn("Arrow", 60);
    RunSeconds(0.5f);
    // Throws away the sound of the gates, so that the next check hears the reset alone.
    TakeSounds();
    // A reset normally comes with entering the sensor; here the leaving operation is sent, and it
    // is counted in the same way.
    Sense("BallReset", ZoneOperation::LeaveZone);
    EXPECT_EQ(Resets(), Engine::Value(1)) << "leaving the sensor counts too";
    EXPECT_EQ(TakeSounds(), "ball_return_S");
    EXPECT_FALSE(IsFree());
    EXPECT_EQ(Ball(1).GetTransform().Parent(), Find<Transform>("Start1"));
    // Zero in local terms means that the ball sits exactly on its start marker.
    EXPECT_EQ(Ball(1).GetTransform().LocalPosition(), Vec3::Zero);
    RunSeconds(2.1f);
    EXPECT_TRUE(IsFree());
    EXPECT_EQ(Ball(1).GetTransform().Parent(), Find<Transform>("Launch")) << "launched again";
    // One reset in the first phase is enough: the puzzle can still be finished, but the count is
    // kept across phases and no achievement is written.
    for (int phase : {1, 2, 3}) PlayPhase(phase);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    RunFrames(2);
    EXPECT_EQ(FilesUnder(saveFolder.Path())["Achievements.json"], "");
}

TEST_F(Herbarium, ThePlungerShootsTheWaitingBallByHowFarItWasPulled) {
    OpenHerbarium();
    auto& plunger = *Find<SnapLinearBasicMovementCustomDefinedActionObject>("Plunger");
    // Reports the trigger zone directly, so the plunger stays where the test left it and its pull
    // can still be read.
    const auto release = [&] {
        PuzzleAs<IEnterTriggerZoneHandleActionObject>().OnEnterTriggerZoneHandlerActionObject("Release", plunger);
    };
    release();
    RunFrames(3);
    EXPECT_EQ(TakeSounds(), "") << "no ball before the first phase";

    finger.Turn("Arrow", 60);
    RunSeconds(0.5f);
    TakeSounds();
    // Pulls the plunger 0.08 along a line of 0.1, about 0.8 of the way.
    mouse.Drag(Place::PixelOf(plunger.GetTransform().Position()),
               Place::PixelOf(plunger.GetTransform().Position() + Vec3{0.08f, 0, 0}));
    const float pulled = plunger.GetPhaseofAOFromStartToEnd();
    EXPECT_GT(pulled, 0.5f);
    // Without gravity or earlier motion, the speed measured below comes from the plunger's push
    // alone.
    Ball(1).SetUseGravity(false);
    Ball(1).SetVelocity(Vec3::Zero);
    release();
    RunSeconds(0.05f);
    EXPECT_EQ(TakeSounds(), "spring_release_S");
    // This is a force of twice the pulled share acting for one physics step: speed = force * step
    // / mass, towards negative x. Pulled by 0.8, with a mass of 1 and a step of 0.02, for example,
    // that makes -0.032.
    EXPECT_NEAR(Ball(1).Velocity().x, -pulled * 2 * Time::FixedStep / Ball(1).Mass(), 1e-3f);

    // After the hit the ball belongs to the labyrinth and no longer waits at the launch, so the
    // plunger has nothing to shoot.
    Sense("BallHit");
    Ball(1).SetVelocity(Vec3::Zero);
    release();
    RunSeconds(0.05f);
    EXPECT_EQ(TakeSounds(), "") << "nothing while the ball is on its way into the labyrinth";
}

TEST_F(Herbarium, ALoadShowsTheLastPhasesCoversUp) {
    OpenHerbarium();
    // The third phase lists Cover3 alone, so that cover rises by 0.0307 while Cover1 stays at its
    // starting height.
    Call("HerbariumMiniGame.loadFinishMiniGame");
    RunSeconds(0.5f);
    EXPECT_NEAR(CoverHeight(3), 0.2f + 0.0307f, 1e-5f);
    EXPECT_NEAR(CoverHeight(1), 0.2f, 1e-5f);
}

}  // namespace
