#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Splines/BezierPath.h"

namespace Engine {

/// A point that the Spline on the parent object goes through. Move it by its transform.
class SplinePoint : public Component {
public:
    enum class ControlType { None, Symmetrical, Independent };

    static void Describe(Type<SplinePoint>& type);

    /// Position and handles in world space.
    BezierPath::Knot WorldKnot() const;

    ControlType controlType = ControlType::None;
    Vec3 handleIn;   ///< In the point's own space. Only an independent point uses it.
    Vec3 handleOut;  ///< Towards the next point. A symmetrical point mirrors it.
};

/// A curve through the SplinePoints of its object's children, in their order, active or not. It works in world space,
/// by length, and follows every change of its points. A ratio is 0 at the first point and 1 at the last.
class Spline : public Component {
public:
    std::vector<Ref<SplinePoint>> Points() const;

    /// Moves the first and the last point, leaving the inner shape alone.
    void SetEnds(Vec3 first, Vec3 last);

    float Length() const { return Path().Length(); }
    Vec3 PositionAtDistance(float distance) const { return Path().PositionAt(distance); }
    Vec3 PositionAtRatio(float ratio) const;
    /// Of length 1.
    Vec3 TangentAtRatio(float ratio) const;
    BezierPath::Spot ClosestTo(Vec3 point) const { return Path().ClosestTo(point); }

private:
    const BezierPath& Path() const;

    mutable BezierPath path;
    mutable std::vector<BezierPath::Knot> knots;  ///< Kept so that looking for changes allocates nothing.
};

/// Sits at a ratio of the Spline on its own object and keeps other objects there, in every late step.
class SplineCursor : public Behaviour {
public:
    /// Where the turned object's up axis comes from.
    enum class UpMode { World = 0, TargetParent = 4 };

    static void Describe(Type<SplineCursor>& type);

    /// Puts the objects in place now.
    void Apply() const;

    float ratio = 0;
    Ref<Transform> objectToMove;
    Ref<Transform> objectToTurn;  ///< Looks along the curve.
    UpMode upMode = UpMode::World;
    Vec3 offsetAngle;  ///< A further turn about the object's own axes, in degrees.

private:
    void LateStep() override { Apply(); }
};

}  // namespace Engine
