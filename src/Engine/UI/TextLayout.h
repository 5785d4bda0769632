#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/RichText.h"

namespace Engine {

class Font;
class FontFace;

/// Turns rich text into placed glyphs. Shaping does not depend on the size, so trying sizes and widths is cheap.
class TextLayout {
public:
    /// The part of a line above its baseline and the whole line, in ems. The same for every face, so that a change
    /// of language moves nothing.
    static constexpr float Ascent = 0.9f, LineHeight = 1.2f;

    /// Extra room in hundredths of an em.
    struct Spacing {
        float character = 0, word = 0, line = 0, paragraph = 0;

        static void Describe(Type<Spacing>& type);
        bool operator==(const Spacing&) const = default;
    };

    struct Frame {
        float fontSize = 0;
        float width = 0;  ///< At which lines wrap.
        float align = 0;  ///< The share of each line that lies left of x = 0.
        Spacing spacing;
    };

    struct Glyph {
        const FontFace* face;
        uint32_t index;
        int character;
        float scale;    ///< Of its face against the font's first.
        float advance;  ///< In ems, like the offset.
        Vec2 offset;
        float size = 0;  ///< Its em once arranged.
        Vec2 pen;        ///< On the baseline; the text hangs below y = 0.
    };

    struct Extent {
        Vec2 size;
        bool splitsWord = false;  ///< A word was wider than a line.
    };

    void Shape(RichText source, const Font& font);
    Extent Arrange(const Frame& frame);

    const RichText& Source() const { return text; }
    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    int LineCount() const { return lineCount; }

    /// The pen in front of a character, or behind the last.
    Vec2 PenAt(int character) const;

private:
    struct Line {
        size_t begin, end;
        bool splitsWord = false;
    };

    enum class Break : char { Never, Allowed, Forced };

    void FindBreaks();
    Break BreakAfter(size_t glyph) const;
    bool IsBlank(const Glyph& glyph) const;
    float Advance(const Glyph& glyph, const Spacing& spacing) const;
    Line NextLine(size_t begin, const Frame& frame) const;
    float PlaceLine(const Line& line, float baseline, const Frame& frame);

    RichText text;
    std::vector<Break> breaks;  ///< After each character.
    std::vector<Glyph> glyphs;
    Vec2 endPen;
    int lineCount = 0;
};

}  // namespace Engine
