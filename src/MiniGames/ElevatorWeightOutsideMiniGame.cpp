/*
 * Moves weight locks between a stack and a turning ring, and keeps a pop button in step with the
 * ring. A lock docks from its moving events, once it is at the end of its line and the ring rests
 * on a notch; let go earlier, it glides back to its level in the stack. Dock and Undock change the
 * docked flag, the parent and weightLocksStack together, and the other methods rely on these
 * agreeing. The end of a ring snap decides whether the button is up. Ring snaps and glides lock
 * the controls separately, each with its own release.
 */
#include <algorithm>
#include <optional>

#include "Engine/Content/Type.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Physics/Collider.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

/// Weight locks lie in a stack and slide along their lines to a turning ring, which carries those that dock on it. A
/// pop button rises while a docked lock stands at the ring's angle; pushing it sends that lock back to the stack. The
/// puzzle is solved when every lock is docked.
class ElevatorWeightOutsideMiniGame : public PuzzleWithPieces,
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

    // One lock with its docking state. The angle means something only while docked is on: Undock
    // resets it to 0, which may be a notch too, so the flag has to be tested first.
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
        float dockedInAngle = 0;  ///< The ring's notch at which it docked.
        // Off from the moment the ring is grabbed until it has settled, and only switched while
        // the lock is docked.
        std::vector<Ref<Collider>> weightLockVerticalColliders;
        Ref<Collider> weightLockCollider;
    };

    static void Describe(Type<ElevatorWeightOutsideMiniGame>& type) {
        using Self = ElevatorWeightOutsideMiniGame;
        // PopButtonReady is described through its getter, the rest through member pointers.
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
        // Folds one full turn: -90 and 270 match, since -90 + 360 = 270. Zero needs its own test
        // because the last two ask for a negative or a positive a. Equality is exact, so pass
        // notch angles, not measured ones.
        return a == b || (a == 0 && (b == 360 || b == -360)) || ((a == 360 || a == -360) && b == 0) ||
               (a < 0 && a + 360 == b) || (a > 0 && a - 360 == b);
    }

    bool IsPopButtonReady() const { return PopButtonReady; }

    /// A docked lock rides on the ring and cannot be taken, and the pop button can only while it has risen.
    void EnablePieces(bool enabled) override {
        PuzzleKit::Enable(*WeightRing, enabled);
        WeightRingBlockingCollider->SetEnabled(enabled);
        // Switching off takes in every lock; the docked test only holds back switching on, so
        // entering again does not make docked locks movable.
        for (const WeightLockInfo& info : weightLocks)
            if (!enabled || !info.docked) PuzzleKit::Enable(*info.weightLock, enabled);
        if (!enabled || PopButtonReady) PuzzleKit::Enable(*PopButton, enabled);
        SetOtherColliders(enabled);
    }

    void OnInitializePotentialDragActionObject(PointerEvent&, BaseActionObject& current) override {
        if (&current != WeightRing.Get()) return;
        // A SettleRing still waiting for its frame would make the body kinematic again while the
        // ring is being turned.
        StopRoutine(WeightRingTurnOnKinematicCoroutineHolder);
        WeightRing->RigidBody()->SetKinematic(false);
        // Undone by SettleRing after the turn.
        SetVerticalColliders(false);
    }

    void OnStartSnappingActionObject(bool, BaseActionObject& currentAO) override {
        // Snaps of locks or of the button pass by; the end handler filters in the same way, so
        // Lock and Unlock stay paired.
        if (&currentAO == WeightRing.Get()) hold.Lock();
    }

    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        if (&currentAO != WeightRing.Get()) return;
        StopRoutine(WeightRingTurnOnKinematicCoroutineHolder);
        WeightRingTurnOnKinematicCoroutineHolder = StartRoutine(SettleRing());
        hold.Unlock();
        // The button is set anew after each ring snap: up at a notch that holds a docked lock,
        // down at an empty one.
        DockedAtRing() ? RaisePopButton() : LowerPopButton();
    }

    // A lock may reach the end of its line in any of the three phases, so all of them test for
    // docking.
    void OnStartMovingActionObject(bool, BaseActionObject& currentAO) override { LockMoved(currentAO); }
    void OnMovingActionObject(bool, BaseActionObject& currentAO) override { LockMoved(currentAO); }
    void OnEndMovingActionObject(bool, BaseActionObject& currentAO) override { LockMoved(currentAO); }

    void OnPointerUpActionObject(PointerEvent&, BaseActionObject& current) override {
        // The ring and the button have no index and are ignored. A lock that docked before the
        // pointer was let go is turned away inside GlideToStack.
        if (const auto index = IndexOf(current)) GlideToStack(*index);
    }

    void OnEnterTriggerZoneHandlerActionObject(const std::string&, BaseActionObject& currentAO) override {
        // The zone's name is not looked at: any zone that the button enters counts as a push.
        if (&currentAO == PopButton.Get()) Undock();
    }

