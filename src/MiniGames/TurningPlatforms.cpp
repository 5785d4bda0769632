/*
 * Two mechanisms turn scenery in steps and keep their cranks from interfering while a turn runs.
 * In the ladder puzzle a zone of the main crank steps the stored position first and then starts a
 * routine that freezes the cranks, awaits the turn and thaws them. If the ladder crank is off
 * nought, a list of short jerks runs instead and the position stays as it was. The pergola's
 * routine likewise holds, turns and frees its parts, with a flag that makes RotatePergola ignore
 * calls during a turn. In both, code that reads the position mid-turn sees the destination.
 */
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/Managers/CustomCoroutinesManager.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::GameControlingFlagsEnum;
using KVT::Zelph::Core::LogicControllerManager;
using KVT::Zelph::Core::Managers::CustomCoroutinesManager;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;
using PuzzleKit::Ring;

namespace {

/// A turn of the platform by the host, 15 degrees past the step, about its local z.
RoutineHandle TurnPlatform(Ref<Transform> platform, float angle, float duration, const Curve& curve,
                           GameControlingFlagsEnum control) {
    // The host gets a size and a direction flag instead of a signed angle: 90 becomes 105 with the
    // flag false, and -180 becomes 195 with the flag true.
    return CustomCoroutinesManager::Instance()->rotationCustom(platform, duration, curve, 0, 0, std::abs(angle) + 15,
                                                               false, false, angle <= 0, false, control);
}

/// A crank turns a platform left or right between three positions, but only while the ladder crank rests at its start;
/// otherwise the platform only jerks. The graph decides what follows from the signals.
class LadderMiniGame : public PuzzleWithPieces,
                       public IEnterTriggerZoneHandleActionObject,
                       public IReceiveSignalHandler {
public:
    // A left turn steps Default to Nothing to Scaffolding and back to Default, by 90, 180 and 90
    // degrees, so three turns the same way make a full circle. Right turns run through the same
    // cycle backwards.
    enum class CatapultPosition { Scaffolding = -1, Default = 0, Nothing = 1 };
    enum class MoveType { Left, Right };

    /// A piece of the jerk.
    struct PartialMove {
        static void Describe(Type<PartialMove>& type) {
            type.Field("Angle", &PartialMove::Angle)
                .Field("Duration", &PartialMove::Duration)
                .Field("Curve", &PartialMove::Curve);
        }

        float Angle = 0;  ///< Degrees about the platform's local z.
        float Duration = 0;
        Engine::Curve Curve = PuzzleKit::Linear();
    };

    static constexpr char LEFT_MOVE[] = "Left";
    static constexpr char RIGHT_MOVE[] = "Right";
    static constexpr char SCAFFOLD_LADDER[] = "ScaffoldLadder";
    static constexpr char FINISH_LADDER[] = "FinishLadder";
    static constexpr char LADDER_ENTER[] = "LadderEnter";
    static constexpr char TO_SCAFFOLDING[] = "Scaffolding";
    static constexpr char TO_NOTHING[] = "LadderNothingPosition";
    static constexpr char BAD_POSITION_TO_ROTATE[] = "LadderBadPositionToRotate";
    static constexpr char BAD_ROTATION_LADDER_TO_MOVE[] = "BadRotationLadderToMove";
    static constexpr char DEFAULT_TO_DEFAULT_POSITION[] = "DefaultPosition";
    static constexpr char DEFAULT_TO_FIRST_POSITION[] = "FirstPosition";
    static constexpr char DEFAULT_TO_SECOND_POSITION[] = "SecondPosition";
    static constexpr char DEFAULT_TO_THIRD_POSITION[] = "ThirdPosition";

    static void Describe(Type<LadderMiniGame>& type) {
        type.Field("mainCrank", &LadderMiniGame::mainCrank)
            .Field("crankCatapult", &LadderMiniGame::crankCatapult)
            .Field("crankCatapultStage", &LadderMiniGame::crankCatapultStage)
            .Field("cattapultUpStage", &LadderMiniGame::cattapultUpStage)
            .Field("catapult", &LadderMiniGame::catapult)
            .Field("rotationTime", &LadderMiniGame::rotationTime)
            .Field("shorterMoveAudioItem", &LadderMiniGame::shorterMoveAudioItem)
            .Field("phaseCurveRotation", &LadderMiniGame::phaseCurveRotation)
            .Field("rotationTimeForLongMove", &LadderMiniGame::rotationTimeForLongMove)
            .Field("longerMoveAudioItem", &LadderMiniGame::longerMoveAudioItem)
            .Field("longRangephaseCurveRotation", &LadderMiniGame::longRangephaseCurveRotation)
            .Field("badMove", &LadderMiniGame::badMove)
            .Field("positionCatapult", &LadderMiniGame::positionCatapult);
    }

private:
    // The ladder crank itself is not switched here; freezeCranks and thawCranks act on its body.
    void EnablePieces(bool enabled) override {
        PuzzleKit::Enable(*mainCrank, enabled);
        cattapultUpStage->SetEnabled(enabled);
        // Switching off applies in every position, but switching on leaves the crank's stage off
        // while the platform stands at Nothing.
        if (!enabled || CrankStageReachable()) crankCatapultStage->SetEnabled(enabled);
    }

    bool CrankStageReachable() const {
        return positionCatapult == CatapultPosition::Default || positionCatapult == CatapultPosition::Scaffolding;
    }

    // The zone's name alone decides; which object reported it is not looked at.
    void OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject&) override {
        if (triggerZone == LEFT_MOVE || triggerZone == RIGHT_MOVE) {
            // The comparison is exact: a ladder crank left even a fraction of a degree off nought
            // gives the jerk.
            if (crankCatapult->SignedTotalDeltaAngle() == 0) {
                // The argument is worked out before the routine starts, so the position has
                // already stepped when the turn begins. A ladder signal during the turn is
                // answered for the destination.
                StartRoutine(
                    rotateCatapult(getAngleRotation(triggerZone == LEFT_MOVE ? MoveType::Left : MoveType::Right)));
            } else {
                StartRoutine(rotateBadMoveCatapult());
            }
        } else if (triggerZone == SCAFFOLD_LADDER && positionCatapult == CatapultPosition::Scaffolding) {
            // At Scaffolding this zone makes the ladder crank let go and tells the graph; in the
            // other positions the zone has no effect.
            crankCatapult->releaseObject(false);
            sendCustomSignal(BAD_POSITION_TO_ROTATE, true);
        }
    }

