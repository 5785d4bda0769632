/*
 * Turns a string and its settings into placed, coloured glyphs for a draw list, in two cached
 * steps. Shape builds glyphs without a size; Arrange calls it first, then picks the font size and
 * places the lines. Both return at once if the key of their inputs is unchanged. Questions about
 * characters need Shape alone, while sizes, lines, the caret and drawing go through Arrange.
 */
#include "Engine/UI/Text.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/Font.h"

namespace Engine {
namespace {

constexpr int Halvings = 7;
constexpr float OverflowTolerance = 1.001f;
constexpr Vec2 ShadowOffset{0.035f, -0.05f};  ///< Ems.

/// The value nearest to `failing` that is found to pass the test.
float Bisect(float passing, float failing, const auto& passes) {
    // Seven halvings narrow the range to 1/128: between 14 and 28 the last step is about 0.11.
    // `passing` itself is not tested and comes back if no middle passes.
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (passing + failing) / 2;
        (passes(middle) ? passing : failing) = middle;
    }
    return passing;
}

}  // namespace

ENGINE_TYPE(Text, Graphic);

void TextLayout::Spacing::Describe(Type<Spacing>& type) {
    type.Field("character", &Spacing::character)
        .Field("word", &Spacing::word)
        .Field("line", &Spacing::line)
        .Field("paragraph", &Spacing::paragraph);
}

void Text::Describe(Type<Text>& type) {
    type.Field("text", &Text::GetText, &Text::SetText)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("autoSize", &Text::autoSize)
        .Field("fontSizeMin", &Text::fontSizeMin)
        .Field("fontSizeMax", &Text::fontSizeMax)
        .Field("spacing", &Text::spacing)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("evenLines", &Text::evenLines)
        .Field("richText", &Text::richText)
        .Field("bold", &Text::bold)
        .Field("italic", &Text::italic)
        .Field("shadow", &Text::shadow);
}

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    // The key in `shaped` does not contain the text, so without this Shape would keep the old
    // glyphs.
    shaped.reset();
    characterColors.clear();
}

void Text::SetColor(Color value) {
    Graphic::SetColor(value);
    characterColors.clear();
}

Ref<Material> Text::MaterialInUse() const {
    return material || !font ? material : font->material;
}

void Text::Shape() {
    const Font& used = font ? *font : Font::Default();
    const Shaping wanted{used.GetIdentity(), richText, bold, italic};
    if (shaped == wanted) return;
    shaped = wanted;
    // New glyphs have neither size nor pen, so Arrange must run even if its own key is unchanged.
    fitted.reset();
    const RichText::Style base{.bold = bold, .italic = italic};
    layout.Shape(richText ? RichText::Parse(text, base) : RichText::Plain(text, base), used);
}

TextLayout::Extent Text::ArrangeAt(float size, float width) {
    return layout.Arrange({size, width, FractionOf(alignment).x, spacing});
}

bool Text::FitsAt(float size) {
    const Vec2 room = fitted->room;
    fittedSize = size;
    extent = ArrangeAt(size, wrap ? room.x : Infinity);
    return Fits();
}

bool Text::Fits() const {
    const Vec2 room = fitted->room * OverflowTolerance;
    return !extent.splitsWord && extent.size.x <= room.x && extent.size.y <= room.y;
}

void Text::Arrange() {
    Shape();
    const float smallest = autoSize ? fontSizeMin : fontSize, largest = autoSize ? fontSizeMax : fontSize;
    const Fitting wanted{GetRect().Size(), smallest, largest, spacing, alignment, wrap, evenLines};
    if (fitted == wanted) return;
    // Set before the first trial, because FitsAt and Fits read the room from it.
    fitted = wanted;
    unwrappedWidth = ArrangeAt(largest, Infinity).size.x;
    // Equal limits, as without auto-size, need no search. Bisect's last trial may have failed, so
    // the chosen size is laid out again, or layout and extent would belong to another. If none
    // passed, it is the smallest, which may still overflow.
    if (!FitsAt(largest) && smallest < largest) {
        FitsAt(Bisect(smallest, largest, [this](float size) { return FitsAt(size); }));
    }
    if (evenLines && wrap && layout.LineCount() > 1) EvenOutLines();
}

