#include <algorithm>
#include <optional>

#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/InputControl/MotionObservers.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearPathMovementActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/InputControl/VozerMirrorActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

/// A piece and the place where it belongs.
struct FinishZone {
    static void Describe(Type<FinishZone>& type) {
        type.Field("colorObject", &FinishZone::colorObject).Field("finishPosition", &FinishZone::finishPosition);
    }

    Ref<Transform> colorObject;
    Ref<Transform> finishPosition;
};

bool AllInPlace(const std::vector<FinishZone>& zones, float finishDistance) {
    return std::ranges::all_of(zones, [finishDistance](const FinishZone& zone) {
        return PuzzleKit::Near(zone.colorObject->Position(), zone.finishPosition->Position(), finishDistance);
    });
}

}  // namespace

/// Tiles slide on a network of paths until each stands on its place. While one snaps the others stand still.
class TileMiniGame : public PuzzleWithPieces,
                     public IEndSnappingHandlerActionObject,
                     public IStartSnappingHandlerActionObject {
public:
    static void Describe(Type<TileMiniGame>& type) {
        type.Field("finishDistance", &TileMiniGame::finishDistance)
            .Field("tiles", &TileMiniGame::tiles)
            .Field("finishZones", &TileMiniGame::finishZones)
            .Field("loadTilePositions", &TileMiniGame::loadTilePositions)
            .Method("SetLoadTilePositions", &TileMiniGame::SetLoadTilePositions);
    }

    /// After a load: moves each listed place onto its piece, wherever the piece now stands.
    void SetLoadTilePositions() {
        for (const FinishZone& zone : loadTilePositions) zone.finishPosition->SetPosition(zone.colorObject->Position());
    }

    void OnStartSnappingActionObject(bool, BaseActionObject& currentAO) override {
        for (const auto& tile : tiles)
            if (tile.Get() != &currentAO) PuzzleKit::Release(*tile);
    }

    void OnEndSnappingActionObject(bool, BaseActionObject&) override {
        CheckEndMiniGame();
        if (IsMiniGameFinished()) return;
        for (const auto& tile : tiles) PuzzleKit::Activate(*tile);
    }

protected:
    void EnablePieces(bool enabled) override {
        for (const auto& tile : tiles) PuzzleKit::Enable(*tile, enabled);
    }

    bool IsMiniGameFinished() override { return correctStageUsage() && AllInPlace(finishZones, finishDistance); }

private:
    float finishDistance = 0.05f;  ///< Metres.
    std::vector<Ref<SnapLinearPathMovementActionObject>> tiles;
    std::vector<FinishZone> finishZones;
    std::vector<FinishZone> loadTilePositions;
};
ENGINE_TYPE(TileMiniGame, BaseMiniGame);

/// Sliders that each set their value node while they rest on their mark. The graph reads the values and decides.
class RubikMiniGame : public PuzzleWithPieces,
                      public IEndSnappingHandlerActionObject,
                      public IStartMovingHandlerActionObject,
                      public IInitializePotentialDragHandlerActionObject,
                      public IPointerUpHandleActionObject {
public:
    struct SliderInformation {
        static void Describe(Type<SliderInformation>& type) {
            type.Field("slider", &SliderInformation::slider)
                .Field("finishPosition", &SliderInformation::finishPosition)
                .Field("valueNode", &SliderInformation::valueNode);
        }

        Ref<SnapLinearPathMovementWithCollisionActionObject> slider;
        Ref<Transform> finishPosition;
        Ref<Graphs::Value::ValueNode> valueNode;
    };

    static void Describe(Type<RubikMiniGame>& type) {
        type.Field("sliders", &RubikMiniGame::sliders).Field("finishDistance", &RubikMiniGame::finishDistance);
    }

    void OnInitializePotentialDragActionObject(PointerEvent&, BaseActionObject&) override { hold.Lock(); }
    void OnPointerUpActionObject(PointerEvent&, BaseActionObject&) override { hold.Unlock(); }

    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        const SliderInformation* entry = Find(currentAO);
        if (entry &&
            PuzzleKit::Near(entry->slider->RigidBody()->Position(), entry->finishPosition->Position(), finishDistance))
            Put(*entry, 1);
    }

    void OnStartMovingActionObject(bool, BaseActionObject& currentAO) override {
        if (const SliderInformation* entry = Find(currentAO)) Put(*entry, 0);
    }

protected:
    void EnablePieces(bool enabled) override {
        for (const SliderInformation& entry : sliders) PuzzleKit::Enable(*entry.slider, enabled);
    }

    bool IsMiniGameFinished() override { return correctStageUsage(); }

