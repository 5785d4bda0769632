#pragma once

#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace KVT::Zelph::Core::Managers {

/// Raises its event once, when the scene's other components have woken.
class CallDeactivateRegisterEvent : public Engine::Component {
public:
    static void Describe(Engine::Type<CallDeactivateRegisterEvent>& type);

    Engine::Event<> deactivateRegisterIDComponent;

private:
    void Wake() override { deactivateRegisterIDComponent.Raise(); }
};

/// Where identifiable components find the event that switches them off after they have registered.
class EventManager : public General::DesingPatterns::MonoSingleton<EventManager> {
public:
    static void Describe(Engine::Type<EventManager>& type);

    Engine::Ref<CallDeactivateRegisterEvent> callDeactivateRegisterEvent;
};

}  // namespace KVT::Zelph::Core::Managers
