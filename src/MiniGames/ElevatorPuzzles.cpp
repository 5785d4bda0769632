/*
 * Runs three puzzles whose moving parts report drags, snaps and trigger zones to handler methods,
 * which update the puzzle's state and test whether it is solved. In the first, hidden walkers on a
 * graph decide the column totals, and the visible weights and indicators only mirror them. In the
 * second, locks pass between a stack and a turning ring, so the stack list and the docked flags
 * must change together. In the third, a lever pull reads where three rings rest and answers with
 * signals. Timed motion runs in coroutines, and an old one is stopped before another moves the
 * same object.
 */
#include <algorithm>
#include <optional>

#include "Dijkstra/Graph.h"
#include "Engine/Content/Type.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Physics/Collider.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearCustomCurveMovementActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearPathMovementActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/Managers/AchievementManager.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

/// Eases in and out.
Curve Smooth() {
    // Time and value both run from 0 to 1, so callers divide the elapsed time by the duration
    // before they evaluate the curve.
    return Curve::EaseInOut(0, 0, 1, 1);
}

}  // namespace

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
    // Pairs a walker, which holds the real position on the graph, with the object shown for it.
    // The totals read only the walker, so moving the shown object alone changes nothing in the
    // puzzle.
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
        int selectorValue = 0;
    };

    // A node of one column. Its value counts only while no weight stands on it; a weight there
    // replaces the value with its own.
    struct NodePositionValue {
        static void Describe(Type<NodePositionValue>& type) {
            type.Field("graphNode", &NodePositionValue::graphNode).Field("value", &NodePositionValue::value);
        }

        Ref<Dijkstra::Node> graphNode;
        int value = 0;
    };

    static void Describe(Type<ElevatorWeightInsideMiniGame>& type) {
        using Self = ElevatorWeightInsideMiniGame;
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

    // Start, move and end all lead to the same update, so the shown weight also takes the walker's
    // first and last positions and not just those between.
    void OnStartMovingActionObject(bool, BaseActionObject& currentAO) override { Follow(currentAO); }
    void OnMovingActionObject(bool, BaseActionObject& currentAO) override { Follow(currentAO); }
    void OnEndMovingActionObject(bool, BaseActionObject& currentAO) override { Follow(currentAO); }

    // Pairs with the unlock at the end of the snap: the controls stay locked while a walker is on
    // its way to a node.
    void OnStartSnappingActionObject(bool, BaseActionObject&) override { hold.Lock(); }

    void OnEndSnappingActionObject(bool, BaseActionObject&) override {
        hold.Unlock();
        // Ends a glide that is still running, since two routines would pull the same indicators to
        // different targets. The new one starts from wherever the indicators stand now, so they do
        // not jump.
        StopAllRoutines();
        StartRoutine(PlaceIndicators(IndicatorsRepositionTime));
        // The test computes the totals afresh from the walkers, so it does not wait for the
        // indicators to arrive.
        CheckEndMiniGame();
    }

protected:
    void EnablePieces(bool enabled) override {
        // The pieces are the hidden walkers; the shown weights are only ever placed by Follow.
        for (const DummySelector& weight : DummySelectors) PuzzleKit::Enable(*weight.dummyAO, enabled);
    }

    /// On any stage.
    bool IsMiniGameFinished() override {
        const auto totals = ColumnTotals();
        // Each column must be 0 by itself. Totals of 3, -3 and 0 add up to nothing but do not
        // solve the balance.
        return std::ranges::all_of(totals, [](int total) { return total == 0; });
    }

private:
    struct Indicator {
        Ref<Transform> shown;
        Ref<Transform> low;   ///< At a total of -7.
        Ref<Transform> high;  ///< At +7.
    };

    // The walkers know their nodes only once they have woken, so the indicators are first placed in the start step.
    void Start() override { StartRoutine(PlaceIndicators(0)); }

    std::array<int, 3> ColumnTotals() {
        return {ColumnTotal(ColumnLeft), ColumnTotal(ColumnMid), ColumnTotal(ColumnRight)};
    }

    // Adds the weights standing in this column first and notes their nodes, then adds the nodes
    // left uncovered. With node values 3 and -2 and a weight of 2 on the first node, the total is
    // 2 - 2 = 0; with no weight it is 3 - 2 = 1.
    int ColumnTotal(const std::vector<NodePositionValue>& column) {
        coveredNodes.clear();
        int total = 0;
        for (const DummySelector& weight : DummySelectors) {
            const Ref<Dijkstra::Node> node = weight.DijkstraNodeOfSelector();
            // A walker that has no node yet, or stands in another column, adds nothing here and
            // covers nothing.
            if (!node || std::ranges::none_of(column, [&](const auto& entry) { return entry.graphNode == node; }))
                continue;
            // Two weights on one node would enter it twice. That does no harm, because the list is
            // only searched; both weights still count.
            coveredNodes.push_back(node);
            total += weight.selectorValue;
        }
        for (const NodePositionValue& entry : column)
            if (std::ranges::find(coveredNodes, entry.graphNode) == coveredNodes.end()) total += entry.value;
        return total;
    }

    void Follow(const BaseActionObject& part) {
        // Parts that are no walker of this puzzle are ignored.
        const auto weight = PuzzleKit::FindEntry(DummySelectors, &DummySelector::dummyAO, part);
        if (weight == DummySelectors.end()) return;
        const Vec3 at = weight->dummyAO->GetTransform().Position();
        // The two reference points give the walker's range, and the result is a share of it: with
        // the lower at y 1 and the upper at y 3, a walker at 1.5 gives 0.25, which puts the shown
        // weight a quarter of the way up its own range. The references must differ in height, as
        // their distance is the divisor.
        const float lowest = selectorDummyPosRefDownPos->Position().y;
        const float height = Clamp01((at.y - lowest) / (selectorDummyPosRefUpPos->Position().y - lowest));
        weight->selector->SetPosition(Lerp(selectorPosDown->Position(), selectorPosUp->Position(), height));
        const float right = selectorDummyPosRefRightPos->Position().x;
        // 0 at the right reference and 1 at the left. Both differences carry a sign, so it does
        // not matter which side has the larger x: with right at 4 and left at -4, a walker at 2
        // gives -2 / -8 = 0.25. The two must not share the same x.
        const float side = Clamp01((at.x - right) / (selectorDummyPosRefLeftPos->Position().x - right));
        // Blending two quaternions does not keep their unit length, so the result is normalized
        // before it is used as a rotation. With the default angles a walker halfway between the
        // sides leaves the weight facing straight ahead.
        weight->selector->SetLocalRotation(
            Lerp(Quat::Euler(selectorRotationInRightPos), Quat::Euler(selectorRotationInLeftPos), side).Normalized());
    }

    // Glides the three indicators to the places of the current totals. The totals and both end
    // points are taken once, at the start, so a later change of the weights needs a new run, which
    // OnEndSnappingActionObject starts.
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
            // Maps -7 to 0, 0 to 0.5 and 7 to 1, so a balanced column has its indicator midway
            // between the two marks. Totals beyond that range, such as 10, stay at the end mark.
            to[i] = Lerp(indicators[i].low->Position(), indicators[i].high->Position(),
                         Clamp01((static_cast<float>(totals[i]) + 7) / 14));
        }
        // With 0 seconds, as at the start, the body never runs; that avoids the division by zero
        // and leaves the placing to the last line.
        for (float elapsed = 0; elapsed < seconds;) {
            elapsed += Time::Delta();
            const float phase = Clamp01(IndicatorsRepositionCurve.Evaluate(elapsed / seconds));
            for (size_t i = 0; i < 3; ++i) indicators[i].shown->SetPosition(Lerp(from[i], to[i], phase));
            co_await NextFrame{};
        }
        // Sets the exact targets, whatever value the curve ends on.
        for (size_t i = 0; i < 3; ++i) indicators[i].shown->SetPosition(to[i]);
    }

    Ref<Transform> selectorDummyPosRefUpPos, selectorDummyPosRefDownPos;
    Ref<Transform> selectorDummyPosRefLeftPos, selectorDummyPosRefRightPos;
    Ref<Transform> selectorPosUp, selectorPosDown;
    Vec3 selectorRotationInLeftPos{0, 22.5f, 0};  ///< Local Euler angles.
    Vec3 selectorRotationInRightPos{0, -22.5f, 0};
    std::vector<DummySelector> DummySelectors;
    std::vector<NodePositionValue> ColumnLeft, ColumnMid, ColumnRight;
    Ref<Transform> weightIndicatorLeft, weightIndicatorLeft_Down, weightIndicatorLeft_Up;
    Ref<Transform> weightIndicatorMid, weightIndicatorMid_Down, weightIndicatorMid_Up;
    Ref<Transform> weightIndicatorRight, weightIndicatorRight_Down, weightIndicatorRight_Up;
    float IndicatorsRepositionTime = 0.25f;  ///< Seconds.
    Curve IndicatorsRepositionCurve = Smooth();
    // Working list of ColumnTotal, cleared at each call and without meaning between calls. The
    // method therefore must not be entered again while it runs.
    std::vector<Ref<Dijkstra::Node>> coveredNodes;
    PuzzleKit::ControlLocks hold{LogicControllerManager::Everything};
};
ENGINE_TYPE(ElevatorWeightInsideMiniGame, BaseMiniGame);

