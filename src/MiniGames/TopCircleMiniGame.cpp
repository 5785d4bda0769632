/*
 * Runs a puzzle in which stones pass between jaws on a turning ring and fixed jaws around it. When
 * a stone enters the trigger of an empty jaw of the other kind, the hand-over swaps snap zones,
 * colliders, parent and holder pointers, while coroutines turn the jaws, draw back the plunger and
 * wait for the stone to settle. The holder pointers in the stone entries are the shared state:
 * they tell which jaws are empty and whether the puzzle is solved. Wake has to fill them before
 * enterMiniGame reads them. The snapping callbacks keep ring and stones from being moved against
 * each other.
 */
#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "KVT/Zelph/Core/InputControl/BaseZone.h"
#include "KVT/Zelph/Core/InputControl/MotionObservers.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using MiniGames::BaseMiniGame;
using PuzzleKit::Activate;
using PuzzleKit::Release;
using Ring = SnapNormalRotationActionObject;

namespace {

// Switches only the zone's collider. A null zone or one without a collider is skipped, so callers
// pass optional zones unchecked.
void SetTrigger(const Ref<BaseZone>& zone, bool enabled) {
    if (!zone) return;
    if (const auto collider = zone->ColliderComponent()) collider->SetEnabled(enabled);
}

/// Stones pushed between the jaws of a turning circle and the fixed jaws around it. Solved when every stone rests in
/// its own fixed jaw.
class TopCircleMiniGame : public BaseMiniGame,
                          public IEndSnappingHandlerActionObject,
                          public IStartSnappingHandlerActionObject,
                          public IEnterZoneHandlerActionObject,
                          public IReceiveSignalHandlerOnZone {
public:
    // Entries are identified by address: stones point straight at elements of finishJaws, so a
    // copy of an entry would never count as holding anything.
    struct FinishJaw {
        static void Describe(Type<FinishJaw>& type) {
            type.Field("finishZone", &FinishJaw::finishZone)
                .Field("jawA", &FinishJaw::jawA)
                .Field("jawB", &FinishJaw::jawB)
                .Field("snapZone", &FinishJaw::snapZone)
                .Field("observer", &FinishJaw::observer)
                .Field("root", &FinishJaw::root)
                .Field("tmpCollisionCollider", &FinishJaw::tmpCollisionCollider)
                .Field("barierCollisionCollider", &FinishJaw::barierCollisionCollider);
        }

        // Open only while the jaw is empty. The arriving stone's hand-over closes it, and Settle
        // reopens it for the jaw that was left.
        Ref<TriggerZone> finishZone;  ///< Where a stone arrives.
        Ref<Transform> jawA;          ///< The jaw's two halves.
        Ref<Transform> jawB;
        Ref<SnapZone> snapZone;                  ///< Of a stone held here.
        Ref<DistancePointsAOObserver> observer;  ///< Its object also carries the plunger.
        Ref<Transform> root;                     ///< A held stone's parent.
        // Its owner also serves as the key by which OnReceiveSignalZone finds the jaw.
        Ref<Collider> tmpCollisionCollider;      ///< On while a stone is held here.
        Ref<Collider> barierCollisionCollider;   ///< Switched by zone signals.
    };

    // Has no snap zone of its own, unlike a fixed jaw, because a stone in the ring is served by
    // the snap zone it carries along.
    struct CircleJaw {
        static void Describe(Type<CircleJaw>& type) {
            type.Field("finishZone", &CircleJaw::finishZone)
                .Field("jawA", &CircleJaw::jawA)
                .Field("jawB", &CircleJaw::jawB)
                .Field("observer", &CircleJaw::observer)
                .Field("root", &CircleJaw::root)
                .Field("tmpCollisionCollider", &CircleJaw::tmpCollisionCollider);
        }

        Ref<TriggerZone> finishZone;
        Ref<Transform> jawA;
        Ref<Transform> jawB;
        Ref<DistancePointsAOObserver> observer;
        Ref<Transform> root;
        Ref<Collider> tmpCollisionCollider;
    };

    // The jaw pointers are absent from Describe; Wake derives them from the two indexes below. A
    // hand-over sets one holder and clears the other, so a stone is never held by both kinds at
    // once.
    struct StoneInformation {
        static void Describe(Type<StoneInformation>& type) {
            type.Field("circle", &StoneInformation::circle)
                .Field("rootStone", &StoneInformation::rootStone)
                .Field("snapZone", &StoneInformation::snapZone)
                .Field("startIndexCircleJaw", &StoneInformation::startIndexCircleJaw)
                .Field("indexOnFinishPositionFinishJaw", &StoneInformation::indexOnFinishPositionFinishJaw);
        }

        Ref<SnapLinearBasicMovementActionObject> circle;  ///< The stone's sliding part.
        const FinishJaw* onFinishJaw = nullptr;           ///< The jaw that holds it: this one,
        const CircleJaw* onCircleJaw = nullptr;           ///< or this one.
        const FinishJaw* finishPosition = nullptr;        ///< Its target.
        Ref<Transform> rootStone;                         ///< Goes under the holding jaw.
        Ref<SnapZone> snapZone;                           ///< Serves it while a circle jaw holds it.
        // Index into circleJaws. Out of range leaves the stone without a holder, and both
        // hand-overs then ignore it.
        int startIndexCircleJaw = 0;
        // Index into finishJaws. Out of range leaves no target, and the puzzle can't be solved.
        int indexOnFinishPositionFinishJaw = 0;
    };

    static void Describe(Type<TopCircleMiniGame>& type) {
        type.Field("mainCircle", &TopCircleMiniGame::mainCircle)
            .Field("stonesInformation", &TopCircleMiniGame::stonesInformation)
            .Field("finishJaws", &TopCircleMiniGame::finishJaws)
            .Field("circleJaws", &TopCircleMiniGame::circleJaws);
    }

    // Resumes from the holder pointers, which exitMiniGame leaves alone, so stones are still
    // assigned to the same jaws on a second visit.
    void enterMiniGame() override {
        BaseMiniGame::enterMiniGame();
        Activate(*mainCircle);
        StonesOn();
        for (const FinishJaw& jaw : finishJaws) {
            // An occupied jaw stays closed, or a second stone could be handed to it.
            if (!Holds(jaw)) SetTrigger(jaw.finishZone, true);
        }
        for (const CircleJaw& jaw : circleJaws) {
            if (!Holds(jaw)) SetTrigger(jaw.finishZone, true);
        }
    }

    // Switches off every trigger whether or not its jaw is occupied; the next enterMiniGame works
    // out again which jaws are empty.
    void exitMiniGame() override {
        BaseMiniGame::exitMiniGame();
        Release(*mainCircle);
        for (const StoneInformation& stone : stonesInformation) {
            Release(*stone.circle);
            SetTrigger(stone.snapZone, false);
        }
        for (const FinishJaw& jaw : finishJaws) {
            SetTrigger(jaw.finishZone, false);
            SetTrigger(jaw.snapZone, false);
        }
        for (const CircleJaw& jaw : circleJaws) SetTrigger(jaw.finishZone, false);
    }

    // The sender's type decides which side is held still: a snapping ring releases all stones,
    // while a snapping stone turns off the ring's rigid body colliders.
    void OnStartSnappingActionObject(bool, BaseActionObject& currentAO) override {
        // Paired with the Unlock in OnEndSnappingActionObject, so each start needs its end or
        // moving between stages remains locked.
        snapLocks.Lock();
        if (dynamic_cast<Ring*>(&currentAO)) {
            for (const StoneInformation& stone : stonesInformation) {
                Release(*stone.circle);
                SetTrigger(stone.snapZone, false);
            }
        } else {
            mainCircle->enabledAllRigidBodyColliders(false);
        }
    }

    // Gives control back to the side that the matching start callback had stopped.
    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        snapLocks.Unlock();
        if (dynamic_cast<Ring*>(&currentAO)) {
            StonesOn();
        } else {
            PuzzleKit::Activate(*mainCircle);
        }
    }

