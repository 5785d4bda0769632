/*
 * Joins logic graphs to named events: verifier nodes start a graph when a matching event record
 * arrives, and a sender node posts such a record. A verifier names the record type it wants in
 * TypeOfEvent, receives the record in EventExecutionStart and decides in NodeExecutionFinish,
 * where the name must match before the kind's own Recognises is asked. The record is held in the
 * node between those two calls, so the start call must come first. The sender works in the same
 * two steps, keeping its handler at the start and posting to it, or to listed receivers, at the
 * finish.
 */
#include "KVT/General/Helpers/MathematicFunctions.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectEventData.h"
#include "KVT/Zelph/Core/LogicHandler.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using KVT::General::Helpers::MathematicFunctions::checkEventFlag;

namespace KVT::Zelph::Core::Graphs::Logic {

/// An entry point of a graph: fires for a record with its text that the kind recognises.
template <class Record>
class EventVerifier : public BaseLogicNode {
protected:
    // Fills in the lines that the verifiers share: no input, one output, no duration. The
    // arguments are views, not copies, so callers pass string literals, whose storage lasts for
    // the whole run.
    static HelpText VerifierHelp(std::string_view description, std::string_view params) {
        return {.description = description,
                .params = params,
                .in = "In: N/A.",
                .out = "Out: O1.",
                .duration = "Duration: 0."};
    }

    // Compared whole and case-sensitively with the record's CustomSignal. It is protected because
    // the kinds bind it in Describe, and C++ lets a derived class take the address of a protected
    // base member only through its own name, hence &Self::customSignal.
    std::string customSignal;

private:
    // Asked only after the record is known to be present and its name has matched, so an override
    // may use the reference freely. The default accepts, which is all a plain named signal needs.
    virtual bool Recognises(const Record&) const { return true; }

    // The pointer stays valid until the program ends, since type_info objects have static
    // lifetime; the caller must not free it.
    const std::type_info* TypeOfEvent() const override { return &typeid(Record); }

    // Keeps the record for NodeExecutionFinish. A record of another type casts to null, which also
    // replaces the one from an earlier event, so an old match cannot fire again.
    void EventExecutionStart(float, const std::shared_ptr<const BaseEventData>& logicEvent, LogicHandler&) override {
        data = std::dynamic_pointer_cast<const Record>(logicEvent);
    }

    // The tests stop at the first failure, and data has to be tested before it is dereferenced.
    // With customSignal "door", a record named "door" goes on to Recognises, while "Door" gives
    // None.
    NodeSlotEnum NodeExecutionFinish() override {
        return data && data->CustomSignal == customSignal && Recognises(*data) ? S1 : None;
    }

    // Shared ownership keeps the record alive after its sender has let go of it, until the next
    // EventExecutionStart replaces it. It is const because one record can go to several listeners.
    std::shared_ptr<const Record> data;
};

class CustomSignalEventVerifier : public NodeKind<CustomSignalEventVerifier, EventVerifier<CustomSignalEventData>> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Custom Signal Event Verifier", Categories::Event_Verifiers, 63, 200, 205, 131, 131, true})
            .About("Fires on a named signal. A graph's `on` writes these.")
            .Help(VerifierHelp("Description: Ak sa custom signal zhoduje s vyplnenym tak ziskavam vystup O1. Pozor na "
                               "medzery a velke/male pismena!",
                               "Params: Signal na ktory reagujem."))
            .Field("customSignal", &Self::customSignal, {"React to signal:"});
    }
};
ENGINE_TYPE(CustomSignalEventVerifier, BaseLogicNode);

// Here customSignal holds the name of an action object, and the flags in `events` narrow the match
// further.
class CustomAOBasicEventVerifer
    : public NodeKind<CustomAOBasicEventVerifer, EventVerifier<ActionObjectBasicEventData>> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Custom AO Basic Signal Events", Categories::Event_Verifiers, 100, 200, 255, 131, 131, true})
            .About("Fires when the action object named `customSignal` is grabbed, dragged, moves or stops.")
            .Help(VerifierHelp("Description: O name + signal, ktery chci odchytit!", "Params: AO name."))
            .Field("customSignal", &Self::customSignal, {"ActionObjectName:"})
            .Field("events", &Self::events, {"ReceiveEvents:"});
    }

private:
    // The base has already matched the object's name, so only the kind of event is left to test.
    // The chosen set goes first and the reported one second.
    bool Recognises(const ActionObjectBasicEventData& report) const override {
        return checkEventFlag(events, report.basicEvents);
    }

    BasicEvents events{};
};
ENGINE_TYPE(CustomAOBasicEventVerifer, BaseLogicNode);

// Follows the same scheme as the basic events verifier with another record type and flag set, so
// both can listen to one object name side by side.
class CustomAOSnapEventVerifer : public NodeKind<CustomAOSnapEventVerifer, EventVerifier<ActionObjectSnapEventData>> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Custom AO Snap Signal Events", Categories::Event_Verifiers, 100, 200, 20, 255, 100, true})
            .About("Fires when the action object named `customSignal` starts or ends a snap.")
            .Help(VerifierHelp("Description:  AO name + signal, ktery chci odchytit!", "Params: AO name."))
            .Field("customSignal", &Self::customSignal, {"ActionObjectName:"})
            .Field("events", &Self::events, {"ReceiveEvents:"});
    }

