/*
 * Turns the answer to whether the part stands in a named range into enter, in and exit reports.
 * Wake fills one receiver list per kind of report from `triggerEventReceiver`; TrackRange compares
 * each new answer with the flag its caller keeps for the range and sends what follows from the
 * change.
 */
#include "KVT/Zelph/Core/InputControl/BaseCustomTriggerZoneActionObject.h"

#include "Engine/Content/Type.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;

ENGINE_TYPE(BaseCustomTriggerZoneActionObject, BaseTriggerSnapActionObject);

void BaseCustomTriggerZoneActionObject::ZoneTriggerReceivers::Describe(Type<ZoneTriggerReceivers>& type) {
    type.Field("receiver", &ZoneTriggerReceivers::receiver)
        .Field("triggerEvents", &ZoneTriggerReceivers::triggerEvents);
}

void BaseCustomTriggerZoneActionObject::Describe(Type<BaseCustomTriggerZoneActionObject>& type) {
    type.Field("triggerEventReceiver", &BaseCustomTriggerZoneActionObject::triggerEventReceiver)
        .Field("sendTriggerZoneEvents", &BaseCustomTriggerZoneActionObject::sendTriggerZoneEvents);
}

void BaseCustomTriggerZoneActionObject::Wake() {
    BaseTriggerSnapActionObject::Wake();
    // Tested here only at waking: a part that wakes with this off keeps empty lists, so turning it
    // on later brings no zone reports.
    if (!sendTriggers) return;
    for (const auto& [receiver, mask] : triggerEventReceiver) {
        enterTriggerReceivers.AddComponentsToList(receiver, mask, TriggerEvents::IEnterTriggerZone);
        inTriggerReceivers.AddComponentsToList(receiver, mask, TriggerEvents::IInTriggerZone);
        exitTriggerReceivers.AddComponentsToList(receiver, mask, TriggerEvents::IExitTriggerZone);
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since the reports may replace the range
void BaseCustomTriggerZoneActionObject::TrackRange(std::string zone, bool& inZone, bool inside) {
    // The flag is updated before anything is sent, because a receiver may replace the range. From
    // false to true this sends enter, then in; while it stays true, in alone; from true to false,
    // exit alone.
    const bool wasInside = std::exchange(inZone, inside);
    if (inside && !wasInside) enterTriggerZone(zone);
    if (inside) inTriggerZone(zone);
    if (!inside && wasInside) exitTriggerZone(zone);
}

void BaseCustomTriggerZoneActionObject::enterTriggerZone(const std::string& zone) {
    // Muting stops the report but not the flag in TrackRange, so a part unmuted inside a range
    // sends in without an enter before it.
    if (!sendTriggerZoneEvents) return;
    enterTriggerReceivers.Send(&IEnterTriggerZoneHandleActionObject::OnEnterTriggerZoneHandlerActionObject, zone,
                               *this);
}

void BaseCustomTriggerZoneActionObject::inTriggerZone(const std::string& zone) {
    if (!sendTriggerZoneEvents) return;
    inTriggerReceivers.Send(&IInZoneTriggerHandleActionObject::OnInTriggerZoneHandlerActionObject, zone, *this);
}

void BaseCustomTriggerZoneActionObject::exitTriggerZone(const std::string& zone) {
    if (!sendTriggerZoneEvents) return;
    exitTriggerReceivers.Send(&IExitTriggerZoneHandleActionObject::OnExitTriggerZoneHandlerActionObject, zone, *this);
}

}  // namespace KVT::Zelph::Core::InputControl
