#pragma once

#include "KVT/Zelph/Core/InputControl/BaseZoneActionObject.h"

namespace KVT::Zelph::Core {
class LogicControllerManager;
}

namespace KVT::Zelph::Core::InputControl {

/// A part that settles on rest positions by itself, and keeps the player from leaving meanwhile. While it is held or
/// snapping it moves in steps; otherwise it is left to the physics.
class BaseTriggerSnapActionObject : public BaseZoneActionObject {
public:
    using SnapEvents = InputControl::SnapEvents;

    struct SnapEventReceivers {
        static void Describe(Engine::Type<SnapEventReceivers>& type);

        Engine::Ref<Engine::SceneObject> receiver;
        SnapEvents receiveEvents{};
    };

    static void Describe(Engine::Type<BaseTriggerSnapActionObject>& type);

    bool InSnap() const { return inSnap; }
    void HandleFinishAO() override { callEndSnap(); }
    void stopObject(bool sleepRigidBody) override;

    float snapSpeed = 1;
    float snapDistance = 0.5f;  ///< The distance at which `snapSpeedCurve` ends.
    Engine::Curve snapSpeedCurve = Engine::Curve::Constant(0, 1, 1);
    bool blockControl = true;  ///< A snap locks the inventory, the diary and moves between stages.
    bool snapEnabled = true;
    bool ignoreCollisionInSnap = false;
    std::vector<SnapEventReceivers> snapEventReceivers;

protected:
    void Wake() override;
    void OnDisable() override;
    bool isAOMoving() const override { return MovesInSteps() ? lastSpeed > 0 : checkVelocityMoving(); }
    bool isAOEndMoving() const override { return MovesInSteps() ? lastSpeed == 0 : checkVelocityEndMoving(); }

    /// Whether `lastSpeed` tells of the part's motion, rather than the body's velocity.
    virtual bool MovesInSteps() const { return controlByUser || inSnap; }
    virtual bool checkVelocityMoving() const;
    virtual bool checkVelocityEndMoving() const;

    /// Both may be called again and again.
    void callStartSnap();
    void callEndSnap();
    /// Gets a resting part ready for a snap that no release has started.
    void Rouse();
    /// The speed of a snap with this far to go, in the kind's own measure.
    float SnapSpeedAt(float distance) const;

    bool inSnap = false;
    float lastSpeed = 0;  ///< Of the last step; 0 once the part has been stopped.

private:
    void LeaveSnap();

    Engine::Ref<LogicControllerManager> lockKeeper;  ///< Set while this snap holds the lock.
    ReceiverList<IStartSnappingHandlerActionObject> IStartSnappingHandlerReceivers;
    ReceiverList<IEndSnappingHandlerActionObject> IEndSnappingHandlerReceivers;
};

}  // namespace KVT::Zelph::Core::InputControl