/// Weight locks lie in a stack and slide along their lines to a turning ring, which carries those that dock on it. A
/// pop button rises while a docked lock stands at the ring's angle; pushing it sends that lock back to the stack. The
/// puzzle is solved when every lock is docked.
class ElevatorWeightOutsideMiniGame : public BaseMiniGame,
                                      public IInitializePotentialDragHandlerActionObject,
                                      public IStartSnappingHandlerActionObject,
                                      public IEndSnappingHandlerActionObject,
                                      public IPointerUpHandleActionObject,
                                      public IStartMovingHandlerActionObject,
                                      public IEndMovingHandlerActionObject,
                                      public IMovingHandlerActionObject,
                                      public IEnterTriggerZoneHandleActionObject {
public:
    using Lock = SnapLinearBasicMovementCustomDefinedActionObject;

    // A lock is in one of two states. Undocked, its index is in weightLocksStack and its parent is
    // the home; docked, it is out of the stack, hangs on WeightRingParent and has a valid
    // dockedInAngle. Dock and Undock change all of these together.
    struct WeightLockInfo {
        static void Describe(Type<WeightLockInfo>& type) {
            type.Field("parent", &WeightLockInfo::parent)
                .Field("weightLock", &WeightLockInfo::weightLock)
                .Field("docked", &WeightLockInfo::docked)
                .Field("dockedInAngle", &WeightLockInfo::dockedInAngle)
                .Field("weightLockVerticalColliders", &WeightLockInfo::weightLockVerticalColliders)
                .Field("weightLockCollider", &WeightLockInfo::weightLockCollider);
        }

        Ref<Transform> parent;  ///< Its home.
        Ref<Lock> weightLock;
        bool docked = false;
        // Has a meaning only while docked is true; Undock sets it back to 0, which is itself a
        // possible notch, so test docked first.
        float dockedInAngle = 0;  ///< The ring's notch at which it docked.
        std::vector<Ref<Collider>> weightLockVerticalColliders;
        Ref<Collider> weightLockCollider;
    };

    static void Describe(Type<ElevatorWeightOutsideMiniGame>& type) {
        using Self = ElevatorWeightOutsideMiniGame;
        type.Field("WeightRing", &Self::WeightRing)
            .Field("WeightRingParent", &Self::WeightRingParent)
            .Field("WeightRingBlockingCollider", &Self::WeightRingBlockingCollider)
            .Field("weightLocks", &Self::weightLocks)
            .Field("weightLocksDefPositionFromBot", &Self::weightLocksDefPositionFromBot)
            .Field("WeightLockIntoDefaulTimes", &Self::WeightLockIntoDefaulTimes)
            .Field("WeightLockIntoDefaulCurve", &Self::WeightLockIntoDefaulCurve)
            .Field("PopButton", &Self::PopButton)
            .Field("PopButtonStart", &Self::PopButtonStart)
            .Field("PopButtonEnd", &Self::PopButtonEnd)
            .Field("PopButtonCurve", &Self::PopButtonCurve)
            .Field("PopButtonTimes", &Self::PopButtonTimes)
            .Field("PopButtonAudioItem", &Self::PopButtonAudioItem)
            .Field("OtherCollidersForPhysics", &Self::OtherCollidersForPhysics)
            .Property("PopButtonReady", &Self::IsPopButtonReady);
    }

    /// Whether two angles name the same notch: a full turn apart, or 0 and a full turn.
    static bool AngularAnglesAreTheSame(float a, float b) {
        // The comparison is exact, with no tolerance, which suits angles copied from notches. For
        // example -90 and 270 match because -90 + 360 = 270, and 90 and -270 match because 90 -
        // 360 = -270. Zero needs its own cases because the last two skip it.
        return a == b || (a == 0 && (b == 360 || b == -360)) || ((a == 360 || a == -360) && b == 0) ||
               (a < 0 && a + 360 == b) || (a > 0 && a - 360 == b);
    }

    bool IsPopButtonReady() const { return PopButtonReady; }

    void enterMiniGame() override {
        BaseMiniGame::enterMiniGame();
        PuzzleKit::Activate(*WeightRing);
        WeightRingBlockingCollider->SetEnabled(true);
        // A docked lock is left alone, since it travels with the ring and can only come off
        // through the pop button.
        for (const WeightLockInfo& info : weightLocks)
            if (!info.docked) PuzzleKit::Activate(*info.weightLock);
        // The button may still be raised from an earlier visit, as leaving the puzzle releases it
        // without lowering it.
        if (PopButtonReady) PuzzleKit::Activate(*PopButton);
        SetOtherColliders(true);
    }

    void exitMiniGame() override {
        BaseMiniGame::exitMiniGame();
        PuzzleKit::Release(*WeightRing);
        WeightRingBlockingCollider->SetEnabled(false);
        for (const WeightLockInfo& info : weightLocks) PuzzleKit::Release(*info.weightLock);
        PuzzleKit::Release(*PopButton);
        SetOtherColliders(false);
    }

    void OnInitializePotentialDragActionObject(PointerEvent&, BaseActionObject& current) override {
        if (&current != WeightRing.Get()) return;
        // A settle routine left from the last snap would otherwise make the ring kinematic again
        // in the middle of the new drag.
        StopRoutine(WeightRingTurnOnKinematicCoroutineHolder);
        WeightRing->RigidBody()->SetKinematic(false);
        // Off while the ring is free to turn; SettleRing switches them on again once the ring is
        // kinematic.
        SetVerticalColliders(false);
    }

    void OnStartSnappingActionObject(bool, BaseActionObject& currentAO) override {
        if (&currentAO == WeightRing.Get()) hold.Lock();
    }

    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        if (&currentAO != WeightRing.Get()) return;
        // Stopping first keeps at most one settle routine alive, the one whose handle is stored
        // and which the next drag can stop.
        StopRoutine(WeightRingTurnOnKinematicCoroutineHolder);
        WeightRingTurnOnKinematicCoroutineHolder = StartRoutine(SettleRing());
        hold.Unlock();
        // The condition asks whether an index exists, not for its value, so the lock with index 0
        // raises the button like the others.
        DockedAtRing() ? RaisePopButton() : LowerPopButton();
    }

    void OnStartMovingActionObject(bool, BaseActionObject& currentAO) override { LockMoved(currentAO); }
    void OnMovingActionObject(bool, BaseActionObject& currentAO) override { LockMoved(currentAO); }
    void OnEndMovingActionObject(bool, BaseActionObject& currentAO) override { LockMoved(currentAO); }

    void OnPointerUpActionObject(PointerEvent&, BaseActionObject& current) override {
        // A lock that docked during the drag is not pulled off the ring here, because GlideToStack
        // returns at once for a docked one.
        if (const auto index = IndexOf(current)) GlideToStack(*index);
    }

    void OnEnterTriggerZoneHandlerActionObject(const std::string&, BaseActionObject& currentAO) override {
        if (&currentAO == PopButton.Get()) Undock();
    }

