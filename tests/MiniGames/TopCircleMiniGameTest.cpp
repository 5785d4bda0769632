/*
 * Builds a puzzle with a turning circle, two sliding stones and four jaws, and checks what happens
 * as stones change jaws. When a jaw takes a stone, the puzzle swaps colliders and parents at once,
 * then runs a timed settle under a lock, and judges the solution when a settle ends. The tests
 * therefore look twice: right after the stone is taken and again when the lock is free. Stones are
 * moved by the finger or, where timing matters, straight through their rigid body.
 */
#include <fmt/format.h>

#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/InputControl/BaseZone.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementActionObject.h"
#include "Support/PuzzleTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;

namespace {

/// The circle, and two stones that each start in a jaw of the circle and slide to the right into a fixed jaw.
class TopCircle : public PuzzleTest {
protected:
    // The argument is the index of the fixed jaw in which the first stone has to end; the second
    // stone's is 1 in either case. With 0 both stones belong in the jaw opposite them. With 1 the
    // first stone's own jaw is FJ2, so pushing both straight across does not solve the puzzle.
    void Open(int firstTarget = 0) {
        std::string stones, finish, circle, pieces = RingAt("Circle", {0.35f, 0.2f, 0}, 90);
        for (int i = 1; i <= 2; ++i) {
            // The two rows lie at y = -0.15 and y = -0.4.
            const float y = 0.1f - 0.25f * static_cast<float>(i);
            // Writes the objects of one jaw, each with a leading comma so that the text can be
            // appended to what is there. The colliders start disabled, so one that is found on has
            // been switched on by the puzzle. The Tmp and Barrier colliders sit at z 2 and 3, out
            // of the stones' way. The plunger starts 0.1 above its home, which lets a test see
            // that it was moved.
            const auto jaw = [&](const std::string& name, float x, bool withSnap) {
                return fmt::format(R"(,
                    {{"name": "{0}Zone", "position": [{1}, {2}, 0], "layer": "Zone", "components": {{
                        "BoxCollider": {{"size": [0.02, 0.1, 0.1], "isTrigger": true, "enabled": false}}, "TriggerZone": {{}}}}}},
                    {{"name": "{0}A"}}, {{"name": "{0}B"}}, {{"name": "{0}Root", "position": [{1}, {2}, 0]}},
                    {{"name": "{0}Tmp", "position": [0, 0, 2], "components": {{"BoxCollider": {{"enabled": false}}}}}},
                    {{"name": "{0}Barrier", "position": [0, 0, 3], "components": {{"BoxCollider": {{"enabled": false}}}}}},
                    {{"name": "{0}Plunger", "position": [{1}, 0.4, 0]}}, {{"name": "{0}Home", "position": [{1}, 0.3, 0]}},
                    {{"name": "{0}Obs", "components": {{"DistancePointsAOObserver": {{}},
                        "ChangePositionServeObserver": {{"objectToMove": "{0}Plunger", "startPosition": "{0}Home",
                                                         "endPosition": "{0}Home"}}}}}}{3})",
                                   name, x, y,
                                   withSnap ? fmt::format(R"(, {{"template": "Parts/SnapZone", "name": "{}Snap",
                                                              "position": [{}, {}, 0], "components": {{"SphereCollider": {{"enabled": false}}}}}})",
                                                          name, x + 0.03f, y)
                                            : "");
            };
            pieces += "," + fmt::format(R"({{"template": "Parts/ZoneSlider", "position": [-0.3, {}, 0],
                                           "with": {{"id": "Stone{}", "receiver": "Puzzle", "end": [0.4, 0, 0]}}}})",
                                        y, i);
            pieces += fmt::format(R"(, {{"template": "Parts/SnapZone", "name": "Stone{}Snap", "position": [-0.3, {}, 0],
                                        "components": {{"SphereCollider": {{"enabled": false}}}}}})",
                                  i, y);
            // A stone starts in its circle jaw at x -0.3, and the fixed jaw lies 0.2 to the right
            // at -0.1. The fixed jaws alone get a snap zone of their own; on the circle side it
            // belongs to the stone.
            pieces += jaw(fmt::format("CJ{}", i), -0.3f, false) + jaw(fmt::format("FJ{}", i), -0.1f, true);
            const std::string sep = i == 1 ? "" : ",";
            // Indices count from 0 and names from 1: Stone1 starts in circle jaw 0, which is CJ1.
            stones += fmt::format(R"({}{{"circle": "Stone{}", "rootStone": "Stone{}Mount", "snapZone": "Stone{}Snap",
                                     "startIndexCircleJaw": {}, "indexOnFinishPositionFinishJaw": {}}})",
                                  sep, i, i, i, i - 1, i == 1 ? firstTarget : 1);
            // Returns bare fields without braces, as the fixed jaws add two more fields before the
            // object is closed.
            const auto parts = [&](const std::string& name) {
                return fmt::format(R"("finishZone": "{0}Zone", "jawA": "{0}A", "jawB": "{0}B", "observer": "{0}Obs",
                                      "root": "{0}Root", "tmpCollisionCollider": "{0}Tmp")",
                                   name);
            };
            circle += fmt::format("{}{{{}}}", sep, parts(fmt::format("CJ{}", i)));
            finish += fmt::format(R"({}{{{}, "snapZone": "FJ{}Snap", "barierCollisionCollider": "FJ{}Barrier"}})", sep,
                                  parts(fmt::format("FJ{}", i)), i, i);
        }
        OpenPuzzle(
            "TopCircleMiniGame",
            fmt::format(R"("mainCircle": "Circle", "stonesInformation": [{}], "finishJaws": [{}], "circleJaws": [{}])",
                        stones, finish, circle),
            pieces);
    }

    bool On(const std::string& collider) const { return Find<Collider>(collider)->Enabled(); }
    // Angles are read from 0 to 360, so a jaw turned to -25 shows as 335.
    float JawAngle(const std::string& jaw) const { return Find(jaw)->GetTransform().LocalEulerAngles().z; }

    /// Pushes a stone to the right until a jaw takes it.
    void Push(int stone) {
        const std::string name = fmt::format("Stone{}", stone);
        // 0.22 is slightly more than the 0.2 between the jaws, so the stone surely reaches the
        // zone. On return the settle is still running.
        finger.Slide(name, {0.22f, 0, 0});
        EXPECT_TRUE(On(fmt::format("FJ{}Tmp", stone))) << name << " was taken";
    }

    /// Puts a stone into its fixed jaw at once, as a throw would.
    void Throw(int stone) {
        const std::string name = fmt::format("Stone{}", stone);
        Find<BaseActionObject>(name)->RigidBody()->MovePosition(PositionOf(fmt::format("FJ{}Zone", stone)));
        // The short limit keeps the moment of taking known to within 0.1 s, on which the test with
        // overlapping settles relies.
        EXPECT_TRUE(RunUntil([&] { return On(fmt::format("FJ{}Tmp", stone)); }, 0.1f)) << name << " was taken";
    }
};