    /// Hands a stone from the jaw that holds it to the jaw of the other kind whose zone it entered.
    void OnEnterZoneHandlerActionObject(BaseZone& zone, BaseActionObject& currentAO) override {
        // Other kinds of zone also report here and must not cause a hand-over.
        if (!dynamic_cast<TriggerZone*>(&zone)) return;
        const auto stone = PuzzleKit::FindEntry(stonesInformation, &StoneInformation::circle, currentAO);
        if (stone == stonesInformation.end()) return;
        // The position is passed on instead of the iterator, as Settle looks its stone up by
        // index. The third entry gives 2.
        const int index = static_cast<int>(stone - stonesInformation.begin());
        const auto circleJaw = PuzzleKit::FindEntry(circleJaws, &CircleJaw::finishZone, zone);
        if (circleJaw != circleJaws.end()) {
            ToCircleJaw(index, *circleJaw);
            return;
        }
        const auto finishJaw = PuzzleKit::FindEntry(finishJaws, &FinishJaw::finishZone, zone);
        if (finishJaw != finishJaws.end()) ToFinishJaw(index, *finishJaw);
    }

    /// Raises or lowers the barrier of the fixed jaw whose collider the sender stands on; the text is not read.
    void OnReceiveSignalZone(Component& from, ZoneOperation zoneOperation, const std::string&, bool) override {
        for (const FinishJaw& jaw : finishJaws) {
            // EnterZone turns the barrier on; any other operation turns it off. Jaws without the
            // key collider are passed over.
            if (jaw.tmpCollisionCollider && &jaw.tmpCollisionCollider->Owner() == &from.Owner())
                jaw.barierCollisionCollider->SetEnabled(zoneOperation == ZoneOperation::EnterZone);
        }
    }

protected:
    // Every stone starts in a ring jaw, never in a fixed one. The pointers taken here refer to
    // vector elements, so neither jaw list may be resized afterwards.
    void Wake() override {
        BaseMiniGame::Wake();
        for (StoneInformation& stone : stonesInformation) {
            stone.onCircleJaw = At(circleJaws, stone.startIndexCircleJaw);
            stone.finishPosition = At(finishJaws, stone.indexOnFinishPositionFinishJaw);
            stone.onFinishJaw = nullptr;
        }
    }

