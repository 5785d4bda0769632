/*
 * Splits and joins path strings by looking for slashes and dots alone. Stem and Extension build on
 * Name, and StaysInside puts each part through IsPlainName.
 */
#include "Engine/Files/Path.h"

#include <algorithm>

namespace Engine::Path {
namespace {

constexpr auto nowhere = std::string_view::npos;

std::string_view WithoutEndSlashes(std::string_view path) {
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    return path;
}

}  // namespace

std::string Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path.append(name);
}

std::string Parent(std::string_view path) {
    path = WithoutEndSlashes(path);
    const auto slash = path.rfind('/');
    // The length of at least 1 keeps the root's slash: "/a" gives "/" and not an empty string.
    return slash == nowhere ? "." : std::string(path.substr(0, std::max<std::size_t>(slash, 1)));
}

std::string Name(std::string_view path) {
    path = WithoutEndSlashes(path);
    // Without a slash, npos + 1 wraps round to 0, so the whole path is the name.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string Stem(std::string_view path) {
    const auto name = Name(path);
    return name.substr(0, name.rfind('.'));
}

std::string Extension(std::string_view path) {
    return Name(path).substr(Stem(path).size());
}

bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    // The sv literal counts the NUL, at which a plain C string would end.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == nowhere;
}

bool StaysInside(std::string_view relativePath) {
    for (auto slash = relativePath.find('/'); slash != nowhere; slash = relativePath.find('/')) {
        if (!IsPlainName(relativePath.substr(0, slash))) return false;
        relativePath.remove_prefix(slash + 1);
    }
    return IsPlainName(relativePath);
}

}  // namespace Engine::Path
