#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Math/Geometry.h"

namespace Engine {

/// What a collider fills, in metres along its object's axes.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Hull, Surface };

    struct Hit {
        float distance;
        Vec3 normal;
    };

    Kind kind = Kind::Box;
    Bounds bounds;                                       ///< Fits exactly, which is all there is to a primitive.
    std::shared_ptr<const std::vector<Vec3>> triangles;  ///< Of a hull or surface: three corners each, unscaled.
    Vec3 scale = Vec3::One;                              ///< Of the triangles.

    /// Of a sphere or capsule.
    float Radius() const;
    /// The axis along which a capsule lies.
    int LongAxis() const;
    float Volume() const;
    /// The moments of inertia of one kilogram about the centre.
    Vec3 Gyration() const;
    /// Where a ray of unit direction enters from outside.
    std::optional<Hit> Raycast(const Ray& ray) const;

    /// Allows for the noise in the scale of a turning object.
    bool Resembles(const Shape& other) const;
};

}  // namespace Engine
