#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

constexpr int LayerCount = 32;

/// No ray hits a collider on this layer.
constexpr int IgnoreRaysLayer = 2;

/// The number that the project gives this layer, or -1.
int LayerNamed(std::string_view name);

/// Empty for a layer that has none.
const std::string& LayerName(int layer);

/// A set of layers. In content: a name, a list of names, "Everything", or {"except": [names]}.
struct LayerMask {
    static constexpr LayerMask Everything() { return {~0u}; }
    /// Empty for a number outside 0 to 31.
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < LayerCount ? 1u << layer : 0}; }
    static LayerMask Named(std::string_view name) { return Of(LayerNamed(name)); }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    uint32_t bits = 0;
};

}  // namespace Engine
