#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The digest of the bytes, as 64 lowercase hexadecimal digits.
std::string Sha256(std::string_view bytes);

}  // namespace Engine
