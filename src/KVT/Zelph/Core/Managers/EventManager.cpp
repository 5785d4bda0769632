/*
 * Has components join their events as the scene wakes, even those on inactive objects, and raises
 * a one-time event late in that phase for those that switch themselves off once registered.
 */
#include "KVT/Zelph/Core/Managers/EventManager.h"

#include "Engine/Content/Type.h"
#include "KVT/General/Helpers/RegisterEventInterface.h"

using namespace Engine;
using KVT::General::Helpers::RegisterEventInterface;

namespace KVT::Zelph::Core::Managers {

ENGINE_TYPE(CallDeactivateRegisterEvent, Component);
ENGINE_TYPE(EventManager, Behaviour);

void CallDeactivateRegisterEvent::Describe(Type<CallDeactivateRegisterEvent>& type) {
    // The event is raised once, in Wake, so a listener has to join it in a Wake that runs earlier
    // than this one.
    type.ExecutionOrder(900);
}

void EventManager::Describe(Type<EventManager>& type) {
    type.Field("callDeactivateRegisterEvent", &EventManager::callDeactivateRegisterEvent);
}

/// Tells the components at and below a root to join their events, also those whose objects are off.
class BroadCastRegisterEventManager : public Component {
public:
    static void Describe(Type<BroadCastRegisterEventManager>& type) {
        type.Field("rootBroadcaster", &BroadCastRegisterEventManager::rootBroadcaster);
    }

private:
    void Wake() override {
        for (const auto& listener : rootBroadcaster->FindAllInChildren<RegisterEventInterface>(Inactive::Include)) {
            // The list is taken before the first call, and one listener's RegisterEvents may
            // destroy another further on; hence the guard around each.
            Guard(listener, [](RegisterEventInterface& alive) { alive.RegisterEvents(); });
        }
    }

    Ref<Transform> rootBroadcaster;
};
ENGINE_TYPE(BroadCastRegisterEventManager, Component);

}  // namespace KVT::Zelph::Core::Managers
