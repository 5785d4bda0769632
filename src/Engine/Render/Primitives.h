#pragma once

#include "Engine/Render/Mesh.h"

namespace Engine {

/// The one "Quad", "Disc", "Cube", "Sphere" or "Cylinder"; null for any other name.
std::shared_ptr<Mesh> FindPrimitive(std::string_view name);

}  // namespace Engine
