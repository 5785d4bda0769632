#pragma once

#include <LinearMath/btTransform.h>

#include "Engine/Math/Quat.h"

// Handedness needs no conversion: the formulas are the same on both sides.

namespace Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

}  // namespace Engine
