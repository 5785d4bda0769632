/*
 * Plays two puzzles, a chest of coupled switches and three bolts held by rotary locks, and checks
 * how they answer. Both fixtures build their scene as JSON in SetUp, so a test starts on a freshly
 * opened puzzle and then works its parts by finger, by setting angles or by sending signals
 * directly. Results are read from the trail of signals, from which parts can still be grabbed and
 * from which colliders are on. Taking the trail also empties it, so a check sees just what was
 * signalled since the one before.
 */
#include <fmt/format.h>

#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"
#include "KVT/Zelph/Core/InputControl/MotionObservers.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"
#include "Support/Near.h"
#include "Support/PuzzleTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::Managers::PowersManager;

namespace {

/// A switch that turns a quarter, between notches at its two ends.
std::string Switch(const std::string& id, Vec3 at) {
    // The doubled braces are escapes that fmt turns into single ones. Notches every 90 degrees
    // from 0 to 90 leave the two ends as the places to rest.
    return fmt::format(R"({{"template": "Parts/Wheel", "position": [{}, {}, {}], "rotation": [-90, 0, 0],
        "with": {{"id": "{}", "receiver": "Puzzle", "from": 0, "to": 90, "notches": {{"from": 0, "to": 90, "every": 90}}}}}})",
                       at.x, at.y, at.z, id);
}

/// Two switches on the left, the first driving the second through "Link", and one on the right, each right at 90.
class Minichest : public PuzzleTest {
protected:
    void SetUp() override {
        // Latch has start and end points 0.1 apart in height, so its travel can be measured, while
        // the other two start and end at LatchShut. Block begins disabled, so finding it enabled
        // later shows that the puzzle switched it on.
        OpenPuzzle("MinichestInsideMiniGame", R"(
            "switchBlockCollider": "Block",
            "switchesLeft": [
              {"switchItem": "S1", "finishSnapVal": [90], "rightAO": "S2", "rightObserver": "Link",
               "lockPart": "Latch", "lockPartStart": "LatchShut", "lockPartEnd": "LatchOpen"},
              {"switchItem": "S2", "finishSnapVal": [90], "lockPart": "Latch2", "lockPartStart": "LatchShut", "lockPartEnd": "LatchShut"}],
            "switchesRight": [
              {"switchItem": "S3", "finishSnapVal": [90], "lockPart": "Latch3", "lockPartStart": "LatchShut", "lockPartEnd": "LatchShut"}])",
                   Switch("S1", {-0.3f, 0.1f, 0}) + "," + Switch("S2", {-0.05f, 0.1f, 0}) + "," +
                       Switch("S3", {0.3f, 0.1f, 0}) + R"(,
            {"name": "Link", "components": {"ChangeAnglesServeAOObserver": {}}},
            {"name": "Block", "position": [0, 0, 2], "components": {"BoxCollider": {"enabled": false}}},
            {"name": "Latch"}, {"name": "Latch2"}, {"name": "Latch3"},
            {"name": "LatchShut", "position": [0, -0.3, 0]}, {"name": "LatchOpen", "position": [0, -0.2, 0]})",
                   {"MGFinished", "LeftPartDone", "RightPartDone"});
    }

    // The observer keeps the inversion in two flags that have to agree. A mismatch is reported on
    // the way but does not end the test, and callers get the flag for the driven side.
    bool Inverted() const {
        const auto link = Find<ChangeAnglesServeAOObserver>("Link");
        EXPECT_EQ(link->invertPhaseOnAO, link->invertSourcePhase);
        return link->invertPhaseOnAO;
    }
};

TEST_F(Minichest, ASwitchTouchedAtAnEndMakesANeighbourAtTheOtherEndTurnTheOtherWay) {
    finger.Tap("S1");
    ASSERT_TRUE(Settles("S1"));
    EXPECT_FALSE(Inverted()) << "both stand at 0";
    // S2 goes to 90 while S1 stays at 0, so the two stand at opposite ends. The coupling is read
    // after S1 has been tapped again, as the touch is what settles it.
    TurnBy("S2", 90);
    finger.Tap("S1");
    ASSERT_TRUE(Settles("S1"));
    EXPECT_TRUE(Inverted());

    TurnBy("S2", -90);
    // The flag is still true from the step before, so finding it true after a press at 45 shows
    // that a touch between the ends leaves it alone.
    SetAngle("S1", 45);
    RunFrames(2);
    finger.Press("S1");
    RunFrames(2);
    EXPECT_TRUE(Inverted()) << "a switch between its ends changes no coupling";
    finger.Release();
}

TEST_F(Minichest, EachBankSignalsAChangeOfItsResultAndItsSwitchesRestOnceItIsDone) {
    EXPECT_TRUE(Find<Collider>("Block")->Enabled());
    finger.Turn("S3", 90);
    // Stops the clock in the middle of the snap, as the locked controls and the refused S1 can be
    // seen just while it runs.
    EXPECT_TRUE(RunUntil([&] { return Find<Ring>("S3")->InSnap(); }));
    EXPECT_FALSE(IsFree());
    EXPECT_FALSE(Grabbable("S1")) << "nothing else moves during a snap";
    ASSERT_TRUE(Settles("S3"));
    EXPECT_TRUE(IsFree());
    EXPECT_EQ(TakeTrail(), "RightPartDone");
    EXPECT_FALSE(Grabbable("S3")) << "the right bank is done";
    EXPECT_TRUE(Grabbable("S1"));

    TurnBy("S1", 90);
    EXPECT_EQ(TakeTrail(), "") << "the left bank's result is still the same";
    // A latch follows its own switch and does not wait for its bank: this one is already at its
    // end point although the left bank is not done.
    EXPECT_THAT(PositionOf("Latch"), IsWithin(1e-5f, PositionOf("LatchOpen")));
    TurnBy("S2", 90);
    // The right bank was done earlier, so the left one completes the puzzle as well, and the
    // bank's own signal comes first.
    EXPECT_EQ(TakeTrail(), "LeftPartDone MGFinished");
    Puzzle().exitMiniGame();
    EXPECT_FALSE(Find<Collider>("Block")->Enabled());
}

