/*
 * Runs two puzzles whose dials move in fixed steps, each step animated by a routine over several
 * frames. In the zodiac puzzle, entering a neighbouring sector queues a turn for the cover of that
 * sector's quadrant, and a cover works through its queue one turn at a time. In the safe puzzle, a
 * lever throw turns one wheel, and a second routine moves the bottle holder if the number of
 * correct wheels has changed. The finish tests read stored angles and notches, not the poses on
 * screen. Control locks outlive single calls, so each one taken must be given back exactly once.
 */
#include <array>
#include <deque>

#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using Graphs::Value::ValueNode;
using MiniGames::BaseMiniGame;
using PuzzleKit::Activate;
using PuzzleKit::Release;
using Slider = SnapLinearBasicMovementCustomDefinedActionObject;

namespace {

/// A curve through two keys of (time, value, in-tangent, out-tangent).
Curve TwoKeys(Curve::Key first, Curve::Key last) {
    return Curve{{first, last}};
}

/// A zodiac selector that, sector by sector, turns four planet covers by 45 degrees unless a cover is held by its lock.
/// Solved when every cover stands at its final angle.
class ZodiacPlanetsMiniGame : public PuzzleWithPieces,
                              public IEnterTriggerZoneHandleActionObject,
                              public IStartMovingHandlerActionObject,
                              public IMovingHandlerActionObject,
                              public IEndMovingHandlerActionObject {
public:
    // The numbering carries meaning: the value divided by three gives the quadrant, neighbours
    // differ by one, and 11 is followed by 0. The numbers fall as the selector's angle grows,
    // since 0 degrees is BotLeft_1 and 30 degrees is BotLeft_0.
    enum class ZodiacSelectorState {
        BotLeft_0 = 0,
        BotLeft_1 = 1,
        BotLeft_2 = 2,
        BotRight_0 = 3,
        BotRight_1 = 4,
        BotRight_2 = 5,
        TopRight_0 = 6,
        TopRight_1 = 7,
        TopRight_2 = 8,
        TopLeft_0 = 9,
        TopLeft_1 = 10,
        TopLeft_2 = 11,
    };
    // ClockWise adds 45 degrees to a cover's stored angle, CounterClockWise takes 45 away.
    enum class TurnType { ClockWise = 0, CounterClockWise = 1 };
    /// The value is the angle in degrees; scenes may give either.
    enum class TurnAngleType {
        Ang_0 = 0,
        Ang_45 = 45,
        Ang_90 = 90,
        Ang_135 = 135,
        Ang_180 = 180,
        Ang_225 = 225,
        Ang_270 = 270,
        Ang_315 = 315,
    };
    // The values rise in steps of 45, so the highest is far above the count of eight. As a friend
    // defined inside the class, this is found only through the type of its argument.
    friend constexpr int HighestEnumerator(TurnAngleType) { return 315; }

    /// Both ends belong to it.
    struct Rozsah {
        float minRozsah = 0;
        float maxRozsah = 0;
    };

    struct RozsahOnSelector {
        // Ranges that touch share their bound, so an angle such as 45 lies in two sectors. The
        // order of Rozsahy then decides between them.
        bool IsHere(float angle) const {
            return std::ranges::any_of(ListRozsahov, [&](const Rozsah& range) {
                return range.minRozsah <= angle && angle <= range.maxRozsah;
            });
        }

        std::vector<Rozsah> ListRozsahov;
        ZodiacSelectorState selectorPosition = ZodiacSelectorState::BotLeft_0;
    };

    // CoverCurrentAngle changes only when a turn has ended; during a turn it still holds the angle
    // from which the turn began. InRotation says that a TurnCover routine has hold of the cover,
    // and no second one may start meanwhile.
    struct PlanetCover {
        static void Describe(Type<PlanetCover>& type) {
            type.Field("CoverTransform", &PlanetCover::CoverTransform)
                .Field("CoverCurrentAngle", &PlanetCover::CoverCurrentAngle)
                .Field("CoverFinalAngle", &PlanetCover::CoverFinalAngle)
                .Field("InRotation", &PlanetCover::InRotation)
                .Field("CoverLocked", &PlanetCover::CoverLocked)
                .Field("LockAO", &PlanetCover::LockAO)
                .Field("UnlockedPosition", &PlanetCover::UnlockedPosition);
        }

        Ref<Transform> CoverTransform;  ///< Turned about its local z.
        // Turns still to be made, oldest first. It is not among the described fields; only play
        // fills it.
        std::deque<TurnType> TurningQueue;
        TurnAngleType CoverCurrentAngle = TurnAngleType::Ang_0;
        TurnAngleType CoverFinalAngle = TurnAngleType::Ang_0;
        bool InRotation = false;
        // Keeps new turns out of the queue. Turns queued before the lock closed still run.
        bool CoverLocked = false;
        Ref<Slider> LockAO;  ///< Its ranges: "locked" and "unlocked".
        Ref<Transform> UnlockedPosition;
    };

    static void Describe(Type<ZodiacPlanetsMiniGame>& type) {
        using Self = ZodiacPlanetsMiniGame;
        type.Field("CoverTurnDuration", &Self::CoverTurnDuration)
            .Field("CoverTurnAnimCurv", &Self::CoverTurnAnimCurv)
            .Field("LockBackDuration", &Self::LockBackDuration)
            .Field("LockBackAnimCurv", &Self::LockBackAnimCurv)
            .Field("LeftBotPlanetCover", &Self::LeftBotPlanetCover)
            .Field("RightBotPlanetCover", &Self::RightBotPlanetCover)
            .Field("RightTopPlanetCover", &Self::RightTopPlanetCover)
            .Field("LeftTopPlanetCover", &Self::LeftTopPlanetCover)
            .Field("ZodiacSelector", &Self::ZodiacSelector)
            .Field("CurrentSelectorState", &Self::CurrentSelectorState)
            .Field("ZodiacSwitchDoneNode", &Self::ZodiacSwitchDoneNode)
            .Field("lockUnlockAudioItem", &Self::lockUnlockAudioItem)
            .Property("ZodiacSwitchDone", &Self::ZodiacSwitchDone)
            .Property("PocetKorutin", &Self::TurnsRunning);
    }

    /// The selector works only once the zodiac's switch is done.
    void EnablePieces(bool enabled) override {
        for (const PlanetCover* cover : Covers()) PuzzleKit::Enable(*cover->LockAO, enabled);
        // Switching off always includes the selector. Switching on leaves it untouched while the
        // switch is not done.
        if (!enabled || ZodiacSwitchDone()) PuzzleKit::Enable(*ZodiacSelector, enabled);
    }

    void OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject& currentAO) override {
        const auto covers = Covers();
        const auto held =
            std::ranges::find_if(covers, [&](PlanetCover* cover) { return cover->LockAO.Get() == &currentAO; });
        // A piece that is no cover's lock, such as the selector, is ignored.
        if (held == covers.end()) return;
        if (triggerZone == "unlocked") {
            (*held)->CoverLocked = false;
        } else if (triggerZone == "locked") {
            (*held)->CoverLocked = true;
            // Only one lock is meant to hold at a time, so closing this one frees the rest. Scene
            // data can start with several closed, which is why all the others are visited.
            for (PlanetCover* other : covers) {
                if (other != *held) UnLockIfLocked(*other);
            }
        }
    }