TEST_F(TopCircle, AStonePushedIntoAFixedJawSettlesThereAndThePuzzleIsJudgedOnlyAfterward) {
    Open();
    EXPECT_TRUE(On("Stone1Snap"));
    EXPECT_TRUE(On("FJ1Zone"));
    EXPECT_FALSE(On("CJ1Zone")) << "it holds a stone";
    // From here to the next wait the checks cover what is switched in the moment of taking, while
    // the lock is held.
    Push(1);
    EXPECT_FALSE(IsFree());
    EXPECT_TRUE(On("CJ1Zone")) << "the jaw left takes a stone again at once";
    EXPECT_FALSE(On("FJ1Zone"));
    EXPECT_TRUE(On("FJ1Snap"));
    EXPECT_FALSE(On("Stone1Snap"));
    EXPECT_FALSE(On("CJ1Tmp"));
    EXPECT_EQ(Find("Stone1Mount")->GetTransform().Parent(), Find<Transform>("FJ1Root"));
    EXPECT_TRUE(Find<BaseActionObject>("Stone1")->eventReceivers.empty()) << "it drives no plunger while it settles";
    EXPECT_TRUE(RunUntil([] { return IsFree(); }, 1));
    EXPECT_EQ(Find<BaseActionObject>("Stone1")->eventReceivers.size(), 1u);
    // After the settle, half A of the jaw that took the stone stands at -25 and half B of the jaw
    // it left at +25.
    EXPECT_NEAR(JawAngle("FJ1A"), 360 - 25, 1e-3);
    EXPECT_NEAR(JawAngle("CJ1B"), 25, 1e-3);
    EXPECT_EQ(PositionOf("CJ1Plunger"), PositionOf("CJ1Home"));
    EXPECT_EQ(TakeTrail(), "");

    Push(2);
    // Both stones are in their own jaws by now, yet nothing is reported until the second settle
    // has ended.
    EXPECT_FALSE(IsFree());
    EXPECT_EQ(TakeTrail(), "");
    EXPECT_TRUE(RunUntil([] { return IsFree(); }, 1));
    EXPECT_EQ(TakeTrail(), "MGFinished");
}

