#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace Engine {

/// An enumeration that ENGINE_FLAGS made a mask, so that any union of its members is a value of it.
template <class E>
concept FlagsEnumeration = std::is_enum_v<E> && requires(E a) {
    { a | a } -> std::same_as<E>;
};

}  // namespace Engine

/// Makes a scoped enumeration a mask. Put it in the enumeration's namespace, outside any class.
#define ENGINE_FLAGS(E)                                      \
    constexpr E operator|(E a, E b) {                        \
        return E(static_cast<int>(a) | static_cast<int>(b)); \
    }                                                        \
    constexpr E operator&(E a, E b) {                        \
        return E(static_cast<int>(a) & static_cast<int>(b)); \
    }                                                        \
    constexpr E operator~(E a) {                             \
        return E(~static_cast<int>(a));                      \
    }                                                        \
    constexpr E& operator|=(E& a, E b) {                     \
        return a = a | b;                                    \
    }                                                        \
    constexpr E& operator&=(E& a, E b) {                     \
        return a = a & b;                                    \
    }                                                        \
    /** Whether the masks share a bit. */                    \
    constexpr bool HasAny(E mask, E flags) {                 \
        return static_cast<int>(mask & flags) != 0;          \
    }                                                        \
    static_assert(std::is_enum_v<E>)
