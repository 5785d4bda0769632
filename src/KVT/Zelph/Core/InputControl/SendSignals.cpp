/*
 * Turns pointer, zone and collider events into named signals, inside the callback that brings them
 * and with no queue. Classes built on AbstractSendSignal pass their signal to a logic handler that
 * ResolveHandler finds afresh at each sending. The two that answer a press or a double click use
 * SendTo to reach a receiver on a chosen object. Those built on ZoneSignalSender report entries
 * and exits to a receiver of another interface. Where the target is missing, the signal is dropped
 * without a report.
 */
#include "KVT/Zelph/Core/InputControl/SendSignals.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/GraphicalLogicHandler.h"
#include "KVT/Zelph/Core/InputControl/BaseZone.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;

namespace {

// The receiver is looked up at each call and not kept, so the object's components may change
// between signals.
void SendTo(const Ref<SceneObject>& object, Component& from, const std::string& signal) {
    if (const auto receiver = object ? object->Get<IReceiveSignalHandler>() : nullptr)
        receiver->OnReceiveSignal(from, signal, false);
}

}  // namespace

ENGINE_TYPE(AbstractSendSignal, Behaviour);
ENGINE_TYPE(SendSignalOnClick, AbstractSendSignal);
ENGINE_TYPE(SendSignalOnClickDownToReceiveSignal, Behaviour);
ENGINE_TYPE(SendSignalOnDoubleClickToReceiveSignal, DoubleClickHandler);
ENGINE_TYPE(ZoneSignalSender, Behaviour);
ENGINE_TYPE(SendSignalOnTriggerCollider, ZoneSignalSender);

void ZoneSignalSender::Describe(Type<ZoneSignalSender>& type) {
    // The content key reads like an interface, but the value is the object on which Send looks for
    // the receiver.
    type.Field("IReceiveSignalHandler", &ZoneSignalSender::receiverObject)
        .Field("eventName", &ZoneSignalSender::eventName);
}

void ZoneSignalSender::Send(ZoneOperation operation) {
    // SendTo asks for a different interface, so an object that has just IReceiveSignalHandler
    // hears nothing from here.
    if (const auto receiver = receiverObject ? receiverObject->Get<IReceiveSignalHandlerOnZone>() : nullptr) {
        receiver->OnReceiveSignalZone(*this, operation, eventName.empty() ? Name() : eventName, false);
    }
}

void SendSignalOnTriggerCollider::Describe(Type<SendSignalOnTriggerCollider>& type) {
    type.Field("reactOnColliders", &SendSignalOnTriggerCollider::reactOnColliders);
}

void AbstractSendSignal::Describe(Type<AbstractSendSignal>& type) {
    type.Field("sendToCurrentStage", &AbstractSendSignal::sendToCurrentStage)
        .Field("graphicalLogicHandler", &AbstractSendSignal::graphicalLogicHandler)
        .Field("eventName", &AbstractSendSignal::eventName);
}

// With sendToCurrentStage set, the field is refilled each time, because the current stage can
// change between signals. If there is no stage manager it becomes empty, so a handler from an
// earlier lookup is not used again. With the flag off, the handler is returned as it was set.
Ref<GraphicalLogicHandler> AbstractSendSignal::ResolveHandler() {
    if (sendToCurrentStage) {
        const auto stages = Managers::StageManager::Instance();
        graphicalLogicHandler = stages ? stages->GetCurrentStageControl() : nullptr;
    }
    return graphicalLogicHandler;
}

void AbstractSendSignal::SendUnlessDragging(const PointerEvent& eventData) {
    // The order matters: ResolveHandler fills the field that the call on the right then uses. A
    // drag ends the test first and leaves the field as it was.
    if (!eventData.dragging && ResolveHandler()) graphicalLogicHandler->SendSignal(eventName);
}

void SendSignalOnClickDownToReceiveSignal::Describe(Type<SendSignalOnClickDownToReceiveSignal>& type) {
    type.Field("IReceiveSignalHandler", &SendSignalOnClickDownToReceiveSignal::IReceiveSignalHandler)
        .Field("eventName", &SendSignalOnClickDownToReceiveSignal::eventName);
}

