/*
 * Holds two puzzles solved in steps, in which a wrong move sends the player back to the beginning.
 * In the first, a dial's motion drives a part along the path of the first open step; the range the
 * dial hits judges the step, and the snap back readies the next. In the second, handles resting at
 * either side are judged, and routines extend one tube for each right one or draw back what is out
 * after a wrong one. Verdicts that arrive while a tube is moving wait in a queue, so the tubes
 * extend one at a time.
 */
#include <algorithm>
#include <deque>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/CustomCoroutinesManager.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;
using Managers::CustomCoroutinesManager;
using MiniGames::BaseMiniGame;
using PuzzleKit::Release;
using Ring = SnapNormalRotationActionObject;

namespace {

/// A hexagonal dial turned left or right step by step, which drives a part along a path for each step. One wrong
/// turn undoes every step done.
class SixSidedBoxMiniGame : public PuzzleWithPieces,
                            public IEndSnappingHandlerActionObject,
                            public IStartSnappingHandlerActionObject,
                            public IEnterTriggerZoneHandleActionObject,
                            public IEndMovingHandlerActionObject,
                            public IStartMovingHandlerActionObject,
                            public IMovingHandlerActionObject {
public:
    enum class CorrectMoveType { Left = 0, Right = 1 };

    struct StepInformation {
        static void Describe(Type<StepInformation>& type) {
            type.Field("StepPositionForMovingPartStart", &StepInformation::StepPositionForMovingPartStart)
                .Field("StepPositionForMovingPartEnd", &StepInformation::StepPositionForMovingPartEnd)
                .Field("Mod", &StepInformation::Mod)
                .Field("CorrectMove", &StepInformation::CorrectMove)
                .Field("StepDone", &StepInformation::StepDone);
        }

        Ref<Transform> StepPositionForMovingPartStart;  ///< The ends of this step's path.
        Ref<Transform> StepPositionForMovingPartEnd;
        Curve Mod;  ///< From the dial's phase to the place on the path.
        CorrectMoveType CorrectMove = CorrectMoveType::Left;
        bool StepDone = false;
    };

    static constexpr char LTrig[] = "LTrig";
    static constexpr char RTrig[] = "RTrig";
    static constexpr char Center[] = "Center";

    static void Describe(Type<SixSidedBoxMiniGame>& type) {
        using Self = SixSidedBoxMiniGame;
        type.Field("Hexagon", &Self::Hexagon)
            .Field("MovingPart", &Self::MovingPart)
            .Field("minigameSteps", &Self::minigameSteps)
            .Field("PositionToReset", &Self::PositionToReset)
            .Field("ResetingMOD", &Self::ResetingMOD)
            .Property("reseting", &Self::Reseting)
            .Property("block", &Self::Block)
            .Property("InMinigame", &Self::IsInMinigame)
            .Method("HexagonMoving", &Self::HexagonMoving);
    }

    /// Puts the moving part where the dial's phase says: on the current step's path, or on its way back.
    void HexagonMoving() {
        if (!InMinigame) return;
        const float phase = Hexagon->getRotatingPhase();
        if (!block) {
            if (const StepInformation* step = CurrentStep()) {
                // The curve is read backwards from the phase: phase 1 gives Evaluate(0), and phase
                // 0.25 gives Evaluate(0.75), which on a straight curve is three quarters of the
                // way to the end.
                MovingPart->SetPosition(Lerp(step->StepPositionForMovingPartStart->Position(),
                                             step->StepPositionForMovingPartEnd->Position(),
                                             step->Mod.Evaluate(1 - phase)));
            }
        } else if (reseting) {
            // The way back starts from the place stored at the wrong turn, not from the step's
            // path, so the part doesn't jump when the return begins.
            MovingPart->SetPosition(
                Lerp(startintResetPos, PositionToReset->Position(), ResetingMOD.Evaluate(1 - phase)));
        }
    }

    void OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject&) override {
        // The part is placed once more before any state changes. After block is set or the step is
        // marked, this call would no longer drive it along the step it has just finished.
        HexagonMoving();
        // Taken before the verdict, because marking a step done makes CurrentStep() point to the
        // next one.
        StepInformation* step = CurrentStep();
        const bool left = triggerZone == LTrig, right = triggerZone == RTrig;
        if (!left && !right) return;
        // Set and released even when no step is open: a dial that has hit a side range must swing
        // back before it can be turned again.
        block = true;
        Release(*Hexagon);
        if (!step) return;
        // Compares two yes-or-no answers, so one line covers both sides. In RTrig with CorrectMove
        // Right, both are false and therefore equal: the step is right. In RTrig with CorrectMove
        // Left they differ.
        if (left == (step->CorrectMove == CorrectMoveType::Left)) {
            step->StepDone = true;
        } else {
            reseting = true;
            // The place is stored as the dial hits the range, since the part moves during the
            // return. With every step open again, CurrentStep() goes back to the first in the
            // list.
            startintResetPos = MovingPart->Position();
            for (StepInformation& each : minigameSteps) each.StepDone = false;
        }
    }

