/*
 * Holds texture pixels in main memory and tracks what has changed in them. A texture loaded from a
 * file keeps the file's bytes, from which Pixels can restore dropped pixels, until SetPixels makes
 * the two differ. Render textures have no pixels here and are read back through the graphics
 * device; temporary ones come from a pool that belongs to the world.
 */
#include "Engine/Render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Files/Path.h"
#include "Engine/Render/BlockPicture.h"
#include "Engine/Render/GraphicsDevice.h"

namespace Engine {
namespace {

struct TemporaryTextures {
    struct Entry {
        // One owner means that only the pool still holds it.
        bool IsFree() const { return texture.use_count() == 1; }

        std::shared_ptr<RenderTexture> texture;
        int64_t lastFrame;
    };

    std::vector<Entry> entries;
};

}  // namespace

ENGINE_MEDIA(Texture, ".png", ".jpg", ".dds");

// Widening the first factor keeps the whole product in size_t. BytesPerPixel reads the member
// `shape`, which therefore has to be declared before `pixels`.
Texture::Texture(Shape shape)
    : shape(shape), pixels(static_cast<size_t>(shape.width) * shape.height * shape.depth * BytesPerPixel()) {}

Texture::Texture(Picture picture, bool mipmaps)
    : shape{.width = picture.width, .height = picture.height, .mipmaps = mipmaps}, pixels(std::move(picture.rgba)) {}

std::shared_ptr<Texture> Texture::Decode(const std::string& path, std::string bytes) {
    std::shared_ptr<Texture> texture;
    if (path.ends_with(".dds")) {
        BlockPicture blocks = BlockPicture::Decode(bytes);
        const Shape shape{
            .width = blocks.width, .height = blocks.height, .format = Format::Dxt1, .mipmaps = blocks.levels > 1};
        // The constructor is protected, out of reach of make_shared. It allocates nothing, as the
        // blocks are moved in next.
        texture.reset(new Texture(shape, WithoutPixels{}));
        texture->pixels = std::move(blocks.blocks);
    } else {
        texture = std::make_shared<Texture>(Picture::Decode(bytes), true);
    }
    texture->file = std::move(bytes);
    return texture;
}

std::shared_ptr<Texture> Texture::Placeholder() {
    return std::make_shared<Texture>(Picture::Filled(1, 1, Color::Magenta));
}

std::string Texture::Name() const {
    return std::string(Path::Stem(Media::Path()));
}

void Texture::SetPixels(std::span<const uint8_t> bytes) {
    SetPixels(0, 0, shape.width, shape.height * shape.depth, bytes);
}

// Rows of a 3D texture's slices count on upwards, so y may reach height times depth.
void Texture::SetPixels(int x, int y, int width, int height, std::span<const uint8_t> bytes) {
    const size_t rowSize = static_cast<size_t>(width) * BytesPerPixel();
    const bool inside =
        std::min({x, y, width, height}) >= 0 && x + width <= shape.width && y + height <= shape.height * shape.depth;
    if (shape.format == Format::Dxt1) throw std::invalid_argument("a texture of blocks cannot be changed");
    // Pixels() also brings back dropped pixels, which must happen before a part of them is
    // overwritten. For a render texture it stays empty, so this throws.
    if (!inside || bytes.size() < rowSize * height || Pixels().empty()) {
        throw std::out_of_range("the pixels do not fit the texture");
    }
    for (int row = 0; row < height; ++row) {
        // In an Rgba texture 8 wide, x = 2 and y = 1 start at byte (1 * 8 + 2) * 4 = 40.
        const size_t start = (static_cast<size_t>(y + row) * shape.width + x) * BytesPerPixel();
        std::copy_n(bytes.data() + row * rowSize, rowSize, pixels.data() + start);
    }
    // The first change notes the version it started from; later ones widen the rectangle and keep
    // that version. Changes covering 0 to 2 and 4 to 6 on both axes merge into 0 to 6.
    if (change.IsEmpty()) {
        change = {x, y, x + width, y + height, version};
    } else {
        change = {std::min(change.left, x), std::min(change.bottom, y), std::max(change.right, x + width),
                  std::max(change.top, y + height), change.since};
    }
    // The file no longer matches, and decoding it again would undo this change.
    file.clear();
    ++version;
}

Picture Texture::Read() const {
    const int height = shape.height * shape.depth;
    if (shape.format == Format::Rgba) return {shape.width, height, Pixels()};
    if (shape.format == Format::Dxt1) return BlockPicture::Unpack(shape.width, shape.height, Pixels());
    Picture picture = Picture::Filled(shape.width, height, Color::Black);
    // Spreads single bytes over the red channel: pixel 5 goes to byte 20. `pixels` is used
    // directly because only Decode keeps a file, and it makes no Red textures.
    for (size_t i = 0; i < pixels.size(); ++i) picture.rgba[4 * i] = pixels[i];
    return picture;
}

std::vector<uint8_t>& Texture::Pixels() const {
    // The file was decoded once as it loaded, so it decodes again.
    if (pixels.empty() && !file.empty()) {
        pixels = shape.format == Format::Dxt1 ? BlockPicture::Decode(file).blocks : Picture::Decode(file).rgba;
    }
    return pixels;
}

RenderTexture::RenderTexture(int width, int height, Depth depth)
    : Texture({std::max(width, 1), std::max(height, 1)}, WithoutPixels{}), depth(depth) {}

// Reuses a free texture of the same size and depth, or adds one. The caller's copy of the pointer
// is what marks it as taken.
std::shared_ptr<RenderTexture> RenderTexture::Temporary(int width, int height, Depth depth) {
    auto& entries = WorldLocal<TemporaryTextures>().entries;
    for (auto& entry : entries) {
        const RenderTexture& texture = *entry.texture;
        // Clamped as in the constructor, so that a request for 0 x 0 finds a 1 x 1 texture.
        const bool fits = texture.Width() == std::max(width, 1) && texture.Height() == std::max(height, 1);
        if (entry.IsFree() && fits && texture.depth == depth) {
            entry.lastFrame = Time::Frame();
            return entry.texture;
        }
    }
    // Runs only when nothing fitted. In frame 10 it drops free textures last handed out in frame 8
    // or before. The time of return does not count, so one held for long can go as soon as it is
    // free.
    std::erase_if(entries, [](const auto& entry) { return entry.IsFree() && entry.lastFrame < Time::Frame() - 1; });
    entries.push_back({std::make_shared<RenderTexture>(width, height, depth), Time::Frame()});
    return entries.back().texture;
}

Picture RenderTexture::Read() const {
    return GraphicsDevice::Current().Read(*this);
}

}  // namespace Engine
