/*
 * Turns image files into pixels and back, and reads and writes single pixels. The PNG and JPEG
 * library keeps the top row first while a picture keeps the bottom row first, so decoding and
 * encoding each walk the rows backwards. Filling, reading and writing pixels share one index
 * calculation.
 */
#include "Engine/Render/Picture.h"

#include <fmt/core.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int LargestSide = 8192;

[[noreturn]] void FailDecoding(std::string_view reason) {
    throw std::runtime_error(fmt::format("not a usable PNG or JPEG picture ({})", reason));
}

}  // namespace

Picture Picture::Filled(int width, int height, Color color) {
    Picture picture{width, height, std::vector<uint8_t>(size_t{4} * width * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.Set(x, y, color);
    }
    return picture;
}

Picture Picture::Decode(std::string_view file) {
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    const int length = static_cast<int>(file.size());
    Picture picture;
    if (!stbi_info_from_memory(bytes, length, &picture.width, &picture.height, nullptr)) FailDecoding("bad header");
    // The header alone gives the size, so a huge picture is refused before memory is taken for its
    // pixels.
    if (picture.width > LargestSide || picture.height > LargestSide) FailDecoding("too large");

    // The 4 asks for four channels whatever the file holds; a file without opacity comes out
    // opaque.
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(bytes, length, &picture.width, &picture.height, nullptr, 4), stbi_image_free);
    if (!rows) FailDecoding("bad data");

    const size_t rowSize = size_t{4} * picture.width;
    picture.rgba.reserve(rowSize * picture.height);
    for (int y = picture.height - 1; y >= 0; --y) {
        const stbi_uc* row = rows.get() + y * rowSize;
        picture.rgba.insert(picture.rgba.end(), row, row + rowSize);
    }
    return picture;
}

std::string Picture::ToPng() const {
    std::vector<uint8_t> rgb(size_t{3} * width * height);
    uint8_t* to = rgb.data();
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* from = &rgba[IndexOf(0, y)];
        for (int x = 0; x < width; ++x, from += 4, to += 3) std::memcpy(to, from, 3);
    }
    std::string file;
    // The library takes a plain function pointer, so the lambda captures nothing and finds the
    // string through its first argument. It appends because the data may come in several parts.
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &file, width, height, 3, rgb.data(), 3 * width);
    return file;
}

Color Picture::At(int x, int y) const {
    const uint8_t* pixel = &rgba[IndexOf(x, y)];
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Picture::Set(int x, int y, Color color) {
    uint8_t* pixel = &rgba[IndexOf(x, y)];
    for (int channel = 0; channel < 4; ++channel) pixel[channel] = RoundToInt(Clamp01(color[channel]) * 255);
}

size_t Picture::IndexOf(int x, int y) const {
    // In a picture 4 wide and 3 high, (5, 1) is clamped to (3, 1) and gives 4 * (1 * 4 + 3) = 28.
    return 4 * (static_cast<size_t>(Clamp(y, 0, height - 1)) * width + Clamp(x, 0, width - 1));
}

}  // namespace Engine
