#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

/// The part of an Event that does not depend on its arguments.
class EventBase {
public:
    /// Removes every listener of the owner.
    void LeaveAll(const Tracked* owner);

    void Clear() { listeners.reset(); }

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    struct Listener {
        Identity owner;
        MethodKey method;
        std::function<void(void* arguments)> call;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof method == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Add(Listener listener);
    void Remove(Identity owner, const MethodKey& method);
    void Call(void* arguments) const;

private:
    /// Replaced, never changed, so that raising takes its snapshot without allocating.
    std::shared_ptr<const std::vector<Listener>> listeners;
};

/// Calls a snapshot of its listeners in joining order. Listeners whose owner has ended are skipped, and one that
/// fails does not stop the others.
template <class... Args>
class Event : public EventBase {
public:
    /// Adds a method of the owner, or any callable that lasts as long as the owner. Joining twice is heard twice.
    template <class Owner, class Function>
    void Join(Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Add({owner->GetIdentity(), KeyOf(function), [owner, function](void* arguments) {
                     std::apply([&](Args&... args) { (owner->*function)(args...); }, Unpack(arguments));
                 }});
        } else {
            Add({owner->GetIdentity(), {}, [function](void* arguments) mutable {
                     std::apply(function, Unpack(arguments));
                 }});
        }
    }

    /// Undoes the latest Join of this method. Harmless when there was none.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Leave(const Tracked* owner, Method method) { Remove(owner->GetIdentity(), KeyOf(method)); }

    void Raise(Args... args) const {
        std::tuple<Args&...> arguments(args...);
        Call(&arguments);
    }

private:
    static std::tuple<Args&...>& Unpack(void* arguments) { return *static_cast<std::tuple<Args&...>*>(arguments); }
};

}  // namespace Engine