private:
    const SliderInformation* Find(const BaseActionObject& part) const {
        const auto found = std::ranges::find(sliders, &part, [](const SliderInformation& entry) {
            return static_cast<const BaseActionObject*>(entry.slider.Get());
        });
        return found == sliders.end() ? nullptr : &*found;
    }

    static void Put(const SliderInformation& entry, float value) {
        if (entry.valueNode) entry.valueNode->SetValue(value);
    }

    std::vector<SliderInformation> sliders;
    float finishDistance = 0.05f;  ///< Metres.
    PuzzleKit::ControlLocks hold{GameControlingFlagsEnum::UseInventory | GameControlingFlagsEnum::MoveBetweenStages};
};
ENGINE_TYPE(RubikMiniGame, BaseMiniGame);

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

    void OnStartSnappingActionObject(bool, BaseActionObject&) override { hold.Lock(); }

    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        hold.Unlock();
        if (&currentAO == horizontalRotation.ao.Get()) {
            horizontalRotation.wasEndMove = true;
            PuzzleKit::Activate(*verticalRotation.ao);
            BeadsOn();
            // Half round, the vertical axis turns the other way under the player's finger.
            const auto angle = PuzzleKit::NotchAngle(*horizontalRotation.ao);
            if (angle && (*angle == 180 || *angle == -180)) verticalObserver->invertSourcePhase = true;
            if (angle && (*angle == 0 || *angle == 360 || *angle == -360)) verticalObserver->invertSourcePhase = false;
        } else if (&currentAO == verticalRotation.ao.Get()) {
            verticalRotation.wasEndMove = true;
            PuzzleKit::Activate(*horizontalRotation.ao);
            BeadsOn();
        }
        CheckEndMiniGame();
    }

    void OnStartMovingActionObject(bool, BaseActionObject& currentAO) override {
        if (&currentAO == horizontalRotation.ao.Get()) {
            Hold(horizontalRotation, verticalRotation);
        } else if (&currentAO == verticalRotation.ao.Get()) {
            Hold(verticalRotation, horizontalRotation);
        }
    }

    void OnEndMovingActionObject(bool, BaseActionObject&) override { CheckEndMiniGame(); }

protected:
    bool IsMiniGameFinished() override {
        const auto halfRound = [](const RotationMechanism& rotation) {
            const auto angle = PuzzleKit::NotchAngle(*rotation.ao);
            return angle && (*angle == 180 || *angle == -180);
        };
        return correctStageUsage() &&
               std::ranges::all_of(selectors,
                                   [this](const Selectors& bead) {
                                       return PuzzleKit::Near(bead.ao->GetTransform().Position(),
                                                              bead.finishPoint->Position(), finishDistance);
                                   }) &&
               halfRound(horizontalRotation) && halfRound(verticalRotation);
    }

private:
    void BeadsOn() {
        for (const Selectors& bead : selectors) PuzzleKit::Activate(*bead.ao);
    }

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

/// A tower of turning parts. The wheel chooses a part, and the button has the part, and the wheel from then on, carry
/// the part's two coloured pieces, which swap sides in every part that shares them.
class CastelloMiniGame : public PuzzleWithPieces,
                         public IStartSnappingHandlerActionObject,
                         public IEndSnappingHandlerActionObject,
                         public IReceiveSignalHandler,
                         public IStartMovingHandlerActionObject {
public:
    struct TowerRotatePart {
        static void Describe(Type<TowerRotatePart>& type) {
            type.Field("mainRotatePart", &TowerRotatePart::mainRotatePart)
                .Field("firstColor", &TowerRotatePart::firstColor)
                .Field("secondColor", &TowerRotatePart::secondColor)
                .Field("rotateTowerPartSignal", &TowerRotatePart::rotateTowerPartSignal)
                .Field("snapAngles", &TowerRotatePart::snapAngles);
        }

        Ref<Transform> mainRotatePart;
        Ref<Transform> firstColor;  ///< The pieces that it starts with.
        Ref<Transform> secondColor;
        Ref<Transform> leftPosition;  ///< The pieces that are now on its left and right.
        Ref<Transform> rightPosition;
        std::string rotateTowerPartSignal;
        std::vector<float> snapAngles;  ///< Wheel angles that choose this part.
        bool leftWasReparent = false;
        bool rightWasReparent = false;
    };

    static constexpr char BUTTON_CLICK_DOWN[] = "ButtonClick";
    static constexpr char UNLOCK_PART[] = "UNLOCK_PART";
    static constexpr char LOCK_PART[] = "LOCK_PART";
    static constexpr char LOCK_WHEEL[] = "LOCK_WHEEL";

    static void Describe(Type<CastelloMiniGame>& type) {
        type.Field("mainRotationObject", &CastelloMiniGame::mainRotationObject)
            .Field("rotateParts", &CastelloMiniGame::rotateParts)
            .Field("finishZones", &CastelloMiniGame::finishZones)
            .Field("finishDistance", &CastelloMiniGame::finishDistance)
            .Field("button", &CastelloMiniGame::button)
            .Field("rotateWheel", &CastelloMiniGame::rotateWheel);
    }

    void OnStartSnappingActionObject(bool, BaseActionObject& currentAO) override {
        if (&currentAO == mainRotationObject.Get()) button->SetEnabled(false);
    }

    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        if (&currentAO == mainRotationObject.Get()) {
            button->SetEnabled(true);
            const auto angle = PuzzleKit::NotchAngle(*mainRotationObject);
            const auto part = std::ranges::find_if(rotateParts, [&](const TowerRotatePart& candidate) {
                return angle && std::ranges::find(candidate.snapAngles, *angle) != candidate.snapAngles.end();
            });
            currentRotatePart = part == rotateParts.end() ? std::nullopt : std::optional(part - rotateParts.begin());
            if (currentRotatePart) sendCustomSignal(LOCK_PART);
        }
        CheckEndMiniGame();
    }

    void OnStartMovingActionObject(bool, BaseActionObject&) override { sendCustomSignal(UNLOCK_PART); }

    void OnReceiveSignal(Component&, const std::string& signal, bool) override {
        if (signal != BUTTON_CLICK_DOWN) return;
        if (const auto selected = currentRotatePart) {
            SwapPieces(*selected);
            sendCustomSignal(BUTTON_CLICK_DOWN);
            sendCustomSignal(rotateParts[*selected].rotateTowerPartSignal);
        } else {
            sendCustomSignal(BUTTON_CLICK_DOWN);
            sendCustomSignal(LOCK_WHEEL);
        }
    }

