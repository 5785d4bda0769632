#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/Curve.h"
#include "Engine/Physics/Collider.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/InputControl/Observers.h"
#include "KVT/Zelph/Core/InputControl/SendSignals.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

/// Two lamps shine on a chain of mirrors, and whichever lamp heads the light reaches say so to the stage's graph,
/// which decides when the puzzle is solved. A lever slides the main mirror between two stops, turning it half a turn on
/// one of its ranges; four dials turn and shift the side mirrors. Every beam is a stretched copy of a template hung on
/// its mirror, walked again each frame while anything moves.
class ShiftingMirrorMiniGame : public PuzzleWithPieces,
                               public KVT::Zelph::Core::InputControl::IEnterTriggerZoneHandleActionObject,
                               public KVT::Zelph::Core::InputControl::IReceiveSignalHandlerOnZone,
                               public KVT::Zelph::Core::InputControl::IEndSnappingHandlerActionObject,
                               public KVT::Zelph::Core::InputControl::IStartSnappingHandlerActionObject,
                               public KVT::Zelph::Core::InputControl::IMovingHandlerActionObject {
public:
    using Dial = KVT::Zelph::Core::InputControl::SnapNormalRotationActionObject;
    using BaseActionObject = KVT::Zelph::Core::InputControl::BaseActionObject;
    using ValueNode = KVT::Zelph::Core::Graphs::Value::ValueNode;

    struct MainMirror {
        enum class Position { Right, Left };
        enum class Rotation { Start, Rotated };

        static void Describe(Engine::Type<MainMirror>& type);

        Engine::Ref<Engine::Transform> mirror;
        Engine::Ref<Engine::Transform> startPosition;  ///< Its local position is the stop `Right`.
        Engine::Ref<Engine::Transform> endPosition;    ///< Its local position is the stop `Left`.
        Position currentPosition = Position::Right;
        Rotation currentRotation = Rotation::Start;
        float movePositionTime = 2;  ///< Seconds.
        Engine::Curve moveCurve = Engine::Curve::Linear(0, 0, 1, 1);
        float rotationTime = 2;  ///< Seconds.
        Engine::Curve rotationCurve = Engine::Curve::Linear(0, 0, 1, 1);
    };

    /// The rod and cogs that play when the lever reaches one of its two ranges.
    struct MirrorDescription {
        enum class OperationMirror { Move, MoveAndRotate };

        static void Describe(Engine::Type<MirrorDescription>& type);

        Engine::Ref<KVT::Zelph::Core::InputControl::BaseServeObserver> observerMoveMirror;  ///< Off while it plays.
        Engine::Ref<Engine::Transform> rod;
        Engine::Ref<Engine::Transform> startRodPosition;  ///< The rod goes back to its local position.
        std::vector<Engine::Ref<Engine::Transform>> shiftingCogs;
    };

    /// A lamp head's trigger, and the mirror whose beam may set it off.
    struct FinishCycloLampPairs {
        static void Describe(Engine::Type<FinishCycloLampPairs>& type);

        Engine::Ref<KVT::Zelph::Core::InputControl::SendSignalOnTriggerCollider> triggerCollider;
        Engine::Ref<Engine::Collider> parentReflectionCollider;
    };

    static void Describe(Engine::Type<ShiftingMirrorMiniGame>& type);

    bool MainMirrorByLeverOpen() const { return PuzzleKit::IsSet(mainMirrorByLeverOpen); }

    /// Restoring after a load: each sets the puzzle's state alone and moves nothing.
    void loadShiftinMirrorPosition() { mainMirror.currentPosition = MainMirror::Position::Left; }
    void loadShiftinMirrorRotation() { mainMirror.currentRotation = MainMirror::Rotation::Rotated; }
    /// Draws a source's beams at once, along the direction the source was authored with.
    void loadLeftRay();
    void loadRightRay();
    /// The light travels from a source, mirror by mirror, with the camera's target following it, then says
    /// "FINISH_RAY". The player's powers are locked meanwhile.
    void startLeftRay();
    void startRightRay();
    void enableRayUpdate(bool enable) { updateRay = enable; }

private:
    void EnablePieces(bool enabled) override;

    using Colliders = std::vector<Engine::Ref<Engine::Collider>>;
    struct Shone {
        Engine::Ref<Engine::Collider> collider;
        Engine::Vec3 point;
        Engine::Vec3 normal;
        float distance;
    };

    void Wake() override;
    void FrameStep() override;
    bool IsMiniGameFinished() override { return correctStageUsage(); }

    void OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject& currentAO) override;
    void OnReceiveSignalZone(Engine::Component& from, KVT::Zelph::Core::InputControl::ZoneOperation zoneOperation,
                             const std::string& signal, bool sendOutOfCurrentStage) override;
    void OnEndSnappingActionObject(bool controledByUser, BaseActionObject& currentAO) override;
    void OnStartSnappingActionObject(bool, BaseActionObject&) override { updateRay = true; }
    void OnMovingActionObject(bool controlledByUser, BaseActionObject& currentAO) override;

    /// The beam that hangs on a reflecting collider, or none.
    Engine::Ref<Engine::Transform> BeamOf(const Engine::Collider& collider) const;
    /// Where a ray from the beam along the light meets a mirror or a lamp head first.
    std::optional<Shone> Cast(const Engine::Transform& beam, Engine::Vec3 direction) const;
    static void Aim(Engine::Transform& beam, Engine::Vec3 direction, Engine::Vec3 from, float distance);

    void startRayFrom(Engine::Ref<Engine::Transform> beam, Engine::Vec3 direction, Engine::Vec3 from,
                      Colliders& hitColliders);
    void updateRays();
    void EnableBeamColliders(bool enable);
    void SendToGraph(const std::string& signal) { sendCustomSignal(signal, currentGraphHandler, false); }

    Engine::Routine customRayCor(Engine::Ref<Engine::Transform> source, Engine::Vec3 direction, Engine::Vec3 from,
                                 std::string finishSignal, Engine::Ref<Engine::SceneObject> receiver,
                                 Engine::Ref<Engine::Transform> cameraTarget);
    Engine::Routine startRayFromCor(Engine::Ref<Engine::Transform> beam, Engine::Vec3 direction, Engine::Vec3 from,
                                    Engine::Ref<Engine::Transform> cameraTarget, std::shared_ptr<Colliders> reached);
    Engine::Routine handleLeverProcess(MirrorDescription* mirror, MirrorDescription::OperationMirror operation);
    Engine::Routine waitForCorrectPosition();

    bool IsLeftDial(const BaseActionObject& ao) const;
    bool IsRightDial(const BaseActionObject& ao) const;

    Engine::Ref<Dial> mirrorLever;
    MainMirror mainMirror;
    MirrorDescription moveAndRotate;
    MirrorDescription move;
    Engine::Ref<Engine::SceneObject> beamPrefab;  ///< Its first child carries the collider and is stretched.
    Colliders reflectionColliders;
    float lightSpeed = 5;  ///< Scene units a second.
    Engine::Curve speedCurve = Engine::Curve::Linear(0, 0, 1, 1);
    Engine::Ref<Engine::SceneObject> IReceiveSignalHandlerFinishLeftRayCutScene;
    Engine::Ref<Engine::Transform> startLeftRayGO;
    Engine::Ref<Engine::Transform> targetCameraLeftRay;
    Engine::Ref<Engine::SceneObject> IReceiveSignalHandlerFinishRightRayCutScene;
    Engine::Ref<Engine::Transform> startRightRayGO;
    Engine::Ref<Engine::Transform> targetCameraRightRay;
    Engine::Ref<ValueNode> mainMirrorByLeverOpen;
    Engine::Ref<ValueNode> shiftingMirrorRotation;  ///< 0 Start, 1 Rotated.
    Engine::Ref<ValueNode> shiftingMirrorPosition;  ///< 0 Right, 1 Left.
    Engine::Ref<Dial> shiftingMirorLeftRotation;
    Engine::Ref<Dial> shiftingMirorLeftPosition;
    Engine::Ref<ValueNode> shiftingMirrorLeftRotation;
    Engine::Ref<ValueNode> shiftingMirrorLeftPosition;
    Engine::Ref<Dial> shiftingMirorRightRotation;
    Engine::Ref<Dial> shiftingMirorRightPosition;
    Engine::Ref<ValueNode> shiftingMirrorRightRotation;
    Engine::Ref<ValueNode> shiftingMirrorRightPosition;
    std::vector<FinishCycloLampPairs> finishPairLamps;
    Engine::Ref<Engine::SceneObject> firstCycloHead;
    Engine::Ref<Engine::SceneObject> secondCycloHead;
    Engine::Ref<Engine::SceneObject> thirdCycloHead;
    Engine::Ref<Engine::SceneObject> fourthCycloHead;
    Engine::Ref<Engine::SceneObject> fifthCycloHead;
    float offsetScaleToHitLamp = 0.01f;  ///< Added to every beam, so that it reaches into what it meets.

    std::vector<std::pair<Engine::Ref<Engine::Collider>, Engine::Ref<Engine::Transform>>> reflectionBeams;
    Colliders colliderBeams;    ///< Those of the beams that some lamp head listens for.
    Colliders tmpHitColliders;  ///< The mirrors lit in this walk.
    bool updateRay = false;
    bool excludeStartMovingEvent = false;
    /// The sources' up axes as authored, the way their light first goes. Aiming a beam turns its axes, so the walks
    /// that start from a source take this way and not its up axis of the moment.
    Engine::Vec3 leftRayAuthored;
    Engine::Vec3 rightRayAuthored;
    Engine::Ref<KVT::Zelph::Core::InputControl::IReceiveSignalHandler> currentGraphHandler;
};