    // Moving between stages is held off while the dial snaps. The lock taken here is given back in
    // the handler for the snap's end, so the two must stay paired.
    void OnStartSnappingActionObject(bool, BaseActionObject&) override { snapLocks.Lock(); }

    // Ends the cycle of one turn: the dial can be used again and both flags are cleared, so the
    // next motion drives the next open step. The end is tested here and not in the range, which
    // lets the dial swing back before the puzzle finishes.
    void OnEndSnappingActionObject(bool, BaseActionObject&) override {
        snapLocks.Unlock();
        PuzzleKit::Activate(*Hexagon);
        reseting = false;
        block = false;
        CheckEndMiniGame();
    }

    void OnStartMovingActionObject(bool, BaseActionObject&) override { HexagonMoving(); }
    void OnMovingActionObject(bool, BaseActionObject&) override { HexagonMoving(); }
    void OnEndMovingActionObject(bool, BaseActionObject&) override { HexagonMoving(); }

    bool Reseting() const { return reseting; }
    bool Block() const { return block; }
    bool IsInMinigame() const { return InMinigame; }

protected:
    void EnablePieces(bool enabled) override {
        PuzzleKit::Enable(*Hexagon, enabled);
        // Gates HexagonMoving(), so that dial motion outside the puzzle leaves the part alone.
        InMinigame = enabled;
    }

    bool IsMiniGameFinished() override {
        // An empty list of steps counts as done.
        return correctStageUsage() && std::ranges::all_of(minigameSteps, &StepInformation::StepDone);
    }

private:
    // Steps are done strictly in list order, so the first open one is the current one. Null means
    // none is left. The pointer leads into minigameSteps and holds only while that list isn't
    // resized.
    StepInformation* CurrentStep() {
        const auto step = std::ranges::find(minigameSteps, false, &StepInformation::StepDone);
        return step != minigameSteps.end() ? &*step : nullptr;
    }

