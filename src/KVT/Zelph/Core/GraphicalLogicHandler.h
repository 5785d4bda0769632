/*
 * Declares the handler that joins the signal and action object interfaces to logic graphs. The
 * public overrides are thin: they pick an event value and pass it to a private creator, which
 * fills one of the records kept here and calls NewEvent. A subclass can hold events back through
 * IsListening, but it cannot change how a finished node's outputs are followed. The graph list and
 * the records are the only state the class adds.
 */
#pragma once

#include "KVT/Zelph/Core/Graphs/Logic/LogicGraph.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectEventData.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"
#include "KVT/Zelph/Core/LogicHandler.h"

namespace KVT::Zelph::Core {

/// A logic handler with graphs. It turns signals and the reports of action objects into events, offers each to the
/// verifiers of its graphs, and follows the transitions of finished nodes depth first.
class GraphicalLogicHandler : public LogicHandler,
                              public InputControl::IReceiveSignalHandler,
                              public InputControl::IInitializePotentialDragHandlerActionObject,
                              public InputControl::IBeginDragHandlerActionObject,
                              public InputControl::IDragHandlerActionObject,
                              public InputControl::IPointerUpHandleActionObject,
                              public InputControl::IEndDragHandlerActionObject,
                              public InputControl::IStartMovingHandlerActionObject,
                              public InputControl::IMovingHandlerActionObject,
                              public InputControl::IEndMovingHandlerActionObject,
                              public InputControl::IStartSnappingHandlerActionObject,
                              public InputControl::IEndSnappingHandlerActionObject,
                              public InputControl::IEnterZoneHandlerActionObject,
                              public InputControl::IInZoneHandlerActionObject,
                              public InputControl::IExitZoneHandlerActionObject,
                              public InputControl::IEnterTriggerZoneHandleActionObject,
                              public InputControl::IInZoneTriggerHandleActionObject,
                              public InputControl::IExitTriggerZoneHandleActionObject {
public:
    // Besides the graph list, this exposes SendSignal with its two arguments by name.
    static void Describe(Engine::Type<GraphicalLogicHandler>& type);

    // The list itself is handed out, so callers can change it, even during a delivery. A graph
    // appended then still receives the current event. Removal shifts the rest: with A, B and C, if
    // A is removed while it runs, B moves to index 0 and the loop goes on with C at index 1.
    std::vector<Engine::Ref<Graphs::Logic::LogicGraph>>& LogicGraphs() { return _logicGraphs; }

    // The caller must not count on the record staying unchanged afterwards if it is one of the
    // members below.
    void NewEvent(const EventRecord& logicEvent, bool sendOutOfCurrentStage) override;
    // Here the sender chooses whether the event bypasses IsListening; the reports of action
    // objects leave no such choice.
    void OnReceiveSignal(Engine::Component& from, const std::string& signal, bool sendOutOfCurrentStage) override;
    // Public, unlike the other creators, so that a trigger event can be raised from two names,
    // without a zone or an action object at hand.
    void createNewTriggerZoneEvent(const std::string& zoneName, InputControl::TriggerEvents signal,
                                   const std::string& AOName);

    // The drag and pointer overrides down to OnEndDragActionObject all end in basicEventData and
    // differ only in the event value.
    void OnInitializePotentialDragActionObject(Engine::PointerEvent& eventData,
                                               InputControl::BaseActionObject& current) override;
    void OnBeginDragActionObject(Engine::PointerEvent& eventData, InputControl::BaseActionObject& current) override;
    void OnDragActionObject(Engine::PointerEvent& eventData, InputControl::BaseActionObject& current) override;
    void OnPointerUpActionObject(Engine::PointerEvent& eventData, InputControl::BaseActionObject& current) override;
    void OnEndDragActionObject(Engine::PointerEvent& eventData, InputControl::BaseActionObject& current) override;
    // Moving shares the basic record with dragging, so a verifier tells the two apart by the event
    // value and not by the record's type.
    void OnStartMovingActionObject(bool controlledByUser, InputControl::BaseActionObject& currentAO) override;
    void OnMovingActionObject(bool controlledByUser, InputControl::BaseActionObject& currentAO) override;
    void OnEndMovingActionObject(bool controlledByUser, InputControl::BaseActionObject& currentAO) override;
    void OnStartSnappingActionObject(bool controlledByUser, InputControl::BaseActionObject& currentAO) override;
    void OnEndSnappingActionObject(bool controlledByUser, InputControl::BaseActionObject& currentAO) override;
    // The three zone overrides need the zone object itself, because its class decides whether a
    // trigger event follows.
    void OnEnterZoneHandlerActionObject(InputControl::BaseZone& zone,
                                        InputControl::BaseActionObject& currentAO) override;
    void OnInZoneHandlerActionObject(InputControl::BaseZone& zone, InputControl::BaseActionObject& currentAO) override;
    void OnExitZoneHandlerActionObject(InputControl::BaseZone& zone,
                                       InputControl::BaseActionObject& currentAO) override;
    // If a trigger zone is reported both here and through the zone overrides, the graphs get its
    // trigger event twice.
    void OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone,
                                               InputControl::BaseActionObject& currentAO) override;
    void OnInTriggerZoneHandlerActionObject(const std::string& triggerZone,
                                            InputControl::BaseActionObject& currentAO) override;
    void OnExitTriggerZoneHandlerActionObject(const std::string& triggerZone,
                                              InputControl::BaseActionObject& currentAO) override;

private:
    /// Whether an event is delivered although its sender does not insist.
    virtual bool IsListening() const { return true; }

    // Does nothing for a value outside S1 to S4, which is how a node ends its branch.
    void ExecutionLogicNodeFinished(Node& logicNode, NodeSlotEnum signalOUTFlags) final;
    // Expects a record that is not null; NewEvent has made sure of that.
    void CheckNewEventOnLogicGraph(Graphs::Logic::LogicGraph& logicGraph, const EventRecord& logicEvent);

    // The reporter is needed only during the call. Its name is copied into the record, and no
    // reference to it is kept.
    void createNewBasicEvent(InputControl::BasicEvents signal, const Engine::Component& reporter);
    void createNewSnapEvent(InputControl::SnapEvents signal, const Engine::Component& reporter);
    // Fills zoneEventData and, for a trigger zone, zoneTriggerEventData as well.
    void createNewZoneEvent(const InputControl::BaseZone& zone, InputControl::ZoneEvents signal,
                            const Engine::Component& reporter);

    // Empty entries are allowed and are skipped on delivery.
    std::vector<Engine::Ref<Graphs::Logic::LogicGraph>> _logicGraphs;

    // One record of each kind, which every report overwrites, even one nested in the delivery of another.
    std::shared_ptr<InputControl::ActionObjectBasicEventData> basicEventData;
    // Like the others, null until the first report of its kind.
    std::shared_ptr<InputControl::ActionObjectSnapEventData> snapEventData;
    // Kept apart from the trigger record, so the second delivery for a trigger zone does not
    // overwrite what the first one sent.
    std::shared_ptr<InputControl::ActionObjectZoneEventData> zoneEventData;
    // Written on two paths, by the trigger zone overrides and after a zone record.
    std::shared_ptr<InputControl::ActionObjectTriggerZoneEventData> zoneTriggerEventData;
    // Used for plain signals alone. A signal that a graph sends back to this handler during a
    // delivery replaces the text under the verifiers still to come.
    std::shared_ptr<CustomSignalEventData> customSignalEventData;
};

}  // namespace KVT::Zelph::Core
