#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "Engine/Math/Quat.h"

namespace Engine {

inline void PrintTo(const Vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
inline void PrintTo(const Quat& q, std::ostream* out) { PrintTo(q.EulerAngles(), out); }

}  // namespace Engine

MATCHER_P2(IsWithin, distance, point, "") { return Engine::Distance(arg, point) <= distance; }
MATCHER_P(IsExactly, value, "") { return Engine::Identical(arg, value); }
