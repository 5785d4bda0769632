/*
 * Holds two puzzles in which the player turns groups of pieces. In the first, touching a selector
 * puts the cubes inside its box under it, and rays from the finish markers test the result after
 * the snap. In the second, the angle of a circle picks a stack and a crank turns that stack by
 * quarter rounds until the listed blocks match their targets. Both switch off competing controls
 * while one is in use and bring them back when it snaps, and both call exitMiniGame from their own
 * finish test.
 */
#include <algorithm>
#include <optional>

#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Raycast.h"
#include "KVT/General/Helpers/MathematicFunctions.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/Managers/CustomCoroutinesManager.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "KVT/Zelph/Helpers/Layers.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

/// A block of cubes. Each selector turns the cubes that lie in its box; the block is solved when a short ray from every
/// finish marker meets a collider of the puzzle.
class RubikCubeMiniGame : public PuzzleWithPieces,
                          public IEndSnappingHandlerActionObject,
                          public IInitializePotentialDragHandlerActionObject,
                          public IStartSnappingHandlerActionObject {
public:
    // Ties a turning part to the region it grips. Which cubes belong to it is not stored but found
    // from their positions at each touch.
    struct SelectorInformation {
        static void Describe(Type<SelectorInformation>& type) {
            type.Field("selector", &SelectorInformation::selector)
                .Field("boundingBox", &SelectorInformation::boundingBox);
        }

        Ref<SnapNormalRotationActionObject> selector;
        Ref<BoxCollider> boundingBox;  ///< The cubes strictly inside turn with the selector.
    };

    // Describes one ray of the finish test: its origin and its direction.
    struct FinishCube {
        static void Describe(Type<FinishCube>& type) {
            type.Field("finishBoxCollider", &FinishCube::finishBoxCollider)
                .Field("finishRayCastPosition", &FinishCube::finishRayCastPosition)
                .Field("originForward", &FinishCube::originForward);
        }

        Ref<Collider> finishBoxCollider;
        Ref<Transform> finishRayCastPosition;  ///< Where the ray starts.
        bool originForward = true;             ///< Along the marker's forward axis, or else against its right one.
    };

    static void Describe(Type<RubikCubeMiniGame>& type) {
        type.Field("cubes", &RubikCubeMiniGame::cubes)
            .Field("selectors", &RubikCubeMiniGame::selectors)
            .Field("finishCubes", &RubikCubeMiniGame::finishCubes)
            .Field("maxRayCastDistanceToFinish", &RubikCubeMiniGame::maxRayCastDistanceToFinish);
    }

    // Marker colliders are switched only here; the snapping callbacks touch just the selectors and
    // their boxes.
    void EnablePieces(bool enabled) override {
        SwitchSelectors(enabled);
        for (const FinishCube& marker : finishCubes) marker.finishBoxCollider->SetEnabled(enabled);
    }

    // Regroups the cubes on touch, before the drag turns anything. A part that is not a selector
    // leaves the grouping as it was.
    void OnInitializePotentialDragActionObject(PointerEvent&, BaseActionObject& current) override {
        const SelectorInformation* touched = Find(current);
        if (!touched) return;
        const Ref<Transform> own(&GetTransform());
        // Cubes remain under the selector that last turned them, so all go back to the puzzle
        // first. A corner cube turned by one selector may now lie in the box of another; without
        // this pass, cubes outside the new box would stay attached to the old selector.
        for (const auto& cube : cubes) cube->SetParent(own);
        const Ref<Transform> carrier(&touched->selector->GetTransform());
        for (const auto& cube : cubes)
            if (KVT::General::Helpers::MathematicFunctions::pointInOABB(cube->Position(), *touched->boundingBox))
                cube->SetParent(carrier);
    }

    // Other selectors are released while one snaps, since their boxes can share cubes with it.
    void OnStartSnappingActionObject(bool, BaseActionObject& currentAO) override {
        if (!Find(currentAO)) return;
        for (const SelectorInformation& entry : selectors)
            if (entry.selector.Get() != &currentAO) PuzzleKit::Release(*entry.selector);
    }

    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        if (!Find(currentAO)) return;
        SwitchSelectors(true);
        // Drops a check still pending from an earlier snap. It has to come before StartRoutine, or
        // it would stop the new check as well.
        StopAllRoutines();
        StartRoutine(CheckWhenSettled());
    }

