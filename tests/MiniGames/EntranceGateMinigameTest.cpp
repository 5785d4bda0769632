/*
 * Checks how a gate's mechanism changes parents while its wheel is used, and when its bolt locks.
 * Touching the wheel hangs the mechanism from a driver object, which the tests move in place of
 * the wheel's observer, and the bolt rides along as a child of the mechanism. Coming close enough
 * to the end position locks the bolt and takes the wheel out of use, while a wheel that snaps
 * earlier sends the mechanism back to its resting parent. The scene opens with the puzzle already
 * entered.
 */
#include "Engine/Physics/Rigidbody.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "Support/PuzzleTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;

namespace {

/// A wheel, and a bolt that hangs from a driver while the wheel is held: the test moves the driver as the wheel's
/// observer would. The bolt passes a mark on its way, which puts up a stop and takes down a guard, and locks 25 cm
/// to the right, give or take the gap.
class EntranceGate : public PuzzleTest {
protected:
    // The bolt rides at y = 0.3 and its end lies at 0.3 + gap, so with the driver at x = 0.25 the
    // distance left is exactly the gap.
    void OpenGate(float gap) {
        // Rest holds Mechanism, which holds Bolt. Changing the mechanism's parent is what makes
        // the bolt follow the driver or stay behind.
        OpenWithPuzzle(fmt::format(
                           R"({{"name": "Driver", "position": [0, 0.3, 0]}},
               {{"name": "Rest", "position": [0, 0.3, 0], "children": [{{"name": "Mechanism", "children": [
                 {{"name": "Bolt", "components": {{"Rigidbody": {{"isKinematic": true, "useGravity": false}},
                                                   "BoxCollider": {{"size": [0.01, 0.01, 0.01], "enabled": false}}}}}}]}}]}},
               {{"name": "BoltEnd", "position": [0.25, {}, 0], "rotation": [0, 0, 30]}},
               {{"name": "Mark", "position": [0.1, 0.3, 0]}},
               {}, {}, {},
               {{"name": "Puzzle", "components": {{"EntranceGateMinigame": {{"IReceiveSignalHandler": "Stalls",
                 "BoundingColliders": "Wall", "MovingObjectsColliders": "Bolt", "Rigidbodies": "Bolt",
                 "MainWheel": "Wheel", "RootMovedByMainObserver": "Driver", "RootOfAllMGParts": "Rest",
                 "RootMGPart": "Mechanism", "MainRigidBody": "Bolt", "EndPosition": "BoltEnd",
                 "MGBlocades": {{"movingPart": "Bolt", "BlockadeParts": {{"BlockadePosition": "Mark",
                   "CollidersToActivate": "Stop", "CollidersToDeactivate": "Guard"}}}}}}}},
                 "children": [{}]}})",
                           0.3f + gap, Box("Wall", {0, 0.5f, 0.3f}, "", 0.05f, false),
                           Box("Stop", {0.3f, 0.5f, 0.3f}, "", 0.05f, false), Box("Guard", {-0.3f, 0.5f, 0.3f}),
                           RingAt("Wheel", {0, -0.1f, 0})),
                       {"MGFinished", "MgLock"});
    }

    // The frames give the puzzle a chance to look at the bolt's new position. Without a touch on
    // the wheel first, this moves the driver alone.
    void Drive(float x) {
        Find<Transform>("Driver")->SetPosition({x, 0.3f, 0});
        RunFrames();
    }

    bool On(const char* collider) const { return Find<Collider>(collider)->Enabled(); }
    Transform& Mechanism() const { return *Find<Transform>("Mechanism"); }
    Rigidbody& Bolt() const { return *Find<Rigidbody>("Bolt"); }
    // Lets a test report the end of a snap without turning the wheel.
    auto& Receiver() const { return PuzzleAs<IEndSnappingHandlerActionObject>(); }
};

TEST_F(EntranceGate, LocksWhenItsBoltComesNearerThanSixMillimetresAndSaysSoOnce) {
    // The two gaps lie on either side of the limit: exactly 6 mm does not lock, 5.9 mm does.
    for (const auto& [gap, locks] : {std::pair{0.006f, false}, {0.0059f, true}}) {
        OpenGate(gap);
        EXPECT_TRUE(On("Wall"));
        EXPECT_FALSE(Bolt().IsKinematic());
        finger.Press("Wheel");
        RunFrames();
        EXPECT_EQ(Mechanism().Parent(), Find<Transform>("Driver")) << "a touch hangs the mechanism from the wheel";
        Drive(0.1f);
        EXPECT_TRUE(On("Stop"));
        EXPECT_FALSE(On("Guard"));
        Drive(0.25f);
        // The second drive to the same spot gives a locked gate the chance to report again, so a
        // single MgLock in the trail shows that it does not.
        Drive(0.25f);
        EXPECT_TRUE(On("Stop")) << "a blockade once reached stays switched";
        EXPECT_EQ(TakeTrail(), locks ? "MgLock MGFinished" : "") << gap << ": the wheel let go snaps, which finishes";
        EXPECT_EQ(Bolt().IsKinematic(), locks);
        // The finger is lifted before the loop goes on, so that the next scene does not begin with
        // it pressed.
        finger.Release();
        RunFrames();
        if (!locks) continue;
        // An exact comparison: locking puts the bolt on the end's local position and so closes the
        // remaining 5.9 mm.
        EXPECT_EQ(Bolt().GetTransform().LocalPosition(), Find<Transform>("BoltEnd")->LocalPosition());
        EXPECT_FALSE(Find<SnapNormalRotationActionObject>("Wheel")->RigidBodyColliders().front()->Enabled());

        // Puts the mechanism back by hand, because it would otherwise be unclear whether the touch
        // below had hung it from the driver again.
        Mechanism().SetParent(Find<Transform>("Rest"));
        PointerEvent touch;
        PuzzleAs<IInitializePotentialDragHandlerActionObject>().OnInitializePotentialDragActionObject(
            touch, *Find<SnapNormalRotationActionObject>("Wheel"));
        EXPECT_EQ(Mechanism().Parent(), Find<Transform>("Rest")) << "a locked gate no longer follows the wheel";
        Receiver().OnEndSnappingActionObject(true, *Find<SnapNormalRotationActionObject>("Wheel"));
        EXPECT_EQ(TakeTrail(), "MGFinished") << "again at every end of snapping";
        // Leaving switches off the walls and both kinds of blockade collider, whichever state the
        // mark had left them in.
        Puzzle().exitMiniGame();
        EXPECT_FALSE(On("Wall"));
        EXPECT_FALSE(On("Stop"));
        EXPECT_FALSE(On("Guard"));
    }
}

TEST_F(EntranceGate, AWheelThatSnapsBeforeTheGateLocksPutsTheMechanismBackAtRestAndSaysNothing) {
    OpenGate(0.0059f);
    // The turn includes letting go. The bolt is still far from its end, so the snap counts as
    // giving up.
    finger.Turn("Wheel", 60);
    ASSERT_TRUE(RunUntil([&] { return !Find<SnapNormalRotationActionObject>("Wheel")->InSnap() && IsFree(); }));
    RunSeconds(0.5f);
    EXPECT_EQ(Mechanism().Parent(), Find<Transform>("Rest"));
    // The gap of 5.9 mm would lock if the bolt came along, but the mechanism hangs from Rest and
    // the driver moves alone.
    Drive(0.25f);
    EXPECT_EQ(TakeTrail(), "") << "nor does it look for the lock any more";
}

}  // namespace
