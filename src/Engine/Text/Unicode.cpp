/*
 * Converts between UTF-8, UTF-16, UTF-32 and bytes. Two functions hold the UTF-8 rules:
 * TakeCharacter reads one code point off the front of a view, and AppendCharacter writes one to a
 * string. Counting, cutting and converting are loops over these two, so they agree on where a
 * malformed sequence ends and what it counts as. Decode goes through code points or UTF-16 units
 * to UTF-8, and DecodeFile lets a byte-order mark pick the encoding first.
 */
#include "Engine/Text/Unicode.h"

namespace Engine {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t firstAstral = 0x10000;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && !IsHighSurrogate(code) && !IsLowSurrogate(code);
}

}  // namespace

// Consumes at least one byte even when it fails, which is what ends the loops that run until the
// text is empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return replacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the payload bits of the lead byte: with two bytes following, 0x3F >> 2 is 0x0F.
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence stays in the text and starts the next character: E2 82
        // 41 gives one U+FFFD, then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, firstAstral};
    // Refuses overlong forms, surrogates and codes past U+10FFFF. C0 80 decodes to 0, which is
    // below 0x80, so it becomes U+FFFD.
    return code >= smallest[following] && IsCharacter(code) ? code : replacement;
}

void AppendCharacter(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = replacement;
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < firstAstral ? 2 : 3;
    constexpr char32_t leads[] = {0, 0xC0, 0xE0, 0xF0};
    // U+00E9 has one byte following: the lead is 0xC0 | 3 = 0xC3, and the loop adds 0x80 | 0x29 =
    // 0xA9.
    text += static_cast<char>(leads[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (character < firstAstral) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 leaves 0xF600, whose upper bits give D83D; the lower ten bits give DE00. The
            // low half needs no subtraction, since 0x10000 has those bits clear.
            units += static_cast<char16_t>(0xD800 + ((character - firstAstral) >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendCharacter(text, character);
    return text;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        // A surrogate without its partner is passed on as it is, and AppendCharacter turns it into
        // U+FFFD.
        if (IsHighSurrogate(character) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            character = firstAstral + ((character & 0x3FF) << 10 | (units[++i] & 0x3FF));
        }
        AppendCharacter(text, character);
    }
    return text;
}

int CountCharacters(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

int CountUtf16Units(std::string_view text) {
    int count = 0;
    while (!text.empty()) count += TakeCharacter(text) < firstAstral ? 1 : 2;
    return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    auto rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    // The result is a view into the caller's text, so malformed bytes in it stay unreplaced. A
    // count of zero or less gives an empty view.
    return text.substr(0, text.size() - rest.size());
}

std::string Encode(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::Utf8) return std::string(text);
    const int firstShift = encoding == Encoding::Utf16BigEndian ? 8 : 0;
    std::string bytes;
    for (const char16_t unit : ToUtf16(text)) {
        bytes += static_cast<char>(unit >> firstShift);
        bytes += static_cast<char>(unit >> (8 - firstShift));
    }
    return bytes;
}

std::string ByteOrderMark(Encoding encoding) {
    return Encode("\uFEFF", encoding);
}

std::string Decode(std::string_view bytes, Encoding encoding) {
    if (encoding == Encoding::Utf8) return ToUtf8(ToUtf32(bytes));
    const int firstShift = encoding == Encoding::Utf16BigEndian ? 8 : 0;
    std::u16string units;
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        // The masks undo the sign extension of bytes from 0x80 up where char is signed.
        units += static_cast<char16_t>((bytes[0] & 0xFF) << firstShift | (bytes[1] & 0xFF) << (8 - firstShift));
    }
    // An odd byte at the end becomes one U+FFFD.
    if (!bytes.empty()) units += static_cast<char16_t>(replacement);
    return ToUtf8(units);
}

std::string DecodeFile(std::string_view bytes, Encoding unmarked) {
    // No mark is the beginning of another, so the order of the trials does not matter.
    for (const auto encoding : {Encoding::Utf8, Encoding::Utf16LittleEndian, Encoding::Utf16BigEndian}) {
        const auto mark = ByteOrderMark(encoding);
        if (bytes.starts_with(mark)) return Decode(bytes.substr(mark.size()), encoding);
    }
    return Decode(bytes, unmarked);
}

}  // namespace Engine