    // Tells the graph where the ladder leads when it is entered. Away from Default the position
    // settles it and the ladder crank is not read.
    void OnReceiveSignal(Component&, const std::string& signal, bool) override {
        if (signal != LADDER_ENTER) return;
        switch (positionCatapult) {
        case CatapultPosition::Scaffolding: return sendCustomSignal(TO_SCAFFOLDING);
        case CatapultPosition::Nothing: return sendCustomSignal(TO_NOTHING);
        case CatapultPosition::Default: break;
        }
        // At Default the crank's total decides, by exact comparison. Apart from 0, one to three
        // whole negative turns have a signal: -720 sends SecondPosition, while -540 or 360 sends
        // nothing.
        const float turned = crankCatapult->SignedTotalDeltaAngle();
        if (turned == 0) {
            sendCustomSignal(DEFAULT_TO_DEFAULT_POSITION);
        } else if (turned == -360) {
            sendCustomSignal(DEFAULT_TO_FIRST_POSITION);
        } else if (turned == -720) {
            sendCustomSignal(DEFAULT_TO_SECOND_POSITION);
        } else if (turned == -1080) {
            sendCustomSignal(DEFAULT_TO_THIRD_POSITION);
        }
    }

    /// Steps the position, and gives the turn that takes the platform there.
    float getAngleRotation(MoveType move) {
        using enum CatapultPosition;
        // Each table below lists each named position once as a start, so the lookup finds one row.
        // From Nothing, a left move gives 180 and stores Scaffolding; a right move from there
        // gives -180 and stores Nothing again.
        struct Step {
            CatapultPosition from, to;
            float angle;
        };
        static constexpr Step left[] = {
            {Default, Nothing, 90}, {Nothing, Scaffolding, 180}, {Scaffolding, Default, 90}};
        static constexpr Step right[] = {
            {Default, Scaffolding, -90}, {Scaffolding, Nothing, -180}, {Nothing, Default, -90}};
        for (const Step& step : move == MoveType::Left ? left : right) {
            if (step.from == positionCatapult) {
                positionCatapult = step.to;
                return step.angle;
            }
        }
        // Reached only if the position holds a value outside the three named ones, which then
        // stays as it is.
        return 0;
    }