protected:
    void Wake() override {
        BaseMiniGame::Wake();
        // Index 0 lies at the bottom. From here on a lock's place in this list, not its index,
        // decides the position it glides to.
        for (size_t i = 0; i < weightLocks.size(); ++i) weightLocksStack.push_back(i);
        SetOtherColliders(false);
    }

    /// On any stage.
    bool IsMiniGameFinished() override { return std::ranges::all_of(weightLocks, &WeightLockInfo::docked); }

private:
    std::optional<size_t> IndexOf(const BaseActionObject& part) const {
        const auto found = PuzzleKit::FindEntry(weightLocks, &WeightLockInfo::weightLock, part);
        return found == weightLocks.end() ? std::nullopt : std::optional(found - weightLocks.begin());
    }

    /// The ring's notch, while it rests exactly on one. A ring that turns, or stands off every notch, has none.
    std::optional<float> RingRestAngle() const {
        const auto notch = WeightRing->getCurrentSnapInfoIfExist();
        if (!notch || WeightRing->InSnap() || WeightRing->ControlByUser()) return std::nullopt;
        // Having a notch is not enough: the angle turned must equal the notch's exactly, or a lock
        // would dock with an angle at which the ring does not stand.
        if (WeightRing->SignedTotalDeltaAngle() != notch->snapAngle) return std::nullopt;
        return notch->snapAngle;
    }

    /// The first docked lock at the ring's notch.
    std::optional<size_t> DockedAtRing() const {
        // When several docked locks match, the one earliest in weightLocks is chosen, so one push
        // of the button frees one lock.
        const auto angle = PuzzleKit::NotchAngle(*WeightRing);
        if (!angle) return std::nullopt;
        const auto found = std::ranges::find_if(weightLocks, [&](const WeightLockInfo& info) {
            return info.docked && AngularAnglesAreTheSame(info.dockedInAngle, *angle);
        });
        return found == weightLocks.end() ? std::nullopt : std::optional(found - weightLocks.begin());
    }

    void LockMoved(const BaseActionObject& part) {
        const auto index = IndexOf(part);
        // Docks only at the very end of the line, where the phase is exactly 1. The docked test
        // keeps the further move events of the same drag from docking it again.
        if (index && !weightLocks[*index].docked && weightLocks[*index].weightLock->GetPhaseofAOFromStartToEnd() == 1)
            Dock(*index);
    }

    void Dock(size_t index) {
        // While the ring turns or snaps the lock stays undocked; a later move event at the end of
        // the line tries again.
        const auto angle = RingRestAngle();
        if (!angle) return;
        WeightLockInfo& info = weightLocks[index];
        // Set before the solved test below, which reads these flags and would otherwise miss the
        // last lock.
        info.docked = true;
        info.dockedInAngle = *angle;
        PuzzleKit::Release(*info.weightLock);
        info.weightLock->GetTransform().SetParent(WeightRingParent);
        // The lock that docked leaves the stack, wherever in it it lay.
        std::erase(weightLocksStack, index);
        // The ring stands at this lock's notch, so the button rises at once to offer it back,
        // except when this was the last lock and the puzzle is solved.
        if (!IsMiniGameFinished()) RaisePopButton();
        CheckEndMiniGame();
    }

    void Undock() {
        // No docked lock at the ring's notch means that there is nothing to send back, and the
        // button stays as it is.
        const auto index = DockedAtRing();
        if (!index) return;
        WeightLockInfo& info = weightLocks[*index];
        info.docked = false;
        info.dockedInAngle = 0;
        info.weightLock->GetTransform().SetParent(info.parent);
        // The freed lock goes on top, whatever place it had before. With locks 0, 1 and 2, docking
        // 1 leaves 0, 2; freeing it gives 0, 2, 1, so it glides to position 2. This must come
        // before GlideToStack, which looks the lock up in the list.
        weightLocksStack.push_back(*index);
        PuzzleKit::Activate(*info.weightLock);
        LowerPopButton();
        GlideToStack(*index);
    }

    // Sends an undocked lock to the position that matches its level in the stack, with the
    // controls locked on the way.
    void GlideToStack(size_t index) {
        if (weightLocks[index].docked) return;
        const auto place = std::ranges::find(weightLocksStack, index);
        if (place == weightLocksStack.end()) return;
        // Only one glide runs at a time. Ending the old one also gives back its control lock
        // before a new one is taken, which keeps locks and unlocks in pairs.
        StopGlide();
        const auto level = static_cast<size_t>(place - weightLocksStack.begin());
        // Checked before the controls are locked, because without a glide nothing would unlock
        // them.
        if (level >= weightLocksDefPositionFromBot.size()) return;
        // Marked before the routine starts, so that its end finds the lock to give back however
        // soon it comes.
        glideLocked = true;
        PuzzleKit::LockEverything();
        WeightLockTMoveToDefaultsCoroutineHolder =
            StartRoutine(Move(Ref<Transform>(&weightLocks[index].weightLock->GetTransform()),
                              weightLocksDefPositionFromBot[level]->Position(), WeightLockIntoDefaulTimes,
                              WeightLockIntoDefaulCurve, true));
    }

    void StopGlide() {
        StopRoutine(WeightLockTMoveToDefaultsCoroutineHolder);
        // A stopped routine never reaches its own last line, so the lock it would have released is
        // released here.
        ReleaseGlideLock();
    }

    void ReleaseGlideLock() {
        // Reads and clears the mark in one step. Both the end of a glide and StopGlide come
        // through here, and the second call finds false and does not unlock again.
        if (!std::exchange(glideLocked, false)) return;
        PuzzleKit::UnlockEverything();
    }

    void RaisePopButton() {
        MovePopButton(PopButtonEnd);
        PuzzleKit::Play(PopButtonAudioItem);
        // Remembered so that enterMiniGame can make a raised button usable again on the next
        // visit.
        PopButtonReady = true;
        PuzzleKit::Activate(*PopButton);
    }

    void LowerPopButton() {
        MovePopButton(PopButtonStart);
        PopButtonReady = false;
        PuzzleKit::Release(*PopButton);
    }

    void MovePopButton(const Ref<Transform>& place) {
        // The new move starts from the button's present position, so turning back halfway does not
        // make it jump.
        StopRoutine(PopButtonCoroutineHolder);
        PopButtonCoroutineHolder = StartRoutine(
            Move(Ref<Transform>(&PopButton->GetTransform()), place->Position(), PopButtonTimes, PopButtonCurve, false));
    }

    // The parameters are taken by value because the routine outlives the call that started it;
    // references to the caller's temporaries would dangle after the first wait. The target is a
    // fixed world position and does not follow its marker.
    Routine Move(Ref<Transform> object, Vec3 target, float seconds, Curve curve, bool locked) {
        const Vec3 from = object->Position();
        for (float elapsed = 0; elapsed < seconds;) {
            elapsed += Time::Delta();
            // The last step usually runs past the end: with 0.25 seconds and frames of 0.1 the
            // curve is asked at 0.4, 0.8 and 1.2. The blend is not clamped either, so a curve may
            // swing beyond the target.
            object->SetPosition(LerpUnclamped(from, target, curve.Evaluate(elapsed / seconds)));
            co_await NextFrame{};
        }
        // Ends exactly on the target after any overshoot, and is the whole move when the duration
        // is 0.
        object->SetPosition(target);
        // Only the glide to the stack passes true; the pop button moves without locking the
        // controls and must not release a glide's lock.
        if (locked) ReleaseGlideLock();
    }

    Routine SettleRing() {
        // The wait leaves a frame in which a new drag can still cancel the change to kinematic.
        co_await NextFrame{};
        WeightRing->RigidBody()->SetKinematic(true);
        SetVerticalColliders(true);
    }

    void SetVerticalColliders(bool enabled) {
        // Only docked locks ride on the ring, so the colliders of those in the stack are not
        // touched.
        for (const WeightLockInfo& info : weightLocks)
            if (info.docked) PuzzleKit::Switch(info.weightLockVerticalColliders, enabled);
    }

    void SetOtherColliders(bool enabled) { PuzzleKit::Switch(OtherCollidersForPhysics, enabled); }

    Ref<SnapNormalRotationActionObject> WeightRing;
    Ref<Transform> WeightRingParent;  ///< Of docked locks.
    Ref<Collider> WeightRingBlockingCollider;
    std::vector<WeightLockInfo> weightLocks;  ///< From the bottom of the stack.
    std::vector<Ref<Transform>> weightLocksDefPositionFromBot;
    std::vector<size_t> weightLocksStack;  ///< The undocked locks by index, the top last.
    RoutineHandle WeightRingTurnOnKinematicCoroutineHolder;
    RoutineHandle WeightLockTMoveToDefaultsCoroutineHolder;
    float WeightLockIntoDefaulTimes = 0.25f;  ///< Seconds.
    Curve WeightLockIntoDefaulCurve = Smooth();
    Ref<Lock> PopButton;
    Ref<Transform> PopButtonStart;  ///< Lowered.
    Ref<Transform> PopButtonEnd;    ///< Raised.
    Curve PopButtonCurve = Smooth();
    float PopButtonTimes = 0.25f;  ///< Seconds.
    std::string PopButtonAudioItem = "wheel_place_itm_S";
    RoutineHandle PopButtonCoroutineHolder;
    bool PopButtonReady = false;
    std::vector<Ref<Collider>> OtherCollidersForPhysics;  ///< On only while the puzzle is entered.
    // True from the locking of the controls for a glide until ReleaseGlideLock unlocks them.
    bool glideLocked = false;
    PuzzleKit::ControlLocks hold{LogicControllerManager::Everything};
};
ENGINE_TYPE(ElevatorWeightOutsideMiniGame, BaseMiniGame);