void SendSignalOnClickDownToReceiveSignal::OnPointerDown(PointerEvent& eventData) {
    if (!eventData.dragging) SendTo(IReceiveSignalHandler, *this, eventName);
}

void SendSignalOnDoubleClickToReceiveSignal::Describe(Type<SendSignalOnDoubleClickToReceiveSignal>& type) {
    type.Field("IReceiveSignalHandler", &SendSignalOnDoubleClickToReceiveSignal::IReceiveSignalHandler)
        .Field("eventName", &SendSignalOnDoubleClickToReceiveSignal::eventName);
}

// There is no drag test here, unlike in the press above: whatever DoubleClickHandler passes on is
// sent.
void SendSignalOnDoubleClickToReceiveSignal::ServeDoubleClick(PointerEvent&) {
    SendTo(IReceiveSignalHandler, *this, eventName);
}

// The signal goes out on the press itself, so nothing that happens before the release can hold it
// back.
class SendSignalOnClickDown : public AbstractSendSignal, public IPointerDownHandler {
    void OnPointerDown(PointerEvent& eventData) override { SendUnlessDragging(eventData); }
};
ENGINE_TYPE(SendSignalOnClickDown, AbstractSendSignal);

class SendSignalOnClickUp : public AbstractSendSignal, public IPointerDownHandler, public IPointerUpHandler {
    // The press sends nothing. The signal waits for OnPointerUp, where a release that ends a drag
    // is filtered out.
    void OnPointerDown(PointerEvent&) override {}
    void OnPointerUp(PointerEvent& eventData) override { SendUnlessDragging(eventData); }
};
ENGINE_TYPE(SendSignalOnClickUp, AbstractSendSignal);

/// Lets graphs hear of the zones that something other than a part enters and leaves, as trigger ranges.
class SendSignalOnTriggerZoneEnter : public AbstractSendSignal, public ITriggerZone {
    using Action = BaseZone::ZoneDelegate;

    // The zone's delegates are left uncalled in both methods: this component just reports.
    void EnterZone(BaseZone& zone, Action, Action, Action) override { Send(zone, TriggerEvents::IEnterTriggerZone); }
    void ExitZone(BaseZone& zone, Action) override { Send(zone, TriggerEvents::IExitTriggerZone); }
    void HandleZoneEnter(BaseZone&) override {}

    void Send(const BaseZone& zone, TriggerEvents what) {
        if (const auto handler = ResolveHandler()) {
            // The zone's name and the signal's name travel separately. A zone "Slot" entered by an
            // object "Key" with an empty eventName gives "Slot", IEnterTriggerZone, "Key".
            handler->createNewTriggerZoneEvent(zone.Name(), what, eventName.empty() ? Name() : eventName);
        }
    }
};
ENGINE_TYPE(SendSignalOnTriggerZoneEnter, AbstractSendSignal);

/// Tells of the zones that its object enters and leaves.
class SendSignalOnTriggerZoneEnterToReceiveSignal : public ZoneSignalSender, public ITriggerZone {
    using Action = BaseZone::ZoneDelegate;

    // The report does not carry the zone. When two zones overlap, the receiver gets two entries
    // before the first exit and cannot tell from them which zone is meant.
    void EnterZone(BaseZone&, Action, Action, Action) override { Send(ZoneOperation::EnterZone); }
    void ExitZone(BaseZone&, Action) override { Send(ZoneOperation::LeaveZone); }
    void HandleZoneEnter(BaseZone&) override {}
};
ENGINE_TYPE(SendSignalOnTriggerZoneEnterToReceiveSignal, ZoneSignalSender);

void SendSignalOnTriggerCollider::React(const Collider& other, ZoneOperation operation) {
    // Colliders are matched by identity, not by name. One that is listed twice gives a count of 2
    // but still a single report.
    if (reactOnColliders.empty() || std::count(reactOnColliders.begin(), reactOnColliders.end(), &other))
        Send(operation);
}

}  // namespace KVT::Zelph::Core::InputControl
