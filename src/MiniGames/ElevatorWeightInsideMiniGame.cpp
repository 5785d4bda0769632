/*
 * Works out a balance from where hidden walkers stand and shows it on three indicators. Moving
 * events pass through Follow, which copies a walker's place onto its visible weight and changes no
 * total. When a snap ends, the controls are freed, the indicators glide to the new totals and the
 * finish is checked. Totals are not stored: ColumnTotals reads the walkers' nodes afresh for the
 * indicators and for the finish test, so the two cannot drift apart. Start places the indicators
 * once without a glide.
 */
#include <algorithm>
#include <optional>

#include "Dijkstra/Graph.h"
#include "Engine/Content/Type.h"
#include "Engine/Math/Scalar.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearPathMovementActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

/// Weights stand on the nodes of three columns, each node and each weight with a value. A column's total is that of its
/// weights and of the nodes that no weight covers; the balance is solved when all three are 0. A visible weight follows
/// a hidden walker: its height, and its turn by how far to the side the walker stands.
class ElevatorWeightInsideMiniGame : public PuzzleWithPieces,
                                     public IStartMovingHandlerActionObject,
                                     public IMovingHandlerActionObject,
                                     public IEndMovingHandlerActionObject,
                                     public IStartSnappingHandlerActionObject,
                                     public IEndSnappingHandlerActionObject {
public:
    // Ties a walker to its picture and its value. Totals read the walker's node only, so moving
    // the picture by itself has no effect on the puzzle.
    struct DummySelector {
        static void Describe(Type<DummySelector>& type) {
            type.Field("dummyAO", &DummySelector::dummyAO)
                .Field("selector", &DummySelector::selector)
                .Field("selectorValue", &DummySelector::selectorValue);
        }

        /// The node at which its walker last arrived.
        Ref<Dijkstra::Node> DijkstraNodeOfSelector() const { return dummyAO->WhatNodeAmIOn(); }

        Ref<SnapLinearPathMovementActionObject> dummyAO;
        Ref<Transform> selector;  ///< What the player sees.
        // Counts in the column's total in place of the value of the node on which the weight
        // stands.
        int selectorValue = 0;
    };

    // Being listed in a column's vector is what makes a node part of that column; its value counts
    // only while no weight stands on it.
    struct NodePositionValue {
        static void Describe(Type<NodePositionValue>& type) {
            type.Field("graphNode", &NodePositionValue::graphNode).Field("value", &NodePositionValue::value);
        }

        Ref<Dijkstra::Node> graphNode;
        int value = 0;
    };

    static void Describe(Type<ElevatorWeightInsideMiniGame>& type) {
        using Self = ElevatorWeightInsideMiniGame;
        // Each name is written by hand beside its member pointer, so renaming a member leaves the
        // described name as it was.
        type.Field("selectorDummyPosRefUpPos", &Self::selectorDummyPosRefUpPos)
            .Field("selectorDummyPosRefDownPos", &Self::selectorDummyPosRefDownPos)
            .Field("selectorDummyPosRefLeftPos", &Self::selectorDummyPosRefLeftPos)
            .Field("selectorDummyPosRefRightPos", &Self::selectorDummyPosRefRightPos)
            .Field("selectorPosUp", &Self::selectorPosUp)
            .Field("selectorPosDown", &Self::selectorPosDown)
            .Field("selectorRotationInLeftPos", &Self::selectorRotationInLeftPos)
            .Field("selectorRotationInRightPos", &Self::selectorRotationInRightPos)
            .Field("DummySelectors", &Self::DummySelectors)
            .Field("ColumnLeft", &Self::ColumnLeft)
            .Field("ColumnMid", &Self::ColumnMid)
            .Field("ColumnRight", &Self::ColumnRight)
            .Field("weightIndicatorLeft", &Self::weightIndicatorLeft)
            .Field("weightIndicatorLeft_Down", &Self::weightIndicatorLeft_Down)
            .Field("weightIndicatorLeft_Up", &Self::weightIndicatorLeft_Up)
            .Field("weightIndicatorMid", &Self::weightIndicatorMid)
            .Field("weightIndicatorMid_Down", &Self::weightIndicatorMid_Down)
            .Field("weightIndicatorMid_Up", &Self::weightIndicatorMid_Up)
            .Field("weightIndicatorRight", &Self::weightIndicatorRight)
            .Field("weightIndicatorRight_Down", &Self::weightIndicatorRight_Down)
            .Field("weightIndicatorRight_Up", &Self::weightIndicatorRight_Up)
            .Field("IndicatorsRepositionTime", &Self::IndicatorsRepositionTime)
            .Field("IndicatorsRepositionCurve", &Self::IndicatorsRepositionCurve);
    }

    void OnStartMovingActionObject(bool, BaseActionObject& currentAO) override { Follow(currentAO); }
    void OnMovingActionObject(bool, BaseActionObject& currentAO) override { Follow(currentAO); }
    void OnEndMovingActionObject(bool, BaseActionObject& currentAO) override { Follow(currentAO); }

    // Paired with the Unlock at the end of the snap, so the controls stay locked while a walker
    // settles on a node.
    void OnStartSnappingActionObject(bool, BaseActionObject&) override { hold.Lock(); }

    void OnEndSnappingActionObject(bool, BaseActionObject&) override {
        hold.Unlock();
        // A glide still running would move the same indicators as the new one. The new glide
        // starts from wherever the old one left them, so they do not jump.
        StopAllRoutines();
        StartRoutine(PlaceIndicators(IndicatorsRepositionTime));
        // The finish test reads nodes, not indicators, so it need not wait for the glide.
        CheckEndMiniGame();
    }

protected:
    void EnablePieces(bool enabled) override {
        for (const DummySelector& weight : DummySelectors) PuzzleKit::Enable(*weight.dummyAO, enabled);
    }

    /// On any stage.
    bool IsMiniGameFinished() override {
        // Each column must be 0 by itself: totals of 3, -3 and 0 sum to 0 but do not solve the
        // puzzle.
        const auto totals = ColumnTotals();
        return std::ranges::all_of(totals, [](int total) { return total == 0; });
    }

private:
    // The transforms of one column, gathered so that PlaceIndicators can treat the three alike.
    struct Indicator {
        Ref<Transform> shown;
        Ref<Transform> low;   ///< At a total of -7.
        Ref<Transform> high;  ///< At +7.
    };

    // The walkers know their nodes only once they have woken, so the indicators are first placed in the start step.
    void Start() override { StartRoutine(PlaceIndicators(0)); }

    // The order left, mid, right must match the indicators array in PlaceIndicators, which pairs
    // the two by index.
    std::array<int, 3> ColumnTotals() {
        return {ColumnTotal(ColumnLeft), ColumnTotal(ColumnMid), ColumnTotal(ColumnRight)};
    }

    // Adds the weights in the column first, then the nodes they left open. With node values 2, -3
    // and 1 and a weight of 4 on the second node, the total is 4 + 2 + 1 = 7. An empty column
    // gives 0 and so counts as balanced.
    int ColumnTotal(const std::vector<NodePositionValue>& column) {
        // The buffer is shared by all calls, so nodes left from the column before must go first.
        coveredNodes.clear();
        int total = 0;
        for (const DummySelector& weight : DummySelectors) {
            const Ref<Dijkstra::Node> node = weight.DijkstraNodeOfSelector();
            // A walker without a node, or on a node of another column, adds nothing here. Testing
            // for null first also keeps it from matching an entry whose graphNode is unset.
            if (!node || std::ranges::none_of(column, [&](const auto& entry) { return entry.graphNode == node; }))
                continue;
            coveredNodes.push_back(node);
            total += weight.selectorValue;
        }
        // Only presence in coveredNodes matters, so a node covered twice is left out just the
        // same.
        for (const NodePositionValue& entry : column)
            if (std::ranges::find(coveredNodes, entry.graphNode) == coveredNodes.end()) total += entry.value;
        return total;
    }

    // Turns the walker's place between two pairs of marks into fractions and applies these to the
    // picture. Only the walker's y and x are used.
    void Follow(const BaseActionObject& part) {
        const auto weight = PuzzleKit::FindEntry(DummySelectors, &DummySelector::dummyAO, part);
        if (weight == DummySelectors.end()) return;
        const Vec3 at = weight->dummyAO->GetTransform().Position();
        const float lowest = selectorDummyPosRefDownPos->Position().y;
        // With the marks at heights 2 and 6, a walker at 3 gives (3 - 2) / (6 - 2) = 0.25, a
        // quarter of the way up. The marks must differ in height, as their distance is the
        // divisor.
        const float height = Clamp01((at.y - lowest) / (selectorDummyPosRefUpPos->Position().y - lowest));
        weight->selector->SetPosition(Lerp(selectorPosDown->Position(), selectorPosUp->Position(), height));
        const float right = selectorDummyPosRefRightPos->Position().x;
        // Runs from 0 at the right mark to 1 at the left, whichever has the larger x: with right
        // at 5, left at 1 and the walker at 4, it is -1 / -4 = 0.25.
        const float side = Clamp01((at.x - right) / (selectorDummyPosRefLeftPos->Position().x - right));
        // A linear mix of two rotations is shorter than a unit quaternion, so it is normalized
        // before use. With the default angles the middle gives no turn.
        weight->selector->SetLocalRotation(
            Lerp(Quat::Euler(selectorRotationInRightPos), Quat::Euler(selectorRotationInLeftPos), side).Normalized());
    }

    // Totals and targets are taken once, at the start, so a later change of nodes needs a new run.
    // With 0 seconds the loop is skipped and the indicators are set without waiting a frame.
    Routine PlaceIndicators(float seconds) {
        const std::array<Indicator, 3> indicators{
            Indicator{weightIndicatorLeft, weightIndicatorLeft_Down, weightIndicatorLeft_Up},
            Indicator{weightIndicatorMid, weightIndicatorMid_Down, weightIndicatorMid_Up},
            Indicator{weightIndicatorRight, weightIndicatorRight_Down, weightIndicatorRight_Up}};
        const auto totals = ColumnTotals();
        std::array<Vec3, 3> from;
        std::array<Vec3, 3> to;
        for (size_t i = 0; i < 3; ++i) {
            from[i] = indicators[i].shown->Position();
            // Maps -7 to 0, 0 to 0.5 and 7 to 1; a total of 3 gives 10 / 14, about 0.71. Totals
            // beyond 7 either way stop at the end marks, so 9 looks like 7.
            to[i] = Lerp(indicators[i].low->Position(), indicators[i].high->Position(),
                         Clamp01((static_cast<float>(totals[i]) + 7) / 14));
        }
        for (float elapsed = 0; elapsed < seconds;) {
            elapsed += Time::Delta();
            // The last step can pass the end, as 0.3 of 0.25 seconds does, and a curve may leave 0
            // to 1; the clamp keeps the indicator between its two points.
            const float phase = Clamp01(IndicatorsRepositionCurve.Evaluate(elapsed / seconds));
            for (size_t i = 0; i < 3; ++i) indicators[i].shown->SetPosition(Lerp(from[i], to[i], phase));
            co_await NextFrame{};
        }
        // Lands exactly on the target whatever the curve gave last.
        for (size_t i = 0; i < 3; ++i) indicators[i].shown->SetPosition(to[i]);
    }

    // Marks for the walkers: of this pair only the height is read, of the next only x.
    Ref<Transform> selectorDummyPosRefUpPos, selectorDummyPosRefDownPos;
    Ref<Transform> selectorDummyPosRefLeftPos, selectorDummyPosRefRightPos;
    // The ends of the line on which the visible weights are placed.
    Ref<Transform> selectorPosUp, selectorPosDown;
    Vec3 selectorRotationInLeftPos{0, 22.5f, 0};  ///< Local Euler angles.
    Vec3 selectorRotationInRightPos{0, -22.5f, 0};
    std::vector<DummySelector> DummySelectors;
    std::vector<NodePositionValue> ColumnLeft, ColumnMid, ColumnRight;
    Ref<Transform> weightIndicatorLeft, weightIndicatorLeft_Down, weightIndicatorLeft_Up;
    Ref<Transform> weightIndicatorMid, weightIndicatorMid_Down, weightIndicatorMid_Up;
    Ref<Transform> weightIndicatorRight, weightIndicatorRight_Down, weightIndicatorRight_Up;
    float IndicatorsRepositionTime = 0.25f;  ///< Seconds.
    Curve IndicatorsRepositionCurve = PuzzleKit::Smooth();
    // Scratch space of ColumnTotal, valid only within one call.
    std::vector<Ref<Dijkstra::Node>> coveredNodes;
    PuzzleKit::ControlLocks hold{LogicControllerManager::Everything};
};
ENGINE_TYPE(ElevatorWeightInsideMiniGame, BaseMiniGame);

}  // namespace
