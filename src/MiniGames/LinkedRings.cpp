/*
 * Runs two puzzles in which turning one ring changes what another piece does. In the first, a ring
 * that has come to rest moves the ends of slider tracks to those of its anchors that lie in a box,
 * and then the finish is tested. In the second, a pointer ring puts one disc at a time under the
 * main ring, so the scene's hierarchy is the coupling, and a button press runs the test. Both
 * release other pieces when a drag may begin and restore them when the snap ends, so those two
 * callbacks belong together.
 */
#include <algorithm>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/Managers/CustomCoroutinesManager.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::Managers::CustomCoroutinesManager;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;
using PuzzleKit::Activate;
using PuzzleKit::Release;
using Slider = SnapLinearBasicMovementCustomDefinedActionObject;

namespace {

/// Rings that carry anchor points: once a ring has snapped, its anchors inside a marked box become the ends of the
/// sliders' tracks. Only one piece moves at a time.
class CircleControllersMiniGame : public PuzzleWithPieces,
                                  public IEndSnappingHandlerActionObject,
                                  public IInitializePotentialDragHandlerActionObject {
public:
    // Chooses which end of the slider's track a group of anchors sets: Start moves startPoint, End
    // moves endPoint.
    enum class TypePoints { Start = 0, End = 1 };

    // One group drives one end of one slider. Moving both ends of a track with the same ring takes
    // two groups that name the same controller.
    struct Points {
        static void Describe(Type<Points>& type) {
            type.Field("points", &Points::points)
                .Field("controller", &Points::controller)
                .Field("typePoint", &Points::typePoint);
        }

        std::vector<Ref<Transform>> points;  ///< Carried by the ring.
        Ref<Slider> controller;              ///< Whose track they set.
        TypePoints typePoint = TypePoints::Start;
    };

    struct CircleInformation {
        static void Describe(Type<CircleInformation>& type) {
            type.Field("circle", &CircleInformation::circle)
                .Field("points", &CircleInformation::points)
                .Field("collisionColliders", &CircleInformation::collisionColliders)
                .Field("finishSnaps", &CircleInformation::finishSnaps);
        }

        Ref<SnapNormalRotationActionObject> circle;
        std::vector<Points> points;
        std::vector<Ref<Collider>> collisionColliders;  ///< Of the ring's mechanism.
        std::vector<float> finishSnaps;
    };

    struct ControllerInformation {
        static void Describe(Type<ControllerInformation>& type) {
            type.Field("controller", &ControllerInformation::controller)
                .Field("collisionCollider", &ControllerInformation::collisionCollider);
        }

        Ref<Slider> controller;
        Ref<Collider> collisionCollider;
    };

    static void Describe(Type<CircleControllersMiniGame>& type) {
        type.Field("circles", &CircleControllersMiniGame::circles)
            .Field("controllers", &CircleControllersMiniGame::controllers)
            .Field("mainBoxForPoints", &CircleControllersMiniGame::mainBoxForPoints);
    }

    // The box is switched here and not in SwitchAll, because SwitchAll(true) also runs after a
    // snap and must leave the box as it is.
    void EnablePieces(bool enabled) override {
        SwitchAll(enabled);
        mainBoxForPoints->SetEnabled(enabled);
    }

    // Releases every listed ring and slider except the one being grabbed, so that a ring cannot
    // shift a track's end while a slider is moving along it. OnEndSnappingActionObject turns them
    // all on again.
    void OnInitializePotentialDragActionObject(PointerEvent&, BaseActionObject& current) override {
        const auto releaseSliders = [&] {
            for (const ControllerInformation& slider : controllers) {
                // The grabbed piece is skipped by address, since it can stand in one of these two
                // lists itself.
                if (slider.controller.Get() != &current) Release(*slider.controller);
            }
        };
        const auto releaseRings = [&] {
            for (const CircleInformation& other : circles) {
                if (other.circle.Get() != &current) Release(*other.circle);
            }
        };
        // Both branches release the same pieces and differ only in which kind goes first. An
        // object that is neither a ring nor a slider releases nothing.
        if (dynamic_cast<SnapNormalRotationActionObject*>(&current)) {
            releaseSliders();
            releaseRings();
        } else if (dynamic_cast<Slider*>(&current)) {
            releaseRings();
            releaseSliders();
        }
    }

    // The pieces come back after a slider's snap too, but only a ring carries anchors, so only a
    // ring's snap starts ReAnchor and the finish test at its end.
    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        SwitchAll(true);
        if (const auto ring = dynamic_cast<SnapNormalRotationActionObject*>(&currentAO))
            StartRoutine(ReAnchor(Ref<SnapNormalRotationActionObject>(ring)));
    }

protected:
    // Not a plain query: a true answer has already left the mini-game through exitMiniGame. The
    // rings' angles decide the result; where the sliders stand is not tested here.
    bool IsMiniGameFinished() override {
        if (!correctStageUsage()) return false;
        if (!PuzzleKit::EveryRingAt(circles, &CircleInformation::circle, &CircleInformation::finishSnaps)) return false;
        exitMiniGame();
        return true;
    }

private:
    /// Everything on again, without the box.
    void SwitchAll(bool enabled) {
        for (const CircleInformation& ring : circles) {
            PuzzleKit::Switch(ring.collisionColliders, enabled);
            PuzzleKit::Enable(*ring.circle, enabled);
        }
        for (const ControllerInformation& slider : controllers) {
            PuzzleKit::Enable(*slider.controller, enabled);
            slider.collisionCollider->SetEnabled(enabled);
        }
    }

