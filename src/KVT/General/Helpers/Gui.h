#pragma once

#include <memory>

#include "Engine/Render/Texture.h"

namespace KVT::General::Helpers::Gui {

/// A texture of one colour.
inline std::shared_ptr<Engine::Texture> MakeTex(int width, int height, Engine::Color col) {
    return std::make_shared<Engine::Texture>(Engine::Picture::Filled(width, height, col));
}

}  // namespace KVT::General::Helpers::Gui