    // A kinematic body is not driven by forces or contacts, so physics cannot turn either crank
    // while the platform moves. Each call needs a later thawCranks.
    void freezeCranks() {
        crankCatapult->RigidBody()->SetKinematic(true);
        PuzzleKit::Release(*mainCrank);
        mainCrank->RigidBody()->SetKinematic(true);
    }

    void thawCranks() {
        crankCatapult->RigidBody()->SetKinematic(false);
        mainCrank->RigidBody()->SetKinematic(false);
    }

    // Makes one regular step. Both stage colliders go off before the motion and are considered
    // again after it, with the cranks frozen in between.
    Routine rotateCatapult(float angle) {
        freezeCranks();
        cattapultUpStage->SetEnabled(false);
        crankCatapultStage->SetEnabled(false);
        // The tables hold turns of 90 and 180 degrees, so the long sound, time and curve go with
        // the turns between Scaffolding and Nothing.
        const bool longMove = std::abs(angle) > 90;
        PuzzleKit::Play(longMove ? longerMoveAudioItem : shorterMoveAudioItem);
        // This turn hands the host Everything as its control flags and takes no lock of its own,
        // unlike the jerk, which locks through PuzzleKit.
        RoutineHandle turn = TurnPlatform(catapult, angle, longMove ? rotationTimeForLongMove : rotationTime,
                                          longMove ? longRangephaseCurveRotation : phaseCurveRotation,
                                          LogicControllerManager::Everything);
        co_await turn;
        cattapultUpStage->SetEnabled(true);
        // The position is already the new one: after a left turn from Default it is Nothing, so
        // the crank's stage stays off.
        if (CrankStageReachable()) crankCatapultStage->SetEnabled(true);
        thawCranks();
        // Freezing released the main crank, so it is activated again once its body can move.
        PuzzleKit::Activate(*mainCrank);
    }

    // Plays the pieces one after another, each awaited before the next, then sends the signal; an
    // empty list sends it at once. The stored position is not stepped, so the angles must sum to
    // zero, such as 4, -6 and 2, for the platform to end where the position says.
    Routine rotateBadMoveCatapult() {
        for (size_t i = 0; i < badMove.size(); ++i) {
            RoutineHandle jerk = StartRoutine(rotateCatapult(badMove[i].Angle, badMove[i].Duration, badMove[i].Curve));
            co_await jerk;
        }
        sendCustomSignal(BAD_ROTATION_LADDER_TO_MOVE, true);
    }

    // Plays one piece of the jerk. The curve comes by value because a coroutine keeps a reference
    // parameter as a reference, which could outlive what it refers to.
    Routine rotateCatapult(float angle, float duration, Engine::Curve curve) {
        const Vec3 euler = catapult->LocalEulerAngles();
        // The end is fixed before the motion starts: from a z of 30 degrees, an angle of -5 gives
        // 25.
        const Quat end = Quat::Euler(euler.x, euler.y, euler.z + angle);
        // The lock is taken and given back once per piece, so a way out added between the two must
        // unlock as well.
        PuzzleKit::LockEverything();
        freezeCranks();
        RoutineHandle turn = StartRoutine(PuzzleKit::TurnTo(catapult, end, duration, std::move(curve)));
        co_await turn;
        // Sets the exact end whatever the curve's last value was. Each piece starts from the
        // angles it finds, so a small rest would otherwise add up over the list.
        catapult->SetLocalRotation(end);
        thawCranks();
        PuzzleKit::UnlockEverything();
        PuzzleKit::Activate(*mainCrank);
    }

    /// Never solved by itself.
    bool IsMiniGameFinished() override { return correctStageUsage(); }

