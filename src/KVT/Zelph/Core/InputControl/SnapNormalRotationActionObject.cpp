/*
 * Turns a part about one axis and keeps its recorded angle in step with its body. Each fixed step
 * takes one of three ways: FollowPointer while the part is held, ApproachNotch during a snap,
 * Coast otherwise. By hand the code chooses the turn and adds it to signedTotalDeltaAngle; in free
 * motion the physics turns the body and CountFreeTurn reads the angle back. Both rely on
 * tmpPreviousQuaternion being the pose that the recorded angle already covers, so code that
 * changes one must look after the other. Limits and notches have poses computed in advance, on
 * which setFinalPosition puts the body.
 */
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"

#include <algorithm>
#include <numeric>

#include "Engine/Content/Type.h"
#include "Engine/Render/Screen.h"
#include "KVT/General/Helpers/MathematicFunctions.h"
#include "KVT/Zelph/Core/InputControl/EvenNotches.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;
using namespace General::Helpers::MathematicFunctions;

namespace {

/// Smaller turns of a coasting part add up before they are counted.
constexpr float MINIMUM_SNAP_ANGLE_CALCULATION = 0.25f;

/// Degrees. A smaller step is rounding, and must not pass for motion under a finger that rests.
constexpr float LeastTurn = 0.02f;

// The mean of this many step speeds sets the torque of a release.
constexpr size_t RememberedSpeeds = 15;

}  // namespace

ENGINE_TYPE(SnapNormalRotationActionObject, BaseCustomTriggerZoneActionObject);

void SnapNormalRotationActionObject::RotationInfo::Describe(Type<RotationInfo>& type) {
    type.Field("startAngle", &RotationInfo::startAngle)
        .Field("endAngle", &RotationInfo::endAngle)
        .Field("rotationAxis", &RotationInfo::rotationAxis)
        .Field("loop", &RotationInfo::loop);
}

void SnapNormalRotationActionObject::SnapInfo::Describe(Type<SnapInfo>& type) {
    type.Field("RangeDown", &SnapInfo::RangeDown)
        .Field("snapAngle", &SnapInfo::snapAngle)
        .Field("RangeUp", &SnapInfo::RangeUp);
}

void SnapNormalRotationActionObject::TriggerInfo::Describe(Type<TriggerInfo>& type) {
    type.Field("RangeDown", &TriggerInfo::RangeDown)
        .Field("triggerAngle", &TriggerInfo::triggerAngle)
        .Field("RangeUp", &TriggerInfo::RangeUp)
        .Field("triggerZone", &TriggerInfo::triggerZone);
}

void SnapNormalRotationActionObject::DirectionInfo::Describe(Type<DirectionInfo>& type) {
    type.Field("RangeDown", &DirectionInfo::RangeDown)
        .Field("triggerAngle", &DirectionInfo::triggerAngle)
        .Field("RangeUp", &DirectionInfo::RangeUp)
        .Field("possibleDirection", &DirectionInfo::possibleDirection);
}

void SnapNormalRotationActionObject::Describe(Type<SnapNormalRotationActionObject>& type) {
    using Self = SnapNormalRotationActionObject;
    // The look-ahead is bounded at 0 because a negative one would make PredictedAngle look back.
    // The key for notches fills no field of its own but appends to snapsInfo.
    type.Field("rotationInfo", &Self::rotationInfo)
        .Field("useFakePhaseInfo", &Self::useFakePhaseInfo)
        .Field("startFakeAngle", &Self::startFakeAngle)
        .Field("endFakeAngle", &Self::endFakeAngle)
        .Field("snapsInfo", &Self::snapsInfo)
        .Field("countPerFrameBeforeEndSnap", &Self::countPerFrameBeforeEndSnap)
        .AtLeast(0)
        .Field("triggerInfo", &Self::triggerInfo)
        .Field("everyAngleSendTriggerEvent", &Self::everyAngleSendTriggerEvent)
        .Field("useEveryAngleSendTriggerEvent", &Self::useEveryAngleSendTriggerEvent)
        .Field("directionInfo", &Self::directionInfo)
        .Field("maxAngularVelocity", &Self::maxAngularVelocity)
        .Field("innertiaFactor", &Self::innertiaFactor)
        .Field("setFinalRotationOnInnertiaMove", &Self::setFinalRotationOnInnertiaMove)
        .Field("movementType", &Self::movementType)
        .Key("notches", &Self::ReadNotches)
        .Property("SignedTotalDeltaAngle", &Self::SignedTotalDeltaAngle);
}