    /// Waits for the ring to rest in its snap pose, then moves the tracks' ends to its anchors inside the box.
    Routine ReAnchor(Ref<SnapNormalRotationActionObject> ring) {
        // The wait has to come before the anchors are read. They ride on the ring, and a position
        // taken while it still moves would be fixed into the track.
        co_await EndOfFrame{};
        co_await EndOfFrame{};
        const auto record =
            std::ranges::find_if(circles, [&](const CircleInformation& entry) { return entry.circle == ring; });
        // A ring that is not listed moves no track, but the finish is still tested below.
        if (record != circles.end()) {
            for (const Points& group : record->points) {
                for (const Ref<Transform>& anchor : group.points) {
                    // When no anchor of a group is inside, that end of the track stays where it
                    // was. When several are, the last one in the list wins, because each
                    // overwrites the one before.
                    if (!PuzzleKit::IsStrictlyInside(*mainBoxForPoints, anchor->Position())) continue;
                    Slider& slider = *group.controller;
                    (group.typePoint == TypePoints::Start ? slider.startPoint : slider.endPoint)
                        ->SetPosition(anchor->Position());
                    // Has to follow SetPosition, so that the refresh works from the new end of the
                    // track.
                    slider.refreshSnapsPositions();
                }
            }
        }
        CheckEndMiniGame();
    }