void Text::EvenOutLines() {
    const int lines = layout.LineCount();
    // The full width is known to give this many lines. In a room 640 wide it tries 320, then 480
    // if that takes more lines or splits a word, down to steps of 5.
    const float narrowest = Bisect(fitted->room.x, 0, [&](float width) {
        return !ArrangeAt(fittedSize, width).splitsWord && layout.LineCount() <= lines;
    });
    extent = ArrangeAt(fittedSize, narrowest);
}

int Text::CharacterCount() {
    Shape();
    return static_cast<int>(layout.Source().characters.size());
}

bool Text::IsCharacterVisible(int character) {
    return character >= 0 && character < CharacterCount() && !IsBlank(layout.Source().characters[character]);
}

void Text::SetCharacterColor(int character, Color value) {
    if (character < 0 || character >= CharacterCount()) return;
    characterColors.resize(CharacterCount());
    characterColors[character] = value;
}

float Text::PreferredLength(int axis) {
    Arrange();
    return axis == 0 ? unwrappedWidth : extent.size.y;
}

float Text::FittedFontSize() {
    Arrange();
    return fittedSize;
}

int Text::LineCount() {
    Arrange();
    return layout.LineCount();
}

bool Text::Overflows() {
    Arrange();
    return !Fits();
}

Vec2 Text::Origin() const {
    const Rect area = GetRect().LocalRect();
    const Vec2 place = FractionOf(alignment);
    const float height = text.empty() ? TextLayout::LineHeight * fittedSize : extent.size.y;
    // The top of the text: in an area from y = 0 to 100, centred text 40 high starts at 50 + 20 =
    // 70 and hangs down to 30. Its width plays no part, since the lines are already shifted around
    // x = 0.
    return area.Min() + area.Size() * place + Vec2{0, height * (1 - place.y)};
}

Rect Text::CaretAt(int character) {
    Arrange();
    const Vec2 pen = Origin() + layout.PenAt(character);
    const float height = TextLayout::LineHeight * fittedSize;
    return {pen.x, pen.y + TextLayout::Ascent * fittedSize - height, 0, height};
}

Color Text::ColorOf(int character) const {
    if (std::cmp_less(character, characterColors.size()) && characterColors[character]) {
        return *characterColors[character];
    }
    // A tag's colour is faded by the text's alpha, as in 0.5 * 0.5 = 0.25, while a character's own
    // colour is returned as it was set.
    const auto& tagged = layout.Source().styles[character].color;
    return tagged ? tagged->WithAlpha(tagged->a * GetColor().a) : GetColor();
}

void Text::Draw(DrawList& list) {
    Arrange();
    list.UseGlyphs(MaterialInUse().Get());
    const Vec2 origin = Origin();
    const RichText& source = layout.Source();
    const auto drawAll = [&](Vec2 offset, const auto& shade) {
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
            if (IsBlank(source.characters[glyph.character])) continue;
            list.AddGlyph({glyph.face, glyph.index, source.styles[glyph.character].bold},
                          origin + glyph.pen + (glyph.offset + offset) * glyph.size, glyph.size,
                          shade(ColorOf(glyph.character) * Tint()));
        }
    };
    // All shadows enter the list before the first glyph proper, so none follows a neighbour's ink.
    // They fade with the ink, and at size 20 they lie 0.7 to the right and 1 down.
    if (shadow.a > 0) drawAll(ShadowOffset, [&](Color ink) { return shadow.WithAlpha(shadow.a * ink.a); });
    drawAll(Vec2::Zero, std::identity{});
}

}  // namespace Engine