// Unlike getSnapIndexIfExist, this leaves snapIndex and zoneDirection alone, so a query cannot
// disturb a snap under way.
auto SnapNormalRotationActionObject::getCurrentSnapInfoIfExist() const -> std::optional<SnapInfo> {
    for (const SnapInfo& snap : snapsInfo) {
        if (snapEnabled && snap.Contains(signedTotalDeltaAngle)) return snap;
    }
    return std::nullopt;
}

float SnapNormalRotationActionObject::getRotatingPhase() const {
    // With limits of -90 and 270, an angle of 0 gives 90 / 360 = 0.25.
    return Clamp01((signedTotalDeltaAngle - StartAngle()) / (EndAngle() - StartAngle()));
}

// Records an angle and its pose but leaves the body where it is, while setObjectPositionByPhase
// moves the body and leaves the angle. The phase is not clamped: 1.5 between 0 and 90 gives 135.
void SnapNormalRotationActionObject::setObjectByPhase(float phase) {
    // Equal limits can yield 0 / 0 as a phase, and a NaN in the angle would survive every later
    // addition.
    if (!IsFinite(phase)) return;
    signedTotalDeltaAngle = LerpUnclamped(StartAngle(), EndAngle(), phase);
    tmpPreviousQuaternion = RotationAt(signedTotalDeltaAngle);
}

void SnapNormalRotationActionObject::setObjectPositionByPhase(float phase) {
    if (!IsFinite(phase)) return;
    // RotationAt reads initRotation and rotationDirection, which InitValues sets, so
    // initialisation has to come first.
    firstInitValues();
    tmpPreviousQuaternion = RotationAt(LerpUnclamped(StartAngle(), EndAngle(), phase));
    Body().MoveRotation(tmpPreviousQuaternion);
}

void SnapNormalRotationActionObject::snapToNearestSnap() {
    // Called for its effect as well as its answer: it sets the snapIndex that Notch reads.
    if (!getSnapIndexIfExist(signedTotalDeltaAngle)) return;
    if (const auto notch = Notch()) setFinalPosition(*notch, true);
}

void SnapNormalRotationActionObject::checkStartEndConstraints() {
    if (const auto limit = LimitPassed(signedTotalDeltaAngle)) setFinalPosition(*limit, false);
}

void SnapNormalRotationActionObject::refreshRotationInfo() {
    // The axis comes first because RotationAt turns about it. The poses of the notches depend on
    // it too, but only refreshNewSnapsInfo rebuilds those.
    rotationDirection = getRotatingVector(GetTransform(), rotationInfo.rotationAxis);
    startQuaternion = RotationAt(rotationInfo.startAngle);
    endQuaternion = RotationAt(rotationInfo.endAngle);
}

void SnapNormalRotationActionObject::refreshNewSnapsInfo(std::optional<SharedList<SnapInfo>> newSnapInfo) {
    if (newSnapInfo) snapsInfo = *newSnapInfo;
    // The poses match snapsInfo index by index, and Notch reads both lists with the same index.
    snapsQuaternions.clear();
    for (const SnapInfo& snap : snapsInfo) snapsQuaternions.push_back(RotationAt(snap.snapAngle));
}

void SnapNormalRotationActionObject::refreshSnap() {
    Rouse();
    if (getSnapIndexIfExist(signedTotalDeltaAngle)) callStartSnap();
}

void SnapNormalRotationActionObject::stopObject(bool sleepRigidBody) {
    // Steps at rest count as speed 0, so a part held still before its release is hardly thrown:
    // three steps at 5 and twelve stops give a mean of 1.
    RememberSpeed(0);
    lastAngleMove = 0;
    BaseCustomTriggerZoneActionObject::stopObject(sleepRigidBody);
}

void SnapNormalRotationActionObject::EnterTriggerOccur(Collider*) {
    inCollision = true;
    // Only the way that led into the contact is blocked, so the player can still turn the part
    // back out of it.
    lastCollisionDireciton = lastDirection;
    stopObject(false);
    CallHitCollisionEvent();
}

void SnapNormalRotationActionObject::Wake() {
    BaseCustomTriggerZoneActionObject::Wake();
    Body().SetMaxAngularVelocity(maxAngularVelocity);
}

void SnapNormalRotationActionObject::InitValues() {
    // The rest pose must be known before the refreshes, and the axis before the poses of the
    // notches.
    tmpPreviousQuaternion = initRotation = Body().Rotation();
    refreshRotationInfo();
    refreshNewSnapsInfo();
}

