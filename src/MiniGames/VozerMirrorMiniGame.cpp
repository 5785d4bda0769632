/*
 * Lets the player drag a mirror along a curve until it is close enough to its finish point, while
 * movable objects block parts of that curve. SetMovableObject stands an object at one of its
 * listed positions; the blocked stretches are then gathered from the current positions of all
 * objects, and the rider receives the whole list. The order is fixed: position first, then blocks,
 * then the rider's move out of a blocked stretch. Drag and end-of-drag events test whether the
 * game is over.
 */
#include <algorithm>
#include <optional>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/InputControl/VozerMirrorActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

/// A mirror rides a curve to its place, past objects that block stretches of the curve wherever they stand. The graph
/// moves the objects.
class VozerMirrorMiniGame : public PuzzleWithPieces,
                            public IBeginDragHandlerActionObject,
                            public IDragHandlerActionObject,
                            public IEndDragHandlerActionObject,
                            public IPointerUpHandleActionObject,
                            public IInitializePotentialDragHandlerActionObject {
public:
    using BlockOnLine = VozerMirrorActionObject::BlockOnLine;

    // Ids are compared within one object. If two of its positions shared an id, both would match:
    // the later pose would win and the blocks of both would count.
    struct PossiblePosition {
        static void Describe(Type<PossiblePosition>& type) {
            type.Field("PossiblePositionID", &PossiblePosition::PossiblePositionID)
                .Field("PossiblePositionTransform", &PossiblePosition::PossiblePositionTransform)
                .Field("BlocksInThisPosition", &PossiblePosition::BlocksInThisPosition);
        }

        int PossiblePositionID = 0;
        Ref<Transform> PossiblePositionTransform;
        std::vector<BlockOnLine> BlocksInThisPosition;  ///< Of the rider's curve.
    };

    struct MovableObject {
        static void Describe(Type<MovableObject>& type) {
            type.Field("MovableObjectID", &MovableObject::MovableObjectID)
                .Field("MovableObjectTransform", &MovableObject::MovableObjectTransform)
                .Field("PossiblePositions", &MovableObject::PossiblePositions);
        }

        int MovableObjectID = 0;
        Ref<Transform> MovableObjectTransform;
        int CurrentPosition = 0;  ///< The id of the possible position where it stands.
        std::vector<PossiblePosition> PossiblePositions;
    };

    static void Describe(Type<VozerMirrorMiniGame>& type) {
        using Self = VozerMirrorMiniGame;
        type.Field("MovableObjects", &Self::MovableObjects)
            .Field("mirrorRiderAO", &Self::mirrorRiderAO)
            .Field("RiderFinishPosition", &Self::RiderFinishPosition)
            .Field("SQRFinishDistanceTreshold", &Self::SQRFinishDistanceTreshold)
            .Field("OffsetFromStartOfBlock", &Self::OffsetFromStartOfBlock)
            .Method("SetMovableObject", &Self::SetMovableObject, "moID", "posID", "refreshBlocksOnRider");
    }

    /// Stands the object at that possible position. With `refreshBlocksOnRider` the rider hears of the stretches that
    /// are now blocked, and leaves any one in which it stands.
    void SetMovableObject(int moID, int posID, bool refreshBlocksOnRider) {
        // An unknown object or position id moves nothing, and the refresh below still runs if
        // asked for.
        for (MovableObject& object : MovableObjects) {
            if (object.MovableObjectID != moID) continue;
            for (const PossiblePosition& position : object.PossiblePositions) {
                if (position.PossiblePositionID != posID) continue;
                // RefreshBlocks picks positions by this id, so it must be set before the refresh.
                object.CurrentPosition = posID;
                object.MovableObjectTransform->SetPose(position.PossiblePositionTransform->Position(),
                                                       position.PossiblePositionTransform->Rotation());
            }
        }
        // With false, several objects can be moved first and the rider told once, by a last call
        // with true.
        if (!refreshBlocksOnRider) return;
        RefreshBlocks();
        // Comes after the refresh, so that the rider is moved with the new stretches in force.
        mirrorRiderAO->SetPositionToSafeFromBlock(OffsetFromStartOfBlock);
    }

    void OnBeginDragActionObject(PointerEvent&, BaseActionObject&) override {}
    void OnDragActionObject(PointerEvent&, BaseActionObject&) override { CheckEndMiniGame(); }
    void OnEndDragActionObject(PointerEvent&, BaseActionObject&) override { CheckEndMiniGame(); }
    void OnPointerUpActionObject(PointerEvent&, BaseActionObject&) override {}
    void OnInitializePotentialDragActionObject(PointerEvent&, BaseActionObject&) override {}

protected:
    void EnablePieces(bool enabled) override { PuzzleKit::Enable(*mirrorRiderAO, enabled); }

    void Wake() override {
        BaseMiniGame::Wake();
        // CurrentPosition is not a described field and starts at 0, so the blocks gathered here
        // are those of each object's position with id 0. The object itself is not moved there.
        RefreshBlocks();
    }

    /// On any stage.
    bool IsMiniGameFinished() override {
        // Comparing squares needs no root: the default 0.01 stands for 0.1 metres. At 0.09 metres
        // the square is 0.0081 and the game ends; at 0.11 it is 0.0121 and it goes on.
        const Vec3 offset = RiderFinishPosition->Position() - mirrorRiderAO->GetTransform().Position();
        return Dot(offset, offset) < SQRFinishDistanceTreshold;
    }

private:
    void RefreshBlocks() {
        // Built anew each time, so the stretches of positions that objects have left drop out.
        refreshB.clear();
        for (const MovableObject& object : MovableObjects)
            for (const PossiblePosition& position : object.PossiblePositions)
                if (position.PossiblePositionID == object.CurrentPosition)
                    refreshB.insert(refreshB.end(), position.BlocksInThisPosition.begin(),
                                    position.BlocksInThisPosition.end());
        if (mirrorRiderAO) mirrorRiderAO->SetNewBlocksOnLineList(refreshB);
    }

    std::vector<MovableObject> MovableObjects;
    Ref<VozerMirrorActionObject> mirrorRiderAO;
    Ref<Transform> RiderFinishPosition;
    float SQRFinishDistanceTreshold = 0.01f;  ///< Square metres.
    float OffsetFromStartOfBlock = -0.01f;    ///< Metres along the curve.
    std::vector<BlockOnLine> refreshB;
};
ENGINE_TYPE(VozerMirrorMiniGame, BaseMiniGame);

}  // namespace