protected:
    void EnablePieces(bool enabled) override {
        PuzzleKit::Enable(*mainRotationObject, enabled);
        button->SetEnabled(enabled);
    }

    void Wake() override {
        BaseMiniGame::Wake();
        for (TowerRotatePart& part : rotateParts) {
            part.leftPosition = part.firstColor;
            part.rightPosition = part.secondColor;
        }
    }

    bool IsMiniGameFinished() override { return correctStageUsage() && AllInPlace(finishZones, finishDistance); }

private:
    void SwapPieces(size_t selected) {
        const Ref<Transform> wheel = Ref<Transform>(&mainRotationObject->GetTransform());
        for (const TowerRotatePart& part : rotateParts) {
            part.leftPosition->SetParent(wheel);
            part.rightPosition->SetParent(wheel);
        }
        TowerRotatePart& chosen = rotateParts[selected];
        chosen.leftPosition->SetParent(chosen.mainRotatePart);
        chosen.rightPosition->SetParent(chosen.mainRotatePart);
        chosen.mainRotatePart->SetParent(rotateWheel);
        for (TowerRotatePart& part : rotateParts) part.leftWasReparent = part.rightWasReparent = false;
        const Ref<Transform> left = chosen.leftPosition;
        const Ref<Transform> right = chosen.rightPosition;
        Replace(left, right);
        Replace(right, left);
    }

    /// Puts `by` in every slot that holds `piece` and has not been replaced yet.
    void Replace(const Ref<Transform>& piece, const Ref<Transform>& by) {
        for (TowerRotatePart& part : rotateParts) {
            if (!part.leftWasReparent && part.leftPosition == piece) {
                part.leftPosition = by;
                part.leftWasReparent = true;
            }
            if (!part.rightWasReparent && part.rightPosition == piece) {
                part.rightPosition = by;
                part.rightWasReparent = true;
            }
        }
    }

    Ref<SnapNormalRotationActionObject> mainRotationObject;  ///< The wheel.
    std::vector<TowerRotatePart> rotateParts;
    std::vector<FinishZone> finishZones;
    float finishDistance = 0.05f;  ///< Metres.
    std::optional<size_t> currentRotatePart;
    Ref<Collider> button;
    Ref<Transform> rotateWheel;
};
ENGINE_TYPE(CastelloMiniGame, BaseMiniGame);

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
        bool allFirst = true;
        bool allSecond = true;
        for (const CubeDescription& cube : cubes) {
            const Vec3 at = cube.collider->GetTransform().Position();
            allFirst = allFirst && PuzzleKit::Near(at, cube.finishPosition->Position(), finishDistance);
            allSecond = allSecond && PuzzleKit::Near(at, cube.finishPosition2->Position(), finishDistance);
            if (!allFirst && !allSecond) return false;
        }
        return true;
    }

private:
    void SetCubesLoose(bool loose) {
        for (const CubeDescription& cube : cubes) {
            cube.collider->SetEnabled(loose);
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
        for (MovableObject& object : MovableObjects) {
            if (object.MovableObjectID != moID) continue;
            for (const PossiblePosition& position : object.PossiblePositions) {
                if (position.PossiblePositionID != posID) continue;
                object.CurrentPosition = posID;
                object.MovableObjectTransform->SetPose(position.PossiblePositionTransform->Position(),
                                                       position.PossiblePositionTransform->Rotation());
            }
        }
        if (!refreshBlocksOnRider) return;
        RefreshBlocks();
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
        RefreshBlocks();
    }

    /// On any stage.
    bool IsMiniGameFinished() override {
        const Vec3 offset = RiderFinishPosition->Position() - mirrorRiderAO->GetTransform().Position();
        return Dot(offset, offset) < SQRFinishDistanceTreshold;
    }

private:
    void RefreshBlocks() {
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
