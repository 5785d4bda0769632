/*
 * Runs three puzzles in which pieces must come to rest on their marks. Moves and snaps of the
 * pieces arrive through the handler methods, which switch pieces or the button, write value nodes
 * or send signals. The tile and tower puzzles then call the base's CheckEndMiniGame and count as
 * finished when the stage is used correctly and every listed piece is near its place. The slider
 * puzzle measures distances only to set its nodes, and leaves the verdict to the stage alone. The
 * base class PuzzleWithPieces calls EnablePieces on entry and exit.
 */
#include <algorithm>
#include <optional>

#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearPathMovementActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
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

// Both references of a zone must be set, since they are used without a test. With a distance of
// 0.05, a piece 0.04 away is in place and one 0.06 away is not. An empty list counts as all in
// place.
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
        // The roles are reversed here compared with the finish check: the piece is read and the
        // place is moved. Only the places in this list move, so a transform shared with
        // finishZones would shift a goal as well.
        for (const FinishZone& zone : loadTilePositions) zone.finishPosition->SetPosition(zone.colorObject->Position());
    }

    // The tile that is snapping is spared, because Release would stop it too. The others lose
    // their grab colliders until OnEndSnappingActionObject activates them again.
    void OnStartSnappingActionObject(bool, BaseActionObject& currentAO) override {
        for (const auto& tile : tiles)
            if (tile.Get() != &currentAO) PuzzleKit::Release(*tile);
    }

    // The check comes first, so that a solved puzzle returns before the tiles are activated and
    // the ones released at the start of the snap stay released. Otherwise every tile can be
    // grabbed again, including the one that has just snapped.
    void OnEndSnappingActionObject(bool, BaseActionObject&) override {
        CheckEndMiniGame();
        if (IsMiniGameFinished()) return;
        for (const auto& tile : tiles) PuzzleKit::Activate(*tile);
    }

protected:
    void EnablePieces(bool enabled) override {
        for (const auto& tile : tiles) PuzzleKit::Enable(*tile, enabled);
    }

    // The stage is asked first, so distances are measured only when it is used correctly.
    bool IsMiniGameFinished() override { return correctStageUsage() && AllInPlace(finishZones, finishDistance); }

private:
    float finishDistance = 0.05f;  ///< Metres.
    std::vector<Ref<SnapLinearPathMovementActionObject>> tiles;
    std::vector<FinishZone> finishZones;
    // Read only by SetLoadTilePositions, and no part of the finish check.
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

    // The lock is taken as soon as a drag may begin, before the slider has moved, and is given
    // back when the pointer goes up. ControlLocks ignores a pointer up for which no lock is held.
    void OnInitializePotentialDragActionObject(PointerEvent&, BaseActionObject&) override { hold.Lock(); }
    void OnPointerUpActionObject(PointerEvent&, BaseActionObject&) override { hold.Unlock(); }

    // Writes only when the slider has come to rest near its mark. Elsewhere the node keeps the 0
    // that the start of the move gave it: a slider that leaves its mark goes from 1 to 0, and if
    // it stops 0.2 away, beyond the default 0.05, it stays at 0.
    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        const SliderInformation* entry = Find(currentAO);
        if (entry &&
            PuzzleKit::Near(entry->slider->RigidBody()->Position(), entry->finishPosition->Position(), finishDistance))
            Put(*entry, 1);
    }

    // Clears the value at the start of the move, wherever the slider is heading, so that the graph
    // does not read a 1 from a slider that is under way.
    void OnStartMovingActionObject(bool, BaseActionObject& currentAO) override {
        if (const SliderInformation* entry = Find(currentAO)) Put(*entry, 0);
    }

protected:
    void EnablePieces(bool enabled) override {
        for (const SliderInformation& entry : sliders) PuzzleKit::Enable(*entry.slider, enabled);
    }

    // No slider is measured here; their state counts only through the value nodes.
    bool IsMiniGameFinished() override { return correctStageUsage(); }

private:
    // Null for an object that is not among the sliders, which both callers test. The pointer leads
    // into the vector, so it must not be kept across a change to the list.
    const SliderInformation* Find(const BaseActionObject& part) const {
        const auto found = std::ranges::find(sliders, &part, [](const SliderInformation& entry) {
            return static_cast<const BaseActionObject*>(entry.slider.Get());
        });
        return found == sliders.end() ? nullptr : &*found;
    }

    // The node is optional: a slider without one still moves and snaps, but reports nothing.
    static void Put(const SliderInformation& entry, float value) {
        if (entry.valueNode) entry.valueNode->SetValue(value);
    }

    std::vector<SliderInformation> sliders;
    float finishDistance = 0.05f;  ///< Metres.
    PuzzleKit::ControlLocks hold{GameControlingFlagsEnum::UseInventory | GameControlingFlagsEnum::MoveBetweenStages};
};
ENGINE_TYPE(RubikMiniGame, BaseMiniGame);