    std::vector<CircleInformation> circles;
    std::vector<ControllerInformation> controllers;
    Ref<BoxCollider> mainBoxForPoints;  ///< Where an anchor takes effect; on while the puzzle is entered.
};
ENGINE_TYPE(CircleControllersMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

/// A pointer ring chooses which disc turns with the main ring; a button shows whether every disc's mark is in its
/// zone.
class CirclesWithPointerMiniGame : public BaseMiniGame,
                                   public IReceiveSignalHandler,
                                   public IEndSnappingHandlerActionObject,
                                   public IInitializePotentialDragHandlerActionObject {
public:
    struct CircleInformation {
        static void Describe(Type<CircleInformation>& type) {
            type.Field("puzzle", &CircleInformation::puzzle)
                .Field("angleOfThisObserverByPointer", &CircleInformation::angleOfThisObserverByPointer)
                .Field("finishZone", &CircleInformation::finishZone)
                .Field("finishPoint", &CircleInformation::finishPoint);
        }

        Ref<Transform> puzzle;                   ///< The disc.
        // Recouple compares this with the notch angle by exact equality, so it must be the very
        // same float: 30 matches 30, but 30.01 does not.
        float angleOfThisObserverByPointer = 0;  ///< The pointer's notch that couples it.
        Ref<BoxCollider> finishZone;
        Ref<Transform> finishPoint;  ///< Its mark.
    };

    struct SymbolHolder {
        static void Describe(Type<SymbolHolder>& type) {
            type.Field("mainHolder", &SymbolHolder::mainHolder)
                .Field("start", &SymbolHolder::start)
                .Field("end", &SymbolHolder::end);
        }

        Ref<Transform> mainHolder;
        Ref<Transform> start;  ///< At rest.
        Ref<Transform> end;    ///< Shown.
    };

    static void Describe(Type<CirclesWithPointerMiniGame>& type) {
        using Self = CirclesWithPointerMiniGame;
        type.Field("mainCircle", &Self::mainCircle)
            .Field("pointerCircle", &Self::pointerCircle)
            .Field("circles", &Self::circles)
            .Field("mainButton", &Self::mainButton)
            .Field("buttonDown", &Self::buttonDown)
            .Field("buttonUp", &Self::buttonUp)
            .Field("durationMainButtonClick", &Self::durationMainButtonClick)
            .Field("animCurveMainButtonClick", &Self::animCurveMainButtonClick)
            .Field("symbolHolders", &Self::symbolHolders)
            .Field("durationSymbolHolders", &Self::durationSymbolHolders)
            .Field("animCurveSymbolHolders", &Self::animCurveSymbolHolders)
            .Property("lastCircleTransform", &Self::LastCircleTransform);
    }

    // The disc is coupled here, so that the one chosen last, or the first disc after Wake, turns
    // with the main ring before the pointer has been touched.
    void enterMiniGame() override {
        BaseMiniGame::enterMiniGame();
        if (lastCircleTransform) lastCircleTransform->SetParent(mainCircle->GetTransform());
        Activate(*pointerCircle);
        Activate(*mainCircle);
        mainButton->SetEnabled(true);
        for (const CircleInformation& disc : circles) disc.finishZone->SetEnabled(true);
    }

    // Switches off what enterMiniGame switched on but leaves lastCircleTransform alone, so the
    // next entry couples the same disc again.
    void exitMiniGame() override {
        BaseMiniGame::exitMiniGame();
        Release(*mainCircle);
        Release(*pointerCircle);
        mainButton->SetEnabled(false);
        for (const CircleInformation& disc : circles) disc.finishZone->SetEnabled(false);
    }

    // While one ring is held the other is released, so the main ring is not turned in the middle
    // of a change of disc. The button stays off until the snap ends, which keeps a press from
    // judging discs that are still moving.
    void OnInitializePotentialDragActionObject(PointerEvent&, BaseActionObject& current) override {
        if (&current == pointerCircle.Get()) Release(*mainCircle);
        if (&current == mainCircle.Get()) Release(*pointerCircle);
        mainButton->SetEnabled(false);
    }

    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        if (&currentAO == pointerCircle.Get()) {
            // Coupling comes first, so that the main ring is active again only once it carries the
            // newly chosen disc.
            Recouple();
            Activate(*mainCircle);
        } else if (&currentAO == mainCircle.Get()) {
            Activate(*pointerCircle);
        }
        mainButton->SetEnabled(true);
    }

    /// Any signal is a press of the button.
    void OnReceiveSignal(Component&, const std::string&, bool) override { StartRoutine(PressButton()); }

    Ref<Transform> LastCircleTransform() const { return lastCircleTransform; }

protected:
    // With no discs the reference is null, which enterMiniGame tests for; calling front on an
    // empty list would be undefined.
    void Wake() override {
        BaseMiniGame::Wake();
        lastCircleTransform = circles.empty() ? nullptr : circles.front().puzzle;
    }

    // As a side effect, success leaves the mini-game through exitMiniGame before true is returned,
    // so call this only where leaving is wanted.
    bool IsMiniGameFinished() override {
        if (!correctStageUsage() || !MarksInZones()) return false;
        exitMiniGame();
        return true;
    }

private:
    // Each mark is tested against its own disc's zone, and one mark outside is enough to fail.
    bool MarksInZones() const {
        return std::ranges::all_of(circles, [](const CircleInformation& disc) {
            return PuzzleKit::IsStrictlyInside(*disc.finishZone, disc.finishPoint->Position());
        });
    }

    /// Hands the main ring the disc that the pointer now chooses; none when the pointer rests in no notch or in one
    /// that no disc lists.
    void Recouple() {
        // Every disc first goes back under this object, so at most one ends up under the main
        // ring. With discs listed at 0, 90 and 180 and the pointer at 90, the second is chosen; at
        // 45 none is, and the main ring then carries no disc.
        for (const CircleInformation& disc : circles) disc.puzzle->SetParent(GetTransform());
        lastCircleTransform = nullptr;
        const auto angle = PuzzleKit::NotchAngle(*pointerCircle);
        if (!angle) return;
        // If two discs list the same angle, the earlier one in the list is taken.
        const auto chosen = std::ranges::find_if(
            circles, [&](const CircleInformation& disc) { return disc.angleOfThisObserverByPointer == *angle; });
        if (chosen == circles.end()) return;
        lastCircleTransform = chosen->puzzle;
        lastCircleTransform->SetParent(mainCircle->GetTransform());
    }

    // Starts all the holders' moves together and returns only the last handle, which stays empty
    // when there are no holders. PressButton ignores the handle and waits by time, so an empty
    // list needs no special case there.
    RoutineHandle MoveHolders(bool out) {
        RoutineHandle last;
        for (const SymbolHolder& holder : symbolHolders) {
            last = CustomCoroutinesManager::Instance()->move(holder.mainHolder, out ? holder.end : holder.start,
                                                             durationSymbolHolders, animCurveSymbolHolders, false);
        }
        return last;
    }

    RoutineHandle MoveButton(Ref<Transform> to) {
        return CustomCoroutinesManager::Instance()->move(mainButton->GetTransform(), to, durationMainButtonClick,
                                                         animCurveMainButtonClick, false);
    }

    /// Holds every control from the press to the end.
    Routine PressButton() {
        // The lock is taken before the first wait and held across all of them, so each way out of
        // the routine has to release it exactly once.
        PuzzleKit::LockEverything();
        PuzzleKit::Play(IsMiniGameFinished() ? "button_correct_S" : "button_wrong_S");
        const RoutineHandle down = MoveButton(buttonDown);
        co_await down;
        MoveHolders(true);
        // Waits as long as the holders take to slide out, 0.5 seconds by default, and then two
        // frame ends more before the result is acted on.
        co_await Seconds{durationSymbolHolders};
        co_await EndOfFrame{};
        co_await EndOfFrame{};
        if (IsMiniGameFinished()) {
            // On this way out the holders stay out and the button stays down; only a failed press
            // moves them back.
            CheckEndMiniGame();
            PuzzleKit::UnlockEverything();
            co_return;
        }
        MoveHolders(false);
        co_await Seconds{durationSymbolHolders};
        const RoutineHandle up = MoveButton(buttonUp);
        // Awaited before the unlock, so that the button is up again by the time the controls
        // return.
        co_await up;
        PuzzleKit::UnlockEverything();
    }

    Ref<SnapNormalRotationActionObject> mainCircle;
    Ref<SnapNormalRotationActionObject> pointerCircle;
    std::vector<CircleInformation> circles;
    Ref<Collider> mainButton;  ///< Its object sends the press, and moves.
    Ref<Transform> buttonDown;
    Ref<Transform> buttonUp;
    float durationMainButtonClick = 0.5f;
    Curve animCurveMainButtonClick = Curve::Linear(0, 0, 1, 1);
    std::vector<SymbolHolder> symbolHolders;  ///< Slide out while the answer is shown.
    float durationSymbolHolders = 0.5f;       ///< Of one move, and of the waits after it.
    Curve animCurveSymbolHolders = Curve::Linear(0, 0, 1, 1);
    // Null while the pointer rests where no disc is listed, so test it before use.
    Ref<Transform> lastCircleTransform;  ///< The disc that turns with the main ring.
};
ENGINE_TYPE(CirclesWithPointerMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

}  // namespace