    // These three handlers do not look at which piece moved; they read the selector's angle
    // afresh. A report that leaves it in the same sector changes nothing.
    void OnStartMovingActionObject(bool, BaseActionObject&) override { SpracujRozsahy(); }
    void OnMovingActionObject(bool, BaseActionObject&) override { SpracujRozsahy(); }
    void OnEndMovingActionObject(bool, BaseActionObject&) override { SpracujRozsahy(); }

    bool ZodiacSwitchDone() const { return PuzzleKit::IsSet(ZodiacSwitchDoneNode); }
    int TurnsRunning() const { return PocetKorutin; }

protected:
    void Wake() override {
        BaseMiniGame::Wake();
        using S = ZodiacSelectorState;
        const auto sector = [&](S state, std::vector<Rozsah> ranges) { Rozsahy.push_back({std::move(ranges), state}); };
        // A sector spans 30 degrees and is listed for both signs, because the total angle is
        // signed: 30 and -330 both give BotLeft_0. This sector straddles zero and so needs four
        // ranges. Together the ranges leave no gap from -360 to 360. Where two share a bound the
        // earlier entry wins, so 15 gives BotLeft_1 and 45 gives TopLeft_2.
        sector(S::BotLeft_1, {{345, 360}, {0, 15}, {-360, -345}, {-15, 0}});
        sector(S::BotLeft_2, {{-45, -15}, {315, 345}});
        sector(S::BotRight_0, {{-75, -45}, {285, 315}});
        sector(S::BotRight_1, {{-105, -75}, {255, 285}});
        sector(S::BotRight_2, {{-135, -105}, {225, 255}});
        sector(S::TopRight_0, {{-165, -135}, {195, 225}});
        sector(S::TopRight_1, {{-195, -165}, {165, 195}});
        sector(S::TopRight_2, {{-225, -195}, {135, 165}});
        sector(S::TopLeft_0, {{-255, -225}, {105, 135}});
        sector(S::TopLeft_1, {{-285, -255}, {75, 105}});
        sector(S::TopLeft_2, {{-315, -285}, {45, 75}});
        // Being last, this sector loses all its bounds to its neighbours: 15 and -345 go to
        // BotLeft_1, 45 and -315 to TopLeft_2.
        sector(S::BotLeft_0, {{-345, -315}, {15, 45}});
    }