TEST_F(TopCircle, OnlyItsOwnJawCountsForAStoneAndItGoesBackToTheCircleTheSameWay) {
    Open(1);
    Push(1);
    EXPECT_TRUE(RunUntil([] { return IsFree(); }, 1));
    Push(2);
    RunSeconds(1);
    EXPECT_EQ(TakeTrail(), "") << "the first stone rests in a jaw that is not its own";
    finger.Slide("Stone1", {-0.22f, 0, 0});
    EXPECT_TRUE(On("CJ1Tmp"));
    EXPECT_TRUE(On("FJ1Zone"));
    EXPECT_FALSE(On("FJ1Snap"));
    EXPECT_TRUE(On("Stone1Snap"));
    EXPECT_EQ(Find("Stone1Mount")->GetTransform().Parent(), Find<Transform>("CJ1Root"));
    EXPECT_TRUE(RunUntil([] { return IsFree(); }, 1));

    // At this point Stone1 is back in CJ1 and Stone2 is in FJ2, so FJ1 is free. Entering anew has
    // to work the colliders out from that and not from the starting layout.
    Puzzle().exitMiniGame();
    Puzzle().enterMiniGame();
    EXPECT_FALSE(On("CJ1Zone")) << "entering opens only the jaws that hold no stone";
    EXPECT_FALSE(On("FJ2Zone"));
    EXPECT_TRUE(On("FJ1Zone"));
    EXPECT_TRUE(On("Stone1Snap"));
    EXPECT_FALSE(On("Stone2Snap"));
}

TEST_F(TopCircle, SolvedWhileAnotherStoneSettlesItGivesBackThatSettlesLock) {
    Open();
    // The second stone goes first and the other follows about 0.3 s later. After another 0.4 s the
    // first settle has ended and found both stones in place, while the later one is still under
    // way. A settle much shorter than 0.4 s or longer than 0.8 s would break this overlap.
    Throw(2);
    RunSeconds(0.3f);
    Throw(1);
    RunSeconds(0.4f);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    RunSeconds(1);
    EXPECT_TRUE(IsFree()) << "the stopped settle holds nothing";
    EXPECT_TRUE(Find<BaseActionObject>("Stone1")->eventReceivers.empty()) << "its settle was stopped";
}

TEST_F(TopCircle, TheCircleAndTheStonesNeverMoveTogetherAndZoneSignalsSwitchTheBarriers) {
    Open();
    finger.Turn("Circle", 90);
    // The circle is let go and turning into its notch, the phase in which the stones have to be
    // out of reach.
    ASSERT_TRUE(RunUntil([&] { return Find<Ring>("Circle")->InSnap(); }));
    EXPECT_FALSE(Grabbable("Stone1"));
    EXPECT_FALSE(On("Stone1Snap"));
    EXPECT_FALSE(IsFree(Flags::MoveBetweenStages));
    ASSERT_TRUE(Settles("Circle"));
    EXPECT_TRUE(Grabbable("Stone1"));
    EXPECT_TRUE(On("Stone1Snap"));

    auto& zones = PuzzleAs<IReceiveSignalHandlerOnZone>();
    // The signal carries the Tmp collider, and the puzzle finds from it which jaw's barrier to
    // switch; the other jaw's stays off.
    zones.OnReceiveSignalZone(*Find<Collider>("FJ2Tmp"), ZoneOperation::EnterZone, "any", false);
    EXPECT_TRUE(On("FJ2Barrier"));
    EXPECT_FALSE(On("FJ1Barrier"));
    zones.OnReceiveSignalZone(*Find<Collider>("FJ2Tmp"), ZoneOperation::LeaveZone, "", false);
    EXPECT_FALSE(On("FJ2Barrier"));
}

}  // namespace
