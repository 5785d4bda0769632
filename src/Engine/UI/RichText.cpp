/*
 * Turns markup into characters with a style for each, in one pass. Parse cuts the markup at angle
 * brackets, appends the text between them in the current style and hands each candidate tag to
 * OpenTags, which keeps the open tags and the style they add up to. A tag refused there stays in
 * the text as it was written. The open tags are views into the markup, so it has to outlive the
 * parse.
 */
#include "Engine/UI/RichText.h"

#include <algorithm>
#include <charconv>

#include "Engine/Text/Unicode.h"

namespace Engine {
namespace {

using Style = RichText::Style;

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "#00ffff"},    {"black", "#000000"},  {"blue", "#0000ff"},  {"brown", "#a52a2a"},  {"cyan", "#00ffff"},
    {"gray", "#808080"},    {"green", "#008000"},  {"grey", "#808080"},  {"lime", "#00ff00"},   {"maroon", "#800000"},
    {"magenta", "#ff00ff"}, {"navy", "#000080"},   {"olive", "#808000"}, {"orange", "#ffa500"}, {"purple", "#800080"},
    {"red", "#ff0000"},     {"silver", "#c0c0c0"}, {"teal", "#008080"},  {"white", "#ffffff"},  {"yellow", "#ffff00"},
};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, code] : NamedColors) {
        // A name is replaced by its code, so both forms take the same path below.
        if (name == value) value = code;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return {};
    uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so a value like #12345g ends
    // early and is refused.
    if (std::from_chars(value.begin() + 1, value.end(), bits, 16).ptr != value.end()) return {};
    // Six digits get full opacity: #ff8000 becomes ff8000ff.
    if (value.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return (bits >> shift & 0xff) / 255.f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

bool ApplySize(std::string_view value, Style& style) {
    const bool isOffset = value.starts_with('+') || value.starts_with('-');
    const bool isPercentage = value.ends_with('%');
    // from_chars reads a minus sign but no plus sign.
    if (value.starts_with('+')) value.remove_prefix(1);
    if (isPercentage) value.remove_suffix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number, std::chars_format::fixed);
    // from_chars also accepts words such as inf and nan, which must not become sizes.
    if (error != std::errc{} || end != value.end() || !std::isfinite(number)) return false;
    // At a font size of 20, 80% gives 20 * 0.8 + 0 = 16, +4 gives 20 * 1 + 4 = 24, and 24 gives 20
    // * 0 + 24 = 24.
    style.relativeSize = isPercentage ? number / 100 : isOffset ? 1 : 0;
    style.addedSize = isPercentage ? 0 : number;
    return true;
}

/// The tags that are open at a point of the markup.
class OpenTags {
public:
    explicit OpenTags(const Style& base) : base(base), current(base) {}

    const Style& Current() const { return current; }

    /// False when it is no tag that we know.
    bool Read(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        if (!Apply(tag, current)) return false;
        open.push_back(tag);
        return true;
    }

private:
    static std::string_view NameOfTag(std::string_view tag) { return tag.substr(0, tag.find('=')); }

    static bool Apply(std::string_view tag, Style& style) {
        // The assignment yields true, which also reports that the tag is known.
        if (tag == "b") return style.bold = true;
        if (tag == "i") return style.italic = true;
        const std::string_view name = NameOfTag(tag);
        // Without an equals sign the name is the whole tag, and substr would throw on a start
        // beyond its end.
        std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (value.size() > 1 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (name == "size") return ApplySize(value, style);
        const auto color = name == "color" ? ParseColor(value) : std::nullopt;
        if (color) style.color = color;
        return color.has_value();
    }

    bool Close(std::string_view name) {
        const auto latest = std::ranges::find(open.rbegin(), open.rend(), name, NameOfTag);
        if (latest == open.rend()) return false;
        // A reverse iterator's base lies one element further on, so it is advanced first to erase
        // the tag that was found.
        open.erase(std::next(latest).base());
        // The style is rebuilt because the closed tag need not be the innermost: after <b><i></b>,
        // italic still applies.
        current = base;
        for (const std::string_view tag : open) Apply(tag, current);
        return true;
    }

    Style base, current;
    std::vector<std::string_view> open;
};

void Append(RichText& to, std::string_view text, const Style& style) {
    to.characters += ToUtf32(text);
    // Fills in only the styles of the new characters, which keeps both sequences equally long.
    to.styles.resize(to.characters.size(), style);
}

}  // namespace

float RichText::Style::SizeAt(float fontSize) const {
    return std::max(0.f, fontSize * relativeSize + addedSize);
}

RichText RichText::Parse(std::string_view markup, const Style& base) {
    RichText text;
    OpenTags tags(base);
    for (size_t open; (open = markup.find('<')) != std::string_view::npos;) {
        Append(text, markup.substr(0, open), tags.Current());
        // Another opening bracket before the closing one makes the first plain text.
        const size_t close = markup.find_first_of("<>", open + 1);
        const bool isTag = close != std::string_view::npos && markup[close] == '>' &&
                           tags.Read(markup.substr(open + 1, close - open - 1));
        if (!isTag) Append(text, "<", tags.Current());
        // After a refused tag only its bracket is skipped, and the rest is scanned again.
        markup.remove_prefix((isTag ? close : open) + 1);
    }
    Append(text, markup, tags.Current());
    return text;
}

RichText RichText::Plain(std::string_view text, const Style& base) {
    RichText plain;
    Append(plain, text, base);
    return plain;
}

bool IsBlank(char32_t character) {
    return character <= U' ' || character == U'\u00a0' || character == U'\u200b' || character == U'\u3000';
}

}  // namespace Engine