    /// Stops every turn once solved, with the lock levels that the stopped ones held.
    bool IsMiniGameFinished() override {
        const auto covers = Covers();
        if (!std::ranges::all_of(covers,
                                 [](const PlanetCover* c) { return c->CoverCurrentAngle == c->CoverFinalAngle; }))
            return false;
        // A stopped turn never reaches its own unlockControl, so its level is given back here, one
        // for each turn still counted. With two turns cut short the loop runs twice and leaves the
        // count at zero.
        StopAllRoutines();
        for (; PocetKorutin > 0; --PocetKorutin)
            LogicControllerManager::Instance()->unlockControl(GameControlingFlagsEnum::MoveBetweenStages);
        return true;
    }

private:
    static constexpr int Sectors = 12;

    // The order has to match the quadrants of ZodiacSelectorState, because CoverOf uses it as an
    // index: sector 7 gives 7 / 3 = 2, the right top cover. The pointers lead to the members
    // themselves, so changes made through them last.
    std::array<PlanetCover*, 4> Covers() {
        return {&LeftBotPlanetCover, &RightBotPlanetCover, &RightTopPlanetCover, &LeftTopPlanetCover};
    }

    /// Three sectors a quadrant, from the left bottom one round.
    PlanetCover& CoverOf(ZodiacSelectorState sector) { return *Covers()[static_cast<int>(sector) / 3]; }

    // Turns the selector's angle into a sector and queues at most one turn when the sector has
    // changed. Only the sector is remembered, so swinging to and fro inside one has no effect.
    void SpracujRozsahy() {
        if (minigameAlreadyFinished) return;
        const float angle = ZodiacSelector->SignedTotalDeltaAngle();
        const auto here =
            std::ranges::find_if(Rozsahy, [&](const RozsahOnSelector& entry) { return entry.IsHere(angle); });
        const ZodiacSelectorState sector =
            here != Rozsahy.end() ? here->selectorPosition : ZodiacSelectorState::BotLeft_0;
        if (sector == CurrentSelectorState) return;
        const int from = static_cast<int>(CurrentSelectorState), to = static_cast<int>(sector);
        // The remainder joins 11 to 0. Moving from 40 to 50 degrees goes from sector 0 to 11, and
        // (11 + 1) % 12 is 0, so the left top cover gets a clockwise turn; moving back gives the
        // left bottom cover a counter-clockwise one. The cover is that of the sector entered, not
        // the one left. A jump of two sectors or more matches neither branch and queues nothing.
        if (from == (to + 1) % Sectors) {
            Set(CoverOf(sector), TurnType::ClockWise, 1);
        } else if (from == (to + Sectors - 1) % Sectors) {
            Set(CoverOf(sector), TurnType::CounterClockWise, 1);
        }
        StartIdleCovers();
        // Stored only after the comparison, and after a jump too, so the next step is measured
        // from where the selector now is.
        CurrentSelectorState = sector;
    }

