/*
 * Keeps an event's listeners in a shared list that is replaced by a changed copy on each join or
 * leave, so a call in progress goes on with the list it began with.
 */
#include "Engine/Core/Event.h"

#include <algorithm>

namespace Engine {

void EventBase::Add(Listener listener) {
    auto next = listeners ? *listeners : std::vector<Listener>();
    // Listeners whose owner has ended are dropped at the next Add; until then Call passes over
    // them.
    std::erase_if(next, [](const Listener& other) { return !other.owner.Target(); });
    next.push_back(std::move(listener));
    listeners = std::make_shared<const std::vector<Listener>>(std::move(next));
}

void EventBase::Remove(Identity owner, const MethodKey& method) {
    if (!listeners) return;
    const auto latest = std::find_if(listeners->rbegin(), listeners->rend(), [&](const Listener& listener) {
        return listener.owner == owner && listener.method == method;
    });
    if (latest == listeners->rend()) return;
    auto next = *listeners;
    // Turns the reverse iterator into an index: for the middle one of three, rend - latest is 2,
    // so index 1 is erased.
    next.erase(next.begin() + (listeners->rend() - latest - 1));
    listeners = std::make_shared<const std::vector<Listener>>(std::move(next));
}

void EventBase::LeaveAll(const Tracked* owner) {
    if (!listeners) return;
    auto next = *listeners;
    std::erase_if(next, [&](const Listener& listener) { return listener.owner == owner->GetIdentity(); });
    listeners = std::make_shared<const std::vector<Listener>>(std::move(next));
}

void EventBase::Call(void* arguments) const {
    const auto snapshot = listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
        // Checked just before each call, as an earlier listener may have ended this owner.
        if (listener.owner.Target()) Guard(listener.owner, [&] { listener.call(arguments); });
    }
}

}  // namespace Engine