/// The lift's lock of three stacked rings that slide along curves, and a lever. A pull of the lever opens the lock when
/// every ring rests on its mark; otherwise it has the graph turn the top ring, and the middle and bottom ones while the
/// rings above them rest on a contact. Opened without the eyepiece, it earns an achievement.
class ElevatorMiniGame : public BaseMiniGame,
                         public IStartSnappingHandlerActionObject,
                         public IEndSnappingHandlerActionObject,
                         public IEnterTriggerZoneHandleActionObject {
public:
    using Notch = CustomSnapForCurvePoint;

    // One ring with the notch that solves it, the notches that count as contacts, and whether it
    // is still.
    struct CircleInformation {
        static void Describe(Type<CircleInformation>& type) {
            type.Field("circle", &CircleInformation::circle)
                .Field("finishSnap", &CircleInformation::finishSnap)
                .Field("rotationTriggerContacts", &CircleInformation::rotationTriggerContacts)
                .Field("endSnap", &CircleInformation::endSnap);
        }

        /// The ring answers the notch on which it was last let go, and none before then.
        bool RestsOn(const Ref<Notch>& notch) const {
            const auto current = circle->getCurrentSnapInfoIfExist();
            // The first test matters when nothing is set: a ring without a notch would otherwise
            // equal an empty finishSnap and pass as solved.
            return current && current == notch;
        }

        bool RestsOnAContact() const {
            // A ring with no contacts listed never rests on one.
            return std::ranges::any_of(rotationTriggerContacts, [this](const auto& notch) { return RestsOn(notch); });
        }

        Ref<SnapLinearCustomCurveMovementActionObject> circle;
        Ref<Notch> finishSnap;
        std::vector<Ref<Notch>> rotationTriggerContacts;
        bool endSnap = true;  ///< Not snapping.
    };

    // Sent instead of the rotation signals when a pull finds the lock solved, never along with
    // them.
    static constexpr char MINIGAME_FINISH_AND_STOP[] = "FINISH_CIRCLES_MINIGAME";
    static constexpr char LEVER_UP[] = "LEVER_UP";
    static constexpr char TOP_CIRCLE_ROTATION[] = "TOP_CIRCLE_ROTATION";
    static constexpr char MIDDLE_CIRCLE_ROTATION[] = "MIDDLE_CIRCLE_ROTATION";
    static constexpr char BOTTOM_CIRCLE_ROTATION[] = "BOTTOM_CIRCLE_ROTATION";

    static void Describe(Type<ElevatorMiniGame>& type) {
        type.Field("upCircle", &ElevatorMiniGame::upCircle)
            .Field("middleCircle", &ElevatorMiniGame::middleCircle)
            .Field("downCircle", &ElevatorMiniGame::downCircle)
            .Field("lever", &ElevatorMiniGame::lever)
            .Field("achiHolder", &ElevatorMiniGame::achiHolder)
            .Property("wasOculusUse", &ElevatorMiniGame::WasOculusUse);
    }

    bool WasOculusUse() const { return wasOculusUse; }

    void enterMiniGame() override {
        BaseMiniGame::enterMiniGame();
        for (CircleInformation* ring : Rings()) PuzzleKit::Activate(*ring->circle);
        UpdateLever();
        // Joined at every entry and left once at every exit; what is left over ends with the puzzle.
        if (const auto powers = Managers::PowersManager::Instance()) {
            powers->PowerChanged.Join(this, &ElevatorMiniGame::changePower);
            // Counts an eyepiece that is already on at entry, without waiting for the next change.
            if (powers->PowerActive()) wasOculusUse = true;
        }
    }

    void exitMiniGame() override {
        BaseMiniGame::exitMiniGame();
        if (const auto powers = Managers::PowersManager::Instance())
            powers->PowerChanged.Leave(this, &ElevatorMiniGame::changePower);
        for (CircleInformation* ring : Rings()) PuzzleKit::Release(*ring->circle);
        PuzzleKit::Release(*lever);
    }

    void OnStartSnappingActionObject(bool, BaseActionObject& currentAO) override { SetSnapping(currentAO, false); }
    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override { SetSnapping(currentAO, true); }

    void OnEnterTriggerZoneHandlerActionObject(const std::string&, BaseActionObject&) override {
        // The solved test comes first, so a pull that opens the lock turns no ring.
        if (IsMiniGameFinished()) {
            sendCustomSignal(MINIGAME_FINISH_AND_STOP);
            return;
        }
        sendCustomSignal(TOP_CIRCLE_ROTATION);
        // The middle signal depends on the middle ring's own notch, and without it the bottom ring
        // is not even asked. With the middle on a contact and the bottom off, the top and middle
        // signals are sent; with both on, all three.
        if (!middleCircle.RestsOnAContact()) return;
        sendCustomSignal(MIDDLE_CIRCLE_ROTATION);
        if (downCircle.RestsOnAContact()) sendCustomSignal(BOTTOM_CIRCLE_ROTATION);
    }

protected:
    bool IsMiniGameFinished() override {
        // On a wrong stage the rings are not looked at and no achievement can be unlocked.
        if (!correctStageUsage()) return false;
        for (CircleInformation* ring : Rings())
            if (!ring->RestsOn(ring->finishSnap)) return false;
        // The test has a side effect: each call that finds the lock solved reaches this line, so
        // it should not be called just to look at the state.
        if (!wasOculusUse) Managers::AchievementManager::Unlock(achiHolder);
        return true;
    }

private:
    // Points at the members themselves, so that changes made through it, as in SetSnapping, stay.
    std::array<CircleInformation*, 3> Rings() { return {&upCircle, &middleCircle, &downCircle}; }

    void changePower(bool active) {
        // Switching the eyepiece off again does not take the mark back; one use is enough to lose
        // the achievement.
        if (active) wasOculusUse = true;
    }

    void SetSnapping(const BaseActionObject& part, bool ended) {
        // The ring is found by its address. A part that is none of the three changes no flag, and
        // the lever is then set again from the old ones.
        for (CircleInformation* ring : Rings())
            if (ring->circle.Get() == &part) ring->endSnap = ended;
        UpdateLever();
    }

    /// The lever can be pulled only while no ring snaps.
    void UpdateLever() {
        // One snapping ring is enough to switch the lever's colliders off, so a pull cannot read a
        // ring that is between two notches.
        const bool still = upCircle.endSnap && middleCircle.endSnap && downCircle.endSnap;
        lever->enabledAllRigidBodyColliders(still);
    }

    CircleInformation upCircle;
    CircleInformation middleCircle;
    CircleInformation downCircle;
    Ref<SnapNormalRotationActionObject> lever;
    // Nothing in this class sets it back to false, so use in an earlier visit still counts.
    bool wasOculusUse = false;  ///< The eyepiece was on while the player was in the puzzle.
    Ref<AchievementIDHolder> achiHolder;
};
ENGINE_TYPE(ElevatorMiniGame, BaseMiniGame);