    // A held cover drops the turn instead of saving it until the lock opens.
    void Set(PlanetCover& cover, TurnType turn, int number) {
        if (cover.CoverLocked) return;
        cover.TurningQueue.insert(cover.TurningQueue.end(), number, turn);
    }

    // A cover that is turning is passed over, because TurnCover takes the next queued turn itself
    // when it ends. Two routines on one cover would both write its rotation.
    void StartIdleCovers() {
        const auto covers = Covers();
        for (int i = 0; i < static_cast<int>(covers.size()); ++i) {
            if (!covers[i]->InRotation && !covers[i]->TurningQueue.empty()) StartRoutine(TurnCover(i));
        }
    }

    // The flag is cleared at once, not when the slide ends, so the cover can be given turns from
    // this moment on.
    void UnLockIfLocked(PlanetCover& cover) {
        if (!cover.CoverLocked) return;
        PuzzleKit::Play(lockUnlockAudioItem);
        StartRoutine(myLock(cover.LockAO->GetTransform(), cover.UnlockedPosition));
        cover.CoverLocked = false;
    }

    /// One queued turn of a cover, then the next.
    Routine TurnCover(int index) {
        if (minigameAlreadyFinished) co_return;
        PlanetCover& cover = *Covers()[index];
        // The queue must not be empty here, as front would be undefined. Both places that start
        // this routine test for that first.
        const TurnType turn = cover.TurningQueue.front();
        cover.TurningQueue.pop_front();
        // A step back is written as 315 so that the sum cannot go below zero: from 0, (0 + 315) %
        // 360 is 315, and forward from 315, 360 % 360 is 0.
        const int step = turn == TurnType::ClockWise ? 45 : 360 - 45;
        const auto target = static_cast<TurnAngleType>((static_cast<int>(cover.CoverCurrentAngle) + step) % 360);
        cover.InRotation = true;
        // The lock level and the count rise and fall together, which lets IsMiniGameFinished take
        // the count as the number of levels to give back.
        LogicControllerManager::Instance()->lockControl(GameControlingFlagsEnum::MoveBetweenStages);
        ++PocetKorutin;
        const Quat start = cover.CoverTransform->LocalRotation();
        // The target is an absolute angle rather than a step added to the present pose, so small
        // errors do not build up over many turns.
        const Quat end = Quat::Euler(0, 0, static_cast<float>(target));
        // Time is added before it is used, so the last step can pass the end: 0.24 + 0.02 seconds
        // over a duration of 0.25 gives 1.04. Setting the exact rotation after the loop corrects
        // this, and also covers a duration of zero, which skips the loop.
        for (float elapsed = 0; elapsed < CoverTurnDuration;) {
            elapsed += Time::Delta();
            cover.CoverTransform->SetLocalRotation(
                Slerp(start, end, CoverTurnAnimCurv.Evaluate(elapsed / CoverTurnDuration)));
            co_await NextFrame{};
        }
        cover.CoverTransform->SetLocalRotation(end);
        // Stored only now, so a cover that is still on its way to its final angle does not yet
        // count as there.
        cover.CoverCurrentAngle = target;
        // This turn gives back its own level before the finish is tested. Otherwise
        // IsMiniGameFinished would count it among the running ones and release the same level as
        // well.
        --PocetKorutin;
        LogicControllerManager::Instance()->unlockControl(GameControlingFlagsEnum::MoveBetweenStages);
        cover.InRotation = false;
        CheckEndMiniGame();
        // The check above may have finished the puzzle, so the flag is read again before another
        // turn starts.
        if (!minigameAlreadyFinished && !cover.TurningQueue.empty()) StartRoutine(TurnCover(index));
    }

