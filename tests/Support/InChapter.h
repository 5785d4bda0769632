#pragma once

#include <string>
#include <string_view>

#include "Engine/Math/Geometry.h"
#include "Engine/Math/Vector.h"

namespace Engine {
class SceneObject;
}

/// A chapter's share of the whole game's script, from its start up to and with the first line that starts so. Throws
/// if no line does.
std::string ChapterScriptTo(const std::string& chapter, std::string_view first);

/// Where the game camera shows a point of the world, in pixels from the bottom left.
Engine::Vec2 OnScreen(Engine::Vec3 point);

/// Where the game camera draws a thing's meshes and those of its children.
Engine::Rect DrawnOnScreen(const Engine::SceneObject& thing);
