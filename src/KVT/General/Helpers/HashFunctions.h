#pragma once

#include <string>
#include <string_view>

namespace KVT::General::Helpers::HashFunctions {

/// The check line of a saved text: the digest of its UTF-8 bytes in lowercase hexadecimal.
std::string SHA256stringToHash(std::string_view stringToHash);

/// A short identifier for a name: the keyed hash of its UTF-16 bytes, as 1 to 16 lowercase hexadecimal digits.
std::string CreateSipHashFromString(std::string_view message);

}  // namespace KVT::General::Helpers::HashFunctions
