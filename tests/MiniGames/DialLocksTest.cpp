/*
 * Runs many kinds of ring lock through one scene and checks when they report being finished, who
 * may turn their rings and which controls they hold. A kind is just a component name given to
 * OpenLock, which builds the scene and enters the lock; from there the tests reach it through its
 * base class. Many set the angles directly and then call the lock's handlers themselves, which
 * needs neither a finger nor passing time. Others turn a ring by finger, where the real snap or
 * the grip matters.
 */
#include <fmt/format.h>

#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "Support/TheatreTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

/// A lock of two rings at the only stage, or at a stage aside, which marks its finished signal.
class DialLocks : public TheatreTest {
protected:
    // The angles are JSON lists. With the second left empty, Ring2 still stands in the scene but
    // does not belong to the lock and cannot keep it shut. The handler decides which stage the
    // lock belongs to.
    void OpenLock(const std::string& kind, const std::string& angles1, const std::string& angles2 = "",
                  const std::string& handler = "Stalls") {
        const std::string extra = kind == "AltarCombinationMiniGame" ? R"(, "numbersBlockCollider": ".")" : "";
        const auto ring = [](const char* id) {
            return fmt::format(R"({{"template": "Puzzles/Ring", "with": {{"id": "{}", "lock": "Lock"}}}})", id);
        };
        std::string circles = fmt::format(R"({{"circle": "Ring1", "finishSnapS": {}}})", angles1);
        if (!angles2.empty()) circles += fmt::format(R"(, {{"circle": "Ring2", "finishSnapS": {}}})", angles2);
        Open(
            fmt::format(
                R"({{"name": "Aside", "components": {{"StageControl": {{"id": "Aside", "ControledStage": {{"type": "StageNode",
                           "StageCameraModule": {{"type": "SimplePointCameraModule", "SimplePointID": "Seat"}}}}}}}}}},
                         {{"name": "Lock", "components": {{"{}": {{"IReceiveSignalHandler": "{}", "circles": [{}]{}}},
                           "BoxCollider": {{"enabled": false, "isTrigger": true}}}},
                          "children": [{}, {}]}}{})",
                kind, handler, circles, extra, ring("Ring1"), ring("Ring2"), scenery),
            Marking({"MGFinished"}));
        // The tests begin inside the lock, and those about leaving have to call exitMiniGame
        // themselves.
        Lock().enterMiniGame();
    }

    BaseMiniGame& Lock() const { return *Find<BaseMiniGame>("Lock"); }
    // Looks the field up by name, as the base class is all that is known here. std::get throws if
    // the field holds anything but a bool.
    bool Read(const char* field) const { return std::get<bool>(Lock().GetType().FindField(field)->Get(Lock())); }
    SnapNormalRotationActionObject& RingNamed(const char* name) const {
        return *Find<SnapNormalRotationActionObject>(name);
    }

    // The angle is stored first because the second call places the object by it. Nothing is
    // reported to the lock by this, so a test follows it with EndSnap or Stop.
    void Set(const char* name, float angle) {
        RingNamed(name).SetSignedTotalDeltaAngle(angle);
        RingNamed(name).setObjectPositionByCurrentDelta();
    }

    /// What a ring reports as it starts and ends a snap, or stops.
    void StartSnap() {
        // The cast is made on a reference, so a lock without this handler throws std::bad_cast
        // instead of passing unnoticed.
        dynamic_cast<IStartSnappingHandlerActionObject&>(Lock()).OnStartSnappingActionObject(true, RingNamed("Ring1"));
    }
    // Ring1 is named even after Ring2 was the one moved, so the lock has to look at all its rings
    // and not just at the one reported.
    void EndSnap() {
        dynamic_cast<IEndSnappingHandlerActionObject&>(Lock()).OnEndSnappingActionObject(true, RingNamed("Ring1"));
    }
    void Stop() {
        dynamic_cast<IEndMovingHandlerActionObject&>(Lock()).OnEndMovingActionObject(true, RingNamed("Ring1"));
    }

    std::string scenery;  ///< More objects for the scene, each after a comma.
};

