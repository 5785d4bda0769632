/*
 * Drives a gate through a wheel, with the frame step running only while the wheel is in use.
 * Grabbing the wheel hangs the mechanism from the moving root and enables the component; the end
 * of the snap hangs it back, disables the component and checks the finish. In between, each frame
 * refreshes the blockades and tests whether the main part has arrived, which locks the gate.
 * Entering and leaving switch the colliders, bodies and wheel in opposite ways, while the locked
 * flag outlasts both.
 */
#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;
using PuzzleKit::Switch;

namespace {

// Compares squares and so needs no root: 0.004 apart with a limit of 0.006 is 0.000016 < 0.000036.
// A gap equal to the limit is outside, and a limit of 0 matches nothing.
bool Within(const Transform& a, const Transform& b, float distance) {
    return (a.Position() - b.Position()).LengthSquared() < distance * distance;
}

/// A gate driven by one wheel. While the wheel is held its mechanism hangs from the root that the wheel's observer
/// moves; blockades switch colliders as their parts pass marks, and the gate locks once its main part reaches its end.
class EntranceGateMinigame : public BaseMiniGame,
                             public IEndSnappingHandlerActionObject,
                             public IInitializePotentialDragHandlerActionObject {
public:
    // A mark on the way of a moving part, with the colliders to switch when the part comes near
    // it.
    struct BlockadePart {
        static void Describe(Type<BlockadePart>& type) {
            type.Field("distanceForCompare", &BlockadePart::distanceForCompare)
                .Field("BlockadePosition", &BlockadePart::BlockadePosition)
                .Field("CollidersToActivate", &BlockadePart::CollidersToActivate)
                .Field("CollidersToDeactivate", &BlockadePart::CollidersToDeactivate);
        }

        float distanceForCompare = 0.006f;
        Ref<Transform> BlockadePosition;
        std::vector<Ref<Collider>> CollidersToActivate;
        std::vector<Ref<Collider>> CollidersToDeactivate;
    };

    struct Blocades {
        static void Describe(Type<Blocades>& type) {
            type.Field("movingPart", &Blocades::movingPart).Field("BlockadeParts", &Blocades::BlockadeParts);
        }

        /// Switches the colliders of every mark that the moving part has reached. They stay so until Deactivate.
        void Refresh() const {
            // Marks are taken in list order, so if two in reach share a collider, the later one
            // decides.
            for (const BlockadePart& part : BlockadeParts) {
                if (!Within(*part.BlockadePosition, *movingPart, part.distanceForCompare)) continue;
                Switch(part.CollidersToActivate, true);
                // Comes second, so a collider in both lists ends up off.
                Switch(part.CollidersToDeactivate, false);
            }
        }

        // Turns off both lists, including what a mark had turned on, so the blockades leave no
        // collider of theirs on after the puzzle is left.
        void Deactivate() const {
            for (const BlockadePart& part : BlockadeParts) {
                Switch(part.CollidersToActivate, false);
                Switch(part.CollidersToDeactivate, false);
            }
        }

        Ref<Transform> movingPart;
        std::vector<BlockadePart> BlockadeParts;
    };

    static void Describe(Type<EntranceGateMinigame>& type) {
        type.Field("signalForLock", &EntranceGateMinigame::signalForLock)
            .Field("BoundingColliders", &EntranceGateMinigame::BoundingColliders)
            .Field("MovingObjectsColliders", &EntranceGateMinigame::MovingObjectsColliders)
            .Field("Rigidbodies", &EntranceGateMinigame::Rigidbodies)
            .Field("MainWheel", &EntranceGateMinigame::MainWheel)
            .Field("RootMovedByMainObserver", &EntranceGateMinigame::RootMovedByMainObserver)
            .Field("RootOfAllMGParts", &EntranceGateMinigame::RootOfAllMGParts)
            .Field("RootMGPart", &EntranceGateMinigame::RootMGPart)
            .Field("MainRigidBody", &EntranceGateMinigame::MainRigidBody)
            .Field("EndPosition", &EntranceGateMinigame::EndPosition)
            .Field("endDistanceX", &EntranceGateMinigame::endDistanceX)
            .Field("minigameActive", &EntranceGateMinigame::minigameActive)
            .Field("minigameLocked", &EntranceGateMinigame::minigameLocked)
            .Field("MGBlocades", &EntranceGateMinigame::MGBlocades);
    }

    void enterMiniGame() override {
        BaseMiniGame::enterMiniGame();
        Switch(BoundingColliders, true);
        Switch(MovingObjectsColliders, true);
        // The colliders are on by now, so the bodies meet their walls from the first moment they
        // can move.
        for (const Ref<Rigidbody>& body : Rigidbodies) body->SetKinematic(false);
        PuzzleKit::Activate(*MainWheel);
        minigameActive = true;
        // Leaving switched all blockade colliders off; a mark at which a part still stands gets
        // its state back without waiting for the wheel.
        for (const Blocades& blockade : MGBlocades) blockade.Refresh();
    }

    void exitMiniGame() override {
        BaseMiniGame::exitMiniGame();
        Switch(BoundingColliders, false);
        Switch(MovingObjectsColliders, false);
        // Kinematic bodies are not moved by forces, so the mechanism keeps its pose until the next
        // entry.
        for (const Ref<Rigidbody>& body : Rigidbodies) body->SetKinematic(true);
        PuzzleKit::Release(*MainWheel);
        minigameActive = false;
        for (const Blocades& blockade : MGBlocades) blockade.Deactivate();
    }

private:
    void Wake() override {
        BaseMiniGame::Wake();
        // Keeps the frame step from running before the wheel is first grabbed.
        SetEnabled(false);
    }

    /// Runs while the wheel drives the mechanism.
    void FrameStep() override {
        for (const Blocades& blockade : MGBlocades) blockade.Refresh();
        // Arrival is judged by world positions, after the blockades have been refreshed for this
        // frame.
        if (!Within(MainRigidBody->GetTransform(), *EndPosition, endDistanceX)) return;
        sendCustomSignal(signalForLock);
        minigameLocked = true;
        // Made kinematic before the pose is set, so physics does not push the part off its end
        // again.
        MainRigidBody->SetKinematic(true);
        // Local values are copied, so EndPosition and the body need parents with the same frame
        // for the two to coincide.
        MainRigidBody->GetTransform().SetLocalPosition(EndPosition->LocalPosition());
        MainRigidBody->GetTransform().SetLocalRotation(EndPosition->LocalRotation());
        // Ends the frame step, so the signal is not sent again on the next frame. The finish is
        // checked later, when the snap ends.
        SetEnabled(false);
        PuzzleKit::Release(*MainWheel);
    }

    void OnInitializePotentialDragActionObject(PointerEvent&, BaseActionObject&) override {
        // Once locked, the mechanism is not hung from the moving root again.
        if (!minigameActive || minigameLocked) return;
        RootMGPart->SetParent(RootMovedByMainObserver);
        SetEnabled(true);
    }

    void OnEndSnappingActionObject(bool, BaseActionObject&) override {
        // The locked state is not tested here, because the snap that follows locking must still
        // reach CheckEndMiniGame.
        if (!minigameActive) return;
        MainWheel->hardRefresh();
        // From here on the wheel's root no longer carries the mechanism.
        RootMGPart->SetParent(RootOfAllMGParts);
        SetEnabled(false);
        CheckEndMiniGame();
    }

    bool IsMiniGameFinished() override { return minigameLocked; }

    std::string signalForLock = "MgLock";
    std::vector<Ref<Collider>> BoundingColliders;       ///< Walls of the mechanism, on while entered.
    std::vector<Ref<Collider>> MovingObjectsColliders;  ///< On while entered.
    std::vector<Ref<Rigidbody>> Rigidbodies;            ///< Dynamic while entered.
    Ref<PuzzleKit::Ring> MainWheel;
    Ref<Transform> RootMovedByMainObserver;  ///< Follows the wheel.
    Ref<Transform> RootOfAllMGParts;         ///< Where the mechanism rests.
    Ref<Transform> RootMGPart;
    // Its transform is tested against EndPosition and set to it on arrival.
    Ref<Rigidbody> MainRigidBody;  ///< Its arrival locks the gate.
    Ref<Transform> EndPosition;
    // Compared with the full distance in space, not with x alone.
    float endDistanceX = 0.006f;  ///< Metres.
    bool minigameActive = false;
    // Set by FrameStep on arrival and left on when the puzzle is exited, so a solved gate stays
    // solved.
    bool minigameLocked = false;
    std::vector<Blocades> MGBlocades;
};
ENGINE_TYPE(EntranceGateMinigame, BaseMiniGame);

}  // namespace
