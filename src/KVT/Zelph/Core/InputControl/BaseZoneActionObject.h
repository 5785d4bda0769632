#pragma once

#include "KVT/Zelph/Core/InputControl/BaseActionObject.h"
#include "KVT/Zelph/Core/InputControl/BaseZone.h"

namespace KVT::Zelph::Core::InputControl {

/// A part that can stand in zones. While it does, it keeps running and carries out their actions.
class BaseZoneActionObject : public BaseActionObject, public virtual IBaseZoneInterface {
public:
    using ZoneEvents = InputControl::ZoneEvents;

    struct ZoneEventsReceivers {
        static void Describe(Engine::Type<ZoneEventsReceivers>& type);

        Engine::Ref<Engine::SceneObject> receiver;
        ZoneEvents receiveEvents{};
    };

    static void Describe(Engine::Type<BaseZoneActionObject>& type);

    /// Ignores a zone that the part is already in.
    void EnterZone(BaseZone& zone, BaseZone::ZoneDelegate enterDelegate, BaseZone::ZoneDelegate updateDelegate,
                   BaseZone::ZoneDelegate fixedUpdateDelegate) override;
    /// Reports the exit even from a zone that the part was not in.
    void ExitZone(BaseZone& zone, BaseZone::ZoneDelegate exitDelegate) override;
    /// Reports each exit once, and runs no action.
    void ExitAllZones();
    /// Runs the fixed-step action of every zone that the part is in.
    void ZoneFixedUpdate();

    std::vector<Engine::Ref<BaseZone>> receiveZones;  ///< The zones that the part answers; empty for all.
    std::vector<ZoneEventsReceivers> zoneEventReceivers;

protected:
    void Wake() override;
    void checkTriggers() override;
    bool notDeactivateAO() const override;

    /// The kind's movement of one fixed step, which comes before the zones' actions.
    virtual void PhysicFixedUpdateZAO() = 0;
    virtual void HandleEnterZone(BaseZone&) {}
    virtual void HandleExitZone(BaseZone&) {}

private:
    struct Stay {
        Engine::Ref<BaseZone> zone;
        BaseZone::ZoneDelegate normalUpdates;
        BaseZone::ZoneDelegate fixedUpdates;
    };

    void FrameStep() final;
    void PhysicFixedUpdate() final;

    bool Accepts(const BaseZone& zone) const;
    bool IsIn(const BaseZone& zone) const;
    /// Visits those stays that last until their turn.
    void ForEachStay(const std::function<void(const Stay&)>& visit);
    void RunActions(BaseZone::ZoneDelegate Stay::*action);

    std::vector<Stay> stays;  ///< In order of entry.
    ReceiverList<IEnterZoneHandlerActionObject> IEnterZoneHandlerReceivers;
    ReceiverList<IInZoneHandlerActionObject> IInZoneHandlerReceivers;
    ReceiverList<IExitZoneHandlerActionObject> IExitZoneHandlerReceivers;
};

}  // namespace KVT::Zelph::Core::InputControl
