#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Vector.h"

namespace Engine {

/// One typeface among the fonts that are installed on the system. Lengths are in ems.
class FontFace {
public:
    struct Glyph {
        uint32_t index;
        int character;  ///< The first of those that it stands for.
        float advance;
        Vec2 offset;
    };

    struct Bitmap {
        int width = 0, height = 0;
        int left = 0, bottom = 0;       ///< From the pen.
        std::vector<uint8_t> coverage;  ///< The bottom row first.
    };

    /// By file name, with "#2" for the third face of a collection. A face lasts as long as the process.
    /// Throws when the file is missing or damaged.
    static const FontFace& Open(const std::string& name);

    ~FontFace();

    bool Has(char32_t character) const;

    /// The glyphs of a stretch of the text. Features are OpenType tags with commas between: "smcp,-liga".
    std::vector<Glyph> Shape(std::u32string_view text, int begin, int end, std::string_view features) const;

    Bitmap Rasterise(uint32_t glyph, int pixelsPerEm, bool bold) const;

private:
    struct Handles;

    FontFace(const std::string& path, int index);

    std::unique_ptr<Handles> handles;
};

}  // namespace Engine