    Ref<Ring> Hexagon;
    Ref<Transform> MovingPart;  ///< Driven by the dial.
    std::vector<StepInformation> minigameSteps;
    Ref<Transform> PositionToReset;  ///< Where the part goes back after a wrong step,
    Curve ResetingMOD;               ///< by this.
    bool reseting = false;
    Vec3 startintResetPos;  ///< Where the part was at the wrong step.
    bool block = false;     ///< The dial hit a range and swings back.
    bool InMinigame = false;
    PuzzleKit::ControlLocks snapLocks{GameControlingFlagsEnum::MoveBetweenStages};
};
ENGINE_TYPE(SixSidedBoxMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

/// Handles turned to one side each: every right one extends the next of five telescopic tubes, a wrong one retracts
/// them all.
class PetrolLampHandleMiniGame : public PuzzleWithPieces, public IEndSnappingHandlerActionObject {
public:
    struct LampHandle {
        static void Describe(Type<LampHandle>& type) {
            type.Field("circle", &LampHandle::circle)
                .Field("finishSnap", &LampHandle::finishSnap)
                .Field("startRotation", &LampHandle::startRotation)
                .Field("isDone", &LampHandle::isDone);
        }

        Ref<Ring> circle;
        float finishSnap = 0;          ///< The notch at which it is right.
        Ref<Transform> startRotation;  ///< Its local rotation is the handle's rest pose.
        bool isDone = false;
    };

    static void Describe(Type<PetrolLampHandleMiniGame>& type) {
        using Self = PetrolLampHandleMiniGame;
        type.Field("lampHandles", &Self::lampHandles)
            .Field("resetTime", &Self::resetTime)
            .Field("phaseCurveReset", &Self::phaseCurveReset)
            .Field("telescopicTubes", &Self::telescopicTubes)
            .Field("indexTube", &Self::indexTube)
            .Field("moveFirstTubeVector", &Self::moveFirstTubeVector)
            .Field("moveOtherTubesVector", &Self::moveOtherTubesVector)
            .Field("durationTube", &Self::durationTube)
            .Field("phaseCurve", &Self::phaseCurve)
            .Field("moveRodAudioItem", &Self::moveRodAudioItem)
            .Field("resetRodAudioItem", &Self::resetRodAudioItem)
            .Method("loadMiniGameDone", &Self::loadMiniGameDone);
    }

    /// A handle that comes to rest while a tube extends is judged once the tube is out.
    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        const auto handle = PuzzleKit::FindEntry(lampHandles, &LampHandle::circle, currentAO);
        if (handle == lampHandles.end()) return;
        const auto angle = PuzzleKit::NotchAngle(*handle->circle);
        // Rest at any notch but -45 and 45, the middle for instance, is no answer and leaves the
        // handle free to turn.
        if (!angle || (*angle != -45 && *angle != 45)) return;
        // Released at once, even if the verdict has to wait, so an answer can't be changed after
        // it is given. A reset makes the handle usable again.
        Release(*handle->circle);
        // The verdict is fixed now, by index: with finishSnap 45, a handle resting at -45 is
        // recorded as wrong.
        const Verdict verdict{static_cast<int>(handle - lampHandles.begin()), handle->finishSnap == *angle};
        if (extending) {
            pending.push_back(verdict);
        } else {
            Apply(verdict);
        }
    }

    /// After a load: every tube stands extended on the next frame. The count and the handles stay as they are.
    void loadMiniGameDone() {
        for (int i = 0; i < static_cast<int>(telescopicTubes.size()); ++i) {
            const Ref<Transform>& tube = telescopicTubes[i];
            CustomCoroutinesManager::Instance()->move(tube, tube->LocalPosition() + Offset(i), 0, phaseCurve, false);
        }
    }

protected:
    void EnablePieces(bool enabled) override { enableCircles(enabled); }

    // The number of tubes is checked in moveFinishTube() before the test is asked for, so the
    // stage is all that remains to be confirmed here.
    bool IsMiniGameFinished() override { return correctStageUsage(); }

private:
    // The count of extended tubes at which the puzzle ends. Offset() relies on it too, as it
    // singles out index 4, the last of the five.
    static constexpr int Tubes = 5;

    struct Verdict {
        int handle;
        bool right;
    };

    Vec3 Offset(int tube) const { return tube == 4 ? moveFirstTubeVector : moveOtherTubesVector; }

    // A right handle is marked done before its tube moves, which keeps enableCircles() from
    // handing it back to the player. A wrong one drops the waiting verdicts, because the reset
    // returns their handles to rest as well.
    void Apply(Verdict verdict) {
        if (verdict.right) {
            lampHandles[verdict.handle].isDone = true;
            StartRoutine(moveFinishTube());
        } else {
            pending.clear();
            StartRoutine(resetHandles());
        }
    }

    // Switching off covers each handle; switching on skips those already done, so leaving and
    // entering the puzzle again doesn't free an answered handle.
    void enableCircles(bool enable) {
        for (const LampHandle& handle : lampHandles) {
            if (!enable) {
                Release(*handle.circle);
            } else if (!handle.isDone) {
                PuzzleKit::Activate(*handle.circle);
            }
        }
    }

    Routine moveFinishTube() {
        // With no tube left to move, the routine ends without raising the flag or the count.
        if (indexTube >= static_cast<int>(telescopicTubes.size())) co_return;
        // From here until the motion is over, new verdicts go to the queue. Without this, two
        // right handles in quick succession would both move the tube at the same index.
        extending = true;
        const Ref<Transform> tube = telescopicTubes[indexTube];
        PuzzleKit::Play(moveRodAudioItem);
        const RoutineHandle motion =
            CustomCoroutinesManager::Instance()->move(tube, tube->LocalPosition() + Offset(indexTube), durationTube,
                                                      phaseCurve, false, LogicControllerManager::Everything);
        co_await motion;
        // Lowered before the queue is served, since applying the next verdict may start this
        // routine again, which raises it anew.
        extending = false;
        // The count goes up once the tube is out. The fifth takes it from 4 to 5, which asks for
        // the end.
        if (++indexTube == Tubes) CheckEndMiniGame();
        // One verdict is taken per tube; if it is right, the routine it starts serves the next one
        // when its own tube is out.
        if (!pending.empty()) {
            const Verdict next = pending.front();
            pending.pop_front();
            Apply(next);
        }
    }

    Routine resetHandles() {
        // The player must not touch the handles while they are driven back. The matching unlock is
        // the routine's last step, after everything has been restored.
        PuzzleKit::LockEverything();
        const auto host = CustomCoroutinesManager::Instance();
        for (const LampHandle& handle : lampHandles) {
            Ring& ring = *handle.circle;
            ring.firstInitValues();
            // Physics and snapping are taken off the ring so that neither works against the
            // scripted rotation; both are put back after the wait.
            ring.RigidBody()->SetKinematic(true);
            ring.snapEnabled = false;
            host->rotation(ring.GetTransform(), handle.startRotation, resetTime, phaseCurveReset, false);
        }
        // Goes from the last tube extended to the first, and with none out the loop doesn't run.
        // With indexTube 2, tubes 1 and 0 are sent back, both started without waiting for each
        // other. The lower of the two sizes keeps a count larger than the list from reading past
        // its end.
        for (int i = std::min(indexTube, static_cast<int>(telescopicTubes.size())) - 1; i >= 0; --i) {
            const Ref<Transform>& tube = telescopicTubes[i];
            PuzzleKit::Play(resetRodAudioItem);
            host->move(tube, tube->LocalPosition() - Offset(i), durationTube, phaseCurve, false);
        }
        // Waits for the tubes, not for the handles: by default 0.7 seconds covers the handles'
        // 0.5. If the values are changed, resetTime should not exceed durationTube, as the steps
        // below take the handles to be back.
        co_await Seconds{durationTube};
        for (LampHandle& handle : lampHandles) {
            Ring& ring = *handle.circle;
            handle.isDone = false;
            ring.RigidBody()->SetKinematic(false);
            ring.snapEnabled = true;
            // The angle is set to zero before the ring is placed by its current delta, so the
            // ring's count and its pose agree again at rest.
            ring.SetSignedTotalDeltaAngle(0);
            ring.setObjectPositionByCurrentDelta();
        }
        // Has to follow the loop that clears isDone, or handles answered before the reset would be
        // skipped and stay released.
        enableCircles(true);
        // Starts the count anew, so the next right handle extends the first tube again.
        indexTube = 0;
        PuzzleKit::UnlockEverything();
    }

    std::vector<LampHandle> lampHandles;
    float resetTime = 0.5f;  ///< The handles' return.
    Curve phaseCurveReset = Curve::Linear(0, 0, 1, 1);
    std::vector<Ref<Transform>> telescopicTubes;  ///< Extended in this order.
    int indexTube = 0;                            ///< How many are out.
    Vec3 moveFirstTubeVector{0, 0, 0.5f};         ///< The fifth tube's extension,
    Vec3 moveOtherTubesVector{0, 0, 0.38f};       ///< and every other's.
    float durationTube = 0.7f;
    Curve phaseCurve = Curve::Linear(0, 0, 1, 1);
    std::string moveRodAudioItem = "rod_move_S";
    std::string resetRodAudioItem = "rod_reset_S";
    bool extending = false;       ///< A tube is on its way out.
    std::deque<Verdict> pending;  ///< Handles that came to rest meanwhile.
};
ENGINE_TYPE(PetrolLampHandleMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

}  // namespace
