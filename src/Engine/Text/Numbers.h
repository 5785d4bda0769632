#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// No locale is involved. The parsers take the whole text or nothing, but allow white space around it.
namespace Engine {

/// At most seven significant digits, with a point: "754.25", "1", "1.5E+07", "1E-05", "NaN", "-Infinity".
std::string FormatFloat(float value);

/// Whatever FormatFloat writes, with a point or a comma.
std::optional<float> ParseFloat(std::string_view text);

/// Decimal digits with an optional sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

/// Hexadecimal digits of either case, without a prefix or sign.
std::optional<std::uint32_t> ParseHex(std::string_view text);

}  // namespace Engine
