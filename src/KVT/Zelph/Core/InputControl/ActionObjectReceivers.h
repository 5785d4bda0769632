#pragma once

#include <string>

namespace Engine {
struct PointerEvent;
}

/// What a component implements to hear the reports of the action objects that list its object as a receiver.
namespace KVT::Zelph::Core::InputControl {

class BaseActionObject;
class BaseZone;

/// A press was accepted: the part is grabbed.
class IInitializePotentialDragHandlerActionObject {
public:
    virtual ~IInitializePotentialDragHandlerActionObject() = default;
    virtual void OnInitializePotentialDragActionObject(Engine::PointerEvent& eventData, BaseActionObject& current) = 0;
};

/// The grabbing pointer began to drag.
class IBeginDragHandlerActionObject {
public:
    virtual ~IBeginDragHandlerActionObject() = default;
    virtual void OnBeginDragActionObject(Engine::PointerEvent& eventData, BaseActionObject& current) = 0;
};

/// The grabbing pointer moved.
class IDragHandlerActionObject {
public:
    virtual ~IDragHandlerActionObject() = default;
    virtual void OnDragActionObject(Engine::PointerEvent& eventData, BaseActionObject& current) = 0;
};

/// The grabbing pointer was lifted.
class IPointerUpHandleActionObject {
public:
    virtual ~IPointerUpHandleActionObject() = default;
    virtual void OnPointerUpActionObject(Engine::PointerEvent& eventData, BaseActionObject& current) = 0;
};

/// The drag ended.
class IEndDragHandlerActionObject {
public:
    virtual ~IEndDragHandlerActionObject() = default;
    virtual void OnEndDragActionObject(Engine::PointerEvent& eventData, BaseActionObject& current) = 0;
};

/// The part started moving in the last fixed step.
class IStartMovingHandlerActionObject {
public:
    virtual ~IStartMovingHandlerActionObject() = default;
    virtual void OnStartMovingActionObject(bool controlledByUser, BaseActionObject& currentAO) = 0;
};

/// The part moved in the last fixed step.
class IMovingHandlerActionObject {
public:
    virtual ~IMovingHandlerActionObject() = default;
    virtual void OnMovingActionObject(bool controlledByUser, BaseActionObject& currentAO) = 0;
};

/// The part has stopped.
class IEndMovingHandlerActionObject {
public:
    virtual ~IEndMovingHandlerActionObject() = default;
    virtual void OnEndMovingActionObject(bool controlledByUser, BaseActionObject& currentAO) = 0;
};

/// The part reached an end of its range.
class IHitLimitActionObject {
public:
    virtual ~IHitLimitActionObject() = default;
    virtual void OnHitLimitActionObject(bool controlledByUser, bool inSnap, BaseActionObject& currentAO) = 0;
};

/// The part was stopped by a contact.
class IHitCollisionActionObject {
public:
    virtual ~IHitCollisionActionObject() = default;
    virtual void OnHitCollisionActionObject(bool controlledByUser, BaseActionObject& currentAO) = 0;
};

/// The part began to snap to a rest position.
class IStartSnappingHandlerActionObject {
public:
    virtual ~IStartSnappingHandlerActionObject() = default;
    virtual void OnStartSnappingActionObject(bool controledByUser, BaseActionObject& currentAO) = 0;
};

/// The snap is over.
class IEndSnappingHandlerActionObject {
public:
    virtual ~IEndSnappingHandlerActionObject() = default;
    virtual void OnEndSnappingActionObject(bool controledByUser, BaseActionObject& currentAO) = 0;
};

/// The part entered a zone.
class IEnterZoneHandlerActionObject {
public:
    virtual ~IEnterZoneHandlerActionObject() = default;
    virtual void OnEnterZoneHandlerActionObject(BaseZone& zone, BaseActionObject& currentAO) = 0;
};

/// The part is still in a zone.
class IInZoneHandlerActionObject {
public:
    virtual ~IInZoneHandlerActionObject() = default;
    virtual void OnInZoneHandlerActionObject(BaseZone& zone, BaseActionObject& currentAO) = 0;
};

/// The part left a zone.
class IExitZoneHandlerActionObject {
public:
    virtual ~IExitZoneHandlerActionObject() = default;
    virtual void OnExitZoneHandlerActionObject(BaseZone& zone, BaseActionObject& currentAO) = 0;
};

/// The part's angle or phase entered a named range.
class IEnterTriggerZoneHandleActionObject {
public:
    virtual ~IEnterTriggerZoneHandleActionObject() = default;
    virtual void OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject& currentAO) = 0;
};

/// The part's angle or phase is still in a named range.
class IInZoneTriggerHandleActionObject {
public:
    virtual ~IInZoneTriggerHandleActionObject() = default;
    virtual void OnInTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject& currentAO) = 0;
};

/// The part's angle or phase left a named range.
class IExitTriggerZoneHandleActionObject {
public:
    virtual ~IExitTriggerZoneHandleActionObject() = default;
    virtual void OnExitTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject& currentAO) = 0;
};

}  // namespace KVT::Zelph::Core::InputControl