void SnapNormalRotationActionObject::InitializePotentialDrag(PointerEvent&) {
    const Vec3 handle = PointerOnRotationPlane();
    lastHandleVector = DirectionTo(handle);
    // Kept in the part's own space, the grabbed point turns with it, and FollowPointer can find it
    // again at each step.
    inputHandlePointInLocalPositionToObject = GetTransform().InverseTransformPoint(handle);

    // Puzzles compare the angle of a part on its notch exactly, so a part that has not turned gets nothing added.
    if (Body().Rotation() != tmpPreviousQuaternion) {
        // Adds what the physics turned since the last count, such as a remainder of 0.2 degrees
        // that CountFreeTurn left waiting. It must run before tmpPreviousQuaternion takes the
        // present pose.
        signedTotalDeltaAngle += GetSignedAngle(tmpPreviousQuaternion, Body().Rotation(), rotationDirection);
    }
    callEndSnap();
    tmpPreviousQuaternion = Body().Rotation();
    stopObject(false);
}

void SnapNormalRotationActionObject::Drag(PointerEvent& eventData) {
    // Both axes are divided by the height, so a drag of 108 pixels on a screen 1080 high is 0.1 in
    // either direction.
    const Vec2 drag = eventData.delta / static_cast<float>(Screen::Height());
    switch (movementType) {
    case RotationType::Vertical: deltaPointerEventData = drag.y; break;
    case RotationType::Horizontal: deltaPointerEventData = drag.x; break;
    case RotationType::VerticalNeg: deltaPointerEventData = -drag.y; break;
    case RotationType::HorizontalNeg: deltaPointerEventData = -drag.x; break;
    case RotationType::Normal: break;
    }
}

void SnapNormalRotationActionObject::PointerUp(PointerEvent&) {
    // A release within a notch's range starts the snap and gets no torque from the hand's speed.
    if (getSnapIndexIfExist(signedTotalDeltaAngle)) return callStartSnap();
    if (lastSpeedsQueue.empty()) return;
    const float meanSpeed =
        std::accumulate(lastSpeedsQueue.begin(), lastSpeedsQueue.end(), 0.f) / lastSpeedsQueue.size();
    // A mean speed of 2 with a factor of 4 and a last turn backwards gives a torque of -8 along
    // the axis.
    Body().AddTorque(rotationDirection * (meanSpeed * innertiaFactor * static_cast<float>(lastDirection)));
}

void SnapNormalRotationActionObject::PhysicFixedUpdateZAO() {
    if (!firstInitOccur) return;
    controlByUser ? FollowPointer() : inSnap ? ApproachNotch() : Coast();
}

void SnapNormalRotationActionObject::checkTriggers() {
    BaseCustomTriggerZoneActionObject::checkTriggers();

    const float every = everyAngleSendTriggerEvent.triggerAngle;
    // The sign of the angle picks the direction that counts: 30 reports at a sum of 30 or more,
    // -30 at -30 or less. The sum is signed, so turning back takes away from it, and after a
    // report it restarts at 0 without the excess.
    if (useEveryAngleSendTriggerEvent &&
        (every > 0 ? everyAngleTriggerEventSum >= every : everyAngleTriggerEventSum <= every)) {
        everyAngleTriggerEventSum = 0;
        enterTriggerZone(everyAngleSendTriggerEvent.triggerZone);
    }
    for (size_t i = 0; i < triggerInfo.size(); ++i) {
        TriggerInfo& range = triggerInfo[i];
        TrackRange(range.triggerZone, range.inZone, range.Contains(signedTotalDeltaAngle));
    }
}

bool SnapNormalRotationActionObject::checkVelocityEndMoving() const {
    return checkVector3CompareValues(Body().Velocity()) && checkVector3CompareValues(Body().AngularVelocity());
}

void SnapNormalRotationActionObject::ReadNotches(const Json& json, ContentReader& reader) {
    // The reach serves both sides: place 90 with reach 10 becomes {10, 90, 10}, which holds 80 to
    // 100.
    for (const auto& [place, reach] : ReadEvenNotches(json, reader)) snapsInfo->push_back({reach, place, reach});
}