    Ref<Ring> mainCrank;      ///< Its ranges "Left" and "Right" turn the platform.
    Ref<Ring> crankCatapult;  ///< The ladder crank: at 0 the platform may turn.
    Ref<Collider> crankCatapultStage;
    Ref<Collider> cattapultUpStage;
    Ref<Transform> catapult;
    float rotationTime = 1.5f;  ///< Seconds of a turn of 90 degrees or less.
    std::string shorterMoveAudioItem = "platform_turn1_S";
    Curve phaseCurveRotation = PuzzleKit::Linear();
    // Seconds of a turn of more than 90 degrees, which means the 180 degree steps.
    float rotationTimeForLongMove = 1.5f;
    std::string longerMoveAudioItem = "platform_turn2_S";
    Curve longRangephaseCurveRotation = PuzzleKit::Linear();
    // Played in order when the main crank is used while the ladder crank is off nought.
    std::vector<PartialMove> badMove;
    // Described as a field, so content can give another start. It must match how the platform
    // stands there, since nothing here turns the platform to fit.
    CatapultPosition positionCatapult = CatapultPosition::Default;
};
ENGINE_TYPE(LadderMiniGame, BaseMiniGame);

/// A pergola that the graph turns between two positions. Its crank and physics parts are frozen meanwhile, the crank
/// winds back to nought and the camera points turn with it.
class PergolaRotateMechanism : public BaseMiniGame {
public:
    // Two positions a quarter turn apart: -90 degrees leads to ExitGate and 90 leads back.
    enum class CatapultPosition { Default, ExitGate };

    static void Describe(Type<PergolaRotateMechanism>& type) {
        type.Field("mainCrank", &PergolaRotateMechanism::mainCrank)
            .Field("cameraPoints", &PergolaRotateMechanism::cameraPoints)
            .Field("physicObjectsToHandle", &PergolaRotateMechanism::physicObjectsToHandle)
            .Field("beforePergolaStage", &PergolaRotateMechanism::beforePergolaStage)
            .Field("exitGate", &PergolaRotateMechanism::exitGate)
            .Field("pergola", &PergolaRotateMechanism::pergola)
            .Field("stagePoint", &PergolaRotateMechanism::stagePoint)
            .Field("stagePointAngle", &PergolaRotateMechanism::stagePointAngle)
            .Field("rotationTime", &PergolaRotateMechanism::rotationTime)
            .Field("phaseCurveRotation", &PergolaRotateMechanism::phaseCurveRotation)
            .Field("phaseCurveRotationCrank", &PergolaRotateMechanism::phaseCurveRotationCrank)
            .Field("phaseCurveRotationStagePoint", &PergolaRotateMechanism::phaseCurveRotationStagePoint)
            .Field("runningRotatePergola", &PergolaRotateMechanism::runningRotatePergola)
            .Field("pergolaPosition", &PergolaRotateMechanism::pergolaPosition)
            .Method("RotatePergola", &PergolaRotateMechanism::RotatePergola)
            .Method("loadPergolaToExitGate", &PergolaRotateMechanism::loadPergolaToExitGate)
            .Method("handleStageCollider", &PergolaRotateMechanism::handleStageCollider);
    }

    /// One turn at a time.
    void RotatePergola() {
        // The flag is tested first, so an ignored call does not flip the position through
        // getAngleRotation.
        if (!runningRotatePergola) StartRoutine(rotateCatapult(getAngleRotation(), false));
    }

    /// Restores a turned pergola at once. It turns whatever the position, so it is called once after a load.
    void loadPergolaToExitGate() { StartRoutine(rotateCatapult(getAngleRotation(), true)); }

    // Switches on the collider of the current position and leaves the other alone. After a turn
    // just one is on, because HoldParts switched both off; called by itself, it does not switch
    // the old one off.
    void handleStageCollider() {
        if (pergolaPosition == CatapultPosition::ExitGate) exitGate->SetEnabled(true);
        if (pergolaPosition == CatapultPosition::Default) beforePergolaStage->SetEnabled(true);
    }

private:
    // Flips the stored position as well as giving the angle, so each call must be followed by its
    // turn, or the position and the pergola part ways.
    float getAngleRotation() {
        const bool toExitGate = pergolaPosition == CatapultPosition::Default;
        pergolaPosition = toExitGate ? CatapultPosition::ExitGate : CatapultPosition::Default;
        return toExitGate ? -90 : 90;
    }

    static void Freeze(Ring& part) {
        part.RigidBody()->SetKinematic(true);
        part.RigidBody()->SetFrozen(Engine::Freeze::All);
        part.SetEnabled(false);
    }

