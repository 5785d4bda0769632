#include "Engine/Splines/Spline.h"

#include <algorithm>

#include "Engine/Content/Type.h"

namespace Engine {

ENGINE_TYPE(SplinePoint, Component);
ENGINE_TYPE(Spline, Component);
ENGINE_TYPE(SplineCursor, Behaviour);

void SplinePoint::Describe(Type<SplinePoint>& type) {
    type.Field("controlType", &SplinePoint::controlType)
        .Field("handleIn", &SplinePoint::handleIn)
        .Field("handleOut", &SplinePoint::handleOut);
}

BezierPath::Knot SplinePoint::WorldKnot() const {
    const Transform& transform = GetTransform();
    if (controlType == ControlType::None) return {transform.Position(), {}, {}};
    const Vec3 in = controlType == ControlType::Symmetrical ? -handleOut : handleIn;
    return {transform.Position(), transform.TransformVector(in), transform.TransformVector(handleOut)};
}

std::vector<Ref<SplinePoint>> Spline::Points() const {
    std::vector<Ref<SplinePoint>> points;
    for (const Transform* child : GetTransform().Children()) {
        if (Ref<SplinePoint> point = child->Get<SplinePoint>()) points.push_back(point);
    }
    return points;
}

void Spline::SetEnds(Vec3 first, Vec3 last) {
    const std::vector<Ref<SplinePoint>> points = Points();
    if (points.empty()) return;
    points.front()->GetTransform().SetPosition(first);
    points.back()->GetTransform().SetPosition(last);
}

Vec3 Spline::PositionAtRatio(float ratio) const {
    const BezierPath& current = Path();
    return current.PositionAt(ratio * current.Length());
}

Vec3 Spline::TangentAtRatio(float ratio) const {
    const BezierPath& current = Path();
    return current.TangentAt(ratio * current.Length());
}

const BezierPath& Spline::Path() const {
    knots.clear();
    for (const Transform* child : GetTransform().Children()) {
        if (Ref<SplinePoint> point = child->Get<SplinePoint>()) knots.push_back(point->WorldKnot());
    }
    const auto same = [](const BezierPath::Knot& a, const BezierPath::Knot& b) {
        return Identical(a.position, b.position) && Identical(a.handleIn, b.handleIn) &&
               Identical(a.handleOut, b.handleOut);
    };
    if (!std::ranges::equal(knots, path.Knots(), same)) path = BezierPath(knots);
    return path;
}

void SplineCursor::Describe(Type<SplineCursor>& type) {
    type.Field("ratio", &SplineCursor::ratio)
        .Field("objectToMove", &SplineCursor::objectToMove)
        .Field("objectToTurn", &SplineCursor::objectToTurn)
        .Field("upMode", &SplineCursor::upMode)
        .Field("offsetAngle", &SplineCursor::offsetAngle);
}

void SplineCursor::Apply() const {
    const Ref<Spline> spline = Get<Spline>();
    if (!spline) return;
    if (objectToMove) objectToMove->SetPosition(spline->PositionAtRatio(ratio));
    if (!objectToTurn) return;
    const Ref<Transform> parent = objectToTurn->Parent();
    const Vec3 up = upMode == UpMode::TargetParent && parent ? parent->Up() : Vec3::Up;
    objectToTurn->SetRotation(Quat::LookRotation(spline->TangentAtRatio(ratio), up) * Quat::Euler(offsetAngle));
}

}  // namespace Engine