void SnapNormalRotationActionObject::FollowPointer() {
    const bool circling = movementType == RotationType::Normal;
    const Vec3 to = DirectionTo(PointerOnRotationPlane());
    const float angle = circling ? Angle(lastHandleVector, to) : speed * deltaPointerEventData;
    // A pointer that has moved sets a new target and restarts the count of degrees turned towards
    // it. Once that count reaches the target and no drag is waiting, the part stops.
    if (to != previousInputVector) {
        previousInputVector = to;
        finalTargetAngle = angle;
        totalDeltaAngle = 0;
    }
    if (deltaPointerEventData == 0 && totalDeltaAngle >= finalTargetAngle) return stopObject(false);

    callEndSnap();
    lastHandleVector = DirectionTo(GetTransform().TransformPoint(inputHandlePointInLocalPositionToObject));
    if (circling) {
        const float stepSpeed = SpeedAt(angle), lag = SignedAngle(lastHandleVector, to, rotationDirection);
        // The speed is in radians a second and becomes degrees for one step: 2 at a step of 0.02 s
        // allows about 2.29 degrees. A lag of 1 is closed whole, and a lag of -10 gives -2.29.
        TurnByHand(std::abs(lag) < LeastTurn ? 0 : MoveTowards(0, lag, stepSpeed * Time::FixedStep * RadToDeg),
                   stepSpeed);
    } else {
        // A drag is used up by one step; otherwise the part would keep turning under a pointer
        // that rests.
        deltaPointerEventData = 0;
        TurnByHand(angle, std::abs(angle));
    }
}

void SnapNormalRotationActionObject::TurnByHand(float degrees, float stepSpeed) {
    lastAngleMove = degrees;
    const Direction newDirection = degrees > 0 ? Direction::Forward : degrees < 0 ? Direction::Back : lastDirection;
    if (useEveryAngleSendTriggerEvent) everyAngleTriggerEventSum += degrees;
    const bool blocked =
        (inCollision && newDirection == lastCollisionDireciton) || checkDirectionRestriction(newDirection);
    if (blocked || degrees == 0) return stopObject(false);

    lastDirection = newDirection;
    signedTotalDeltaAngle += degrees;
    if (const auto limit = LimitPassed(signedTotalDeltaAngle)) {
        // The flag is chosen before setFinalPosition overwrites the angle. It stays set while the
        // player pushes on, so the limit is reported once, until a turn the other way clears it.
        bool& reported =
            signedTotalDeltaAngle > rotationInfo.endAngle ? HitLimitCalledPositive : HitLimitCalledNegative;
        setFinalPosition(*limit, false);
        if (!std::exchange(reported, true)) CallHitLimitEvent(false);
        return;
    }

    (degrees < 0 ? HitLimitCalledPositive : HitLimitCalledNegative) = false;
    totalDeltaAngle += std::abs(degrees);
    RememberSpeed(stepSpeed);
    lastSpeed = stepSpeed;
    // Multiplying from the left turns about the world axis, as RotationAt does, and normalising
    // keeps rounding errors from growing over many steps.
    tmpPreviousQuaternion = (Quat::AngleAxis(degrees, rotationDirection) * Body().Rotation()).Normalized();
    Body().MoveRotation(tmpPreviousQuaternion);
}

void SnapNormalRotationActionObject::Coast() {
    if (checkVelocityEndMoving()) return;
    const bool counted = CountFreeTurn();
    // The look-ahead catches the part before it runs past: at 85 with a last turn of 3, two steps
    // ahead is 91, beyond a limit of 90.
    if (const auto limit = LimitPassed(PredictedAngle())) {
        if (setFinalRotationOnInnertiaMove) setFinalPosition(*limit, false);
        CallHitLimitEvent(false);
    }
    if (!getSnapIndexIfExist(signedTotalDeltaAngle)) return;
    if (!counted) signedTotalDeltaAngle += lastAngleMove;
    callStartSnap();
}

void SnapNormalRotationActionObject::ApproachNotch() {
    const auto notch = Notch();
    if (!notch || (inCollision && !ignoreCollisionInSnap)) {
        stopObject(false);
        return callEndSnap();
    }

    CountFreeTurn();
    const auto limit = LimitPassed(PredictedAngle());
    // Multiplying by the sign makes the remaining way positive on either side: for a notch at 90,
    // both 85 and 95 have 5 left. It is no longer ahead once the part has reached it or would
    // reach it within the look-ahead: from 88, turning 1.5 a step, the prediction is 91.
    const float way = static_cast<float>(zoneDirection), left = (notch->angle - signedTotalDeltaAngle) * way;
    const bool ahead = left > 0 && (notch->angle - PredictedAngle()) * way > 0;

    // No torque would ever bring a kinematic body there.
    if (!limit && ahead && !Body().IsKinematic())
        return Body().AddTorque(rotationDirection * (SnapSpeedAt(left) * way));

    // A limit takes precedence over the notch.
    setFinalPosition(limit.value_or(*notch), true);
    callEndSnap();
    CallHitLimitEvent(true);
}

