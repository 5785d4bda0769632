#pragma once

#include <optional>
#include <string>

#include "Engine/Core/SceneObject.h"

namespace Engine {

/// Somewhere on the screen for a scripted hand to go. A name only leads to a pixel: whatever lies in front there gets
/// the press. Looking up an object that is unknown, inactive or out of view throws.
class Place {
public:
    /// Pixels from the bottom left.
    Place(Vec2 pixel) : point(ToVec3(pixel)) {}
    /// A spot on the object of this name or path: on its rectangle, its colliders or what it draws, else its origin.
    Place(std::string name) : name(std::move(name)) {}
    Place(const char* name) : name(name) {}
    /// A point in the object's own space or, for a rectangle, a fraction of it.
    Place(std::string name, Vec3 local) : name(std::move(name)), point(local) {}

    /// A fraction of the screen; by default its middle.
    static Place OfScreen(Vec2 fraction = {0.5f, 0.5f});
    /// The pixel at which the main camera shows a point of the world.
    static Vec2 PixelOf(Vec3 worldPoint);

    Vec2 Pixel() const;
    /// These two are only for a place that has a name.
    SceneObject& GetObject() const;
    Vec3 WorldPoint() const;

    /// A point of the object that is far enough from an axis through its origin to turn it by.
    Vec3 GripAround(Vec3 axis) const;

private:
    std::string name;
    std::optional<Vec3> point;
    bool isFraction = false;
};

}  // namespace Engine