    /// Slides a released lock back, past its own motion.
    Routine myLock(Ref<Transform> lock, Ref<Transform> finish) {
        // Both positions are read once, in world space, so the slide does not follow a target that
        // moves in the meantime.
        const Vec3 start = lock->Position(), end = finish->Position();
        for (float elapsed = 0; elapsed < LockBackDuration;) {
            elapsed += Time::Delta();
            lock->SetPosition(Lerp(start, end, LockBackAnimCurv.Evaluate(elapsed / LockBackDuration)));
            co_await NextFrame{};
        }
        lock->SetPosition(end);
    }

    float CoverTurnDuration = 0.25f;
    Curve CoverTurnAnimCurv = TwoKeys({0, 0, 0, 0}, {1, 1, 0, 0});
    float LockBackDuration = 0.5f;
    // Starts flat and arrives with a slope of 2, so the lock gathers speed towards the end.
    Curve LockBackAnimCurv = TwoKeys({0, 0, 0, 0}, {1, 1, 2, 2});
    PlanetCover LeftBotPlanetCover;
    PlanetCover RightBotPlanetCover;
    PlanetCover RightTopPlanetCover;
    PlanetCover LeftTopPlanetCover;
    Ref<SnapNormalRotationActionObject> ZodiacSelector;  ///< Its signed total angle chooses the sector.
    // The sector of angle 0, so a selector that still stands there queues no turn at its first
    // report.
    ZodiacSelectorState CurrentSelectorState = ZodiacSelectorState::BotLeft_1;
    std::vector<RozsahOnSelector> Rozsahy;  ///< The sectors, rebuilt when the puzzle wakes.
    Ref<ValueNode> ZodiacSwitchDoneNode;    ///< Set by the story once the selector may be used.
    std::string lockUnlockAudioItem = "lock_locks_S";
    int PocetKorutin = 0;  ///< Cover turns running, each holding a level of MoveBetweenStages.
};
ENGINE_TYPE(ZodiacPlanetsMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

/// A lever that turns the current drum wheel by a notch and moves on to the next; a bottle holder rises with the share
/// of wheels at their notch.
class VozerSafeMiniGame : public PuzzleWithPieces, public IEnterTriggerZoneHandleActionObject {
public:
    /// The notch; its angle is 30 times the value.
    enum class WheelPosition {
        AllTheWayUp_0 = 0,
        FromTop_30 = 1,
        FromTop_60 = 2,
        FromTop_90 = 3,
        FromTop_120 = 4,
        FromTop_150 = 5,
        AllTheWayDown_180 = 6,
    };

    struct SafeWheel {
        static void Describe(Type<SafeWheel>& type) {
            type.Field("CurrentWheelPosition", &SafeWheel::CurrentWheelPosition)
                .Field("Wheel", &SafeWheel::Wheel)
                .Field("CorrectWheelPosition", &SafeWheel::CorrectWheelPosition)
                .Field("AllTheWayUp_0_Z_Angle", &SafeWheel::AllTheWayUp_0_Z_Angle)
                .Field("WheelLock", &SafeWheel::WheelLock)
                .Field("WheelLockUpPosition", &SafeWheel::WheelLockUpPosition)
                .Field("WheelLockDownPosition", &SafeWheel::WheelLockDownPosition)
                .Field("WheelLockPosBasedOnAngle", &SafeWheel::WheelLockPosBasedOnAngle);
        }

        // NewWheelRotation changes this before the drum is animated, so during a turn it is ahead
        // of what the drum shows.
        WheelPosition CurrentWheelPosition = WheelPosition::AllTheWayUp_0;
        Ref<Transform> Wheel;
        WheelPosition CorrectWheelPosition = WheelPosition::AllTheWayUp_0;
        float AllTheWayUp_0_Z_Angle = 0;  ///< The drum's local z angle at notch 0.
        Ref<Transform> WheelLock;
        Ref<Transform> WheelLockUpPosition;
        Ref<Transform> WheelLockDownPosition;
        // The default is flat at 0, which keeps the latch at its up position for every angle.
        Curve WheelLockPosBasedOnAngle = Curve::Linear(0, 0, 360, 0);  ///< From the drum's angle to the latch's place.
    };

    static void Describe(Type<VozerSafeMiniGame>& type) {
        using Self = VozerSafeMiniGame;
        type.Field("SafeLever", &Self::SafeLever)
            .Field("CurrentSafeWheelIndex", &Self::CurrentSafeWheelIndex)
            .Field("SafeWheels", &Self::SafeWheels)
            .Field("WheelRotationDuration", &Self::WheelRotationDuration)
            .Field("WheelRotationModCurve", &Self::WheelRotationModCurve)
            .Field("BottleStrap", &Self::BottleStrap)
            .Field("BottleStrapDown", &Self::BottleStrapDown)
            .Field("BottleStrapUp", &Self::BottleStrapUp)
            .Field("BottleAnimationDuration", &Self::BottleAnimationDuration)
            .Field("BottleAnimationModCurve", &Self::BottleAnimationModCurve)
            .Field("moveBottleAudioItem", &Self::moveBottleAudioItem)
            .Field("moveDrumAudioItem", &Self::moveDrumAudioItem);
    }

    // TUp steps the wheel back a notch and TDown steps it forward; other range names do nothing.
    // The index is handed over by value, so the routine keeps its wheel when the current index
    // moves on.
    void OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject&) override {
        if (triggerZone == "TUp") StartRoutine(RotateSafeWheelRoutine(false, CurrentSafeWheelIndex));
        if (triggerZone == "TDown") StartRoutine(RotateSafeWheelRoutine(true, CurrentSafeWheelIndex));
    }

protected:
    void EnablePieces(bool enabled) override { PuzzleKit::Enable(*SafeLever, enabled); }

    bool IsMiniGameFinished() override { return CorrectCount() == static_cast<int>(SafeWheels.size()); }

private:
    static constexpr int Notches = 7;

    int CorrectCount() const {
        return static_cast<int>(std::ranges::count_if(SafeWheels, [](const SafeWheel& wheel) {
            return wheel.CurrentWheelPosition == wheel.CorrectWheelPosition;
        }));
    }

    /// Moves the wheel's notch one step round and gives the drum's rotation there.
    static Quat NewWheelRotation(SafeWheel& wheel, bool dirPlus) {
        // Stepping back adds 6 instead of taking 1 away, which keeps the sum from going below
        // zero: from notch 0, (0 + 6) % 7 is 6, the 180 degree notch, and forward from 6 comes 0.
        // With an offset of 10, notch 4 stands at 30 * 4 + 10 = 130 degrees.
        const int notch = (static_cast<int>(wheel.CurrentWheelPosition) + (dirPlus ? 1 : Notches - 1)) % Notches;
        wheel.CurrentWheelPosition = static_cast<WheelPosition>(notch);
        return Quat::Euler(0, 0, 30.f * notch + wheel.AllTheWayUp_0_Z_Angle);
    }

    static void PlaceLatch(const SafeWheel& wheel) {
        // Reads the drum's present pose, so the rotation has to be set before this is called. A
        // curve value of 0 puts the latch at the up position, 1 at the down position.
        const float place = wheel.WheelLockPosBasedOnAngle.Evaluate(wheel.Wheel->LocalEulerAngles().z);
        wheel.WheelLock->SetPosition(
            Lerp(wheel.WheelLockUpPosition->Position(), wheel.WheelLockDownPosition->Position(), place));
    }

    // Each run of RotateSafeWheelRoutine has to reach this once, directly or through BottleHolder.
    // A way out without it would leave the controls locked and the lever released.
    void GiveLeverBack() {
        PuzzleKit::UnlockEverything();
        Activate(*SafeLever);
    }

    Routine RotateSafeWheelRoutine(bool DirPlus, int index) {
        Release(*SafeLever);
        PuzzleKit::LockEverything();
        // This also catches an empty list, where index 0 is already out of range. Below this point
        // the size is at least 1, so it can serve as a divisor.
        if (index < 0 || index >= static_cast<int>(SafeWheels.size())) {
            GiveLeverBack();
            co_return;
        }
        // The count is taken on both sides of NewWheelRotation, because that call changes the
        // notch. Only one wheel moves, so the two counts differ by one at most.
        const int oldCount = CorrectCount();
        const Quat start = SafeWheels[index].Wheel->LocalRotation();
        const Quat target = NewWheelRotation(SafeWheels[index], DirPlus);
        const int newCount = CorrectCount();
        PuzzleKit::Play(moveDrumAudioItem);
        for (float elapsed = 0; elapsed < WheelRotationDuration;) {
            elapsed += Time::Delta();
            // Looked up anew in each pass, so no reference into the vector is held across the
            // wait.
            const SafeWheel& wheel = SafeWheels[index];
            wheel.Wheel->SetLocalRotation(
                Slerp(start, target, WheelRotationModCurve.Evaluate(elapsed / WheelRotationDuration)));
            PlaceLatch(wheel);
            co_await NextFrame{};
        }
        SafeWheels[index].Wheel->SetLocalRotation(target);
        PlaceLatch(SafeWheels[index]);
        // Moves on whether the notch was right or wrong, and wraps: with three wheels, index 2 is
        // followed by 0. To turn the same wheel again, the player has to go through all the
        // others.
        CurrentSafeWheelIndex = (CurrentSafeWheelIndex + 1) % static_cast<int>(SafeWheels.size());
        // Equal counts mean that the wheel went from one wrong notch to another, so the holder's
        // height stays right. The finish needs no test on this path, because a turn that makes the
        // last wheel correct always changes the count.
        if (newCount == oldCount) {
            GiveLeverBack();
        } else {
            StartRoutine(BottleHolder());
        }
    }

    Routine BottleHolder() {
        // The casts matter: whole-number division would give 0 for anything short of the full
        // count, while 3 of 4 should give 0.75. The list is not empty, as RotateSafeWheelRoutine
        // has already checked it.
        const float fraction = static_cast<float>(CorrectCount()) / static_cast<float>(SafeWheels.size());
        // Starts from where the holder is now, so the same code lowers it when a correct wheel has
        // been turned away.
        const Vec3 start = BottleStrap->Position();
        const Vec3 target = Lerp(BottleStrapDown->Position(), BottleStrapUp->Position(), fraction);
        PuzzleKit::Play(moveBottleAudioItem);
        for (float elapsed = 0; elapsed < BottleAnimationDuration;) {
            elapsed += Time::Delta();
            BottleStrap->SetPosition(
                Lerp(start, target, BottleAnimationModCurve.Evaluate(elapsed / BottleAnimationDuration)));
            co_await NextFrame{};
        }
        BottleStrap->SetPosition(target);
        // Gives back the lock that RotateSafeWheelRoutine took, and does so before the finish
        // test, so that finishing does not leave it held.
        GiveLeverBack();
        CheckEndMiniGame();
    }

    Ref<Slider> SafeLever;  ///< Its ranges: "TUp" and "TDown".
    // Scene data can set this. While it is out of range, a throw only hands the lever back and
    // turns nothing.
    int CurrentSafeWheelIndex = 0;
    std::vector<SafeWheel> SafeWheels;
    float WheelRotationDuration = 0.5f;
    Curve WheelRotationModCurve = TwoKeys({0, 0, 0, 0}, {1, 1, 0, 0});
    Ref<Transform> BottleStrap;
    Ref<Transform> BottleStrapDown;
    Ref<Transform> BottleStrapUp;
    float BottleAnimationDuration = 0.3f;
    // The slope of 3 into the last key makes the holder arrive quickly and stop abruptly.
    Curve BottleAnimationModCurve = TwoKeys({0, 0, 0, 0}, {1, 1, 3, 0});
    std::string moveBottleAudioItem = "holder_move_S";
    std::string moveDrumAudioItem = "drum_rotate_S";
};
ENGINE_TYPE(VozerSafeMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

}  // namespace