    /// Once solved, nothing of the puzzle runs on, and no settle keeps its lock.
    bool IsMiniGameFinished() override {
        if (!correctStageUsage()) return false;
        if (!std::ranges::all_of(stonesInformation, [](const StoneInformation& stone) {
                // The null test matters: a stone in the ring has a null onFinishJaw, which would
                // equal a missing target and count as solved.
                return stone.finishPosition && stone.onFinishJaw == stone.finishPosition;
            }))
            return false;
        // Stopped Settle routines never reach their own unlock, so the loop below releases one
        // level for each that was still waiting. With two stones settling, the first to finish
        // lowers the count to 1 and unlocks; if its check finds the puzzle solved, the loop
        // unlocks once more.
        StopAllRoutines();
        for (; settling > 0; --settling) PuzzleKit::UnlockEverything();
        return true;
    }

private:
    // Added to a jaw half's local z angle to close it and subtracted to open it: a half at 0
    // closes to -25 and opens back to 0.
    static constexpr float JawClosing = -25;

    // Returns the element's own address, or null for an index outside the list. With three jaws, 0
    // to 2 are valid, while -1 and 3 give null.
    template <class Jaw>
    static const Jaw* At(const std::vector<Jaw>& jaws, int index) {
        return index >= 0 && index < static_cast<int>(jaws.size()) ? &jaws[index] : nullptr;
    }

