#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Physics/Contacts.h"
#include "KVT/Zelph/Core/InputControl/DoubleClickHandler.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"

namespace KVT::Zelph::Core {
class GraphicalLogicHandler;
}

namespace KVT::Zelph::Core::InputControl {

/// Sends a named signal to a logic handler.
class AbstractSendSignal : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<AbstractSendSignal>& type);

    bool sendToCurrentStage = true;
    Engine::Ref<GraphicalLogicHandler> graphicalLogicHandler;  ///< Overwritten at each sending to the current stage.
    std::string eventName;

protected:
    /// Empty when there is none.
    Engine::Ref<GraphicalLogicHandler> ResolveHandler();
    /// Does nothing for an event that is part of a drag.
    void SendUnlessDragging(const Engine::PointerEvent& eventData);
};

/// Sends its signal when its object is tapped or clicked.
class SendSignalOnClick : public AbstractSendSignal,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerClickHandler {
public:
    void OnPointerDown(Engine::PointerEvent&) override {}
    void OnPointerClick(Engine::PointerEvent& eventData) override { SendUnlessDragging(eventData); }
};

/// Sends a signal straight to a component, such as a puzzle, when its object is pressed.
class SendSignalOnClickDownToReceiveSignal : public Engine::Behaviour, public Engine::IPointerDownHandler {
public:
    static void Describe(Engine::Type<SendSignalOnClickDownToReceiveSignal>& type);

    void OnPointerDown(Engine::PointerEvent& eventData) override;

    Engine::Ref<Engine::SceneObject> IReceiveSignalHandler;  ///< The receiver's object.
    std::string eventName;
};

/// The same on a double click, a double tap or a spread.
class SendSignalOnDoubleClickToReceiveSignal : public DoubleClickHandler {
public:
    static void Describe(Engine::Type<SendSignalOnDoubleClickToReceiveSignal>& type);

    void ServeDoubleClick(Engine::PointerEvent&) override;

    Engine::Ref<Engine::SceneObject> IReceiveSignalHandler;  ///< The receiver's object.
    std::string eventName;
};

/// Tells a component, such as a puzzle, of entries and exits, under the signal's name or else its object's.
class ZoneSignalSender : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZoneSignalSender>& type);

protected:
    void Send(ZoneOperation operation);

private:
    Engine::Ref<Engine::SceneObject> receiverObject;
    std::string eventName;
};

/// Tells of the colliders that enter and leave the trigger on its object.
class SendSignalOnTriggerCollider : public ZoneSignalSender, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<SendSignalOnTriggerCollider>& type);

    std::vector<Engine::Ref<Engine::Collider>> reactOnColliders;  ///< Empty for all.

private:
    void OnTriggerEnter(Engine::Collider& other) override { React(other, ZoneOperation::EnterZone); }
    void OnTriggerExit(Engine::Collider& other) override { React(other, ZoneOperation::LeaveZone); }
    void React(const Engine::Collider& other, ZoneOperation operation);
};

}  // namespace KVT::Zelph::Core::InputControl