TEST_F(DialLocks, OpenWhileEveryRingStandsInTheNotchOfOneOfItsAnglesAndSayEachTime) {
    for (const char* kind : {"PedestalCodeMiniGame", "PineMiniGame", "LatchSymbolsMiniGame", "CylinderMiniGame",
                             "DrawingDescCirclesMiniGame", "AlmBoxPastMiniGame"}) {
        OpenLock(kind, "[60]", "[-120, 240]");
        Set("Ring1", 60);
        EndSnap();
        EXPECT_EQ(TakeTrail(), "") << kind;
        // -120 and 240 point the same way but are different totals; either one is enough for
        // Ring2.
        Set("Ring2", 240);
        EndSnap();
        EndSnap();
        EXPECT_EQ(TakeTrail(), "MGFinished MGFinished") << kind << ": every passing check says so";
        // -300 is 60 less a full turn, so the ring looks the same as before. The lock compares
        // total angles and has to refuse it, even with Ring2 still in place.
        Set("Ring1", -300);
        EndSnap();
        EXPECT_EQ(TakeTrail(), "") << kind << ": a turn further is another angle";
    }
}

TEST_F(DialLocks, OnlyThePastAlmBoxForgivesTheRoundingOfAnAngle) {
    struct Case {
        const char* kind;
        const char* listed;
        bool open;
    };
    // Floats near 60 lie about 0.000004 apart, so 60.00001 stays different from 60 once it is
    // read. The first kind refuses that difference, while the second accepts it but not one of
    // 0.001.
    for (const Case& c : {Case{"PedestalCodeMiniGame", "[60.00001]", false},
                          {"AlmBoxPastMiniGame", "[60.00001]", true},
                          {"AlmBoxPastMiniGame", "[60.001]", false}}) {
        OpenLock(c.kind, c.listed);
        Set("Ring1", 60);
        EndSnap();
        EXPECT_EQ(TakeTrail(), c.open ? "MGFinished" : "") << c.kind << " listing " << c.listed;
    }
}

TEST_F(DialLocks, StayShutAtAStageThatIsNotTheCurrentOne) {
    OpenLock("PedestalCodeMiniGame", "[0]", "", "Aside");
    EndSnap();
    EXPECT_FALSE(Lock().MinigameAlreadyFinished());
    // The same lock with the same unmoved ring, now at the current stage, does finish, so the
    // stage alone kept it shut before.
    OpenLock("PedestalCodeMiniGame", "[0]");
    EndSnap();
    EXPECT_TRUE(Lock().MinigameAlreadyFinished());
}

TEST_F(DialLocks, CanBeTurnedOnlyWhileThePlayerIsInThem) {
    OpenLock("PedestalCodeMiniGame", "[60]");
    finger.Turn("Ring1", 60);
    RunSeconds(1);
    EXPECT_EQ(TakeTrail(), "MGFinished");
    Lock().exitMiniGame();
    finger.Turn("Ring1", 60);
    RunSeconds(1);
    // Still 60 and not 120: after leaving, the second turn had no effect.
    EXPECT_EQ(RingNamed("Ring1").SignedTotalDeltaAngle(), 60);
}

TEST_F(DialLocks, LeavingStopsTheRingsButThePinesSpinOn) {
    for (const auto& [kind, spinning] : {std::pair{"PedestalCodeMiniGame", false}, {"PineMiniGame", true}}) {
        OpenLock(kind, "[60]");
        const auto body = RingNamed("Ring1").RigidBody();
        // The spin is given to the body directly, so leaving the lock is the one thing that can
        // take it away here.
        body->SetAngularVelocity({0, 3, 0});
        Lock().exitMiniGame();
        EXPECT_EQ(body->AngularVelocity() != Vec3::Zero, spinning) << kind;
    }
}

TEST_F(DialLocks, AWindowRingCountsNearItsAngleWithoutANotchButNeverAtNought) {
    struct Case {
        float angle;
        const char* listed;
        bool open;
    };
    for (const char* kind : {"TubeMiniGame", "GateCircleMiniGame"}) {
        // The window reaches 10 degrees to either side, edge included: 40 counts for 30, but 40.1
        // does not. Any listed angle will do, as -350 is far from -20 but 5 from -345. A ring at
        // exactly 0 is refused even when 0 is listed, while 0.5 passes.
        for (const Case& c : {Case{0, "[0]", false},
                              {0.5f, "[0]", true},
                              {39.9f, "[30]", true},
                              {40, "[30]", true},
                              {40.1f, "[30]", false},
                              {-350, "[-20, -345]", true}}) {
            OpenLock(kind, c.listed);
            Set("Ring1", c.angle);
            // A stop is reported here, not the end of a snap, as these rings count wherever they
            // come to rest.
            Stop();
            EXPECT_EQ(TakeTrail(), c.open ? "MGFinished" : "") << kind << " at " << c.angle;
        }
    }
}