    // Occupancy is worked out from the stones and not stored in the jaw, so it can't drift from
    // the holder pointers. Pass the element of the vector itself, since addresses are compared.
    bool Holds(const FinishJaw& jaw) const {
        return std::ranges::any_of(stonesInformation, [&](const StoneInformation& s) { return s.onFinishJaw == &jaw; });
    }

    bool Holds(const CircleJaw& jaw) const {
        return std::ranges::any_of(stonesInformation, [&](const StoneInformation& s) { return s.onCircleJaw == &jaw; });
    }

    // Stones in a fixed jaw get their sliding part back but not their own snap zone, because there
    // the jaw's zone takes its place.
    void StonesOn() {
        for (const StoneInformation& stone : stonesInformation) {
            if (!stone.onFinishJaw) SetTrigger(stone.snapZone, true);
            PuzzleKit::Activate(*stone.circle);
        }
    }

    void TurnJaw(const Ref<Transform>& jawA, const Ref<Transform>& jawB, float angle) {
        StartRoutine(JawTurn(jawA, angle));
        StartRoutine(JawTurn(jawB, angle));
    }

    // Works only for a stone leaving a fixed jaw. One that is already in the ring and touches
    // another ring jaw's zone has no onFinishJaw and is left as it is.
    void ToCircleJaw(int index, const CircleJaw& jaw) {
        StoneInformation& stone = stonesInformation[index];
        const FinishJaw* old = stone.onFinishJaw;
        if (!old) return;
        // The snap zone changes owner in three steps: the fixed jaw's goes off, the stone leaves
        // the zones it is in, and only then does its own come on.
        SetTrigger(old->snapZone, false);
        stone.circle->ExitAllZones();
        SetTrigger(stone.snapZone, true);
        stone.circle->deactivateAO(false, false, true, false);
        TurnJaw(jaw.jawA, jaw.jawB, JawClosing);
        // The zone and observer are handed over as references of the routine's own, so it needs
        // neither jaw pointer after its wait.
        StartRoutine(Settle(old->finishZone, index, jaw.observer));
        TurnJaw(old->jawA, old->jawB, -JawClosing);
        ReturnPlunger(old->observer);
        // Closes the receiving jaw to other stones; Settle opens the one left behind.
        SetTrigger(jaw.finishZone, false);
        old->tmpCollisionCollider->SetEnabled(false);
        jaw.tmpCollisionCollider->SetEnabled(true);
        stone.rootStone->SetParent(jaw.root);
        stone.onFinishJaw = nullptr;
        stone.onCircleJaw = &jaw;
    }

    // Mirror of ToCircleJaw: the stone's own snap zone goes off and the fixed jaw's comes on. A
    // stone not held by the ring is ignored.
    void ToFinishJaw(int index, const FinishJaw& jaw) {
        StoneInformation& stone = stonesInformation[index];
        const CircleJaw* old = stone.onCircleJaw;
        if (!old) return;
        SetTrigger(stone.snapZone, false);
        stone.circle->ExitAllZones();
        SetTrigger(jaw.snapZone, true);
        stone.circle->deactivateAO(false, false, true, false);
        SetTrigger(jaw.finishZone, false);
        TurnJaw(old->jawA, old->jawB, -JawClosing);
        TurnJaw(jaw.jawA, jaw.jawB, JawClosing);
        ReturnPlunger(old->observer);
        old->tmpCollisionCollider->SetEnabled(false);
        jaw.tmpCollisionCollider->SetEnabled(true);
        StartRoutine(Settle(old->finishZone, index, jaw.observer));
        stone.rootStone->SetParent(jaw.root);
        // This is the pointer IsMiniGameFinished compares with the target; Settle asks for that
        // check after its wait.
        stone.onFinishJaw = &jaw;
        stone.onCircleJaw = nullptr;
    }

    // Does nothing when the jaw has no observer or the observer's object carries no plunger.
    void ReturnPlunger(const Ref<DistancePointsAOObserver>& observer) {
        if (!observer) return;
        if (const auto plunger = observer->Get<ChangePositionServeObserver>()) StartRoutine(PlungerReturn(plunger));
    }

