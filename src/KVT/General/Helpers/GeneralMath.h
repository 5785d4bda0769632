/*
 * Gives short names to the engine's basic vectors and its identity rotation, and keeps one object
 * of each of two waits. All are inline constants, so including the header in many places still
 * yields a single object of each.
 */
#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Math/Quat.h"

/// Constant vectors, and the waits that timed routines share.
namespace KVT::General::Helpers::GeneralMath {

inline constexpr Engine::Vec2 VECTOR2_ZERO = Engine::Vec2::Zero;
inline constexpr Engine::Vec3 VECTOR3_ZERO = Engine::Vec3::Zero;
inline constexpr Engine::Vec3 VECTOR3_ONE = Engine::Vec3::One;
inline constexpr Engine::Vec3 VECTOR3_FORWARD = Engine::Vec3::Forward;
inline constexpr Engine::Vec3 VECTOR3_BACK = Engine::Vec3::Back;
inline constexpr Engine::Vec3 VECTOR3_UP = Engine::Vec3::Up;
inline constexpr Engine::Vec3 VECTOR3_DOWN = Engine::Vec3::Down;
inline constexpr Engine::Vec3 VECTOR3_LEFT = Engine::Vec3::Left;
inline constexpr Engine::Vec3 VECTOR3_RIGHT = Engine::Vec3::Right;
inline constexpr Engine::Quat QUATERNION_IDENTITY = Engine::Quat::Identity;

// With no initialiser, this compiles only while the wait type can be default-constructed as a
// constant.
inline constexpr Engine::AfterFixedStep WAIT_FOR_FIXED_UPDATE;
inline constexpr Engine::EndOfFrame WAIT_FOR_END_OF_FRAME;

}  // namespace KVT::General::Helpers::GeneralMath