/// Three bolts, each held by a rotary lock at the given angles.
class SunXray : public PuzzleTest {
protected:
    void SetUp() override {
        std::string locks, pieces = R"({"name": "Powers", "components": {"PowersManager": {}}})";
        // Rot1 blocks its bolt at 90; the empty lists give the other two locks no angle at which
        // they block.
        const char* blocking[] = {"[90]", "[]", "[]"};
        for (int i = 1; i <= 3; ++i) {
            // The rows stand at 0.05, -0.15 and -0.35 for i from 1 to 3, each with its bolt on the
            // left and its lock on the right.
            const float y = 0.25f - 0.2f * static_cast<float>(i);
            locks += fmt::format(R"({}{{"moveLock": "Bolt{}", "tmpBlockingColliders": ["Pin{}"],
                                     "rotationLocks": [{{"rotationLock": "Rot{}", "snapsBlockingMoveLock": {}}}]}})",
                                 i == 1 ? "" : ",", i, i, i, blocking[i - 1]);
            pieces += "," + SliderAt(fmt::format("Bolt{}", i), {-0.35f, y, 0}, 1,
                                     "[" + Range("Start", 0, 0.05f) + "," + Range("Finish", 0.95f, 1) + "]");
            pieces += "," + RingAt(fmt::format("Rot{}", i), {0.25f, y, 0}, 90);
            pieces += fmt::format(
                R"(, {{"name": "Pin{}", "position": [0, 0, 2], "components": {{"BoxCollider": {{"enabled": false}}}}}})",
                i);
        }
        OpenPuzzle("SunXRAYMiniGame", R"("locks": [)" + locks + "]", pieces);
    }

    // Hands the puzzle a zone signal directly, so the tests need no real contact between
    // colliders.
    void Zone(ZoneOperation operation, const std::string& signal) {
        PuzzleAs<IReceiveSignalHandlerOnZone>().OnReceiveSignalZone(Puzzle(), operation, signal, false);
    }
};

TEST_F(SunXray, ABoltMovesOnlyWhileNoLockAndNoZoneHoldsItAndOpensOnceAllAreThrough) {
    EXPECT_TRUE(Grabbable("Bolt1"));
    TurnBy("Rot1", 90);
    EXPECT_FALSE(Grabbable("Bolt1")) << "its lock stands at a blocking angle";
    EXPECT_TRUE(Grabbable("Bolt2"));
    TurnBy("Rot1", -90);
    EXPECT_TRUE(Grabbable("Bolt1"));

    // Contacts are counted, not just noted: two enters make 2, the first leave brings it to 1 and
    // the bolt is still held, the second brings it to 0 and frees it.
    Zone(ZoneOperation::EnterZone, "SECOND_MOVE");
    Zone(ZoneOperation::EnterZone, "SECOND_MOVE");
    // This signal is never left again, yet Bolt2 comes free below, so it has no hold on that bolt.
    Zone(ZoneOperation::EnterZone, "FOURTH_MOVE");
    EXPECT_FALSE(Grabbable("Bolt2"));
    // The ring in the held bolt's row may not ignore collisions while it snaps; it may again as
    // soon as the bolt is free.
    EXPECT_FALSE(Find<Ring>("Rot2")->ignoreCollisionInSnap);
    Zone(ZoneOperation::LeaveZone, "SECOND_MOVE");
    EXPECT_FALSE(Grabbable("Bolt2")) << "two contacts need two leaves";
    Zone(ZoneOperation::LeaveZone, "SECOND_MOVE");
    EXPECT_TRUE(Grabbable("Bolt2"));
    EXPECT_TRUE(Find<Ring>("Rot2")->ignoreCollisionInSnap);

    for (const char* bolt : {"Bolt1", "Bolt2"}) SlideTo(bolt, 1);
    // Two of the three bolts are through. Pin1, disabled in the scene, has been switched on, but
    // the puzzle signals nothing before the third arrives.
    EXPECT_TRUE(Find<Collider>("Pin1")->Enabled());
    EXPECT_EQ(TakeTrail(), "");
    SlideTo("Bolt3", 1);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    EXPECT_FALSE(Read<bool>("wasOculusUse"));
}

TEST_F(SunXray, TheEyepieceSwitchedOnWhileInsideIsRememberedAndOnlyHeardWhileInside) {
    auto& powers = *PowersManager::Instance();
    // SetUp leaves the puzzle entered, so this one leave is enough to put it outside.
    Puzzle().exitMiniGame();
    powers.PowerChanged.Raise(true);
    EXPECT_FALSE(Read<bool>("wasOculusUse")) << "the puzzle left";
    // Enters and leaves are matched by count: after two enters and one leave the puzzle still
    // counts as entered and hears the change of power. The second leave below then takes bolts and
    // rings out of reach.
    Puzzle().enterMiniGame();
    Puzzle().enterMiniGame();
    Puzzle().exitMiniGame();
    powers.PowerChanged.Raise(true);
    EXPECT_TRUE(Read<bool>("wasOculusUse")) << "entered twice, left once";
    Puzzle().exitMiniGame();
    EXPECT_FALSE(Grabbable("Bolt1"));
    EXPECT_FALSE(Grabbable("Rot1"));
}

}  // namespace
