#pragma once

#include <string>
#include <string_view>

/// Paths are UTF-8 strings with forward slashes. Nothing here touches a disk.
namespace Engine::Path {

/// The two with one slash between them.
std::string Join(std::string_view folder, std::string_view name);
/// The folder that holds the path: "." for a bare name, "/" for the root.
std::string Parent(std::string_view path);
/// The last part of the path.
std::string Name(std::string_view path);
/// The name up to its last dot.
std::string Stem(std::string_view path);
/// The name from its last dot on, or nothing.
std::string Extension(std::string_view path);

/// Whether this can only name something directly in a folder: not empty, "." or "..", and no separator or NUL.
bool IsPlainName(std::string_view name);
/// Whether this is plain names joined by slashes, and so cannot leave the folder that it is joined to.
bool StaysInside(std::string_view relativePath);

}  // namespace Engine::Path
