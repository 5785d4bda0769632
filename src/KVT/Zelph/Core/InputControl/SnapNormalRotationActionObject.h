#pragma once

#include "Engine/Core/SharedList.h"
#include "KVT/Zelph/Core/InputControl/BaseCustomTriggerZoneActionObject.h"
#include "KVT/Zelph/Core/InputControl/OwnAxis.h"

namespace KVT::Zelph::Core::InputControl {

/// A part that turns about one axis: a wheel, a dial, a lever, a lid. Its state is one number, the signed total angle
/// in degrees from the pose in which it was initialised. A hinge or frozen axes must hold the body on that axis.
class SnapNormalRotationActionObject : public BaseCustomTriggerZoneActionObject {
public:
    using RotatingVector = InputControl::RotatingVector;
    enum class Direction { Forward = 1, Back = -1, Both = 2 };
    /// Normal follows the pointer round the axis; the others turn by drags across the screen.
    enum class RotationType { Normal, Vertical, Horizontal, VerticalNeg, HorizontalNeg };

    struct RotationInfo {
        static void Describe(Engine::Type<RotationInfo>& type);

        float startAngle = 0;
        float endAngle = 0;
        RotatingVector rotationAxis = RotatingVector::Up;
        bool loop = false;  ///< At a limit the angle starts again from 0.
    };

    /// A notch, which attracts the part from that far below and above.
    struct SnapInfo {
        static void Describe(Engine::Type<SnapInfo>& type);
        bool Contains(float angle) const { return angle >= snapAngle - RangeDown && angle <= snapAngle + RangeUp; }

        float RangeDown = 0;
        float snapAngle = 0;
        float RangeUp = 0;
    };

    struct AngleRange {
        bool Contains(float angle) const {
            return angle >= triggerAngle - RangeDown && angle <= triggerAngle + RangeUp;
        }

        float RangeDown = 0;
        float triggerAngle = 0;
        float RangeUp = 0;
    };

    struct TriggerInfo : AngleRange {
        static void Describe(Engine::Type<TriggerInfo>& type);

        std::string triggerZone;  ///< The range's name in reports.
        bool inZone = false;
    };

    struct DirectionInfo : AngleRange {
        static void Describe(Engine::Type<DirectionInfo>& type);

        Direction possibleDirection = Direction::Both;  ///< The way that the player can *not* turn within the range.
    };

    static void Describe(Engine::Type<SnapNormalRotationActionObject>& type);

    float SignedTotalDeltaAngle() const { return signedTotalDeltaAngle; }
    /// Moves nothing; see `setObjectPositionByCurrentDelta`.
    void SetSignedTotalDeltaAngle(float value) { signedTotalDeltaAngle = value; }
    Direction LastDirection() const { return lastDirection; }
    void SetLastDirection(Direction value) { lastDirection = value; }
    /// The way that is blocked for as long as a contact lasts.
    Direction GetManualLastCollisionDirection() const { return lastCollisionDireciton; }
    void SetManualLastCollisionDirection(Direction dir) { lastCollisionDireciton = dir; }

    /// The first notch in whose range the part stands, if snapping is enabled.
    std::optional<SnapInfo> getCurrentSnapInfoIfExist() const;
    /// 0 to 1 between the limits, or between the fake angles.
    float getRotatingPhase() const;
    /// The turn of the last step in degrees, and as a phase.
    float getDeltaAngle() const { return lastAngleMove; }
    float getDeltaDeltaPhase() const { return lastAngleMove / (EndAngle() - StartAngle()); }

    void setObjectByPhase(float phase) override;
    void setObjectPositionByPhase(float phase) override;
    /// Turns the body to the recorded angle.
    void setObjectPositionByCurrentDelta() { setObjectPositionByPhase(getRotatingPhase()); }
    /// These put the part on its notch, or back within its limits, at once and without snap or limit reports.
    void snapToNearestSnap();
    void checkStartEndConstraints();

    /// Must follow a change of `rotationInfo`.
    void refreshRotationInfo();
    /// Must follow a change of `snapsInfo`. A list that is given takes its place, and stays shared with the giver.
    void refreshNewSnapsInfo(std::optional<Engine::SharedList<SnapInfo>> newSnapInfo = {});
    void refreshNewTriggerInfo(const Engine::SharedList<TriggerInfo>& nTriggerInfo) { triggerInfo = nTriggerInfo; }
    void SetNewDirectionRestrictions(std::vector<DirectionInfo> newDirectionInfo) {
        directionInfo = std::move(newDirectionInfo);
    }
    /// Calls the present pose angle 0, without recomputing the poses of the notches and limits.
    void refreshInitRotation() { initRotation = Body().Rotation(); }

    void refreshSnap() override;
    void stopObject(bool sleepRigidBody) override;
    void EnterTriggerOccur(Engine::Collider* collider) override;
    void ExitTriggerOccur(Engine::Collider*) override { inCollision = false; }