protected:
    void Wake() override {
        BaseMiniGame::Wake();
        // Lock i begins at level i, so the list has to be in order from the bottom up.
        for (size_t i = 0; i < weightLocks.size(); ++i) weightLocksStack.push_back(i);
        SetOtherColliders(false);
    }

    /// On any stage.
    bool IsMiniGameFinished() override { return std::ranges::all_of(weightLocks, &WeightLockInfo::docked); }

private:
    // Gives nothing for a part that is no weight lock, such as the ring or the button; callers use
    // this as their filter.
    std::optional<size_t> IndexOf(const BaseActionObject& part) const {
        const auto found = PuzzleKit::FindEntry(weightLocks, &WeightLockInfo::weightLock, part);
        return found == weightLocks.end() ? std::nullopt : std::optional(found - weightLocks.begin());
    }

    /// The ring's notch, while it rests exactly on one. A ring that turns, or stands off every notch, has none.
    std::optional<float> RingRestAngle() const {
        const auto notch = WeightRing->getCurrentSnapInfoIfExist();
        // While the ring is snapping or held, its notch may still change, so docking then could
        // record the wrong angle.
        if (!notch || WeightRing->InSnap() || WeightRing->ControlByUser()) return std::nullopt;
        // Compared exactly: a ring at 89.9 with its notch at 90 has no rest angle.
        if (WeightRing->SignedTotalDeltaAngle() != notch->snapAngle) return std::nullopt;
        return notch->snapAngle;
    }

    /// The first docked lock at the ring's notch.
    std::optional<size_t> DockedAtRing() const {
        const auto angle = PuzzleKit::NotchAngle(*WeightRing);
        if (!angle) return std::nullopt;
        const auto found = std::ranges::find_if(weightLocks, [&](const WeightLockInfo& info) {
            // A lock docked at 270 is also found when the ring reports -90. If several match, the
            // first in weightLocks wins, not the last to dock.
            return info.docked && AngularAnglesAreTheSame(info.dockedInAngle, *angle);
        });
        return found == weightLocks.end() ? std::nullopt : std::optional(found - weightLocks.begin());
    }

    void LockMoved(const BaseActionObject& part) {
        const auto index = IndexOf(part);
        // Phase 1 is the end of the line at the ring. If Dock refuses because the ring is not at
        // rest, docked stays off and the next moving event tries again.
        if (index && !weightLocks[*index].docked && weightLocks[*index].weightLock->GetPhaseofAOFromStartToEnd() == 1)
            Dock(*index);
    }

    void Dock(size_t index) {
        // Asked before anything changes, so a refused docking leaves the lock and the stack
        // untouched.
        const auto angle = RingRestAngle();
        if (!angle) return;
        WeightLockInfo& info = weightLocks[index];
        info.docked = true;
        info.dockedInAngle = *angle;
        PuzzleKit::Release(*info.weightLock);
        // Under this parent the lock is carried along as the ring turns.
        info.weightLock->GetTransform().SetParent(WeightRingParent);
        // The lock that docked leaves the stack, wherever in it it lay.
        std::erase(weightLocksStack, index);
        // The docked flag is already set, so the last lock counts here and the button stays down
        // once the puzzle is solved.
        if (!IsMiniGameFinished()) RaisePopButton();
        CheckEndMiniGame();
    }

    void Undock() {
        const auto index = DockedAtRing();
        if (!index) return;
        WeightLockInfo& info = weightLocks[*index];
        // Must be cleared before GlideToStack, which returns at once for a docked lock.
        info.docked = false;
        info.dockedInAngle = 0;
        info.weightLock->GetTransform().SetParent(info.parent);
        // The lock comes back on top, whatever its old level, and must be listed before
        // GlideToStack looks for it. With 0 and 2 in the stack, lock 1 makes it 0, 2, 1 and goes
        // to level 2.
        weightLocksStack.push_back(*index);
        PuzzleKit::Activate(*info.weightLock);
        LowerPopButton();
        GlideToStack(*index);
    }

    // Sends an undocked lock to the place that its position in the stack gives. Locks above one
    // that docked move down a level: in 0, 1, 2 without 1, lock 2 has level 1.
    void GlideToStack(size_t index) {
        if (weightLocks[index].docked) return;
        const auto place = std::ranges::find(weightLocksStack, index);
        if (place == weightLocksStack.end()) return;
        // One handle and one flag serve all glides, so the earlier glide has to end and give up
        // its lock before the next takes over.
        StopGlide();
        const auto level = static_cast<size_t>(place - weightLocksStack.begin());
        // A level without a place ends here, before the controls are locked.
        if (level >= weightLocksDefPositionFromBot.size()) return;
        // Set before the routine starts, so that the release at its end finds it even if Move
        // finishes without waiting.
        glideLocked = true;
        PuzzleKit::LockEverything();
        WeightLockTMoveToDefaultsCoroutineHolder =
            StartRoutine(Move(Ref<Transform>(&weightLocks[index].weightLock->GetTransform()),
                              weightLocksDefPositionFromBot[level]->Position(), WeightLockIntoDefaulTimes,
                              WeightLockIntoDefaulCurve, true));
    }

    // A stopped routine does not reach its last line, where the controls would be freed, so that
    // is done here.
    void StopGlide() {
        StopRoutine(WeightLockTMoveToDefaultsCoroutineHolder);
        ReleaseGlideLock();
    }

    void ReleaseGlideLock() {
        // Reads and clears the flag in one step, so a second call does nothing and each
        // LockEverything is undone once.
        if (!std::exchange(glideLocked, false)) return;
        PuzzleKit::UnlockEverything();
    }

    void RaisePopButton() {
        MovePopButton(PopButtonEnd);
        PuzzleKit::Play(PopButtonAudioItem);
        // Lets EnablePieces switch the button on again when the puzzle is next entered.
        PopButtonReady = true;
        PuzzleKit::Activate(*PopButton);
    }

    void LowerPopButton() {
        MovePopButton(PopButtonStart);
        PopButtonReady = false;
        PuzzleKit::Release(*PopButton);
    }

    void MovePopButton(const Ref<Transform>& place) {
        // Two moves at once would pull the button both ways. The new one starts from the button's
        // present place, so turning back midway shows no jump.
        StopRoutine(PopButtonCoroutineHolder);
        PopButtonCoroutineHolder = StartRoutine(
            Move(Ref<Transform>(&PopButton->GetTransform()), place->Position(), PopButtonTimes, PopButtonCurve, false));
    }

    // Arguments are taken by value because the routine lives on over later frames, when references
    // to the caller's temporaries would dangle.
    Routine Move(Ref<Transform> object, Vec3 target, float seconds, Curve curve, bool locked) {
        const Vec3 from = object->Position();
        for (float elapsed = 0; elapsed < seconds;) {
            elapsed += Time::Delta();
            // Unclamped, so a curve may carry the object past its target: a value of 1.1 on a way
            // from 0 to 10 gives 11. The line after the loop then sets the exact place.
            object->SetPosition(LerpUnclamped(from, target, curve.Evaluate(elapsed / seconds)));
            co_await NextFrame{};
        }
        object->SetPosition(target);
        // Button moves pass false, so their end does not free the controls during a glide.
        if (locked) ReleaseGlideLock();
    }

    Routine SettleRing() {
        // The wait leaves a frame in which a new grab can still cancel the settling.
        co_await NextFrame{};
        WeightRing->RigidBody()->SetKinematic(true);
        SetVerticalColliders(true);
    }

    void SetVerticalColliders(bool enabled) {
        // Colliders of locks in the stack are left as they are.
        for (const WeightLockInfo& info : weightLocks)
            if (info.docked) PuzzleKit::Switch(info.weightLockVerticalColliders, enabled);
    }

    void SetOtherColliders(bool enabled) { PuzzleKit::Switch(OtherCollidersForPhysics, enabled); }

    Ref<SnapNormalRotationActionObject> WeightRing;
    Ref<Transform> WeightRingParent;  ///< Of docked locks.
    Ref<Collider> WeightRingBlockingCollider;
    // A lock's index here is its identity in weightLocksStack, so the order must not change during
    // play.
    std::vector<WeightLockInfo> weightLocks;  ///< From the bottom of the stack.
    // Entry i is the place of stack level i, not of lock i.
    std::vector<Ref<Transform>> weightLocksDefPositionFromBot;
    std::vector<size_t> weightLocksStack;  ///< The undocked locks by index, the top last.
    RoutineHandle WeightRingTurnOnKinematicCoroutineHolder;
    RoutineHandle WeightLockTMoveToDefaultsCoroutineHolder;
    float WeightLockIntoDefaulTimes = 0.25f;  ///< Seconds.
    Curve WeightLockIntoDefaulCurve = PuzzleKit::Smooth();
    Ref<Lock> PopButton;
    Ref<Transform> PopButtonStart;  ///< Lowered.
    Ref<Transform> PopButtonEnd;    ///< Raised.
    Curve PopButtonCurve = PuzzleKit::Smooth();
    float PopButtonTimes = 0.25f;  ///< Seconds.
    std::string PopButtonAudioItem = "wheel_place_itm_S";
    RoutineHandle PopButtonCoroutineHolder;
    bool PopButtonReady = false;
    std::vector<Ref<Collider>> OtherCollidersForPhysics;  ///< On only while the puzzle is entered.
    // On while a glide holds the controls; kept apart from hold, which belongs to ring snaps.
    bool glideLocked = false;
    PuzzleKit::ControlLocks hold{LogicControllerManager::Everything};
};
ENGINE_TYPE(ElevatorWeightOutsideMiniGame, BaseMiniGame);

}  // namespace
