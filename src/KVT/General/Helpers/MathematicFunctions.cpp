/*
 * Builds projections, segment tests, angles and box tests from small vector steps. The segment
 * functions form a chain: a point is projected on the endless line, classed as before, within or
 * beyond the segment, and clamped to an end; the phase is then measured from that result.
 */
#include "KVT/General/Helpers/MathematicFunctions.h"

#include <algorithm>

#include "Engine/Physics/Collider.h"

using namespace Engine;

namespace KVT::General::Helpers::MathematicFunctions {

// The result grows with the normal: a point 3 above the plane gives 6 for the normal (0, 2, 0).
float SignedDistancePlanePoint(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    return Dot(planeNormal, point - planePoint);
}

Vec3 SetVectorLength(Vec3 vector, float size) {
    return vector.Normalized() * size;
}

// Steps back along the normal by the signed distance, which lands on the plane only if that
// distance was measured with a unit normal.
Vec3 ProjectPointOnPlane(Vec3 planeNormal, Vec3 planePoint, Vec3 point) {
    return point + SetVectorLength(planeNormal, -SignedDistancePlanePoint(planeNormal, planePoint, point));
}

Vec3 ProjectPointOnLine(Vec3 linePoint, Vec3 lineVec, Vec3 point) {
    return linePoint + lineVec * Dot(point - linePoint, lineVec);
}

// Normalises the direction, as ProjectPointOnLine requires, so the two points may be any distance
// apart.
Vec3 ClosestPointOnLine(Vec3 vA, Vec3 vB, Vec3 vPoint) {
    return ProjectPointOnLine(vA, (vB - vA).Normalized(), vPoint);
}

int PointOnWhichSideOfLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    const Vec3 line = linePoint2 - linePoint1, offset = point - linePoint1;
    // A dot product of zero or less puts the point at or behind the start. Past this test,
    // comparing lengths is enough, and the end point itself still counts as within.
    if (Dot(offset, line) <= 0) return 1;
    return offset.Length() <= line.Length() ? 0 : 2;
}

Vec3 ProjectPointOnLineSegment(Vec3 linePoint1, Vec3 linePoint2, Vec3 point) {
    const Vec3 projected = ClosestPointOnLine(linePoint1, linePoint2, point);
    const int side = PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected);
    return side == 0 ? projected : side == 1 ? linePoint1 : linePoint2;
}

float PahseBetweenPoints(Vec3 startPoint, Vec3 endPoint, Vec3 point) {
    const float along = Distance(startPoint, ProjectPointOnLineSegment(startPoint, endPoint, point));
    // From (0, 0, 0) to (10, 0, 0), the point (4, 3, 0) gives 0.4. The lower bound keeps the
    // divisor above zero when both ends coincide.
    return Clamp01(along / std::max(0.0001f, Distance(startPoint, endPoint)));
}

float GetSignedAngle(Quat a, Quat b, Vec3 axis) {
    // Equal rotations have no turn whose axis could be compared below.
    if (Identical(a, b)) return 0;
    float angle;
    Vec3 turnAxis;
    (b * a.Inverse()).ToAngleAxis(angle, turnAxis);
    // A turn axis pointing away from the given axis flips the sign, and DeltaAngle then wraps the
    // result, so 270 becomes -90.
    return DeltaAngle(0, Angle(axis, turnAxis) > 90 ? -angle : angle);
}

bool pointInOABB(Vec3 point, const BoxCollider& box) {
    // The point is taken into the box's local space, so the box may be turned or scaled. For size
    // (2, 2, 2), a local offset of (0.5, 0, 1) leaves margins 0.5, 1 and 0, which is outside.
    const Vec3 margin = box.Size() / 2 - Abs(box.GetTransform().InverseTransformPoint(point) - box.Center());
    return margin.x > 0 && margin.y > 0 && margin.z > 0;
}

bool checkVector3CompareValues(Vec3 compareVector, float x, float y, float z) {
    return Approximately(compareVector.x, x) && Approximately(compareVector.y, y) && Approximately(compareVector.z, z);
}

bool checkVector3HigherValues(Vec3 compareVector, float x, float y, float z) {
    return compareVector.x > x || compareVector.y > y || compareVector.z > z;
}

// Limits both directions: (-3, 0, 0) exceeds limits of 2 here, but not in
// checkVector3HigherValues.
bool checkABSVector3HigherValues(Vec3 compareVector, float x, float y, float z) {
    return checkVector3HigherValues(Abs(compareVector), x, y, z);
}

}  // namespace KVT::General::Helpers::MathematicFunctions
