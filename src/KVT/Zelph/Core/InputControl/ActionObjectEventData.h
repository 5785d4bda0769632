#pragma once

#include <string>

#include "Engine/Core/Flags.h"
#include "KVT/Zelph/Core/EventData.h"

namespace KVT::Zelph::Core::InputControl {

/// The reports of every action object, as a mask. Each member stands for one receiver interface.
enum class BasicEvents {
    IBeginDragHandler = 1,
    IDragHandler = 2,
    IPointerUpHandleActionObject = 4,
    IEndDragHandler = 8,
    IInitializePotentialDragHandler = 16,
    IStartMovingHandler = 32,
    IMovingHandlerAction = 64,
    IEndMovingHandlerAction = 128,
    IHitLimitAction = 256,
    IHitCollisionAction = 512,
};
ENGINE_FLAGS(BasicEvents);

/// The reports of action objects that snap.
enum class SnapEvents { IStartSnappingHandlerActionObject = 1, IEndSnappingHandlerActionObject = 2 };
ENGINE_FLAGS(SnapEvents);

/// The reports about zones in the scene.
enum class ZoneEvents {
    IEnterZoneHandlerActionObject = 1,
    IInZoneHandlerActionObject = 2,
    IExitZoneHandlerActionObject = 4
};
ENGINE_FLAGS(ZoneEvents);

/// The reports about named ranges of an action object's own angle or phase.
enum class TriggerEvents { IEnterTriggerZone = 1, IInTriggerZone = 2, IExitTriggerZone = 4 };
ENGINE_FLAGS(TriggerEvents);

/// The base of the records by which reports of action objects reach logic graphs.
class ActionObjectBaseEventData : public CustomSignalEventData {
protected:
    ActionObjectBaseEventData() = default;
};

class ActionObjectBasicEventData : public ActionObjectBaseEventData {
public:
    void setEnumValue(BasicEvents eventValue) { basicEvents = eventValue; }

    BasicEvents basicEvents{};
};

class ActionObjectSnapEventData : public ActionObjectBaseEventData {
public:
    void setEnumValue(SnapEvents eventValue) { snapEvents = eventValue; }

    SnapEvents snapEvents{};
};

class ActionObjectZoneEventData : public ActionObjectBaseEventData {
public:
    void setEnumValue(ZoneEvents eventValue) { zoneEvents = eventValue; }

    ZoneEvents zoneEvents{};
    std::string zoneName;
};

class ActionObjectTriggerZoneEventData : public ActionObjectBaseEventData {
public:
    void setEnumValue(TriggerEvents eventValue) { zoneEvents = eventValue; }

    TriggerEvents zoneEvents{};
    std::string zoneName;
};

}  // namespace KVT::Zelph::Core::InputControl
