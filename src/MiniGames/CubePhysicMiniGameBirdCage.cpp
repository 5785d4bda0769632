/*
 * Sets the cubes loose while the cage can be worked and tests where they lie when the cage
 * finishes a snap. EnablePieces switches the cage together with the cubes' colliders and gravity,
 * so the cubes fall about only while the cage can be turned. The start and end of a snap bracket a
 * hold on the controls, and the finish check is asked for once that hold is given back.
 */
#include <algorithm>
#include <optional>

#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

/// A turning cage in which loose cubes must settle, all on their first places or all on their second.
class CubePhysicMiniGameBirdCage : public PuzzleWithPieces,
                                   public IStartSnappingHandlerActionObject,
                                   public IEndSnappingHandlerActionObject {
public:
    struct CubeDescription {
        static void Describe(Type<CubeDescription>& type) {
            type.Field("collider", &CubeDescription::collider)
                .Field("finishPosition", &CubeDescription::finishPosition)
                .Field("finishPosition2", &CubeDescription::finishPosition2);
        }

        Ref<Collider> collider;  ///< Its object carries the cube's body.
        Ref<Transform> finishPosition;
        Ref<Transform> finishPosition2;
    };

    static void Describe(Type<CubePhysicMiniGameBirdCage>& type) {
        type.Field("mainRotationObject", &CubePhysicMiniGameBirdCage::mainRotationObject)
            .Field("cubes", &CubePhysicMiniGameBirdCage::cubes)
            .Field("tmpColliders", &CubePhysicMiniGameBirdCage::tmpColliders)
            .Field("finishDistance", &CubePhysicMiniGameBirdCage::finishDistance);
    }

    void OnStartSnappingActionObject(bool, BaseActionObject&) override { hold.Lock(); }

    void OnEndSnappingActionObject(bool, BaseActionObject&) override {
        // The hold goes first, so that whatever the check sets off no longer runs under it.
        hold.Unlock();
        CheckEndMiniGame();
    }

protected:
    void EnablePieces(bool enabled) override {
        PuzzleKit::Enable(*mainRotationObject, enabled);
        SetCubesLoose(enabled);
    }

    bool IsMiniGameFinished() override {
        if (!correctStageUsage()) return false;
        // Both layouts are tested in one pass, and a mix does not count: with one cube on its
        // first place and the next on its second, the first clears allSecond, the second clears
        // allFirst, and the answer is false.
        bool allFirst = true;
        bool allSecond = true;
        for (const CubeDescription& cube : cubes) {
            const Vec3 at = cube.collider->GetTransform().Position();
            allFirst = allFirst && PuzzleKit::Near(at, cube.finishPosition->Position(), finishDistance);
            allSecond = allSecond && PuzzleKit::Near(at, cube.finishPosition2->Position(), finishDistance);
            // Neither flag can become true again, so the remaining cubes need no look.
            if (!allFirst && !allSecond) return false;
        }
        return true;
    }

private:
    void SetCubesLoose(bool loose) {
        for (const CubeDescription& cube : cubes) {
            cube.collider->SetEnabled(loose);
            // The body is looked up on the collider's object; a cube without one just has its
            // collider switched.
            if (const auto body = cube.collider->Owner().Get<Rigidbody>()) body->SetUseGravity(loose);
        }
        for (const auto& collider : tmpColliders) collider->SetEnabled(loose);
    }

    Ref<SnapNormalRotationActionObject> mainRotationObject;  ///< The cage.
    std::vector<CubeDescription> cubes;
    std::vector<Ref<Collider>> tmpColliders;
    float finishDistance = 0.01f;  ///< Metres.
    PuzzleKit::ControlLocks hold{LogicControllerManager::Everything};
};
ENGINE_TYPE(CubePhysicMiniGameBirdCage, BaseMiniGame);

}  // namespace