    /// The stone drives nobody until it has settled in its new jaw; then it drives that jaw's observer.
    Routine Settle(Ref<TriggerZone> leftZone, int index, Ref<DistancePointsAOObserver> observer) {
        const Ref<SnapLinearBasicMovementActionObject> stone = stonesInformation[index].circle;
        // Cuts the link to the jaw being left, so sliding the stone no longer drives the old
        // observer.
        stone->eventReceivers.clear();
        stone->refreshEventReceivers(true);
        SetTrigger(leftZone, true);
        PuzzleKit::LockEverything();
        ++settling;
        co_await Seconds{waitForSnap};
        // Lowered before the check at the end, so that IsMiniGameFinished doesn't release this
        // routine's level a second time.
        --settling;
        PuzzleKit::UnlockEverything();
        if (observer) {
            baseEvent = {Ref<SceneObject>(&observer->Owner()), BasicEvents{224}};
            stone->eventReceivers.push_back(baseEvent);
            // The observer takes over this stone's track ends before recalculatePoints is called,
            // since the jaw may have held a different stone before.
            observer->startPositionAO = stone->startPoint;
            observer->endPositionAO = stone->endPoint;
            observer->recalculatePoints();
            stone->refreshEventReceivers(true);
        }
        CheckEndMiniGame();
    }

    // Turns about local z from the pose found at the start; x and y keep their values.
    Routine JawTurn(Ref<Transform> jaw, float angle) {
        const Quat start = jaw->LocalRotation();
        const Vec3 euler = jaw->LocalEulerAngles();
        const Quat target = Quat::Euler(euler.x, euler.y, euler.z + angle);
        // Time is added before the pose is set, so the last step reaches past the duration. With
        // frames of 0.125 s the passes use 0.125, 0.25 and 0.375, and then 0.375 fails the test
        // against 0.3. A jaw that disappears ends the loop.
        for (float elapsed = 0; elapsed <= jawRotationTime && jaw;) {
            elapsed += Time::Delta();
            jaw->SetLocalRotation(
                Lerp(start, target, phaseCurve.Evaluate(PuzzleKit::PhaseOf(elapsed, jawRotationTime))));
            co_await EndOfFrame{};
        }
    }

    // The starting point is fixed, but the rest position is read anew each frame, so the plunger
    // still arrives if the ring carries that position along.
    Routine PlungerReturn(Ref<ChangePositionServeObserver> plunger) {
        const Vec3 from = plunger->objectToMove->Position();
        for (float elapsed = 0; elapsed <= jawMovingTime && plunger;) {
            elapsed += Time::Delta();
            plunger->objectToMove->SetPosition(Lerp(from, plunger->startPosition->Position(),
                                                    phaseCurve.Evaluate(PuzzleKit::PhaseOf(elapsed, jawMovingTime))));
            co_await EndOfFrame{};
        }
    }

    Ref<Ring> mainCircle;
    std::vector<StoneInformation> stonesInformation;
    std::vector<FinishJaw> finishJaws;
    std::vector<CircleJaw> circleJaws;
    BaseActionObject::BasicEventReceivers baseEvent;  ///< The entry last given to a stone.
    const float jawRotationTime = 0.3f;               ///< Of one jaw turn.
    const float jawMovingTime = 0.4f;                 ///< Of one plunger return.
    const Curve phaseCurve = Curve::Linear(0, 0, 1, 1);
    // Longer than the jaw turn (0.3) and the plunger return (0.4), so both normally end before the
    // controls are unlocked. Keep that order when changing any of the three.
    const float waitForSnap = 0.6f;  ///< The settle time of a hand-over.
    int settling = 0;                ///< Settle routines in their wait, each holding a level of every flag.
    PuzzleKit::ControlLocks snapLocks{GameControlingFlagsEnum::MoveBetweenStages};
};
ENGINE_TYPE(TopCircleMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

}  // namespace
