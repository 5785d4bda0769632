#include "Engine/Text/Strings.h"

#include <algorithm>
#include <clocale>
#include <cwctype>

#include "Engine/Text/Unicode.h"

namespace Engine {
namespace {

constexpr auto nowhere = std::string_view::npos;

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view scattered = U" \t\n\v\f\r\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return scattered.find(character) != nowhere || (character >= 0x2000 && character <= 0x200A);
}

std::string ChangeCase(std::string_view text, wint_t (*change)(wint_t, locale_t)) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    static const locale_t rules = unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    std::string changed;
    while (!text.empty()) AppendCharacter(changed, change(TakeCharacter(text), rules));
    return changed;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const char* begin = nullptr;
    const char* end = nullptr;
    while (!text.empty()) {
        const char* start = text.data();
        if (IsWhiteSpace(TakeCharacter(text))) continue;
        if (!begin) begin = start;
        end = text.data();
    }
    return begin ? std::string_view(begin, end) : text;
}

std::vector<std::string> Split(std::string_view text, char separator, std::size_t mostPieces) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != nowhere && pieces.size() + 1 < mostPieces; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const auto& piece : pieces) {
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::optional<std::string_view> TakeLine(std::string_view& text) {
    if (text.empty()) return std::nullopt;
    const auto line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(text.size(), 1));
    return line;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != nowhere;
}

std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string replaced;
    for (auto at = text.find(part); at != nowhere && !part.empty(); at = text.find(part)) {
        replaced.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + part.size());
    }
    return replaced.append(text);
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, towlower_l);
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, towupper_l);
}

}  // namespace Engine
