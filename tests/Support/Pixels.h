#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "Engine/Render/Picture.h"

namespace Engine {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

}  // namespace Engine

/// The pixel at a place given from 0 to 1, from the bottom left.
inline Engine::Color PixelAt(const Engine::Picture& picture, float x = 0.5f, float y = 0.5f) {
    return picture.At(static_cast<int>(x * picture.width), static_cast<int>(y * picture.height));
}

/// Matches a colour whose red, green and blue are within the tolerance of these.
inline testing::Matcher<Engine::Color> Shows(Engine::Color expected, float tolerance = 0.03f) {
    using Engine::Color, testing::Field, testing::FloatNear;
    return testing::AllOf(Field("red", &Color::r, FloatNear(expected.r, tolerance)),
                          Field("green", &Color::g, FloatNear(expected.g, tolerance)),
                          Field("blue", &Color::b, FloatNear(expected.b, tolerance)));
}
