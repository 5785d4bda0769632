#pragma once

#include "Engine/Core/Transform.h"

namespace KVT::Zelph::Core::InputControl {

/// One of an object's three axes.
enum class RotatingVector { Up, Right, Forward };
using MovingVector = RotatingVector;

/// Up for a value that names no axis.
constexpr Engine::Vec3 getRotatingVector(RotatingVector axis) {
    using Engine::Vec3;
    return axis == RotatingVector::Right ? Vec3::Right : axis == RotatingVector::Forward ? Vec3::Forward : Vec3::Up;
}

/// Where that axis of the object points in the world.
inline Engine::Vec3 getRotatingVector(const Engine::Transform& transform, RotatingVector axis) {
    return transform.TransformDirection(getRotatingVector(axis));
}

}  // namespace KVT::Zelph::Core::InputControl
