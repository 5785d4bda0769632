#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Render/Picture.h"

namespace Engine {

/// An opaque picture in blocks of 4 x 4 pixels, 8 bytes each (DXT1), as a DDS file holds it: an eighth of the memory of
/// its pixels, and sampled by the graphics driver as it is.
struct BlockPicture {
    static constexpr size_t BlockSize = 8;

    int width = 0;
    int height = 0;
    int levels = 1;               ///< 1, or every size down to 1 x 1.
    std::vector<uint8_t> blocks;  ///< Size after size, each in rows of blocks from the bottom.

    /// Reads a DDS file of DXT1 blocks. Throws when it is damaged or holds anything else.
    static BlockPicture Decode(std::string_view file);
    static size_t LevelBytes(int width, int height);
    /// Of a picture that has every size down to 1 x 1.
    static int FullChain(int width, int height);

    /// The full size, the first of the blocks, as pixels.
    static Picture Unpack(int width, int height, std::span<const uint8_t> blocks);
};

}  // namespace Engine
