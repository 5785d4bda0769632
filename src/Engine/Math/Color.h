/*
 * A plain four-channel colour value with arithmetic on each channel, opacity included. Nothing
 * here clamps the channels, so sums and products may leave the nominal range; only Lerp limits its
 * blend factor.
 */
#pragma once

#include "Engine/Math/Vector.h"

namespace Engine {

/// Red, green, blue and opacity, nominally in [0, 1]; opaque black by default.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // Only declared here, because the type is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    /// From channels in [0, 255].
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Index 3 is the opacity, and so is every index outside 0 to 2; there is no range check.
    constexpr float& operator[](int i) { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    constexpr float operator[](int i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    /// Scales the opacity too.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    constexpr bool operator==(const Color& c) const { return Vec4{r, g, b, a} == Vec4{c.r, c.g, c.b, c.a}; }
};

inline constexpr Color Color::White{1, 1, 1};
// The omitted fourth value falls back to the member's default of 1, which makes this opaque; Clear
// has to spell out its 0.
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1, 0, 0};
inline constexpr Color Color::Green{0, 1, 0};
inline constexpr Color Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 1, 0};
inline constexpr Color Color::Cyan{0, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1};

constexpr Vec4 ToVec4(Color c) {
    return {c.r, c.g, c.b, c.a};
}
constexpr Color ToColor(Vec4 v) {
    return {v.x, v.y, v.z, v.w};
}
// A factor outside [0, 1] extrapolates: going from 0 to 1 with t = 1.5 gives 1.5 in that channel.
constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
}
constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

}  // namespace Engine
