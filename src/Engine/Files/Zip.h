#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Text/Unicode.h"

namespace Engine {

class FileSystem;

/// An archive that is damaged or unsafe, or too large for the format.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One file of an archive.
struct ZipEntry {
    std::string path;  ///< Relative, with forward slashes.
    std::string bytes;

    bool operator==(const ZipEntry&) const = default;
};

/// A ZIP archive of the entries, deflated, with their paths in the given encoding.
std::string WriteZip(const std::vector<ZipEntry>& entries, Encoding paths);

/// The files of an archive, which may come from anywhere. A path that could leave its folder, a link, two entries that
/// claim one place, a failed checksum and more than 64 MB of content are each a ZipError.
std::vector<ZipEntry> ReadZip(std::string_view archive, Encoding paths);

/// Every file under a folder, with `prefix` before its relative path.
std::vector<ZipEntry> GatherEntries(FileSystem& files, const std::string& folder, const std::string& prefix = {});

/// Writes entries that came from ReadZip into a folder, over what is there.
void ExtractEntries(FileSystem& files, const std::vector<ZipEntry>& entries, const std::string& folder);

}  // namespace Engine