private:
    bool Recognises(const ActionObjectSnapEventData& report) const override {
        return checkEventFlag(events, report.snapEvents);
    }

    SnapEvents events{};
};
ENGINE_TYPE(CustomAOSnapEventVerifer, BaseLogicNode);

// Common part of the two zone kinds. Record must offer zoneEvents and zoneName besides the
// CustomSignal that the base reads.
template <class Record>
class ZoneVerifier : public EventVerifier<Record> {
protected:
    static HelpText ZoneHelp() {
        // The qualification is needed: the base class depends on Record, so a bare VerifierHelp
        // would not be looked up in it.
        return ZoneVerifier::VerifierHelp(
            "Description: AO name + signal, ktery chci odchytit!",
            "Params: AO name. Zone name neni poivinny, pokud neni nastaven berou se vsechny zony.");
    }

    std::string zoneSignal;  ///< Empty for any zone.
    // Takes its type from the record, so each zone kind gets the flag type that its own reports
    // use.
    decltype(Record::zoneEvents) events{};

private:
    // Both conditions must hold. With zoneSignal "shelf", a chosen event in "shelf" passes and the
    // same event in "table" fails; with no zoneSignal both pass.
    bool Recognises(const Record& report) const override {
        return checkEventFlag(events, report.zoneEvents) && (zoneSignal.empty() || zoneSignal == report.zoneName);
    }
};

class CustomAOZoneEventVerifer : public NodeKind<CustomAOZoneEventVerifer, ZoneVerifier<ActionObjectZoneEventData>> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Custom AO Zone Signal Events", Categories::Event_Verifiers, 140, 200, 10, 150, 255, true})
            .About(
                "Fires when the action object named `customSignal` enters, stays in or leaves the zone `zoneSignal`, "
                "or any.")
            .Help(ZoneHelp())
            .Field("customSignal", &Self::customSignal, {"ActionObjectName:"})
            .Field("zoneSignal", &Self::zoneSignal, {"ZoneName:"})
            .Field("events", &Self::events, {"ReceiveEvents:"});
    }
};
ENGINE_TYPE(CustomAOZoneEventVerifer, BaseLogicNode);

class CustomAOTriggerZoneEventVerifer
    : public NodeKind<CustomAOTriggerZoneEventVerifer, ZoneVerifier<ActionObjectTriggerZoneEventData>> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Custom AO Zone Trigger Signal Events", Categories::Event_Verifiers, 140, 200, 10, 220, 255, true})
            .About(
                "Fires when the action object named `customSignal` enters, stays in or leaves the trigger range or "
                "trigger zone `zoneSignal`, or any.")
            .Help(ZoneHelp())
            .Field("customSignal", &Self::customSignal, {"ActionObjectName:"})
            .Field("zoneSignal", &Self::zoneSignal, {"TriggerName:"})
            .Field("events", &Self::events, {"ReceiveEvents:"});
    }
};
ENGINE_TYPE(CustomAOTriggerZoneEventVerifer, BaseLogicNode);

class CustomSignalEventSender : public NodeKind<CustomSignalEventSender> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Custom Signal Event Sender", Categories::Event_Senders, 150, 280, 215, 73, 73})
            .About(
                "Sends a signal to its own handler, or to the listed ones. Stages hear it even while they are not "
                "current.")
            .Help({.description = "Description: Posle custom signal event.",
                   .params = "Params:\n->Signal je signal ktory posielam.\n"
                             "->SendToSelf poslem logic handleru z ktoreho sa vykonava tento logic node.\n"
                             "->Ak NotSendToSelf Recievers su IDcka logic handlerov komu posielam tento signal event."})
            .Field("customSignal", &Self::customSignal, {"Signal:"})
            .Field("sendToReceivers", &Self::sendToReceivers,
                   {.FieldName = "Send to Receivers", .ID = 1, .FieldWidth = 120})
            .Field("listOfRecievers", &Self::listOfRecievers, {.FieldName = "Receivers", .DepedencyAND = 1});
    }

private:
    // NodeExecutionFinish gets no handler argument, so the one running this node is kept here for
    // it.
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler& logic) override { storedLogicHandler = logic; }

    NodeSlotEnum NodeExecutionFinish() override {
        // One record is made and shared by the receivers, so they all see the same object.
        const LogicHandler::EventRecord record = std::make_shared<CustomSignalEventData>(customSignal);
        if (sendToReceivers) {
            for (const Ref<ObjectID>& id : listOfRecievers.List()) {
                // An ID that does not lead to a LogicHandler is skipped, and the rest of the list
                // is still served.
                if (const auto receiver = Identified(id).As<LogicHandler>()) receiver->NewEvent(record, true);
            }
        } else if (storedLogicHandler) {
            storedLogicHandler->NewEvent(record, true);
        }
        // Fires even when nobody was reached, for example with an empty receiver list.
        return S1;
    }

    std::string customSignal;
    // Picks one route or the other: when on, the node's own handler hears the signal only if it is
    // in the list.
    bool sendToReceivers = false;
    ObjectIDListForLogicNode listOfRecievers;
    Ref<LogicHandler> storedLogicHandler;
};
ENGINE_TYPE(CustomSignalEventSender, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
