#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Without the white space, of any script, at either end.
std::string_view Trim(std::string_view text);

/// Empty pieces are kept. With a limit, the last piece holds all the rest.
std::vector<std::string> Split(std::string_view text, char separator, std::size_t mostPieces = SIZE_MAX);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Takes the first line off the text, with its LF, CR or CR LF. An empty text has no line.
std::optional<std::string_view> TakeLine(std::string_view& text);

bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement);

/// Character by character, the same on every machine.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace Engine