TEST_F(DialLocks, ASunLockLeftWhileARingSnapsGivesTheControlsBackAndHearsNoMore) {
    for (const char* kind : {"SunLockMiniGameFirst", "SunLockMiniGameSecond"}) {
        OpenLock(kind, "[0, 60]");
        auto& ring = RingNamed("Ring1");
        EXPECT_FALSE(ring.RigidBody()->IsKinematic());
        // 45 lies between notches, so letting go starts a snap, and the wait below catches it
        // while it is still under way.
        finger.Turn("Ring1", 45);
        ASSERT_TRUE(RunUntil([&] { return ring.InSnap(); })) << kind;
        EXPECT_FALSE(IsFree());
        // The snap has locked the controls, and a lock that has been left no longer hears a snap
        // end. Leaving therefore has to break off the snap and free the controls itself, or they
        // would stay locked.
        Lock().exitMiniGame();
        EXPECT_FALSE(ring.InSnap()) << kind;
        EXPECT_TRUE(IsFree()) << kind;
        EXPECT_TRUE(ring.RigidBody()->IsKinematic());
        RunSeconds(1);
        // Reports that arrive after leaving must neither lock the controls again nor finish the
        // puzzle.
        StartSnap();
        EndSnap();
        EXPECT_TRUE(IsFree());
        EXPECT_EQ(TakeTrail(), "") << kind;
        // A second leave in a row must not upset the entering that follows.
        Lock().exitMiniGame();

        Lock().enterMiniGame();
        StartSnap();
        EndSnap();
        EXPECT_TRUE(IsFree());
        EXPECT_EQ(TakeTrail(), "MGFinished") << kind;
    }
}

TEST_F(DialLocks, TheAltarTestsOnlyOnceNobodyElseKeepsThePlayerAtTheStage) {
    OpenLock("AltarCombinationMiniGame", "[0]");
    auto& controls = *LogicControllerManager::Instance();
    // Stands for somebody else who keeps the player at the stage. The altar adds its own lock as a
    // snap starts and takes it back as the snap ends, but this one remains, so the angles are not
    // tested.
    controls.lockControl(GameControlingFlagsEnum::MoveBetweenStages);
    StartSnap();
    EXPECT_FALSE(IsFree(GameControlingFlagsEnum::MoveBetweenStages));
    EXPECT_TRUE(IsFree(GameControlingFlagsEnum::UseInventory)) << "it locks no more than that";
    EndSnap();
    EXPECT_EQ(TakeTrail(), "");
    controls.unlockControl(GameControlingFlagsEnum::MoveBetweenStages);
    // The other lock is gone, so the end of this snap leaves the stage free and the test of the
    // angles goes ahead.
    StartSnap();
    EndSnap();
    EXPECT_EQ(TakeTrail(), "MGFinished");
    EXPECT_TRUE(IsFree());
}

}  // namespace

TEST_F(DialLocks, TheXrayStandHearsTheEyepieceOnlyWhileThePlayerIsInItAndNeverForgetsIt) {
    // Has to be set before OpenLock, which puts it behind the last object of the scene; hence the
    // comma at its start.
    scenery = R"(, {"name": "Powers", "components": {"PowersManager": {}}})";
    OpenLock("CircleStandXrayMiniGame", "[60]");
    auto& powers = *Managers::PowersManager::Instance();
    powers.PowerChanged.Raise(false);
    EXPECT_FALSE(Read("wasOculusUse"));
    Lock().exitMiniGame();
    powers.PowerChanged.Raise(true);
    EXPECT_FALSE(Read("wasOculusUse")) << "the lock was left";
    Lock().enterMiniGame();
    // Switching on is what gets remembered; switching off straight afterwards does not clear it.
    powers.PowerChanged.Raise(true);
    powers.PowerChanged.Raise(false);
    EXPECT_TRUE(Read("wasOculusUse"));

    // A new scene starts with the flag unset. The power comes on while the player is outside and
    // does not change again, so entering has to look at its present state and not wait for an
    // event.
    OpenLock("CircleStandXrayMiniGame", "[60]");
    Lock().exitMiniGame();
    Managers::PowersManager::Instance()->enabledPower(true);
    Lock().enterMiniGame();
    EXPECT_TRUE(Read("wasOculusUse")) << "entered with the eyepiece on";
}
