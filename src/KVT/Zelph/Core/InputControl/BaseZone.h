#pragma once

#include <functional>

#include "Engine/Core/Behaviour.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Contacts.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"

namespace KVT::Zelph::Core::InputControl {

/// A trigger volume that offers itself, with actions to run, to the parts and senders that enter it. Its object's name
/// is its name in reports.
class BaseZone : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    using ZoneDelegate = std::function<void(BaseZone&)>;
    using ZoneOperation = InputControl::ZoneOperation;

    Engine::Ref<Engine::Collider> ColliderComponent() const { return Get<Engine::Collider>(); }

private:
    /// The actions for whoever holds the entering object; any may be empty.
    virtual ZoneDelegate GetDelegateEnter(Engine::SceneObject&) { return {}; }
    virtual ZoneDelegate GetDelegateUpdate(Engine::SceneObject&) { return {}; }
    virtual ZoneDelegate GetDelegateFixedUpdate(Engine::SceneObject&) { return {}; }
    virtual ZoneDelegate GetDelegateExit(Engine::SceneObject&) { return {}; }

    void Wake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

/// Pulls a sliding part that is let go inside it to its own position.
class SnapZone : public BaseZone {
    ZoneDelegate GetDelegateFixedUpdate(Engine::SceneObject& go) override;
};

/// A zone that logic graphs also hear of as a trigger range.
class TriggerZone : public BaseZone {
    ZoneDelegate GetDelegateEnter(Engine::SceneObject& go) override;
};

/// What a zone looks for on or above the object of a collider that enters or leaves.
class IBaseZoneInterface {
public:
    virtual ~IBaseZoneInterface() = default;
    virtual void EnterZone(BaseZone& zone, BaseZone::ZoneDelegate enterDelegate, BaseZone::ZoneDelegate updateDelegate,
                           BaseZone::ZoneDelegate fixedUpdateDelegate) = 0;
    virtual void ExitZone(BaseZone& zone, BaseZone::ZoneDelegate exitDelegate) = 0;
};

/// A part that a SnapZone can pull.
class ISnapZone : public virtual IBaseZoneInterface {
public:
    virtual void HandleSnapZoneFixedUpdate(BaseZone& zone) = 0;
};

/// Something that a TriggerZone tells of its entry.
class ITriggerZone : public virtual IBaseZoneInterface {
public:
    virtual void HandleZoneEnter(BaseZone& zone) = 0;
};

}  // namespace KVT::Zelph::Core::InputControl
