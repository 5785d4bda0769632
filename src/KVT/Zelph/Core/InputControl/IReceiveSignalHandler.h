#pragma once

#include <string>

#include "Engine/Core/Component.h"

namespace KVT::Zelph::Core::InputControl {

/// A component that takes named signals: a logic handler, a puzzle, a prop.
class IReceiveSignalHandler {
public:
    virtual ~IReceiveSignalHandler() = default;

    /// `sendOutOfCurrentStage` asks a stage's handler to react even while the player is elsewhere.
    virtual void OnReceiveSignal(Engine::Component& from, const std::string& signal, bool sendOutOfCurrentStage) = 0;
};

enum class ZoneOperation { EnterZone, LeaveZone };

/// A component that takes named signals about something entering or leaving a zone.
class IReceiveSignalHandlerOnZone {
public:
    virtual ~IReceiveSignalHandlerOnZone() = default;
    virtual void OnReceiveSignalZone(Engine::Component& from, ZoneOperation zoneOperation, const std::string& signal,
                                     bool sendOutOfCurrentStage) = 0;
};

}  // namespace KVT::Zelph::Core::InputControl
