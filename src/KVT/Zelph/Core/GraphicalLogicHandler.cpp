/*
 * Turns signals and the reports of action objects into records and runs these through the graphs.
 * Each report refills a record that the handler keeps, and NewEvent then walks the graphs and
 * looks in each for verifiers of that record's type. A finished node comes back through
 * ExecutionLogicNodeFinished, which starts the transitions of the output it names. The verifiers
 * are offered the record before the report returns, so a record must be complete before it goes to
 * NewEvent.
 */
#include "KVT/Zelph/Core/GraphicalLogicHandler.h"

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/InputControl/BaseActionObject.h"
#include "KVT/Zelph/Core/InputControl/BaseZone.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Graphs::Logic;
using namespace KVT::Zelph::Core::InputControl;

namespace KVT::Zelph::Core {
namespace {

// Makes the record on first use and overwrites it afterwards, so repeated reports such as dragging
// allocate no new record. Whoever keeps the shared pointer beyond the delivery will see the data
// of a later report in it.
template <class Record>
Record& Refill(std::shared_ptr<Record>& record, const std::string& text) {
    if (!record) record = std::make_shared<Record>();
    record->CustomSignal = text;
    return *record;
}

}  // namespace

ENGINE_TYPE(GraphicalLogicHandler, LogicHandler);

void GraphicalLogicHandler::Describe(Type<GraphicalLogicHandler>& type) {
    type.Field("graphs", &GraphicalLogicHandler::_logicGraphs)
        .Method("SendSignal", &GraphicalLogicHandler::SendSignal, "signal", "sendOutOfCurrentStage");
}

// Without sendOutOfCurrentStage the event is dropped when IsListening says no; with it,
// IsListening is not even asked. A null record is dropped in both cases, which lets the methods
// below dereference it.
void GraphicalLogicHandler::NewEvent(const EventRecord& logicEvent, bool sendOutOfCurrentStage) {
    if (!logicEvent || !(sendOutOfCurrentStage || IsListening())) return;
    // The index and the freshly read size allow for a list that changes while a graph runs;
    // iterators would be invalidated when it grows.
    for (size_t i = 0; i < _logicGraphs.size(); ++i) {
        if (LogicGraph* graph = _logicGraphs[i].Get()) CheckNewEventOnLogicGraph(*graph, logicEvent);
    }
}

// An entry is passed over if it is empty or names no record type.
void GraphicalLogicHandler::CheckNewEventOnLogicGraph(LogicGraph& logicGraph, const EventRecord& logicEvent) {
    const LogicGraph::Nodes& verifiers = logicGraph.EventVerifiers();
    for (size_t i = 0; i < verifiers.size(); ++i) {
        const std::type_info* accepted = verifiers[i] ? verifiers[i]->TypeOfEvent() : nullptr;
        // The types must be equal; a base class is no match. A verifier of CustomSignalEventData
        // is therefore not offered an action object's record, although that carries a CustomSignal
        // as well.
        if (accepted && *accepted == logicEvent->EventType()) ExecuteLogicNodeEventVerifier(verifiers[i], logicEvent);
    }
}

// None lies below S1 and ends the branch here. The test also protects SlotOut, which subtracts 1
// to get its index: S3 is 3 and leads to slots[2], while None would give an index out of range.
void GraphicalLogicHandler::ExecutionLogicNodeFinished(Node& logicNode, NodeSlotEnum signalOUTFlags) {
    if (signalOUTFlags < NodeSlotEnum::S1 || signalOUTFlags > NodeSlotEnum::S4) return;
    StartTransitions(logicNode, logicNode.SlotOut(signalOUTFlags));
}

// The sender is not put into the record, so a graph can tell signals apart by their text alone.
void GraphicalLogicHandler::OnReceiveSignal(Component&, const std::string& signal, bool sendOutOfCurrentStage) {
    Refill(customSignalEventData, signal);
    NewEvent(customSignalEventData, sendOutOfCurrentStage);
}

// The reporter is known to the graphs by name only. Passing false leaves the decision to
// IsListening, as for every report of an action object.
void GraphicalLogicHandler::createNewBasicEvent(BasicEvents signal, const Component& reporter) {
    Refill(basicEventData, reporter.Name()).setEnumValue(signal);
    NewEvent(basicEventData, false);
}

void GraphicalLogicHandler::createNewSnapEvent(SnapEvents signal, const Component& reporter) {
    Refill(snapEventData, reporter.Name()).setEnumValue(signal);
    NewEvent(snapEventData, false);
}

// A trigger zone causes two deliveries, first the zone record and then the trigger record. Both
// names are read again after the first one, so the zone and the reporter must outlive whatever the
// graphs do in it.
void GraphicalLogicHandler::createNewZoneEvent(const BaseZone& zone, ZoneEvents signal, const Component& reporter) {
    Refill(zoneEventData, reporter.Name()).setEnumValue(signal);
    zoneEventData->zoneName = zone.Name();
    NewEvent(zoneEventData, false);
    // The two masks number entering, staying and leaving alike.
    if (dynamic_cast<const TriggerZone*>(&zone))
        createNewTriggerZoneEvent(zone.Name(), static_cast<TriggerEvents>(signal), reporter.Name());
}

// Serves both the second delivery of createNewZoneEvent and callers that know a zone only by its
// name.
void GraphicalLogicHandler::createNewTriggerZoneEvent(const std::string& zoneName, TriggerEvents signal,
                                                      const std::string& AOName) {
    Refill(zoneTriggerEventData, AOName).setEnumValue(signal);
    zoneTriggerEventData->zoneName = zoneName;
    NewEvent(zoneTriggerEventData, false);
}

// The pointer event goes no further in this and the other drag reports; graphs learn which object
// reported and what happened, but not where.
void GraphicalLogicHandler::OnInitializePotentialDragActionObject(PointerEvent&, BaseActionObject& current) {
    createNewBasicEvent(BasicEvents::IInitializePotentialDragHandler, current);
}

void GraphicalLogicHandler::OnBeginDragActionObject(PointerEvent&, BaseActionObject& current) {
    createNewBasicEvent(BasicEvents::IBeginDragHandler, current);
}

void GraphicalLogicHandler::OnDragActionObject(PointerEvent&, BaseActionObject& current) {
    createNewBasicEvent(BasicEvents::IDragHandler, current);
}

void GraphicalLogicHandler::OnPointerUpActionObject(PointerEvent&, BaseActionObject& current) {
    createNewBasicEvent(BasicEvents::IPointerUpHandleActionObject, current);
}

void GraphicalLogicHandler::OnEndDragActionObject(PointerEvent&, BaseActionObject& current) {
    createNewBasicEvent(BasicEvents::IEndDragHandler, current);
}

// The flag that tells whether the user controls the movement is dropped, here and in the moving
// and snapping reports below. A graph gets the same event either way.
void GraphicalLogicHandler::OnStartMovingActionObject(bool, BaseActionObject& currentAO) {
    createNewBasicEvent(BasicEvents::IStartMovingHandler, currentAO);
}

void GraphicalLogicHandler::OnMovingActionObject(bool, BaseActionObject& currentAO) {
    createNewBasicEvent(BasicEvents::IMovingHandlerAction, currentAO);
}

void GraphicalLogicHandler::OnEndMovingActionObject(bool, BaseActionObject& currentAO) {
    createNewBasicEvent(BasicEvents::IEndMovingHandlerAction, currentAO);
}

// Snapping has a record type of its own, so verifiers of the basic events are not offered it.
void GraphicalLogicHandler::OnStartSnappingActionObject(bool, BaseActionObject& currentAO) {
    createNewSnapEvent(SnapEvents::IStartSnappingHandlerActionObject, currentAO);
}

void GraphicalLogicHandler::OnEndSnappingActionObject(bool, BaseActionObject& currentAO) {
    createNewSnapEvent(SnapEvents::IEndSnappingHandlerActionObject, currentAO);
}

void GraphicalLogicHandler::OnEnterZoneHandlerActionObject(BaseZone& zone, BaseActionObject& currentAO) {
    createNewZoneEvent(zone, ZoneEvents::IEnterZoneHandlerActionObject, currentAO);
}

void GraphicalLogicHandler::OnInZoneHandlerActionObject(BaseZone& zone, BaseActionObject& currentAO) {
    createNewZoneEvent(zone, ZoneEvents::IInZoneHandlerActionObject, currentAO);
}

void GraphicalLogicHandler::OnExitZoneHandlerActionObject(BaseZone& zone, BaseActionObject& currentAO) {
    createNewZoneEvent(zone, ZoneEvents::IExitZoneHandlerActionObject, currentAO);
}

// Only the trigger record is sent in these three, since there is no zone object from which to fill
// a zone record.
void GraphicalLogicHandler::OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone,
                                                                  BaseActionObject& currentAO) {
    createNewTriggerZoneEvent(triggerZone, TriggerEvents::IEnterTriggerZone, currentAO.Name());
}

void GraphicalLogicHandler::OnInTriggerZoneHandlerActionObject(const std::string& triggerZone,
                                                               BaseActionObject& currentAO) {
    createNewTriggerZoneEvent(triggerZone, TriggerEvents::IInTriggerZone, currentAO.Name());
}

void GraphicalLogicHandler::OnExitTriggerZoneHandlerActionObject(const std::string& triggerZone,
                                                                 BaseActionObject& currentAO) {
    createNewTriggerZoneEvent(triggerZone, TriggerEvents::IExitTriggerZone, currentAO.Name());
}

}  // namespace KVT::Zelph::Core