/// A tower of turning parts. The wheel chooses a part, and the button has the part, and the wheel from then on, carry
/// the part's two coloured pieces, which swap sides in every part that shares them.
class CastelloMiniGame : public PuzzleWithPieces,
                         public IStartSnappingHandlerActionObject,
                         public IEndSnappingHandlerActionObject,
                         public IReceiveSignalHandler,
                         public IStartMovingHandlerActionObject {
public:
    // The first two colours are the starting layout and stay as they are, while the left and right
    // slots follow each swap. One piece may sit in the slots of several parts.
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
        // Not described as fields: Wake fills both from the starting colours.
        Ref<Transform> leftPosition;  ///< The pieces that are now on its left and right.
        Ref<Transform> rightPosition;
        std::string rotateTowerPartSignal;
        std::vector<float> snapAngles;  ///< Wheel angles that choose this part.
        // Mark the slots already rewritten during the current swap; SwapPieces clears them before
        // each one.
        bool leftWasReparent = false;
        bool rightWasReparent = false;
    };

    // Both heard and sent on: OnReceiveSignal reacts to this signal alone and passes it along on
    // either path.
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

    // With the button off while the wheel snaps, it cannot be pressed for a part chosen at the
    // wheel's previous notch.
    void OnStartSnappingActionObject(bool, BaseActionObject& currentAO) override {
        if (&currentAO == mainRotationObject.Get()) button->SetEnabled(false);
    }

    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        if (&currentAO == mainRotationObject.Get()) {
            button->SetEnabled(true);
            const auto angle = PuzzleKit::NotchAngle(*mainRotationObject);
            // The first part that lists exactly this angle is chosen. If part 0 lists 0 and 180
            // and part 1 lists 90, a wheel resting at 90 gives index 1. A wheel in no notch, or at
            // an unlisted angle, clears the choice, and LOCK_PART is not sent.
            const auto part = std::ranges::find_if(rotateParts, [&](const TowerRotatePart& candidate) {
                return angle && std::ranges::find(candidate.snapAngles, *angle) != candidate.snapAngles.end();
            });
            currentRotatePart = part == rotateParts.end() ? std::nullopt : std::optional(part - rotateParts.begin());
            if (currentRotatePart) sendCustomSignal(LOCK_PART);
        }
        // Runs for whatever object has snapped, not just for the wheel.
        CheckEndMiniGame();
    }

    void OnStartMovingActionObject(bool, BaseActionObject&) override { sendCustomSignal(UNLOCK_PART); }

    void OnReceiveSignal(Component&, const std::string& signal, bool) override {
        if (signal != BUTTON_CLICK_DOWN) return;
        // The swap comes before the signals, so the pieces already hang on the chosen part when
        // its rotation signal goes out.
        if (const auto selected = currentRotatePart) {
            SwapPieces(*selected);
            sendCustomSignal(BUTTON_CLICK_DOWN);
            sendCustomSignal(rotateParts[*selected].rotateTowerPartSignal);
        } else {
            // No part is chosen, so nothing is swapped and the wheel's lock signal is sent in
            // place of a part's.
            sendCustomSignal(BUTTON_CLICK_DOWN);
            sendCustomSignal(LOCK_WHEEL);
        }
    }

protected:
    void EnablePieces(bool enabled) override {
        PuzzleKit::Enable(*mainRotationObject, enabled);
        button->SetEnabled(enabled);
    }

    // The slots must be filled before the first click, since SwapPieces uses them without a test.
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
        // Every piece goes back to the wheel first, which frees those that an earlier choice hung
        // on its own part. Done after the chosen part has taken its two pieces, this would pull
        // them off again.
        for (const TowerRotatePart& part : rotateParts) {
            part.leftPosition->SetParent(wheel);
            part.rightPosition->SetParent(wheel);
        }
        TowerRotatePart& chosen = rotateParts[selected];
        chosen.leftPosition->SetParent(chosen.mainRotatePart);
        chosen.rightPosition->SetParent(chosen.mainRotatePart);
        chosen.mainRotatePart->SetParent(rotateWheel);
        for (TowerRotatePart& part : rotateParts) part.leftWasReparent = part.rightWasReparent = false;
        // Copies, not references to the slots: the first Replace overwrites the chosen left slot,
        // and the second still needs the old piece.
        const Ref<Transform> left = chosen.leftPosition;
        const Ref<Transform> right = chosen.rightPosition;
        Replace(left, right);
        Replace(right, left);
    }

    /// Puts `by` in every slot that holds `piece` and has not been replaced yet.
    void Replace(const Ref<Transform>& piece, const Ref<Transform>& by) {
        // The marks keep the second call from undoing the first. Take part A with pieces p and q,
        // and part B with q and r. Choosing A first puts q in A's left slot; the second call then
        // skips that slot, though it now holds q, and puts p in A's right slot and B's left. The
        // result is q and p in A, p and r in B.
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
    // Index into rotateParts, set or cleared only when a snap of the wheel ends; empty until then.
    std::optional<size_t> currentRotatePart;
    Ref<Collider> button;
    // Becomes the parent of the chosen mainRotatePart, whereas loose pieces hang on the transform
    // of mainRotationObject.
    Ref<Transform> rotateWheel;
};
ENGINE_TYPE(CastelloMiniGame, BaseMiniGame);
