#pragma once

#include <string>
#include <variant>

#include "Engine/Core/Object.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Quat.h"
#include "Engine/Math/Vector.h"

namespace Engine {

/// What can be read from, written to or passed to an object by name. Enumerations travel as int.
using Value =
    std::variant<std::monostate, bool, int, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, Ref<Object>>;

/// Value's alternatives in their order, with references told apart. None is for a type that no Value can hold.
enum class ValueKind { None, Bool, Int, Float, Double, String, Vec2, Vec3, Vec4, Quat, Color, Asset, SceneReference };

/// Any of the four numeric alternatives. Throws for another.
double NumberOf(const Value& value);

}  // namespace Engine
