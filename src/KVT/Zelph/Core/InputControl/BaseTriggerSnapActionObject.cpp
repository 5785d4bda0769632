/*
 * Carries a part through a snap: callStartSnap marks it as snapping, may lock player control and
 * reports the start; callEndSnap undoes both and reports the end. Meanwhile the part counts as
 * moving in steps, so `lastSpeed` tells of its motion instead of the body's velocity. LeaveSnap is
 * the one place that gives the lock back, also when the part is disabled.
 */
#include "KVT/Zelph/Core/InputControl/BaseTriggerSnapActionObject.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Core/Scene.h"
#include "KVT/General/Helpers/MathematicFunctions.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;
using namespace General::Helpers::MathematicFunctions;

namespace {

constexpr auto SnapLock = GameControlingFlagsEnum::UseInventory | GameControlingFlagsEnum::MoveBetweenStages |
                          GameControlingFlagsEnum::UseDiary;

}  // namespace

ENGINE_TYPE(BaseTriggerSnapActionObject, BaseZoneActionObject);

void BaseTriggerSnapActionObject::SnapEventReceivers::Describe(Type<SnapEventReceivers>& type) {
    type.Field("receiver", &SnapEventReceivers::receiver).Field("receiveEvents", &SnapEventReceivers::receiveEvents);
}

void BaseTriggerSnapActionObject::Describe(Type<BaseTriggerSnapActionObject>& type) {
    using Self = BaseTriggerSnapActionObject;
    type.Field("snapSpeed", &Self::snapSpeed)
        .Field("snapDistance", &Self::snapDistance)
        .Field("snapSpeedCurve", &Self::snapSpeedCurve)
        .Field("blockControl", &Self::blockControl)
        .Field("snapEnabled", &Self::snapEnabled)
        .Field("ignoreCollisionInSnap", &Self::ignoreCollisionInSnap)
        .Field("snapEventReceivers", &Self::snapEventReceivers)
        .Property("inSnap", &Self::InSnap);
}

void BaseTriggerSnapActionObject::stopObject(bool sleepRigidBody) {
    Body().SetVelocity(Vec3::Zero);
    Body().SetAngularVelocity(Vec3::Zero);
    // For a part that moves in steps, this 0 is what makes isAOEndMoving true.
    lastSpeed = 0;
    BaseZoneActionObject::stopObject(sleepRigidBody);
}

void BaseTriggerSnapActionObject::Wake() {
    BaseZoneActionObject::Wake();
    if (!sendTriggers) return;
    for (const auto& [receiver, mask] : snapEventReceivers) {
        IStartSnappingHandlerReceivers.AddComponentsToList(receiver, mask,
                                                           SnapEvents::IStartSnappingHandlerActionObject);
        IEndSnappingHandlerReceivers.AddComponentsToList(receiver, mask, SnapEvents::IEndSnappingHandlerActionObject);
    }
}

void BaseTriggerSnapActionObject::OnDisable() {
    BaseZoneActionObject::OnDisable();
    const auto scenes = LoadedScenes();
    // A scene absent from the loaded ones is taken as being unloaded: the lock is still given
    // back, but no end reports go out.
    const bool unloading = std::find(scenes.begin(), scenes.end(), &GetScene()) == scenes.end();
    unloading ? LeaveSnap() : callEndSnap();
}

bool BaseTriggerSnapActionObject::checkVelocityMoving() const {
    constexpr float creep = 0.0001f;
    return checkABSVector3HigherValues(Body().Velocity(), creep, creep, creep);
}

bool BaseTriggerSnapActionObject::checkVelocityEndMoving() const {
    return checkVector3CompareValues(Body().Velocity());
}

void BaseTriggerSnapActionObject::callStartSnap() {
    // A part that is not running would never arrive, and neither would one that goes straight back to rest.
    if (inSnap || !snapEnabled || !IsLive()) return;
    Body().WakeUp();
    inSnap = true;
    // The keeper is remembered, so the unlock reaches the same one even if `blockControl` changes
    // during the snap.
    if (blockControl) lockKeeper = LogicControllerManager::Instance();
    if (lockKeeper) lockKeeper->lockControl(SnapLock);
    IStartSnappingHandlerReceivers.Send(&IStartSnappingHandlerActionObject::OnStartSnappingActionObject, controlByUser,
                                        *this);
}

void BaseTriggerSnapActionObject::callEndSnap() {
    if (!inSnap) return;
    // State and lock are cleared before the reports, so a receiver that calls back in finds no
    // snap left to end.
    LeaveSnap();
    CallEndMovingEvent();
    IEndSnappingHandlerReceivers.Send(&IEndSnappingHandlerActionObject::OnEndSnappingActionObject, controlByUser,
                                      *this);
}

// The reference pose is taken first, before a snap can move the part. Enabling it matters because
// callStartSnap refuses a part that is not live.
void BaseTriggerSnapActionObject::Rouse() {
    firstInitValues();
    Body().WakeUp();
    SetEnabled(true);
}

float BaseTriggerSnapActionObject::SnapSpeedAt(float distance) const {
    // With a `snapDistance` of 0.5 and 0.25 to go, the curve is read at 0.5; from 0.5 upwards it
    // is read at 1.
    return snapSpeed * snapSpeedCurve.Evaluate(Clamp01(distance / snapDistance));
}

void BaseTriggerSnapActionObject::LeaveSnap() {
    inSnap = false;
    // The member is emptied before the unlock, so calling this again, or without a lock, unlocks
    // nothing.
    if (const auto keeper = std::exchange(lockKeeper, {})) keeper->unlockControl(SnapLock);
}

}  // namespace KVT::Zelph::Core::InputControl
