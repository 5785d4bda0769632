#pragma once

#include <string>

#include "KVT/Zelph/Core/InputControl/BaseTriggerSnapActionObject.h"

namespace KVT::Zelph::Core::InputControl {

/// A part that reports on named ranges of its own angle or phase.
class BaseCustomTriggerZoneActionObject : public BaseTriggerSnapActionObject {
public:
    using TriggerEvents = InputControl::TriggerEvents;

    struct ZoneTriggerReceivers {
        static void Describe(Engine::Type<ZoneTriggerReceivers>& type);

        Engine::Ref<Engine::SceneObject> receiver;
        TriggerEvents triggerEvents{};
    };

    static void Describe(Engine::Type<BaseCustomTriggerZoneActionObject>& type);

    std::vector<ZoneTriggerReceivers> triggerEventReceiver;
    bool sendTriggerZoneEvents = true;

protected:
    void Wake() override;

    void enterTriggerZone(const std::string& zone);
    /// Sends what is due for one range. The reports may replace the range, so it is not touched after them.
    void TrackRange(std::string zone, bool& inZone, bool inside);

private:
    void inTriggerZone(const std::string& zone);
    void exitTriggerZone(const std::string& zone);

    ReceiverList<IEnterTriggerZoneHandleActionObject> enterTriggerReceivers;
    ReceiverList<IInZoneTriggerHandleActionObject> inTriggerReceivers;
    ReceiverList<IExitTriggerZoneHandleActionObject> exitTriggerReceivers;
};

}  // namespace KVT::Zelph::Core::InputControl