protected:
    // The stage test comes first, so no rays are cast when it fails. The puzzle is left only after
    // every marker has been met.
    bool IsMiniGameFinished() override {
        if (!correctStageUsage() || !AllMarkersMet()) return false;
        exitMiniGame();
        return true;
    }

private:
    // Returns null for a part that is no selector, which the callbacks use to ignore foreign
    // senders. The pointer refers into the selectors list.
    const SelectorInformation* Find(const BaseActionObject& part) const {
        const auto found = PuzzleKit::FindEntry(selectors, &SelectorInformation::selector, part);
        return found == selectors.end() ? nullptr : &*found;
    }

    void SwitchSelectors(bool enabled) {
        for (const SelectorInformation& entry : selectors) {
            PuzzleKit::Enable(*entry.selector, enabled);
            entry.boundingBox->SetEnabled(enabled);
        }
    }

    /// The turned cubes are tested once their colliders have caught up.
    Routine CheckWhenSettled() {
        co_await EndOfFrame{};
        co_await EndOfFrame{};
        CheckEndMiniGame();
    }

    // A ray only has to hit something on the puzzle's layer; which collider it meets is not
    // examined. One missed marker is enough to fail.
    bool AllMarkersMet() const {
        const LayerMask layer = LayerMask::Named(KVT::Zelph::Helpers::Layers::CUSTOM_MINIGAME_LAYER);
        return std::ranges::all_of(finishCubes, [&](const FinishCube& marker) {
            const Transform& from = *marker.finishRayCastPosition;
            const Vec3 direction = marker.originForward ? from.Forward() : -from.Right();
            // With a limit of 0.05, a collider 0.04 along the ray counts and one at 0.06 does not.
            return Raycast(Ray{from.Position(), direction}, layer, maxRayCastDistanceToFinish).has_value();
        });
    }

    std::vector<Ref<Transform>> cubes;
    std::vector<SelectorInformation> selectors;
    std::vector<FinishCube> finishCubes;
    float maxRayCastDistanceToFinish = 0.05f;  ///< Metres.
};
ENGINE_TYPE(RubikCubeMiniGame, BaseMiniGame);

/// Stacks of stone blocks. The circle chooses a stack, and each turn of the crank turns its every block a quarter
/// round. It is solved when the listed blocks stand as their targets do.
class BlockStackerMiniGame : public PuzzleWithPieces,
                             public IEnterTriggerZoneHandleActionObject,
                             public IEndSnappingHandlerActionObject,
                             public IInitializePotentialDragHandlerActionObject {
public:
    // Several angles may be listed for one stack, so that different readings of the circle, say 90
    // and -270, can choose the same blocks.
    struct StoneBlock {
        static void Describe(Type<StoneBlock>& type) {
            type.Field("snapAngles", &StoneBlock::snapAngles).Field("blocks", &StoneBlock::blocks);
        }

        // Matched by exact equality with no tolerance, so each value must be precisely what the
        // circle reports at rest.
        std::vector<float> snapAngles;  ///< Circle angles that choose this stack.
        std::vector<Ref<Transform>> blocks;
    };

    // Pairs a block with a reference object; their world rotations are compared, so the parents of
    // both have an influence.
    struct FinishBlock {
        static void Describe(Type<FinishBlock>& type) {
            type.Field("block", &FinishBlock::block).Field("finishQuaternion", &FinishBlock::finishQuaternion);
        }

        Ref<Transform> block;
        Ref<Transform> finishQuaternion;  ///< Stands as the block must.
    };

    static void Describe(Type<BlockStackerMiniGame>& type) {
        type.Field("circle", &BlockStackerMiniGame::circle)
            .Field("crank", &BlockStackerMiniGame::crank)
            .Field("stoneBlocks", &BlockStackerMiniGame::stoneBlocks)
            .Field("durationRotation", &BlockStackerMiniGame::durationRotation)
            .Field("animCurve", &BlockStackerMiniGame::animCurve)
            .Field("finishblockRotations", &BlockStackerMiniGame::finishblockRotations)
            .Field("finishRotationTreshold", &BlockStackerMiniGame::finishRotationTreshold);
    }

    // Taking hold of one control releases the other: the stack can't be changed during a crank
    // turn, nor turned while the circle is choosing.
    void OnInitializePotentialDragActionObject(PointerEvent&, BaseActionObject& current) override {
        if (&current == crank.Get()) PuzzleKit::Release(*circle);
        if (&current == circle.Get()) PuzzleKit::Release(*crank);
    }

    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        if (&currentAO == crank.Get()) {
            PuzzleKit::Activate(*circle);
        } else if (&currentAO == circle.Get()) {
            // The stack is chosen before the crank comes back, so the crank can't turn the
            // previous one.
            ChooseStack();
            PuzzleKit::Activate(*crank);
        }
    }

    // Neither the text nor the part is read: any trigger entry reported here starts one quarter
    // turn of the chosen stack.
    void OnEnterTriggerZoneHandlerActionObject(const std::string&, BaseActionObject&) override {
        StartRoutine(TurnStack());
    }

