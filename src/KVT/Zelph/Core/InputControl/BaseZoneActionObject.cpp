/*
 * Keeps a list of the zones that a part stands in, each with the two actions to repeat while it
 * stays. Entering adds to the list and exiting removes from it, both reporting to the subclass
 * hook, the caller's delegate and the listening receivers. The frame step and the fixed step then
 * run the stored actions, and checkTriggers tells the in-zone receivers of each current stay.
 */
#include "KVT/Zelph/Core/InputControl/BaseZoneActionObject.h"

#include <algorithm>

#include "Engine/Content/Type.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;

ENGINE_TYPE(BaseZoneActionObject, BaseActionObject);

void BaseZoneActionObject::ZoneEventsReceivers::Describe(Type<ZoneEventsReceivers>& type) {
    type.Field("receiver", &ZoneEventsReceivers::receiver).Field("receiveEvents", &ZoneEventsReceivers::receiveEvents);
}

void BaseZoneActionObject::Describe(Type<BaseZoneActionObject>& type) {
    type.Field("receiveZones", &BaseZoneActionObject::receiveZones)
        .Field("zoneEventReceivers", &BaseZoneActionObject::zoneEventReceivers);
}

void BaseZoneActionObject::EnterZone(BaseZone& zone, BaseZone::ZoneDelegate enterDelegate,
                                     BaseZone::ZoneDelegate updateDelegate,
                                     BaseZone::ZoneDelegate fixedUpdateDelegate) {
    if (!Accepts(zone) || IsIn(zone)) return;
    // The stay is stored before anyone is told, so a callback that enters the same zone again is
    // turned away by IsIn.
    stays.push_back({zone, std::move(updateDelegate), std::move(fixedUpdateDelegate)});
    HandleEnterZone(zone);
    if (enterDelegate) enterDelegate(zone);
    IEnterZoneHandlerReceivers.Send(&IEnterZoneHandlerActionObject::OnEnterZoneHandlerActionObject, zone, *this);
}

void BaseZoneActionObject::ExitZone(BaseZone& zone, BaseZone::ZoneDelegate exitDelegate) {
    if (!Accepts(zone)) return;
    // Receivers hear of the exit while the stay is still listed; the hook and the delegate run
    // once it is gone.
    IExitZoneHandlerReceivers.Send(&IExitZoneHandlerActionObject::OnExitZoneHandlerActionObject, zone, *this);
    std::erase_if(stays, [&](const Stay& stay) { return stay.zone == &zone; });
    HandleExitZone(zone);
    if (exitDelegate) exitDelegate(zone);
}

void BaseZoneActionObject::ExitAllZones() {
    // The list is emptied before the first report, so the erasing in ExitZone cannot disturb this
    // loop.
    for (const Stay& stay : std::exchange(stays, {})) {
        if (stay.zone) ExitZone(*stay.zone, {});
    }
}

void BaseZoneActionObject::ZoneFixedUpdate() {
    RunActions(&Stay::fixedUpdates);
}

void BaseZoneActionObject::Wake() {
    BaseActionObject::Wake();
    // The receiver lists are filled here alone, so later changes to zoneEventReceivers have no
    // effect.
    for (const auto& [receiver, mask] : zoneEventReceivers) {
        IEnterZoneHandlerReceivers.AddComponentsToList(receiver, mask, ZoneEvents::IEnterZoneHandlerActionObject);
        IInZoneHandlerReceivers.AddComponentsToList(receiver, mask, ZoneEvents::IInZoneHandlerActionObject);
        IExitZoneHandlerReceivers.AddComponentsToList(receiver, mask, ZoneEvents::IExitZoneHandlerActionObject);
    }
}

void BaseZoneActionObject::checkTriggers() {
    BaseActionObject::checkTriggers();
    if (!sendTriggers) return;
    IInZoneHandlerReceivers.ForEach([&](IInZoneHandlerActionObject& receiver) {
        // Two receivers and three stays make six calls.
        ForEachStay([&](const Stay& stay) { receiver.OnInZoneHandlerActionObject(*stay.zone, *this); });
    });
}

bool BaseZoneActionObject::notDeactivateAO() const {
    return std::ranges::any_of(stays, [](const Stay& stay) { return static_cast<bool>(stay.zone); });
}

void BaseZoneActionObject::FrameStep() {
    RunActions(&Stay::normalUpdates);
}

void BaseZoneActionObject::PhysicFixedUpdate() {
    PhysicFixedUpdateZAO();
    ZoneFixedUpdate();
}

bool BaseZoneActionObject::Accepts(const BaseZone& zone) const {
    return receiveZones.empty() || std::count(receiveZones.begin(), receiveZones.end(), &zone) > 0;
}

bool BaseZoneActionObject::IsIn(const BaseZone& zone) const {
    return std::ranges::any_of(stays, [&](const Stay& stay) { return stay.zone == &zone; });
}

void BaseZoneActionObject::ForEachStay(const std::function<void(const Stay&)>& visit) {
    // Walks a copy, because an action may enter or exit zones. A zone exited earlier in the walk
    // is skipped, and one entered during it waits for the next walk.
    for (const Stay& stay : std::vector(stays)) {
        if (stay.zone && IsIn(*stay.zone)) visit(stay);
    }
}

void BaseZoneActionObject::RunActions(BaseZone::ZoneDelegate Stay::*action) {
    ForEachStay([&](const Stay& stay) {
        if (stay.*action) (stay.*action)(*stay.zone);
    });
}

}  // namespace KVT::Zelph::Core::InputControl
