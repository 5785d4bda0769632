/*
 * Turns a DDS file of DXT1 blocks into the engine's own rows of blocks, and such blocks into
 * pixels. Decode checks the header, then walks the sizes from the largest down, making sure that
 * the bytes are there before it copies them upside down, still compressed. Unpack expects blocks
 * in that bottom-up order. Damage is reported by an exception.
 */
#include "Engine/Render/BlockPicture.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace Engine {
namespace {

constexpr size_t HeaderSize = 128;
constexpr uint32_t MipCountGiven = 0x20000;
constexpr uint32_t FourCCGiven = 0x4;
constexpr int LargestSide = 8192;

[[noreturn]] void FailDecoding(std::string_view reason) {
    throw std::runtime_error(fmt::format("not a usable DDS picture of DXT1 blocks ({})", reason));
}

uint32_t Word(std::string_view file, size_t offset) {
    uint32_t word = 0;
    // Lowest byte first. The cast to uint8_t keeps a byte of 0x80 or more from spreading its sign
    // over the higher bits.
    for (size_t i = 0; i < 4; ++i) word |= static_cast<uint32_t>(static_cast<uint8_t>(file[offset + i])) << (8 * i);
    return word;
}

int HalfOf(int side) {
    return std::max(side / 2, 1);
}

int BlocksAcross(int side) {
    return (side + 3) / 4;
}

/// A file's blocks go from the top; ours, like all our pictures, from the bottom.
void CopyUpsideDown(const uint8_t* from, int width, int height, uint8_t* to) {
    const size_t rowBytes = BlockPicture::BlockSize * BlocksAcross(width);
    constexpr size_t BlockSize = BlockPicture::BlockSize;
    const int rows = BlocksAcross(height);
    const int linesInBlock = std::min(height, 4);
    for (int row = 0; row < rows; ++row) {
        const uint8_t* source = from + rowBytes * (rows - 1 - row);
        for (size_t block = 0; block < rowBytes; block += BlockSize) {
            std::memcpy(to + block, source + block, 4);  // its two colours
            for (int line = 0; line < 4; ++line) {
                const int flipped = line < linesInBlock ? linesInBlock - 1 - line : line;
                to[block + 4 + line] = source[block + 4 + flipped];
            }
        }
        to += rowBytes;
    }
}

Color Mixed(Color a, Color b, float share) {
    return a * (1 - share) + b * share;
}

Color FromRgb565(uint16_t value) {
    return {static_cast<float>(value >> 11) / 31, static_cast<float>((value >> 5) & 63) / 63,
            static_cast<float>(value & 31) / 31, 1};
}

}  // namespace

size_t BlockPicture::LevelBytes(int width, int height) {
    return BlockSize * BlocksAcross(width) * BlocksAcross(height);
}

int BlockPicture::FullChain(int width, int height) {
    // For 256 x 64 the longer side needs 9 bits, and there are 9 sizes: 256, 128 and so on down to
    // 1.
    return static_cast<int>(std::bit_width(static_cast<uint32_t>(std::max(width, height))));
}

BlockPicture BlockPicture::Decode(std::string_view file) {
    // The length is tested first, so that the fixed offsets read from here on lie within the file.
    if (file.size() < HeaderSize || file.substr(0, 4) != "DDS " || Word(file, 4) != HeaderSize - 4) {
        FailDecoding("bad header");
    }
    const bool dxt1 = (Word(file, 80) & FourCCGiven) && file.substr(84, 4) == "DXT1";
    if (!dxt1) FailDecoding("not DXT1");

    BlockPicture picture;
    picture.height = static_cast<int>(Word(file, 12));
    picture.width = static_cast<int>(Word(file, 16));
    // A side of 2^31 or more turns negative in the cast and fails the first test.
    if (std::min(picture.width, picture.height) < 1 || std::max(picture.width, picture.height) > LargestSide) {
        FailDecoding("bad size");
    }
    const uint32_t levels = (Word(file, 8) & MipCountGiven) ? std::max<uint32_t>(Word(file, 28), 1) : 1;
    if (levels != 1 && levels != static_cast<uint32_t>(FullChain(picture.width, picture.height))) {
        FailDecoding("neither one size nor all");
    }
    picture.levels = static_cast<int>(levels);

    size_t offset = HeaderSize;
    for (int level = 0, width = picture.width, height = picture.height; level < picture.levels; ++level) {
        // Lines are flipped within whole blocks, and at height 6 they would straddle them. A 12 x
        // 12 picture with all its sizes therefore fails at 6 x 6.
        if ((width % 4 && width > 4) || (height % 4 && height > 4)) FailDecoding("a side not a multiple of 4");
        const size_t bytes = LevelBytes(width, height);
        if (file.size() < offset + bytes) FailDecoding("too short");
        picture.blocks.resize(picture.blocks.size() + bytes);
        // The resize may move the storage, so the address is worked out after it.
        CopyUpsideDown(reinterpret_cast<const uint8_t*>(file.data() + offset), width, height,
                       picture.blocks.data() + picture.blocks.size() - bytes);
        offset += bytes;
        width = HalfOf(width);
        height = HalfOf(height);
    }
    return picture;
}

Picture BlockPicture::Unpack(int width, int height, std::span<const uint8_t> blocks) {
    Picture picture = Picture::Filled(width, height, Color::Black);
    const int across = BlocksAcross(width);
    for (int row = 0; row < BlocksAcross(height); ++row) {
        for (int column = 0; column < across; ++column) {
            const uint8_t* block = &blocks[BlockSize * (static_cast<size_t>(row) * across + column)];
            // The order of the two colours chooses the palette: a larger first gives two blends at
            // thirds, otherwise there is one at the half, and black.
            const uint16_t first = block[0] | block[1] << 8, second = block[2] | block[3] << 8;
            const Color a = FromRgb565(first), b = FromRgb565(second);
            const Color palette[] = {a, b, first > second ? Mixed(a, b, 1.f / 3) : Mixed(a, b, 0.5f),
                                     first > second ? Mixed(a, b, 2.f / 3) : Color::Black};
            for (int line = 0; line < 4; ++line) {
                for (int x = 0; x < 4; ++x) {
                    const int y = 4 * row + line;
                    if (4 * column + x < width && y < height) {
                        // Two bits for each pixel, the lowest for the leftmost: a byte of 0xE4
                        // picks colours 0, 1, 2, 3 from left to right.
                        picture.Set(4 * column + x, y, palette[(block[4 + line] >> (2 * x)) & 3]);
                    }
                }
            }
        }
    }
    return picture;
}

}  // namespace Engine
