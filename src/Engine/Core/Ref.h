#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace Engine {

/// The name of a type as C++ spells it, namespaces included. The type may be incomplete.
template <class T>
constexpr std::string_view NameOf() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const size_t begin = signature.find("T = ") + 4;
    return signature.substr(begin, signature.find_first_of(";]", begin) - begin);
}

class Tracked;

/// Names one Tracked thing for good: an identity is never reused. The default one names nothing.
class Identity {
public:
    /// The thing, or null once it has ended.
    Tracked* Target() const { return slots[index].generation == generation ? slots[index].target : nullptr; }

    /// Differs between things, for hashing.
    uint64_t Number() const { return uint64_t{generation} << 32 | index; }

    auto operator<=>(const Identity&) const = default;

private:
    friend class Tracked;

    struct Slot {
        Tracked* target;
        uint32_t generation;
        uint32_t nextFree;
    };

    struct Table;

    static Identity Issue(Tracked& target);
    void Revoke() const;

    static Slot* slots;

    uint32_t index = 0;
    uint32_t generation = 0;
};

/// Anything that a Ref can point at and that can listen to an Event. Main thread only.
class Tracked {
public:
    Tracked() : identity(Identity::Issue(*this)) {}
    virtual ~Tracked() { Retire(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Identity GetIdentity() const { return identity; }

protected:
    /// Empties every Ref to this ahead of its destructor.
    void Retire() { identity.Revoke(); }

private:
    Identity identity;
};

[[noreturn]] void ThrowEmptyRef(std::string_view type);

/// Keeps hold of an object, a component, an interface of a component or an asset without owning it. Reads as empty
/// once the target is destroyed, and throws when used while empty. T may be only declared where the Ref is stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), identity(IdentityOf(target)) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), identity(other.GetIdentity()) {}

    /// The target or null. Don't keep the pointer beyond the frame.
    T* Get() const { return identity.Target() ? target : nullptr; }

    explicit operator bool() const { return identity.Target() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowEmptyRef(NameOf<T>());
        return *target;
    }

    /// The same target as another class or interface; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(identity.Target());
    }

    /// Stays the same after the target has ended.
    Identity GetIdentity() const { return identity; }

    /// All empty Refs are equal, so key a hash map with GetIdentity() instead.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return identity.Target() == other.GetIdentity().Target();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static Identity IdentityOf(T* target) {
        if constexpr (std::derived_from<T, Tracked>) {
            return target ? target->GetIdentity() : Identity{};
        } else {
            const auto* tracked = dynamic_cast<const Tracked*>(target);
            return tracked ? tracked->GetIdentity() : Identity{};
        }
    }

    T* target = nullptr;
    Identity identity;
};

}  // namespace Engine

template <>
struct std::hash<Engine::Identity> {
    size_t operator()(Engine::Identity identity) const { return identity.Number(); }
};
