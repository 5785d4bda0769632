/*
 * Packs glyph bitmaps into one square texture, on shelves that fill along x and stack along y, and
 * remembers where each went. Once a glyph finds no room, no new one is added in that frame, though
 * known ones are still found; GetTexture starts an empty atlas when it is called in another frame.
 */
#include "Engine/UI/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Time.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/FontFace.h"

namespace Engine {
namespace {

constexpr int Side = 2048;
constexpr int Margin = 3;  ///< Empty texels round each glyph, for filtering.

}  // namespace

const std::shared_ptr<Texture>& GlyphAtlas::GetTexture() {
    // Replacing the whole object drops entries, shelves and texture together, so no entry keeps a
    // place in a texture that is gone.
    if (filledInFrame && *filledInFrame != Time::Frame()) *this = GlyphAtlas(mipmaps);
    if (!texture) texture = std::make_shared<Texture>(Texture::Shape{Side, Side, 1, Texture::Format::Red, mipmaps});
    return texture;
}

const GlyphAtlas::Entry* GlyphAtlas::Find(GlyphId glyph, int pixelsPerEm) {
    const auto key = std::pair{glyph, pixelsPerEm};
    if (const auto known = entries.find(key); known != entries.end()) return &known->second;
    const auto added = Add(glyph, pixelsPerEm);
    return added ? &entries.emplace(key, *added).first->second : nullptr;
}

bool GlyphAtlas::MakeRoom(int width, int height) {
    if (shelfX + width > Side) {
        shelfY += std::exchange(shelfHeight, 0);
        shelfX = 0;
    }
    shelfHeight = std::max(shelfHeight, height);
    if (shelfY + height > Side || width > Side) filledInFrame = Time::Frame();
    return !filledInFrame;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Add(GlyphId glyph, int pixelsPerEm) {
    const FontFace::Bitmap bitmap = glyph.face->Rasterise(glyph.index, pixelsPerEm, glyph.bold);
    // A glyph without ink, such as a space, is remembered as an empty entry; an empty optional
    // would mean that there is no room.
    if (bitmap.coverage.empty()) return Entry{};
    const int width = bitmap.width + 2 * Margin, height = bitmap.height + 2 * Margin;
    // Comes before MakeRoom, because it may reset the shelves.
    Texture& pixels = *GetTexture();
    if (!MakeRoom(width, height)) return {};

    pixels.SetPixels(shelfX + Margin, shelfY + Margin, bitmap.width, bitmap.height, bitmap.coverage);
    const auto scaled = [&](int x, int y, float unit) { return Rect{x / unit, y / unit, width / unit, height / unit}; };
    const Entry entry{scaled(bitmap.left - Margin, bitmap.bottom - Margin, pixelsPerEm), scaled(shelfX, shelfY, Side)};
    shelfX += width;
    return entry;
}

}  // namespace Engine
