/*
 * Runs a puzzle from the move and snap callbacks of its pieces. When an axis starts to move, Hold
 * marks it as turning, switches off the other axis's colliders and releases the beads; when it has
 * snapped, the end callback marks it at rest and activates the others again. The two wasEndMove
 * flags are the shared state from which handleRotationsAO works out what may be taken on entry.
 * Moving between stages is locked while a piece snaps, and the end of a move or a snap checks for
 * the solution.
 */
#include <algorithm>
#include <optional>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/InputControl/MotionObservers.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

/// Beads on a frame that turns about two axes. It is solved with every bead on its mark and the frame turned half
/// round on both. While one axis turns the other and the beads stand still.
class AbacusMiniGame : public BaseMiniGame,
                       public IEndSnappingHandlerActionObject,
                       public IStartMovingHandlerActionObject,
                       public IStartSnappingHandlerActionObject,
                       public IEndMovingHandlerActionObject {
public:
    struct RotationMechanism {
        static void Describe(Type<RotationMechanism>& type) {
            type.Field("wasEndMove", &RotationMechanism::wasEndMove).Field("ao", &RotationMechanism::ao);
        }

        bool wasEndMove = true;  ///< At rest.
        Ref<SnapNormalRotationActionObject> ao;
    };

    struct Selectors {
        static void Describe(Type<Selectors>& type) {
            type.Field("ao", &Selectors::ao).Field("finishPoint", &Selectors::finishPoint);
        }

        Ref<SnapLinearBasicMovementActionObject> ao;  ///< A bead.
        Ref<Transform> finishPoint;
    };

    static void Describe(Type<AbacusMiniGame>& type) {
        type.Field("horizontalRotation", &AbacusMiniGame::horizontalRotation)
            .Field("verticalRotation", &AbacusMiniGame::verticalRotation)
            .Field("verticalObserver", &AbacusMiniGame::verticalObserver)
            .Field("selectors", &AbacusMiniGame::selectors)
            .Field("finishDistance", &AbacusMiniGame::finishDistance)
            .Method("handleRotationsAO", &AbacusMiniGame::handleRotationsAO);
    }

    void enterMiniGame() override {
        BaseMiniGame::enterMiniGame();
        // Leaving the puzzle does not reset the rest flags, so entering again goes by them: an
        // axis that had not snapped is still the one piece that can be taken.
        handleRotationsAO();
    }

    void exitMiniGame() override {
        BaseMiniGame::exitMiniGame();
        PuzzleKit::Release(*horizontalRotation.ao);
        PuzzleKit::Release(*verticalRotation.ao);
        for (const Selectors& bead : selectors) PuzzleKit::Release(*bead.ao);
    }

    /// Lets the player take what may move now: everything at rest, or else only the axis that is turning.
    void handleRotationsAO() {
        // Hold clears one flag at a time and shuts off the other axis. The flags are also fields
        // in content; should both be false, the last branch leaves the horizontal axis free.
        if (horizontalRotation.wasEndMove && verticalRotation.wasEndMove) {
            PuzzleKit::Activate(*horizontalRotation.ao);
            PuzzleKit::Activate(*verticalRotation.ao);
            BeadsOn();
        } else if (horizontalRotation.wasEndMove) {
            PuzzleKit::Activate(*verticalRotation.ao);
            horizontalRotation.ao->enabledAllRigidBodyColliders(false);
        } else {
            verticalRotation.ao->enabledAllRigidBodyColliders(false);
            PuzzleKit::Activate(*horizontalRotation.ao);
        }
    }

    // Paired with the unlock in OnEndSnappingActionObject, so a snap that starts has to end before
    // the player can change stages.
    void OnStartSnappingActionObject(bool, BaseActionObject&) override { hold.Lock(); }

    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        hold.Unlock();
        // Pieces are told apart by address. A bead matches neither axis, so its snap just unlocks
        // and checks for the solution.
        if (&currentAO == horizontalRotation.ao.Get()) {
            horizontalRotation.wasEndMove = true;
            // The turning axis needs no activation of its own, since Hold took away the other axis
            // and the beads but not the axis itself.
            PuzzleKit::Activate(*verticalRotation.ao);
            BeadsOn();
            // Half round, the vertical axis turns the other way under the player's finger.
            const auto angle = PuzzleKit::NotchAngle(*horizontalRotation.ao);
            // Angles in between, such as 90, match neither line and leave the observer as it was,
            // and so does a missing angle. After 0, 180 and 90 in turn the phase is still
            // inverted.
            if (angle && (*angle == 180 || *angle == -180)) verticalObserver->invertSourcePhase = true;
            if (angle && (*angle == 0 || *angle == 360 || *angle == -360)) verticalObserver->invertSourcePhase = false;
        } else if (&currentAO == verticalRotation.ao.Get()) {
            verticalRotation.wasEndMove = true;
            PuzzleKit::Activate(*horizontalRotation.ao);
            BeadsOn();
        }
        // Comes after the flags and the observer are up to date, so the check sees the settled
        // state.
        CheckEndMiniGame();
    }

    void OnStartMovingActionObject(bool, BaseActionObject& currentAO) override {
        if (&currentAO == horizontalRotation.ao.Get()) {
            Hold(horizontalRotation, verticalRotation);
        } else if (&currentAO == verticalRotation.ao.Get()) {
            Hold(verticalRotation, horizontalRotation);
        }
    }

    // The rest flags stay untouched here: an axis counts as at rest once it has snapped, not when
    // the player lets go.
    void OnEndMovingActionObject(bool, BaseActionObject&) override { CheckEndMiniGame(); }

protected:
    bool IsMiniGameFinished() override {
        // Half round in either direction is the same pose, so 180 and -180 both count. Without a
        // notch angle the axis counts as not turned.
        const auto halfRound = [](const RotationMechanism& rotation) {
            const auto angle = PuzzleKit::NotchAngle(*rotation.ao);
            return angle && (*angle == 180 || *angle == -180);
        };
        // With no beads listed, all_of is true and the two axes decide alone.
        return correctStageUsage() &&
               std::ranges::all_of(selectors,
                                   [this](const Selectors& bead) {
                                       // World positions are compared, so what counts is where the
                                       // bead really is and not how far it has slid. At the
                                       // default distance of 0.05 a bead 0.03 from its mark passes
                                       // and one 0.08 away does not.
                                       return PuzzleKit::Near(bead.ao->GetTransform().Position(),
                                                              bead.finishPoint->Position(), finishDistance);
                                   }) &&
               halfRound(horizontalRotation) && halfRound(verticalRotation);
    }

private:
    void BeadsOn() {
        for (const Selectors& bead : selectors) PuzzleKit::Activate(*bead.ao);
    }

    // Treats the pieces differently: the other axis just loses its colliders and keeps its rest
    // flag, while the beads are released outright. OnEndSnappingActionObject undoes both by
    // activating them.
    void Hold(RotationMechanism& turning, RotationMechanism& other) {
        turning.wasEndMove = false;
        other.ao->enabledAllRigidBodyColliders(false);
        for (const Selectors& bead : selectors) PuzzleKit::Release(*bead.ao);
    }

    RotationMechanism horizontalRotation;
    RotationMechanism verticalRotation;
    Ref<ChangeAnglesServeObserver> verticalObserver;
    std::vector<Selectors> selectors;
    float finishDistance = 0.05f;  ///< Metres.
    PuzzleKit::ControlLocks hold{GameControlingFlagsEnum::MoveBetweenStages};
};
ENGINE_TYPE(AbacusMiniGame, BaseMiniGame);

}  // namespace
