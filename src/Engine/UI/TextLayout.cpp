/*
 * Shape splits a text into runs of one font face, turns them into glyphs and notes where lines may
 * break. Arrange then sizes those glyphs for a frame, cuts them into lines and sets their pens,
 * and it can run again for another frame without new shaping. Glyphs point back to characters by
 * index, in rising order, which the lookup of breaks and pens relies on.
 */
#include "Engine/UI/TextLayout.h"

#include <linebreak.h>

#include <algorithm>

#include "Engine/UI/Font.h"
#include "Engine/UI/FontFace.h"

namespace Engine {
namespace {

constexpr float Hundredth = 0.01f;
/// Keeps a text on one line in a box that was measured from it.
constexpr float Slack = 1.0001f;

}  // namespace

void TextLayout::Shape(RichText source, const Font& font) {
    text = std::move(source);
    glyphs.clear();
    FindBreaks();

    const int count = static_cast<int>(text.characters.size());
    const auto faceAt = [&](int i) { return font.FaceFor(text.characters[i], text.styles[i].italic); };
    for (int begin = 0, end = 0; begin < count; begin = end) {
        const Font::Choice choice = faceAt(begin);
        while (end < count && faceAt(end).face == choice.face) ++end;
        if (!choice.face) continue;
        for (const auto& shaped : choice.face->Shape(text.characters, begin, end, font.Features())) {
            glyphs.push_back(
                {choice.face, shaped.index, shaped.character, choice.scale, shaped.advance, shaped.offset});
        }
    }
}

void TextLayout::FindBreaks() {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    const size_t count = text.characters.size();
    std::string found(count, LINEBREAK_NOBREAK);
    if (count) set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.characters.data()), count, "", found.data());
    breaks.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // Only a line feed forces a break; others that the library calls mandatory, such as the
        // one after the line separator U+2028, are merely allowed.
        breaks[i] = text.characters[i] == U'\n'     ? Break::Forced
                    : found[i] == LINEBREAK_NOBREAK ? Break::Never
                                                    : Break::Allowed;
    }
}

TextLayout::Break TextLayout::BreakAfter(size_t glyph) const {
    // A glyph may cover several characters: if a ligature stands for 3 to 5 and the next glyph for
    // 6, the break after 5 counts. Glyphs that share a character are not parted.
    const int next = glyph + 1 < glyphs.size() ? glyphs[glyph + 1].character : static_cast<int>(breaks.size());
    return next > glyphs[glyph].character ? breaks[next - 1] : Break::Never;
}

bool TextLayout::IsBlank(const Glyph& glyph) const {
    return Engine::IsBlank(text.characters[glyph.character]);
}

float TextLayout::Advance(const Glyph& glyph, const Spacing& spacing) const {
    if (text.characters[glyph.character] < U' ') return 0;
    return glyph.size * (glyph.advance + Hundredth * (spacing.character + (IsBlank(glyph) ? spacing.word : 0)));
}

TextLayout::Line TextLayout::NextLine(size_t begin, const Frame& frame) const {
    size_t lastBreak = begin;
    float width = 0;
    for (size_t i = begin; i < glyphs.size(); ++i) {
        width += Advance(glyphs[i], frame.spacing);
        // Blanks may hang over the edge. With glyphs 30 wide in a width of 100, "ab cd" breaks
        // behind the blank when c reaches 120, and "abcd" is split before d. At least one glyph is
        // taken, or Arrange would not move on.
        if (width > frame.width * Slack && i > begin && !IsBlank(glyphs[i])) {
            return lastBreak > begin ? Line{begin, lastBreak} : Line{begin, i, true};
        }
        const Break after = BreakAfter(i);
        if (after == Break::Forced) return {begin, i + 1};
        if (after == Break::Allowed) lastBreak = i + 1;
    }
    return {begin, glyphs.size()};
}

float TextLayout::PlaceLine(const Line& line, float baseline, const Frame& frame) {
    float pen = 0, inked = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
        glyphs[i].pen = {pen, baseline};
        pen += Advance(glyphs[i], frame.spacing);
        if (!IsBlank(glyphs[i])) inked = pen;
    }
    // Blanks at the end do not count: 80 of ink, centred, runs from -40 to 40, and a blank behind
    // it starts at 40.
    const float shift = -inked * frame.align;
    for (size_t i = line.begin; i < line.end; ++i) glyphs[i].pen.x += shift;
    endPen = {pen + shift, baseline};
    return inked;
}

TextLayout::Extent TextLayout::Arrange(const Frame& frame) {
    const auto sizeOf = [&](const Glyph& glyph) { return text.styles[glyph.character].SizeAt(frame.fontSize); };
    // Sizes come first, as the advances depend on them.
    for (Glyph& glyph : glyphs) glyph.size = sizeOf(glyph) * glyph.scale;
    endPen = {0, -Ascent * frame.fontSize};
    lineCount = 0;

    Extent extent;
    float top = 0;
    for (size_t begin = 0; begin < glyphs.size(); ++lineCount) {
        const Line line = NextLine(begin, frame);
        float em = 0;
        for (size_t i = line.begin; i < line.end; ++i) em = std::max(em, sizeOf(glyphs[i]));
        // Two lines at size 20 with line spacing 10 have their baselines at -18 and -(24 + 2) - 18
        // = -44. The extent is 50 high, without the gap after the last line.
        extent.size = {std::max(extent.size.x, PlaceLine(line, -top - Ascent * em, frame)), top + LineHeight * em};
        extent.splitsWord |= line.splitsWord;

        const bool endsParagraph = BreakAfter(line.end - 1) == Break::Forced;
        top = extent.size.y + Hundredth * em * (frame.spacing.line + (endsParagraph ? frame.spacing.paragraph : 0));
        begin = line.end;
    }
    return extent;
}

Vec2 TextLayout::PenAt(int character) const {
    // A character inside a ligature has no glyph of its own and gets the next glyph's pen.
    const auto found = std::ranges::lower_bound(glyphs, character, {}, &Glyph::character);
    return found == glyphs.end() ? endPen : found->pen;
}

}  // namespace Engine
