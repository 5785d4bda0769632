#pragma once

#include <vector>

#include "Engine/Math/Vector.h"

namespace Engine {

/// A chain of cubic Bezier segments, measured by length. Distances beyond its ends, and NaN, count as an end.
class BezierPath {
public:
    /// A point that the path goes through. Handles are offsets from it; a segment without any is straight.
    struct Knot {
        Vec3 position;
        Vec3 handleIn;
        Vec3 handleOut;
    };

    /// A place on the path.
    struct Spot {
        Vec3 position;
        float distance = 0;  ///< From the first knot, along the path.
    };

    BezierPath() = default;
    explicit BezierPath(std::vector<Knot> knots);

    const std::vector<Knot>& Knots() const { return knots; }
    float Length() const { return samples.empty() ? 0 : samples.back().distance; }

    /// The origin for a path without knots.
    Vec3 PositionAt(float distance) const { return Evaluate(ParameterAt(distance)); }
    /// Of length 1; zero for a path without length.
    Vec3 TangentAt(float distance) const;
    Spot ClosestTo(Vec3 point) const;

private:
    /// The parameter runs from 0 at the first knot to n at knot n.
    Vec3 Evaluate(float parameter) const;
    Vec3 Velocity(float parameter) const;
    float ParameterAt(float distance) const;
    float DistanceAt(float parameter) const;
    float NearestChordParameter(Vec3 point) const;

    std::vector<Knot> knots;
    std::vector<Spot> samples;  ///< At even steps of the parameter.
};

}  // namespace Engine