protected:
    void EnablePieces(bool enabled) override {
        PuzzleKit::Enable(*circle, enabled);
        PuzzleKit::Enable(*crank, enabled);
    }

    // Chooses from the circle's initial angle, so the crank can have a stack to turn before the
    // circle has been moved.
    void Wake() override {
        BaseMiniGame::Wake();
        ChooseStack();
    }

    bool IsMiniGameFinished() override {
        if (!correctStageUsage()) return false;
        const bool turned = std::ranges::all_of(finishblockRotations, [this](const FinishBlock& entry) {
            // A block 1.5 degrees off its target passes with the limit of 2, while one still a
            // quarter turn away is off by 90 and fails.
            return Angle(entry.block->Rotation(), entry.finishQuaternion->Rotation()) <= finishRotationTreshold;
        });
        if (!turned) return false;
        exitMiniGame();
        return true;
    }

private:
    // The first stack that lists the circle's angle wins. If none does, the choice becomes empty
    // and the crank turns no blocks.
    void ChooseStack() {
        const float angle = circle->SignedTotalDeltaAngle();
        const auto stack = std::ranges::find_if(stoneBlocks, [angle](const StoneBlock& candidate) {
            return std::ranges::find(candidate.snapAngles, angle) != candidate.snapAngles.end();
        });
        // Stored as a position in the list: the third stack gives 2.
        currentBlock = stack == stoneBlocks.end() ? std::nullopt : std::optional(stack - stoneBlocks.begin());
    }

    // Controls stay locked from before the first block moves until the turn is over, so a second
    // turn can't begin from a half-turned pose.
    Routine TurnStack() {
        PuzzleKit::Play("center_rotate_S");
        PuzzleKit::LockEverything();
        RoutineHandle last;
        if (currentBlock) {
            const auto motions = Managers::CustomCoroutinesManager::Instance();
            // The blocks are started together with the same duration, which is why keeping only
            // the last handle is enough to wait for the whole stack.
            for (const auto& block : stoneBlocks[*currentBlock].blocks)
                last = motions->rotationCustom(block, durationRotation, animCurve, 0, 90, 0, false, true, false, false);
        }
        co_await last;
        PuzzleKit::UnlockEverything();
        // Checked only after the wait, because rotations read in mid-turn would not match the
        // targets.
        CheckEndMiniGame();
    }

    Ref<SnapNormalRotationActionObject> circle;  ///< Chooses the stack.
    Ref<SnapNormalRotationActionObject> crank;   ///< Turns it.
    std::vector<StoneBlock> stoneBlocks;
    float durationRotation = 1;  ///< Seconds of one quarter turn.
    Curve animCurve = Curve::Linear(0, 0, 1, 1);
    std::vector<FinishBlock> finishblockRotations;
    float finishRotationTreshold = 2;  ///< Degrees.
    // Empty while the circle's angle belongs to no stack; otherwise an index into stoneBlocks.
    std::optional<size_t> currentBlock;
};
ENGINE_TYPE(BlockStackerMiniGame, BaseMiniGame);

}  // namespace