bool SnapNormalRotationActionObject::CountFreeTurn() {
    lastAngleMove = GetSignedAngle(tmpPreviousQuaternion, Body().Rotation(), rotationDirection);
    lastDirection = lastAngleMove > 0 ? Direction::Forward : Direction::Back;
    // The old pose stays the reference after a small turn, so slow motion is not lost: three turns
    // of 0.1 are counted together as 0.3.
    if (std::abs(lastAngleMove) <= MINIMUM_SNAP_ANGLE_CALCULATION) return false;
    signedTotalDeltaAngle += lastAngleMove;
    tmpPreviousQuaternion = Body().Rotation();
    return true;
}

auto SnapNormalRotationActionObject::LimitPassed(float angle) const -> std::optional<Stop> {
    // The recorded angle is tested along with the given one, so a part already outside is caught
    // even if it is predicted to return. Standing exactly on a limit does not pass it.
    if (std::max(angle, signedTotalDeltaAngle) > rotationInfo.endAngle)
        return Stop{endQuaternion, rotationInfo.endAngle};
    if (std::min(angle, signedTotalDeltaAngle) < rotationInfo.startAngle)
        return Stop{startQuaternion, rotationInfo.startAngle};
    return std::nullopt;
}

auto SnapNormalRotationActionObject::Notch() const -> std::optional<Stop> {
    // An index of -1 means no notch. The shorter list decides, as snapsInfo may have changed since
    // the poses were computed, and signed sizes keep -1 from turning into a huge number.
    if (snapIndex < 0 || snapIndex >= std::min(std::ssize(snapsInfo), std::ssize(snapsQuaternions)))
        return std::nullopt;
    return Stop{snapsQuaternions[snapIndex], snapsInfo[snapIndex].snapAngle};
}

bool SnapNormalRotationActionObject::getSnapIndexIfExist(float angle) {
    // Cleared first, so a failed search leaves no notch from an earlier one. Where ranges overlap,
    // the first in the list wins.
    snapIndex = -1;
    const auto snap = std::ranges::find_if(snapsInfo, [&](const SnapInfo& snap) { return snap.Contains(angle); });
    if (!snapEnabled || snap == snapsInfo.end()) return false;
    snapIndex = static_cast<int>(snap - snapsInfo.begin());
    zoneDirection = angle <= snap->snapAngle ? SnapZoneDirection::Down : SnapZoneDirection::Up;
    return true;
}

bool SnapNormalRotationActionObject::checkDirectionRestriction(Direction newDirection) const {
    // True means that the turn is refused, and one matching range is enough. A range of 90 to 100
    // with Forward refuses a forward turn at 95 but allows the way back.
    return std::ranges::any_of(directionInfo, [&](const DirectionInfo& range) {
        return range.Contains(signedTotalDeltaAngle) &&
               (range.possibleDirection == Direction::Both || range.possibleDirection == newDirection);
    });
}

void SnapNormalRotationActionObject::setFinalPosition(Stop stop, bool isSnap) {
    tryEndMoving();
    Body().MoveRotation(stop.rotation);
    tmpPreviousQuaternion = stop.rotation;
    // In a loop the angle restarts at 0 and the part is not stopped here, so with a limit of 360
    // it can turn on from there. A snap keeps the notch's own angle even then.
    const bool loops = rotationInfo.loop && !isSnap;
    signedTotalDeltaAngle = loops ? 0 : stop.angle;
    if (!loops) stopObject(false);
}

void SnapNormalRotationActionObject::RememberSpeed(float value) {
    if (lastSpeedsQueue.size() == RememberedSpeeds) lastSpeedsQueue.erase(lastSpeedsQueue.begin());
    lastSpeedsQueue.push_back(value);
}

Vec3 SnapNormalRotationActionObject::PointerOnRotationPlane() const {
    // Without the projection, a pointer off the plane would add a share along the axis to the
    // directions whose angles are compared.
    return ProjectPointOnPlane(rotationDirection, Body().Position(), PointerPoint());
}

}  // namespace KVT::Zelph::Core::InputControl
