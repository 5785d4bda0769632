/*
 * Levers turn sets of gear wheels, signals push two rods, and the puzzle is solved when both rods
 * are in their zones on the right stage. A lever event stores the wheel set and direction and
 * starts the turn; a push signal reads that stored direction to decide which way its rod goes.
 * Each rod has its own flags and routine handles: a push is dropped while the rod moves, whereas a
 * move to a fixed place cuts a push short. Finish zone signals just record a rod as in or out, and
 * the end is tested when a rod's motion finishes.
 */
#include <algorithm>

#include "Engine/Content/Checker.h"
#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/Managers/CustomCoroutinesManager.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::Managers::CustomCoroutinesManager;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;
using Slider = SnapLinearBasicMovementCustomDefinedActionObject;

namespace {

/// A wall of gear wheels, each set turned left or right by a pair of levers, and two rods that the turning wheels push
/// step by step. Solved when both rods stand in their finish zones.
class WallMiniGame : public PuzzleWithPieces,
                     public IReceiveSignalHandlerOnZone,
                     public IEnterTriggerZoneHandleActionObject {
public:
    enum class Direction { Left = 0, Right = 1 };

    // One set of wheels with its two levers. A lever should belong to a single set, because the
    // search for it stops at the first match.
    struct CircleInformation {
        static void Describe(Type<CircleInformation>& type) {
            type.Field("leftDirectionAO", &CircleInformation::leftDirectionAO)
                .Field("rightDirectionAO", &CircleInformation::rightDirectionAO)
                .Field("colliders", &CircleInformation::colliders)
                .Field("bigCircles", &CircleInformation::bigCircles)
                .Field("smallCircle", &CircleInformation::smallCircle);
        }

        Ref<Slider> leftDirectionAO;   ///< The levers that turn the set to the left
        Ref<Slider> rightDirectionAO;  ///< and to the right.
        std::vector<Ref<Collider>> colliders;
        std::vector<Ref<Transform>> bigCircles;
        Ref<Transform> smallCircle;
    };

    static constexpr char LEFT_ROD[] = "LEFT_ROD";
    static constexpr char RIGHT_ROD[] = "RIGHT_ROD";
    // These four bring a rod to one of its fixed places and override a running push, unlike the
    // two rod names above, which ask for a push.
    static constexpr char LeftRodBackToStartPosition[] = "LeftRodBackToStartPosition";
    static constexpr char LeftRodBackToTopPosition[] = "LeftRodBackToTopPosition";
    static constexpr char RightRodBackToStartPosition[] = "RightRodBackToStartPosition";
    static constexpr char RightRodBackToTopPosition[] = "RightRodBackToTopPosition";

    static void Describe(Type<WallMiniGame>& type) {
        using Self = WallMiniGame;
        type.Field("currentDirection", &Self::currentDirection)
            .Field("circleInformation", &Self::circleInformation)
            .Field("tmpColliders", &Self::tmpColliders)
            .Field("leftRodColliders", &Self::leftRodColliders)
            .Field("rightRodColliders", &Self::rightRodColliders)
            .Field("rotationCurveCircles", &Self::rotationCurveCircles)
            .Field("durationCirclesMoving", &Self::durationCirclesMoving)
            .Field("leftRod", &Self::leftRod)
            .Field("rightRod", &Self::rightRod)
            .Field("movingRodCurve", &Self::movingRodCurve)
            .Field("durationRodMoving", &Self::durationRodMoving)
            .Field("offsetMove", &Self::offsetMove)
            .Field("leftFinishZone", &Self::leftFinishZone)
            .Field("rightFinishZone", &Self::rightFinishZone)
            .Field("leftRodBackToStartPositionT", &Self::leftRodBackToStartPositionT)
            .Field("leftRodBackToTopPositionT", &Self::leftRodBackToTopPositionT)
            .Field("rightRodBackToStartPositionT", &Self::rightRodBackToStartPositionT)
            .Field("rightRodBackToTopPositionT", &Self::rightRodBackToTopPositionT)
            .Field("movingRodLeftOrRight", &Self::movingRodLeftOrRight)
            .Field("durationLeftOrRightRodMoving", &Self::durationLeftOrRightRodMoving)
            .Property("leftRodeDone", &Self::LeftRodeDone)
            .Property("rightRodeDone", &Self::RightRodeDone);
    }

    /// A rod's end and its finish zone meet only if a body carries one of them.
    void Check(Checker& checker) const override {
        // One collider with a body is enough for a rod, and null entries are passed over.
        const auto carried = [](const std::vector<Ref<Collider>>& colliders) {
            return std::ranges::any_of(colliders, [](const Ref<Collider>& c) { return c && c->Body(); });
        };
        if (leftFinishZone && !leftFinishZone->Body() && !carried(leftRodColliders))
            checker.Report(*this, "needs a Rigidbody under the left finish zone or the left rod's colliders");
        if (rightFinishZone && !rightFinishZone->Body() && !carried(rightRodColliders))
            checker.Report(*this, "needs a Rigidbody under the right finish zone or the right rod's colliders");
    }

    /// A lever has reached one of its ranges.
    void OnEnterTriggerZoneHandlerActionObject(const std::string&, BaseActionObject& currentAO) override {
        // The lever is let go first, even when it turns out to belong to no wheel set.
        currentAO.releaseObject(false);
        // setCurrentSlider writes the two members that are passed on here, so it has to run before
        // they are read.
        if (setCurrentSlider(currentAO)) StartRoutine(startRotateWheels(currentCircle, currentDirection));
    }

    // The sender is looked at before the text: whatever a finish zone's transform sends sets that
    // rod's flag and goes no further. For other senders the text decides, and entering or leaving
    // makes no difference.
    void OnReceiveSignalZone(Component& from, ZoneOperation zoneOperation, const std::string& signal, bool) override {
        const bool enter = zoneOperation == ZoneOperation::EnterZone;
        if (leftFinishZone && &from.GetTransform() == &leftFinishZone->GetTransform()) {
            leftRodeDone = enter;
        } else if (rightFinishZone && &from.GetTransform() == &rightFinishZone->GetTransform()) {
            rightRodeDone = enter;
        } else if (signal == LeftRodBackToStartPosition || signal == LeftRodBackToTopPosition) {
            MoveToPlace(Side::Left,
                        signal == LeftRodBackToStartPosition ? leftRodBackToStartPositionT : leftRodBackToTopPositionT);
        } else if (signal == RightRodBackToStartPosition || signal == RightRodBackToTopPosition) {
            MoveToPlace(Side::Right, signal == RightRodBackToStartPosition ? rightRodBackToStartPositionT
                                                                           : rightRodBackToTopPositionT);
        } else {
            // Any other text is tried as a push, and Push ignores one that names no rod.
            Push(signal);
        }
    }

    bool LeftRodeDone() const { return leftRodeDone; }
    bool RightRodeDone() const { return rightRodeDone; }

protected:
    // A piece left out of these three helpers would not follow the switch.
    void EnablePieces(bool enabled) override {
        enableAOColliders(enabled);
        enableLocksColliders(enabled);
        enableColliders(enabled);
    }

    bool IsMiniGameFinished() override { return correctStageUsage() && leftRodeDone && rightRodeDone; }

private:
    enum class Side { Left, Right };

    /// What the puzzle keeps of each rod's motions.
    struct RodState {
        // These refer to the puzzle's own members, so writing through even a const RodState
        // changes the puzzle.
        bool& processingRod;
        bool& processingBasicMovementRod;
        RoutineHandle& currentMovingObject;
        RoutineHandle& pushRoutine;
    };

    // Pairs a side with its members in one place, so that the routines take a Side and read the
    // same for both rods.
    RodState StateOf(Side side) {
        return side == Side::Left
                   ? RodState{processingRodLeft, processingBasicMovementRodLeft, currentMovingObjectLeft, pushLeft}
                   : RodState{processingRodRight, processingBasicMovementRodRight, currentMovingObjectRight, pushRight};
    }

    Ref<Transform> RodOf(Side side) const { return side == Side::Left ? leftRod : rightRod; }

    /// False for a lever of no wheel set.
    bool setCurrentSlider(const BaseActionObject& ao) {
        for (int i = 0; i < static_cast<int>(circleInformation.size()); ++i) {
            const CircleInformation& set = circleInformation[i];
            if (set.leftDirectionAO.Get() != &ao && set.rightDirectionAO.Get() != &ao) continue;
            // Both values outlive this call: a later push reads the direction in getRodByCollider.
            currentCircle = i;
            currentDirection = set.leftDirectionAO.Get() == &ao ? Direction::Left : Direction::Right;
            return true;
        }
        return false;
    }

    /// The rod that a push signal names, and whether the push goes forward; none for any other text.
    std::optional<Side> getRodByCollider(const std::string& eventName, bool& positive) const {
        // A rod goes forward when the last lever was of its own side. After a left lever LEFT_ROD
        // gives true and RIGHT_ROD false; after a right lever it is the reverse.
        if (eventName == LEFT_ROD) {
            positive = currentDirection == Direction::Left;
            return Side::Left;
        }
        if (eventName == RIGHT_ROD) {
            positive = currentDirection == Direction::Right;
            return Side::Right;
        }
        return std::nullopt;
    }

    void Push(const std::string& signal) {
        bool positive = false;
        const auto side = getRodByCollider(signal, positive);
        if (!side) return;
        const RodState rod = StateOf(*side);
        // The push is dropped, not queued. Its target is counted from where the rod stands, so a
        // push accepted midway would start from an unfinished step.
        if (rod.processingRod || rod.processingBasicMovementRod) return;
        const Vec3 here = RodOf(*side)->LocalPosition();
        // From a local z of 0.12 with the default offset, a forward push aims at 0.18 and a
        // backward one at 0.06.
        const Vec3 target = here + Vec3{0, 0, positive ? offsetMove : -offsetMove};
        // The handle is kept so that MoveToPlace can stop this routine.
        rod.pushRoutine = StartRoutine(moveBasicRod(*side, target));
    }

    /// Overrides a push of the rod that is still running.
    void MoveToPlace(Side side, Ref<Transform> place) {
        const RodState rod = StateOf(side);
        // A move to a fixed place is not interrupted by another; the later request is dropped.
        if (rod.processingRod) return;
        if (rod.processingBasicMovementRod) {
            // Both must stop: the host's motion, which would go on pulling the rod against the new
            // move, and the routine that waits for it.
            CustomCoroutinesManager::Instance()->StopCustomCouritine(rod.currentMovingObject);
            StopRoutine(rod.pushRoutine);
            // The stopped routine never reaches its own line that clears this flag. Left set, it
            // would make Push refuse this rod.
            rod.processingBasicMovementRod = false;
        }
        StartRoutine(moveDownOrUpRod(side, place));
    }

    // The wheels of the set turn for the same time, so waiting for the small one covers the big
    // ones. The lock lasts as long as the turn.
    Routine startRotateWheels(int set, Direction direction) {
        PuzzleKit::LockEverything();
        const CircleInformation& wheels = circleInformation[set];
        const auto host = CustomCoroutinesManager::Instance();
        for (const Ref<Transform>& big : wheels.bigCircles) {
            host->rotationCustom(big, durationCirclesMoving, rotationCurveCircles, 0, 0, 90, false, false,
                                 direction == Direction::Left, false);
        }
        // The small wheel turns 198 degrees to the big ones' 90, which is 2.2 times as far, and
        // its direction flag is the opposite of theirs, as with meshed gears.
        const RoutineHandle small =
            host->rotationCustom(wheels.smallCircle, durationCirclesMoving, rotationCurveCircles, 0, 0, 198, false,
                                 false, direction == Direction::Right, false);
        co_await small;
        PuzzleKit::UnlockEverything();
    }

    // Takes no lock, unlike moveDownOrUpRod; the flag alone keeps further pushes of this rod away
    // while it runs.
    Routine moveBasicRod(Side side, Vec3 target) {
        StateOf(side).processingBasicMovementRod = true;
        // The target is a local position, and the last argument is false to go with it;
        // moveDownOrUpRod passes a world position and leaves that argument out. The handle is
        // stored before the wait because MoveToPlace needs it while the motion runs.
        StateOf(side).currentMovingObject =
            CustomCoroutinesManager::Instance()->move(RodOf(side), target, durationRodMoving, movingRodCurve, false);
        const RoutineHandle motion = StateOf(side).currentMovingObject;
        co_await motion;
        StateOf(side).processingBasicMovementRod = false;
        // Finish zone signals do not test for the end themselves, so the test comes here, once the
        // rod has stopped and its flag is down.
        CheckEndMiniGame();
    }

    // While this flag is up, pushes and other moves of the same rod are turned away. The other rod
    // has a flag of its own.
    Routine moveDownOrUpRod(Side side, Ref<Transform> place) {
        StateOf(side).processingRod = true;
        PuzzleKit::LockEverything();
        const RoutineHandle motion = CustomCoroutinesManager::Instance()->move(
            RodOf(side), place->Position(), durationLeftOrRightRodMoving, movingRodLeftOrRight);
        co_await motion;
        // Gives back the lock taken above. MoveToPlace stops push routines alone, and those hold
        // no lock, so it cannot cut this step off.
        PuzzleKit::UnlockEverything();
        StateOf(side).processingRod = false;
        CheckEndMiniGame();
    }

    /// The levers. The right ones keep being held on the way out.
    void enableAOColliders(bool enable) {
        for (const CircleInformation& set : circleInformation) {
            if (enable) {
                PuzzleKit::Activate(*set.leftDirectionAO);
                PuzzleKit::Activate(*set.rightDirectionAO);
            } else {
                PuzzleKit::Release(*set.leftDirectionAO);
                set.rightDirectionAO->enabledAllRigidBodyColliders(false);
            }
        }
    }

    void enableLocksColliders(bool enable) {
        PuzzleKit::Switch(leftRodColliders, enable);
        PuzzleKit::Switch(rightRodColliders, enable);
        PuzzleKit::Switch(tmpColliders, enable);
    }

    void enableColliders(bool enable) {
        for (const CircleInformation& set : circleInformation) PuzzleKit::Switch(set.colliders, enable);
        // Switching the zones does not itself write the done flags.
        leftFinishZone->SetEnabled(enable);
        rightFinishZone->SetEnabled(enable);
    }

    Direction currentDirection = Direction::Left;  ///< Of the last lever move,
    // It is -1 until a lever of a known set has moved, and no wheels turn before that.
    int currentCircle = -1;                        ///< and its wheel set.
    std::vector<CircleInformation> circleInformation;
    std::vector<Ref<Collider>> tmpColliders;
    std::vector<Ref<Collider>> leftRodColliders;
    std::vector<Ref<Collider>> rightRodColliders;
    Curve rotationCurveCircles = Curve::Linear(0, 0, 1, 1);
    // Seconds, for the big wheels and the small one alike; with separate times, the wait for the
    // small wheel would no longer cover the rest.
    float durationCirclesMoving = 0.25f;
    Ref<Transform> leftRod;
    Ref<Transform> rightRod;
    bool processingRodLeft = false;  ///< A move of the rod to a fixed place runs.
    bool processingRodRight = false;
    bool processingBasicMovementRodLeft = false;  ///< A push of the rod runs.
    bool processingBasicMovementRodRight = false;
    Curve movingRodCurve = Curve::Linear(0, 0, 1, 1);
    float durationRodMoving = 0.25f;
    float offsetMove = 0.06f;  ///< Along the rod's local z.
    Ref<Collider> leftFinishZone;
    Ref<Collider> rightFinishZone;
    // Written only when a signal comes from the left finish zone: true on entering, false for
    // another operation. The right flag works the same way.
    bool leftRodeDone = false;  ///< The rod's end is in its finish zone.
    bool rightRodeDone = false;
    Ref<Transform> leftRodBackToStartPositionT;
    Ref<Transform> leftRodBackToTopPositionT;
    Ref<Transform> rightRodBackToStartPositionT;
    Ref<Transform> rightRodBackToTopPositionT;
    Curve movingRodLeftOrRight = Curve::Linear(0, 0, 1, 1);
    // Seconds of a move to a fixed place, during which the game is locked; a push has its own time
    // above.
    float durationLeftOrRightRodMoving = 0.25f;
    RoutineHandle currentMovingObjectLeft;  ///< The host's motions of the last push of each rod.
    RoutineHandle currentMovingObjectRight;
    RoutineHandle pushLeft;  ///< The puzzle's routines of those pushes.
    RoutineHandle pushRight;
};
ENGINE_TYPE(WallMiniGame, KVT::Zelph::Core::MiniGames::BaseMiniGame);

}  // namespace
