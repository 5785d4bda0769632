#include "Engine/Text/Numbers.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "Engine/Text/Strings.h"

namespace Engine {
namespace {

template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, base...);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return number;
}

template <class Number>
std::optional<Number> ParseSigned(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseWhole<Number>(text);
}

}  // namespace

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseSigned<float>(ReplaceAll(text, ",", "."));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseSigned<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseSigned<std::int64_t>(text);
}

std::optional<std::uint32_t> ParseHex(std::string_view text) {
    return ParseWhole<std::uint32_t>(Trim(text), 16);
}

}  // namespace Engine
