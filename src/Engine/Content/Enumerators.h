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

/// The highest value whose name is looked for: 128, unless the enumeration names a higher one.
template <class E>
constexpr int HighestProbed() {
    if constexpr (requires { HighestEnumerator(E{}); }) {
        return HighestEnumerator(E{});
    } else {
        return 128;
    }
}

/// The lowest single bit above the highest probed value.
constexpr int FirstBitAbove(int highest) {
    int bit = 0;
    while (bit < 30 && (1 << bit) <= highest) ++bit;
    return bit;
}

/// The values whose names are looked for: -1 to the highest, and the higher single bits.
constexpr int ProbeCount(int highest) {
    return highest + 2 + 31 - FirstBitAbove(highest);
}
constexpr int Probe(int index, int highest) {
    return index <= highest + 1 ? index - 1 : 1 << (FirstBitAbove(highest) + index - (highest + 2));
}

/// The compiler spells out each value: by its name where it has one, as a cast where it has none.
template <auto... Values>
const char* Spell() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Indices>
const char* SpellProbes(std::integer_sequence<int, Indices...>) {
    return Spell<static_cast<E>(Probe(Indices, HighestProbed<E>()))...>();
}

std::vector<Enumerator> ParseEnumerators(std::string_view spelling, int highest);

}  // namespace Detail

/// The members of a scoped, 32-bit enumeration, which needs no table. Of two names for one value the first counts.
/// Names of values from -1 to 128 and of single bits are found; an enumeration with other members above 128 says how
/// high they go with a function that argument lookup finds, `constexpr int HighestEnumerator(E) { return 315; }`.
template <class E>
const std::vector<Enumerator>& EnumeratorsOf() {
    static_assert(sizeof(E) == sizeof(int));
    constexpr int count = Detail::ProbeCount(Detail::HighestProbed<E>());
    static const auto list = Detail::ParseEnumerators(Detail::SpellProbes<E>(std::make_integer_sequence<int, count>{}),
                                                      Detail::HighestProbed<E>());
    return list;
}

/// The member's name, or the number when it has none.
std::string EnumeratorName(const std::vector<Enumerator>& enumerators, int value);

template <class E>
std::string EnumeratorName(E value) {
    return EnumeratorName(EnumeratorsOf<E>(), static_cast<int>(value));
}

}  // namespace Engine
