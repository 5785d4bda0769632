#pragma once

#include "Engine/Math/Quat.h"

namespace Engine {
class BoxCollider;
}

/// Geometry for action objects, puzzles and logic nodes.
namespace KVT::General::Helpers::MathematicFunctions {

/// Whether two masks share a bit other than the sign.
template <class Mask>
constexpr bool checkEventFlag(Mask flag, Mask checkFlag) {
    return (static_cast<int>(flag) & static_cast<int>(checkFlag)) > 0;
}

/// In lengths of the normal.
float SignedDistancePlanePoint(Engine::Vec3 planeNormal, Engine::Vec3 planePoint, Engine::Vec3 point);
Engine::Vec3 SetVectorLength(Engine::Vec3 vector, float size);

/// Both expect a direction of length 1.
Engine::Vec3 ProjectPointOnPlane(Engine::Vec3 planeNormal, Engine::Vec3 planePoint, Engine::Vec3 point);
Engine::Vec3 ProjectPointOnLine(Engine::Vec3 linePoint, Engine::Vec3 lineVec, Engine::Vec3 point);

/// On the endless line through the two points.
Engine::Vec3 ClosestPointOnLine(Engine::Vec3 vA, Engine::Vec3 vB, Engine::Vec3 vPoint);

/// For a point on the line: 0 within the segment, 1 at or before its first point, 2 beyond its second.
int PointOnWhichSideOfLineSegment(Engine::Vec3 linePoint1, Engine::Vec3 linePoint2, Engine::Vec3 point);
Engine::Vec3 ProjectPointOnLineSegment(Engine::Vec3 linePoint1, Engine::Vec3 linePoint2, Engine::Vec3 point);

/// How far along the segment the point's projection lies, in [0, 1].
float PahseBetweenPoints(Engine::Vec3 startPoint, Engine::Vec3 endPoint, Engine::Vec3 point);

/// The turn from `a` to `b` in (-180, 180] degrees, positive about `axis`.
float GetSignedAngle(Engine::Quat a, Engine::Quat b, Engine::Vec3 axis);

/// A point on a face is outside.
bool pointInOABB(Engine::Vec3 point, const Engine::BoxCollider& box);

/// Whether every component is approximately its value.
bool checkVector3CompareValues(Engine::Vec3 compareVector, float x = 0, float y = 0, float z = 0);
/// Whether some component, or some component's magnitude, exceeds its limit.
bool checkVector3HigherValues(Engine::Vec3 compareVector, float x = 0, float y = 0, float z = 0);
bool checkABSVector3HigherValues(Engine::Vec3 compareVector, float x = 0, float y = 0, float z = 0);

}  // namespace KVT::General::Helpers::MathematicFunctions
