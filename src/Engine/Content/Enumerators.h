#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct Enumerator {
    std::string name;
    int value;
};

namespace Detail {

/// The values whose names are looked for: -1 to 128, and the higher single bits.
constexpr int ProbeCount = 153;
constexpr int Probe(int index) {
    return index <= 129 ? index - 1 : 1 << (index - 122);
}

/// The compiler spells out each value: by its name where it has one, as a cast where it has none.
template <auto... Values>
const char* Spell() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Indices>
const char* SpellProbes(std::integer_sequence<int, Indices...>) {
    return Spell<static_cast<E>(Probe(Indices))...>();
}

std::vector<Enumerator> ParseEnumerators(std::string_view spelling);

}  // namespace Detail

/// The members of a scoped, 32-bit enumeration, which needs no table. Of two names for one value the first counts.
template <class E>
const std::vector<Enumerator>& EnumeratorsOf() {
    static_assert(sizeof(E) == sizeof(int));
    static const auto list =
        Detail::ParseEnumerators(Detail::SpellProbes<E>(std::make_integer_sequence<int, Detail::ProbeCount>{}));
    return list;
}

/// The member's name, or the number when it has none.
std::string EnumeratorName(const std::vector<Enumerator>& enumerators, int value);

template <class E>
std::string EnumeratorName(E value) {
    return EnumeratorName(EnumeratorsOf<E>(), static_cast<int>(value));
}

}  // namespace Engine