    /// Ends every snap and holds the crank and the physics parts still, with both stages' colliders off.
    void HoldParts() {
        // A part frozen while it snaps would never end its snap, nor give back the snap's lock.
        mainCrank->HandleFinishAO();
        // All snaps end before the first part is frozen, hence a loop separate from the one below.
        for (const Ref<Ring>& part : physicObjectsToHandle) part->HandleFinishAO();
        PuzzleKit::Release(*mainCrank);
        Freeze(*mainCrank);
        beforePergolaStage->SetEnabled(false);
        exitGate->SetEnabled(false);
        for (const Ref<Ring>& part : physicObjectsToHandle) Freeze(*part);
    }

    /// Lets the crank, wound back to nought, and the physics parts move again from where they stand.
    void FreeParts() {
        // The winding has ended by now; setting the rotation outright removes any rest left by its
        // curve.
        mainCrank->GetTransform().SetLocalRotation(Quat::Identity);
        mainCrank->RigidBody()->SetKinematic(false);
        // The crank's position stays frozen, so that it can turn but not shift, while the physics
        // parts below lose all constraints.
        mainCrank->RigidBody()->SetFrozen(Engine::Freeze::Position);
        mainCrank->hardInitAO();
        // The total is zeroed along with the rotation, or the next use would count on from the old
        // angle.
        mainCrank->SetSignedTotalDeltaAngle(0);
        for (const Ref<Ring>& part : physicObjectsToHandle) {
            part->hardInitAO();
            part->RigidBody()->SetKinematic(false);
            part->RigidBody()->SetFrozen(Engine::Freeze::None);
        }
    }

    // Serves both the played turn and the load. The motions start together and share one duration,
    // so waiting for the crank's winding covers the others.
    Routine rotateCatapult(float angle, bool load) {
        runningRotatePergola = true;
        PuzzleKit::LockEverything();
        HoldParts();

        // A load takes the same steps with a duration of 0, except that the stage point is left
        // alone.
        const float duration = load ? 0 : rotationTime;
        // No control flags are passed, since this routine holds its own lock until the parts are
        // free.
        TurnPlatform(pergola, angle, duration, phaseCurveRotation, {});
        if (!load) {
            // The direction flag follows the sign of the angle, so the way back turns the point
            // opposite to the way out.
            CustomCoroutinesManager::Instance()->rotationCustom(stagePoint, duration, phaseCurveRotationStagePoint, 0,
                                                                stagePointAngle, 0, false, angle > 0, false, true);
        }
        RoutineHandle winding = StartRoutine(
            PuzzleKit::TurnTo(mainCrank->GetTransform(), Quat::Identity, duration, phaseCurveRotationCrank));
        co_await winding;

        FreeParts();
        for (const Ref<Transform>& point : cameraPoints) {
            const Vec3 euler = point->LocalEulerAngles();
            // Shifts the heading by the step itself, without the 15 degrees added for the pergola:
            // a y of 30 becomes -60 on the way to the gate.
            point->SetLocalEulerAngles({euler.x, euler.y + angle, euler.z});
        }
        PuzzleKit::UnlockEverything();
        PuzzleKit::Activate(*mainCrank);
        // Cleared after the parts are free and the cameras shifted, so RotatePergola cannot start
        // a new turn over a half-restored state.
        runningRotatePergola = false;
        handleStageCollider();
    }

    /// Nothing asks: the graph drives the mechanism.
    bool IsMiniGameFinished() override { return false; }

    Ref<Ring> mainCrank;
    std::vector<Ref<Transform>> cameraPoints;      ///< Turned with the pergola.
    std::vector<Ref<Ring>> physicObjectsToHandle;  ///< Frozen while it turns.
    Ref<Collider> beforePergolaStage;
    Ref<Collider> exitGate;
    Ref<Transform> pergola;
    Ref<Transform> stagePoint;  ///< Turned about the world's vertical.
    float stagePointAngle = 0;  ///< Degrees.
    // Seconds, shared by the pergola, the stage point and the crank's winding.
    float rotationTime = 1.5f;
    Curve phaseCurveRotation = PuzzleKit::Linear();
    Curve phaseCurveRotationCrank = PuzzleKit::Linear();
    Curve phaseCurveRotationStagePoint = PuzzleKit::Linear();
    bool runningRotatePergola = false;
    CatapultPosition pergolaPosition = CatapultPosition::Default;
};
ENGINE_TYPE(PergolaRotateMechanism, BaseMiniGame);

}  // namespace
