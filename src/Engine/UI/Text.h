#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextLayout.h"

namespace Engine {

/// Rich text in a rectangle; RichText lists the tags. It is shaped and wrapped only when something has changed, and
/// whatever is asked of it is up to date at once.
class Text final : public Graphic {
public:
    Text() { raycastTarget = false; }

    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// Like a new text, a new colour ends the characters' own.
    void SetColor(Color value) override;

    /// Its own, or else its font's.
    Ref<Material> MaterialInUse() const;

    /// Without the tags.
    int CharacterCount();
    /// False for blanks and line breaks.
    bool IsCharacterVisible(int character);
    void SetCharacterColor(int character, Color value);

    /// Wrapped to the rectangle's width.
    float PreferredHeight() { return PreferredLength(1); }
    float PreferredLength(int axis) override;

    /// The size in use, which auto-size chooses.
    float FittedFontSize();
    int LineCount();
    /// Whether it leaves its rectangle or has to split a word.
    bool Overflows();
    /// The gap in front of a character, as high as the line, in the object's own space.
    Rect CaretAt(int character);

    Ref<Font> font;  ///< Empty for the default.
    float fontSize = 28;
    bool autoSize = false;  ///< Takes the largest size between the two limits at which it fits.
    float fontSizeMin = 14, fontSizeMax = 28;
    TextLayout::Spacing spacing;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    bool evenLines = false;  ///< Wraps as early as takes no further line, so that no word is left alone on the last.
    bool richText = true;
    bool bold = false, italic = false;
    Color shadow = Color::Clear;

private:
    struct Shaping {
        Identity font;
        bool richText, bold, italic;

        bool operator==(const Shaping&) const = default;
    };

    struct Fitting {
        Vec2 room;
        float smallest, largest;
        TextLayout::Spacing spacing;
        Alignment alignment;
        bool wrap, evenLines;

        bool operator==(const Fitting&) const = default;
    };

    void Draw(DrawList& list) override;

    void Shape();
    void Arrange();
    TextLayout::Extent ArrangeAt(float size, float width);
    bool FitsAt(float size);
    bool Fits() const;
    void EvenOutLines();
    Vec2 Origin() const;
    Color ColorOf(int character) const;

    std::string text;
    TextLayout layout;
    std::optional<Shaping> shaped;
    std::optional<Fitting> fitted;
    float unwrappedWidth = 0;
    float fittedSize = 0;
    TextLayout::Extent extent;
    std::vector<std::optional<Color>> characterColors;
};

}  // namespace Engine
