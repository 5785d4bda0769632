#pragma once

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Input/PointerHandlers.h"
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

}  // namespace KVT::Zelph::Core::InputControl
