#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A random identifier: lowercase hexadecimal digits in groups of 8, 4, 4, 4 and 12. Without a window it follows the
/// seed, so a later run may be given the same one again.
std::string NewGuid();

/// Whether the text has exactly that form.
bool IsGuid(std::string_view text);

}  // namespace Engine