    RotationInfo rotationInfo;
    Engine::SharedList<SnapInfo> snapsInfo;
    Engine::SharedList<TriggerInfo> triggerInfo;
    std::vector<DirectionInfo> directionInfo;

private:
    /// The sign of the turn that leads to the notch.
    enum class SnapZoneDirection { Up = -1, Down = 1 };

    /// A limit or a notch.
    struct Stop {
        Engine::Quat rotation;
        float angle;
    };

    void Wake() override;
    void InitValues() override;
    void InitializePotentialDrag(Engine::PointerEvent&) override;
    void Drag(Engine::PointerEvent& eventData) override;
    void PointerUp(Engine::PointerEvent&) override;
    void EndDrag(Engine::PointerEvent&) override { deltaPointerEventData = 0; }
    void EnterCollisonOccur(const Engine::Collision& collision) override { EnterTriggerOccur(&collision.other); }
    void ExitCollisionOccur(const Engine::Collision&) override { inCollision = false; }
    void PhysicFixedUpdateZAO() override;
    void checkTriggers() override;
    bool notDeactivateAO() const override { return inSnap || BaseCustomTriggerZoneActionObject::notDeactivateAO(); }
    bool MovesInSteps() const override { return controlByUser; }
    bool checkVelocityMoving() const override { return !checkVelocityEndMoving(); }
    bool checkVelocityEndMoving() const override;

    void ReadNotches(const Engine::Json& json, Engine::ContentReader& reader);
    void FollowPointer();
    void TurnByHand(float degrees, float stepSpeed);
    void Coast();
    void ApproachNotch();
    /// Catches up with a turn that the physics has made. False when that is too small to count yet.
    bool CountFreeTurn();
    /// Where the part will be in a few steps.
    float PredictedAngle() const { return signedTotalDeltaAngle + lastAngleMove * countPerFrameBeforeEndSnap; }
    /// The limit beyond which the part's own angle, or this one, lies.
    std::optional<Stop> LimitPassed(float angle) const;
    std::optional<Stop> Notch() const;
    bool getSnapIndexIfExist(float angle);
    bool checkDirectionRestriction(Direction newDirection) const;
    void setFinalPosition(Stop stop, bool isSnap);
    void RememberSpeed(float value);

    float StartAngle() const { return useFakePhaseInfo ? startFakeAngle : rotationInfo.startAngle; }
    float EndAngle() const { return useFakePhaseInfo ? endFakeAngle : rotationInfo.endAngle; }
    Engine::Quat RotationAt(float angle) const {
        return Engine::Quat::AngleAxis(angle, rotationDirection) * initRotation;
    }
    Engine::Vec3 PointerOnRotationPlane() const;
    Engine::Vec3 DirectionTo(Engine::Vec3 point) const { return (point - Body().Position()).Normalized(); }

    bool useFakePhaseInfo = false;  ///< The phase runs between the fake angles instead of the limits.
    float startFakeAngle = 0;
    float endFakeAngle = 0;
    int countPerFrameBeforeEndSnap = 2;      ///< Fixed steps of look-ahead for limits and notches.
    TriggerInfo everyAngleSendTriggerEvent;  ///< Entered each time the player has turned by its `triggerAngle`.
    bool useEveryAngleSendTriggerEvent = false;
    float maxAngularVelocity = 7;                ///< Radians a second.
    float innertiaFactor = 4;                    ///< The torque of the release for each unit of recent speed.
    bool setFinalRotationOnInnertiaMove = true;  ///< A coasting part stops on a limit.
    RotationType movementType = RotationType::Normal;

    float signedTotalDeltaAngle = 0;
    float lastAngleMove = 0;
    Direction lastDirection = Direction::Forward;
    Engine::Vec3 rotationDirection;  ///< The axis in the world.
    Engine::Quat initRotation;       ///< At angle 0.
    Engine::Quat startQuaternion;
    Engine::Quat endQuaternion;
    Engine::Quat tmpPreviousQuaternion;  ///< At which the angle was last brought up to date.
    std::vector<Engine::Quat> snapsQuaternions;
    int snapIndex = 0;
    SnapZoneDirection zoneDirection = SnapZoneDirection::Down;

    Engine::Vec3 inputHandlePointInLocalPositionToObject;
    Engine::Vec3 lastHandleVector;     ///< Towards the grabbed point.
    Engine::Vec3 previousInputVector;  ///< Towards the pointer, as of its last move.
    float finalTargetAngle = 0;        ///< How far that move asked the part to turn.
    float totalDeltaAngle = 0;         ///< How far it has turned since.
    float deltaPointerEventData = 0;   ///< The latest drag, in screen heights.
    float everyAngleTriggerEventSum = 0;
    std::vector<float> lastSpeedsQueue;

    bool inCollision = false;
    Direction lastCollisionDireciton = Direction::Forward;
    bool HitLimitCalledPositive = false;
    bool HitLimitCalledNegative = false;
};

}  // namespace KVT::Zelph::Core::InputControl
