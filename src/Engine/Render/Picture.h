#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Color.h"

namespace Engine {

/// Pixels in main memory, four bytes each, row by row from the bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    static Picture Filled(int width, int height, Color color);
    /// Reads a PNG or JPEG file. Throws when it is damaged.
    static Picture Decode(std::string_view file);

    /// The contents of a PNG file, without the opacity.
    std::string ToPng() const;

    /// Coordinates are clamped to the picture.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

private:
    size_t IndexOf(int x, int y) const;
};

}  // namespace Engine
