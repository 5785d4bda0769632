/*
 * Runs a three-phase ball game through event handlers and timed routines. The arrow's first
 * trigger zone starts phase one; then the plunger pushes the current ball, and the signals
 * BallHit, BallReset and FinishBall each start a routine that parks the ball, waits and frees it.
 * The finish routine moves on to the next phase or, after the third, asks for the end of the game.
 * They share the current phase record and a flag for a ball in the labyrinth, which holds back the
 * plunger and further hits.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/Managers/AchievementManager.h"
#include "KVT/Zelph/Core/Managers/CustomCoroutinesManager.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::Managers::CustomCoroutinesManager;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;
using PuzzleKit::Switch;

namespace {

/// A ball run in three phases. A plunger shoots each phase's ball, an arrow swings the gates between the red and the
/// green path, and sensors say when the ball hits its target, falls out or reaches the finish. Covers rise as the
/// phases advance; playing all three without a reset earns an achievement.
class HerbariumMiniGame : public BaseMiniGame,
                          public IEnterTriggerZoneHandleActionObject,
                          public IPointerUpHandleActionObject,
                          public IReceiveSignalHandlerOnZone {
public:
    // The values must stay consecutive and in playing order, since the finish routine gets the
    // next phase by adding one to the current number.
    enum class PhaseMiniGame { None = -1, First, Second, Third };
    /// Tells only whether the arrow has switched the gates: the two colours are one value.
    enum class StateArrow { Both = 0, Red = 1, Green = 1 };

    // Routines and the current and previous pointers hold addresses of these records inside
    // `phasesMiniGame`, so that vector must not grow or be reordered during play.
    struct Phase {
        static void Describe(Type<Phase>& type) {
            type.Field("dynamicExcludedColliders", &Phase::dynamicExcludedColliders)
                .Field("phase", &Phase::phase)
                .Field("rbBall", &Phase::rbBall)
                .Field("colBall", &Phase::colBall)
                .Field("coversMeshes", &Phase::coversMeshes)
                .Field("parentStartPositionBall", &Phase::parentStartPositionBall);
        }

        // An entry takes effect only if the same collider is also in `dynamicBottomColliders`, the
        // list that is walked when the floors are set.
        std::vector<Ref<Collider>> dynamicExcludedColliders;  ///< Floor pieces that are off in this phase.
        PhaseMiniGame phase = PhaseMiniGame::First;
        Ref<Rigidbody> rbBall;  ///< Its object is what a launch moves; as a rule that of `colBall` too.
        Ref<Collider> colBall;  ///< Its object is what parking moves.
        // A cover that the phase before also lists is skipped, so a list may repeat covers that
        // are already up.
        std::vector<Ref<Transform>> coversMeshes;  ///< Raised as this phase begins.
        Ref<Transform> parentStartPositionBall;    ///< Where a reset puts the ball.
    };

    static constexpr char GREEN_GATES[] = "GREEN_GATES";
    static constexpr char RED_GATES[] = "RED_GATES";

    // The arrow state, the labyrinth flag and the phase pointers are not described here; the phase
    // and the reset count are offered through getters only.
    static void Describe(Type<HerbariumMiniGame>& type) {
        type.Field("staticColliders", &HerbariumMiniGame::staticColliders)
            .Field("redColliders", &HerbariumMiniGame::redColliders)
            .Field("greenColliders", &HerbariumMiniGame::greenColliders)
            .Field("dynamicBottomColliders", &HerbariumMiniGame::dynamicBottomColliders)
            .Field("ballHitCollider", &HerbariumMiniGame::ballHitCollider)
            .Field("phasesMiniGame", &HerbariumMiniGame::phasesMiniGame)
            .Field("coverPhaseCurve", &HerbariumMiniGame::coverPhaseCurve)
            .Field("screw", &HerbariumMiniGame::screw)
            .Field("tmpCollisionScrew", &HerbariumMiniGame::tmpCollisionScrew)
            .Field("arrow", &HerbariumMiniGame::arrow)
            .Field("shotPower", &HerbariumMiniGame::shotPower)
            .Field("powerShotFromScrew", &HerbariumMiniGame::powerShotFromScrew)
            .Field("powerShotStart", &HerbariumMiniGame::powerShotStart)
            .Field("powerShotToLabyrint", &HerbariumMiniGame::powerShotToLabyrint)
            .Field("ballStartLabyrintPosition", &HerbariumMiniGame::ballStartLabyrintPosition)
            .Field("ballFallFinishPosition", &HerbariumMiniGame::ballFallFinishPosition)
            .Field("secondsWaitForResetBall", &HerbariumMiniGame::secondsWaitForResetBall)
            .Field("secondsWaitForShotBallIntoLabyrint", &HerbariumMiniGame::secondsWaitForShotBallIntoLabyrint)
            .Field("waitForFinishPositionBall", &HerbariumMiniGame::waitForFinishPositionBall)
            .Field("leftRedGates", &HerbariumMiniGame::leftRedGates)
            .Field("rightRedGates", &HerbariumMiniGame::rightRedGates)
            .Field("phaseCurveRedGates", &HerbariumMiniGame::phaseCurveRedGates)
            .Field("leftGreenGates", &HerbariumMiniGame::leftGreenGates)
            .Field("rightGreenGates", &HerbariumMiniGame::rightGreenGates)
            .Field("phaseCurveGreenGates", &HerbariumMiniGame::phaseCurveGreenGates)
            .Field("tmpGreenMoveLeft", &HerbariumMiniGame::tmpGreenMoveLeft)
            .Field("tmpGrenMoveRight", &HerbariumMiniGame::tmpGrenMoveRight)
            .Field("tmpRedMoveLeft", &HerbariumMiniGame::tmpRedMoveLeft)
            .Field("tmpRedMoveRight", &HerbariumMiniGame::tmpRedMoveRight)
            .Field("tmpGreenMoveLeftStart", &HerbariumMiniGame::tmpGreenMoveLeftStart)
            .Field("tmpGrenMoveRightStart", &HerbariumMiniGame::tmpGrenMoveRightStart)
            .Field("tmpRedMoveLeftStart", &HerbariumMiniGame::tmpRedMoveLeftStart)
            .Field("tmpRedMoveRightStart", &HerbariumMiniGame::tmpRedMoveRightStart)
            .Field("switchPathsAudioItem", &HerbariumMiniGame::switchPathsAudioItem)
            .Field("ballHitAudioItem", &HerbariumMiniGame::ballHitAudioItem)
            .Field("springReleaseAudioItem", &HerbariumMiniGame::springReleaseAudioItem)
            .Field("achieActiveReader", &HerbariumMiniGame::achieActiveReader)
            .Property("currentPhase", &HerbariumMiniGame::CurrentPhase)
            .Property("countActions", &HerbariumMiniGame::CountActions)
            .Method("loadFinishMiniGame", &HerbariumMiniGame::loadFinishMiniGame);
    }

    void enterMiniGame() override {
        BaseMiniGame::enterMiniGame();
        Switch(staticColliders, true);
        // Until the arrow has chosen a path, both sets of walls stand. Afterwards the choice made
        // by the last swing is left as it is, so entering again does not close the open path.
        if (arrowState == StateArrow::Both) {
            Switch(redColliders, true);
            Switch(greenColliders, true);
        }
        // With no phase begun yet this turns every floor piece on; on a later entry it restores
        // the gaps of the phase under way.
        enableDynamicCollidersByPhase();
        PuzzleKit::Activate(*screw);
        tmpCollisionScrew->SetEnabled(true);
        PuzzleKit::Activate(*arrow);
        ballHitCollider->SetEnabled(true);
    }

    // Phase, reset count and gate choice are not cleared here, so a player who leaves halfway
    // finds the run where it stood.
    void exitMiniGame() override {
        BaseMiniGame::exitMiniGame();
        PuzzleKit::Release(*screw);
        PuzzleKit::Release(*arrow);
        ballHitCollider->SetEnabled(false);
    }

    /// Shows the solved look after a load.
    void loadFinishMiniGame() {
        // No previous record is set on this path, so every cover that the third record lists is
        // raised, including those that normal play would have skipped as already up.
        currentPhase = PhaseMiniGame::Third;
        currentPhaseObject = phaseRecord(currentPhase);
        rotateCoversByPhase();
    }

    PhaseMiniGame CurrentPhase() const { return currentPhase; }
    int CountActions() const { return countActions; }

private:
    // Returns null if no record carries the phase, which callers must check; if two records carry
    // the same phase, the first one wins.
    Phase* phaseRecord(PhaseMiniGame phase) {
        const auto found = std::ranges::find(phasesMiniGame, phase, &Phase::phase);
        return found == phasesMiniGame.end() ? nullptr : &*found;
    }

    void enableDynamicCollidersByPhase() const {
        for (const Ref<Collider>& floor : dynamicBottomColliders) {
            // A floor piece is on unless the current record lists it, so pieces left out in the
            // last phase come back by themselves when the next one begins.
            floor->SetEnabled(!currentPhaseObject ||
                              std::ranges::find(currentPhaseObject->dynamicExcludedColliders, floor) ==
                                  currentPhaseObject->dynamicExcludedColliders.end());
        }
    }

    void rotateCoversByPhase() const {
        if (!currentPhaseObject) return;
        for (const Ref<Transform>& cover : currentPhaseObject->coversMeshes) {
            if (previousPhaseObject &&
                std::ranges::find(previousPhaseObject->coversMeshes, cover) != previousPhaseObject->coversMeshes.end())
                continue;
            // The target is counted from where the cover is now, so a second call for the same
            // phase would raise it by another 0.0307.
            CustomCoroutinesManager::Instance()->move(cover, cover->LocalPosition() + Vec3{0, 0.0307f, 0}, 0.3f,
                                                      coverPhaseCurve, false);
        }
    }

    void launchBall(const Phase& phase) const {
        phase.colBall->SetEnabled(true);
        // The body has to stop being kinematic before the push, because a kinematic body does not
        // respond to forces.
        phase.rbBall->SetKinematic(false);
        phase.rbBall->SetUseGravity(true);
        phase.rbBall->AddForce(phase.rbBall->GetTransform().Up() * powerShotStart);
        // From here the ball hangs under the launch seat and follows it; parking moves it to
        // another parent later.
        phase.rbBall->GetTransform().SetParent(tmpCollisionScrew->GetTransform());
    }

    // Expects `currentPhase`, and `previousPhaseObject` if there was one, to be set already. If
    // the phase has no record, the current pointer becomes null, and the plunger and the sensors
    // then do nothing.
    void beginPhase() {
        currentPhaseObject = phaseRecord(currentPhase);
        if (!currentPhaseObject) return;
        launchBall(*currentPhaseObject);
        rotateCoversByPhase();
        enableDynamicCollidersByPhase();
    }

    // Takes the ball out of the physics first and then snaps it onto `place` with a zero offset,
    // no turn and unit scale, so nothing of its last flight shows in its pose. It stays there
    // until `setFree` or `launchBall` gives it back to the physics.
    static void park(const Phase& phase, Ref<Transform> place) {
        phase.rbBall->SetKinematic(true);
        phase.rbBall->SetUseGravity(false);
        phase.colBall->SetEnabled(false);
        Transform& ball = phase.colBall->GetTransform();
        ball.SetParent(place, Keep::LocalPose);
        ball.SetLocalPosition(Vec3::Zero);
        ball.SetLocalRotation(Quat::Identity);
        ball.SetLocalScale(Vec3::One);
    }

    // Undoes the physics half of `park` only: the ball keeps its parent and gets no push, which
    // the caller adds if it wants one.
    static void setFree(const Phase& phase) {
        phase.rbBall->SetKinematic(false);
        phase.rbBall->SetUseGravity(true);
        phase.colBall->SetEnabled(true);
    }

    void OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject& currentAO) override {
        // Both pieces report through this one handler, so the sender decides what the zone means;
        // the zone's name matters for the arrow alone.
        if (&currentAO == arrow.Get()) {
            arrowEntered(triggerZone);
        } else if (&currentAO == screw.Get()) {
            plungerReleased();
        }
    }

    void arrowEntered(const std::string& triggerZone) {
        // Any zone starts the first phase, whatever its name, and this happens before the gates
        // swing. Later zones find the phase set and only move the gates.
        if (currentPhase == PhaseMiniGame::None) {
            currentPhase = PhaseMiniGame::First;
            beginPhase();
        }
        if (triggerZone == RED_GATES) {
            // Red wings go to their moved poses and green ones back to their start, so the red
            // walls drop away while the green ones block.
            swingGates(redColliders, greenColliders, {tmpRedMoveRight, tmpRedMoveLeft},
                       {tmpGrenMoveRightStart, tmpGreenMoveLeftStart});
        } else if (triggerZone == GREEN_GATES) {
            swingGates(greenColliders, redColliders, {tmpRedMoveRightStart, tmpRedMoveLeftStart},
                       {tmpGrenMoveRight, tmpGreenMoveLeft});
        }
    }

    /// The poses are those of the right wing and then the left, of each colour.
    void swingGates(const std::vector<Ref<Collider>>& opened, const std::vector<Ref<Collider>>& closed,
                    std::pair<Ref<Transform>, Ref<Transform>> red, std::pair<Ref<Transform>, Ref<Transform>> green) {
        PuzzleKit::Play(switchPathsAudioItem);
        auto& mover = *CustomCoroutinesManager::Instance();
        mover.move(rightRedGates, red.first, 0.1f, phaseCurveRedGates, false);
        mover.move(leftRedGates, red.second, 0.1f, phaseCurveRedGates, false);
        mover.move(rightGreenGates, green.first, 0.1f, phaseCurveGreenGates, false);
        mover.move(leftGreenGates, green.second, 0.1f, phaseCurveGreenGates, false);
        // The walls change at once, while the wings still need 0.1 to reach their poses, so the
        // ball meets the new path before the swing has ended.
        Switch(opened, false);
        Switch(closed, true);
        // Stored for either colour, as both share the value 1; what counts is that it is no longer
        // `Both`.
        arrowState = StateArrow::Red;
    }

    void plungerReleased() {
        // A push makes sense only for a ball waiting at the seat: before the first phase there is
        // none, and in the labyrinth the plunger must not reach it.
        if (!currentPhaseObject || ballFallOutInLabyrint) return;
        if (InMiniGame()) PuzzleKit::Play(springReleaseAudioItem);
        // The curve turns the stored pull into a strength: if it gives 0.5 and the factor is 2,
        // the force is 1 along the fixed left axis, however the ball itself is turned.
        currentPhaseObject->rbBall->AddForce(Vec3::Left * shotPower.Evaluate(lastHoldPhaseFromScrew) *
                                             powerShotFromScrew);
    }

    void OnPointerUpActionObject(PointerEvent&, BaseActionObject&) override {
        // The pull is noted at let-go because the shot follows later, when the plunger enters its
        // zone, and its phase there need not be the one the player chose. Letting go of any piece
        // refreshes it, as the sender is not looked at.
        lastHoldPhaseFromScrew = screw->GetPhaseofAOFromStartToEnd();
    }

    /// Entering and leaving a sensor are the same to it. Before the first phase there is no ball to speak of.
    void OnReceiveSignalZone(Component&, ZoneOperation, const std::string& signal, bool) override {
        if (!currentPhaseObject) return;
        if (signal == "BallHit") {
            // The target signals on entering and on leaving, so the flag keeps one shot from
            // starting this routine again while the ball is in the labyrinth.
            if (!ballFallOutInLabyrint) StartRoutine(setBallToStartPositionByPhase(currentPhaseObject));
        } else if (signal == "BallReset") {
            // Counted over all three phases and never set back here, so a single reset in any
            // phase rules out the achievement.
            ++countActions;
            StartRoutine(resetBallToStartPositionByPhase(currentPhaseObject));
        } else if (signal == "FinishBall") {
            StartRoutine(resetBallToFinishPosition(currentPhaseObject));
        }
    }

    // The phase is handed in rather than read after the wait, so the routine keeps to the ball it
    // parked even if the current phase has changed meanwhile.
    Routine setBallToStartPositionByPhase(const Phase* phase) {
        // Set before the wait, so that plunger and target are already held off while the ball is
        // parked.
        ballFallOutInLabyrint = true;
        park(*phase, ballStartLabyrintPosition);
        co_await Seconds{secondsWaitForShotBallIntoLabyrint};
        PuzzleKit::Play(ballHitAudioItem);
        setFree(*phase);
        // Parking cleared the ball's own turn, so where body and collider share an object, its
        // down is that of the labyrinth start, and the force drives it in that way.
        phase->rbBall->AddForce(-phase->rbBall->GetTransform().Up() * powerShotToLabyrint);
    }

    // Brings a lost ball back to its start and launches it anew after the wait. Control is locked
    // throughout, and the unlock must stay on the same path as the lock.
    Routine resetBallToStartPositionByPhase(const Phase* phase) {
        PuzzleKit::Play(ballHitAudioItem);
        PuzzleKit::LockEverything();
        // The ball counts as waiting at the seat again, which lets the plunger push it and the
        // target take a new hit.
        ballFallOutInLabyrint = false;
        park(*phase, phase->parentStartPositionBall);
        co_await Seconds{secondsWaitForResetBall};
        launchBall(*phase);
        PuzzleKit::UnlockEverything();
    }

    // Parks the ball at the finish, frees it after the wait and then decides how the run goes on.
    // The next phase brings its own record, and this ball stays under the finish position.
    Routine resetBallToFinishPosition(const Phase* phase) {
        PuzzleKit::Play(ballHitAudioItem);
        PuzzleKit::LockEverything();
        ballFallOutInLabyrint = false;
        park(*phase, ballFallFinishPosition);
        co_await Seconds{waitForFinishPositionBall};
        setFree(*phase);
        phase->rbBall->GetTransform().SetParent(ballFallFinishPosition);
        PuzzleKit::UnlockEverything();
        // Control is unlocked before this choice, so both the end of the game and the next phase
        // begin with the lock released.
        if (currentPhase == PhaseMiniGame::Third) {
            if (countActions == 0) KVT::Zelph::Core::Managers::AchievementManager::Unlock(achieActiveReader);
            CheckEndMiniGame();
        } else {
            currentPhase = static_cast<PhaseMiniGame>(static_cast<int>(currentPhase) + 1);
            // Has to come before `beginPhase`, which replaces the current pointer; the covers are
            // compared with this record. If the second phase lists A and the third lists A and B,
            // the third raises only B.
            previousPhaseObject = currentPhaseObject;
            beginPhase();
        }
    }

    // More than a question: when the answer is yes, it also leaves the game and turns off the
    // floor pieces and both paths' walls. Code that merely wants to know the state should not call
    // it.
    bool IsMiniGameFinished() override {
        if (!correctStageUsage()) return false;
        exitMiniGame();
        Switch(dynamicBottomColliders, false);
        Switch(redColliders, false);
        Switch(greenColliders, false);
        return true;
    }

    std::vector<Ref<Collider>> staticColliders;
    std::vector<Ref<Collider>> redColliders;  ///< Walls of the red path.
    std::vector<Ref<Collider>> greenColliders;
    std::vector<Ref<Collider>> dynamicBottomColliders;  ///< Floor pieces that a phase may leave out.
    Ref<Collider> ballHitCollider;                      ///< The ball's target.
    std::vector<Phase> phasesMiniGame;
    Curve coverPhaseCurve = PuzzleKit::Linear();
    Ref<SnapLinearBasicMovementCustomDefinedActionObject> screw;  ///< The plunger.
    Ref<Collider> tmpCollisionScrew;        ///< The launch seat, under whose transform a waiting ball hangs.
    Ref<PuzzleKit::Ring> arrow;             ///< Swings the gates.
    Curve shotPower = PuzzleKit::Linear();  ///< Of the plunger's pull.
    // Multiplies the value of `shotPower`, whereas the two forces below are used as they are.
    float powerShotFromScrew = 2;
    float powerShotStart = 20;
    float powerShotToLabyrint = 20;
    Ref<Transform> ballStartLabyrintPosition;
    Ref<Transform> ballFallFinishPosition;
    float secondsWaitForResetBall = 2;
    float secondsWaitForShotBallIntoLabyrint = 2;
    float waitForFinishPositionBall = 1;
    Ref<Transform> leftRedGates;
    Ref<Transform> rightRedGates;
    Curve phaseCurveRedGates = PuzzleKit::Linear();
    Ref<Transform> leftGreenGates;
    Ref<Transform> rightGreenGates;
    Curve phaseCurveGreenGates = PuzzleKit::Linear();
    Ref<Transform> tmpGreenMoveLeft;  ///< The wings' moved poses; only their local positions count.
    Ref<Transform> tmpGrenMoveRight;
    Ref<Transform> tmpRedMoveLeft;
    Ref<Transform> tmpRedMoveRight;
    Ref<Transform> tmpGreenMoveLeftStart;
    Ref<Transform> tmpGrenMoveRightStart;
    Ref<Transform> tmpRedMoveLeftStart;
    Ref<Transform> tmpRedMoveRightStart;
    std::string switchPathsAudioItem = "herb_path_switch_S";
    std::string ballHitAudioItem = "ball_return_S";
    std::string springReleaseAudioItem = "spring_release_S";
    Ref<AchievementIDHolder> achieActiveReader;  ///< For three phases without a reset.

    float lastHoldPhaseFromScrew = 0;  ///< The plunger's phase when the pointer last let go.
    StateArrow arrowState = StateArrow::Both;
    PhaseMiniGame currentPhase = PhaseMiniGame::None;
    // Null until the first phase begins or a solved game is loaded, and the common test for
    // whether there is a ball to act on.
    Phase* currentPhaseObject = nullptr;
    // Set only on moving from one phase to the next, so it is null throughout the first.
    Phase* previousPhaseObject = nullptr;
    bool ballFallOutInLabyrint = false;  ///< The ball is on its way into, or in, the labyrinth.
    int countActions = 0;                ///< Resets so far.
};
ENGINE_TYPE(HerbariumMiniGame, BaseMiniGame);

}  // namespace
