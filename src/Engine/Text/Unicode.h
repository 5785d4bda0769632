#pragma once

#include <string>
#include <string_view>

// Strings are UTF-8 everywhere. In every conversion a malformed sequence becomes U+FFFD.
namespace Engine {

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);

std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view characters);
std::string ToUtf8(std::u16string_view units);

/// Code points, not bytes.
int CountCharacters(std::string_view text);
/// As CountCharacters, but one beyond U+FFFF counts twice.
int CountUtf16Units(std::string_view text);
/// At most so many characters from the start.
std::string_view FirstCharacters(std::string_view text, int count);

enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

/// The text as bytes, without a byte-order mark.
std::string Encode(std::string_view text, Encoding encoding);
std::string ByteOrderMark(Encoding encoding);
/// The text of these bytes.
std::string Decode(std::string_view bytes, Encoding encoding);
/// As Decode, but a byte-order mark is dropped, and overrules the encoding.
std::string DecodeFile(std::string_view bytes, Encoding unmarked);

}  // namespace Engine
