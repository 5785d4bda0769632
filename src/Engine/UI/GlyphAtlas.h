#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "Engine/Math/Geometry.h"

namespace Engine {

class FontFace;
class Texture;

struct GlyphId {
    const FontFace* face;
    uint32_t index;
    bool bold;

    auto operator<=>(const GlyphId&) const = default;
};

/// One texture that holds the glyphs in use, each rasterised when it is first drawn at a size.
class GlyphAtlas {
public:
    struct Entry {
        Rect area;  ///< In ems from the pen.
        Rect uv;
    };

    explicit GlyphAtlas(bool mipmaps) : mipmaps(mipmaps) {}

    /// Null when there is no room left in this frame; the next starts afresh.
    const Entry* Find(GlyphId glyph, int pixelsPerEm);

    const std::shared_ptr<Texture>& GetTexture();

private:
    std::optional<Entry> Add(GlyphId glyph, int pixelsPerEm);
    bool MakeRoom(int width, int height);

    bool mipmaps;
    std::shared_ptr<Texture> texture;
    std::map<std::pair<GlyphId, int>, Entry> entries;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    std::optional<int64_t> filledInFrame;
};

/// What all canvases of the world draw with.
struct GlyphAtlases {
    GlyphAtlas screen{false};
    GlyphAtlas world{true};
};

}  // namespace Engine
