/*
 * Packs files into a ZIP archive in memory and unpacks one again, with zlib for compression and
 * checksums. WriteZip builds the entries and the central directory side by side and joins them at
 * the end. ReadZip goes the other way, from the end record to the directory and from there to each
 * entry, and checks an entry's path and claimed size before it unpacks the content. GatherEntries
 * and ExtractEntries connect such lists of entries to a FileSystem. Failed checks throw ZipError
 * through Require.
 */
#include "Engine/Files/Zip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <cstdint>
#include <set>

#include "Engine/Files/FileSystem.h"
#include "Engine/Files/Path.h"

namespace Engine {
namespace {

constexpr std::string_view localSignature = "PK\3\4";
constexpr std::string_view centralSignature = "PK\1\2";
constexpr std::string_view endSignature = "PK\5\6";
constexpr int formatVersion = 20;
constexpr int encryptedFlag = 1;
constexpr int utf8Flag = 1 << 11;
constexpr int stored = 0;
constexpr int firstOfJanuary1980 = 0x21;
// Negative window bits make zlib leave out its own header and trailer, which ZIP entries do not
// have.
constexpr int rawDeflate = -MAX_WBITS;
constexpr std::uint32_t unixKindMask = 0170000;
constexpr std::uint32_t unixLink = 0120000;
constexpr std::size_t largestContent = 64 << 20;
constexpr std::size_t longestPath = 255;

void Require(bool condition, const char* problem) {
    if (!condition) throw ZipError(std::string("ZIP archive: ") + problem);
}

std::uint32_t Checksum(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

void Connect(z_stream& stream, std::string_view input, std::string& output) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = input.size();
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = output.size();
}

std::string Deflate(std::string_view bytes) {
    z_stream stream{};
    Require(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, rawDeflate, 8, Z_DEFAULT_STRATEGY) == Z_OK,
            "out of memory");
    // deflateBound covers the worst case, so that a single call with Z_FINISH can complete the
    // stream.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    Connect(stream, bytes, packed);
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::string Inflate(std::string_view packed, std::size_t size) {
    std::string bytes(size, '\0');
    z_stream stream{};
    Require(inflateInit2(&stream, rawDeflate) == Z_OK, "out of memory");
    Connect(stream, packed, bytes);
    // The buffer has exactly the claimed size: data that unpacks to more never reaches
    // Z_STREAM_END, and data that unpacks to less fails the comparison.
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.total_out == size;
    inflateEnd(&stream);
    Require(whole, "an entry does not unpack");
    return bytes;
}

/// A little-endian field of so many bytes.
std::string Field(int width, std::uint64_t value) {
    // Refuses a value that does not fit instead of cutting it: 65536 in two bytes leaves 1 after
    // the shift by 16, and so throws.
    Require(value >> 8 * width == 0, "too large");
    std::string bytes;
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

// Reads an archive from front to back. Every read goes through Bytes, which checks the length
// first, so a false size in a header ends in a ZipError and not in a read past the end. The views
// it returns point into the archive.
class Cursor {
public:
    Cursor(std::string_view archive, std::size_t offset) : rest(archive) { Bytes(offset); }

    std::string_view Bytes(std::size_t count) {
        Require(count <= rest.size(), "cut short");
        const auto bytes = rest.substr(0, count);
        rest.remove_prefix(count);
        return bytes;
    }

    std::uint32_t Number(int width) {
        std::uint32_t value = 0;
        const auto bytes = Bytes(width);
        // The mask undoes the sign of a char; without it the byte 0xF0 could fill the higher bits
        // with ones.
        for (int i = 0; i < width; ++i) value |= (bytes[i] & 0xFFu) << 8 * i;
        return value;
    }

    void Expect(std::string_view signature) { Require(Bytes(signature.size()) == signature, "a header is missing"); }

private:
    std::string_view rest;
};

// One record of the central directory. The reads must keep the order of the record's fields, as
// each moves the shared cursor on to the next.
struct CentralHeader {
    explicit CentralHeader(Cursor& directory) {
        directory.Expect(centralSignature);
        directory.Bytes(4);  // Versions.
        flags = directory.Number(2);
        method = directory.Number(2);
        directory.Bytes(4);  // Time and date.
        checksum = directory.Number(4);
        packedSize = directory.Number(4);
        size = directory.Number(4);
        const auto nameSize = directory.Number(2);
        const auto extraSize = directory.Number(2);
        const auto commentSize = directory.Number(2);
        directory.Bytes(6);  // Disk, and attributes other than the Unix mode.
        unixMode = directory.Number(2);
        offset = directory.Number(4);
        name = directory.Bytes(nameSize);
        directory.Bytes(extraSize + commentSize);
    }

    std::uint32_t flags, method, checksum, packedSize, size, unixMode, offset;
    std::string_view name;
};

std::string ReadContent(std::string_view archive, const CentralHeader& header) {
    Require(!(header.flags & encryptedFlag), "an entry is encrypted");
    Require(header.method == stored || header.method == Z_DEFLATED, "unknown compression");
    Cursor local(archive, header.offset);
    local.Expect(localSignature);
    local.Bytes(22);  // What the central header has too.
    const auto nameSize = local.Number(2);
    const auto extraSize = local.Number(2);
    Require(local.Bytes(nameSize) == header.name, "an entry has two names");
    local.Bytes(extraSize);
    const auto packed = local.Bytes(header.packedSize);
    auto bytes = header.method == stored ? std::string(packed) : Inflate(packed, header.size);
    Require(bytes.size() == header.size && Checksum(bytes) == header.checksum, "an entry fails its checksum");
    return bytes;
}

// Climbs from each path to ".", so the paths must be relative, as ReadZip has checked; from "/"
// the loop would not end. With "a" and "a/b/c" in the list, the second climbs to "a/b" and then to
// "a", which is a file, and throws.
void RequireDistinctPlaces(const std::vector<ZipEntry>& entries) {
    std::set<std::string> paths;
    for (const auto& entry : entries) Require(paths.insert(entry.path).second, "an entry is there twice");
    for (const auto& entry : entries) {
        for (auto folder = Path::Parent(entry.path); folder != "."; folder = Path::Parent(folder)) {
            Require(!paths.contains(folder), "an entry lies inside a file");
        }
    }
}

}  // namespace

std::string WriteZip(const std::vector<ZipEntry>& entries, Encoding paths) {
    std::string archive;
    std::string directory;
    for (const auto& entry : entries) {
        const auto name = Encode(entry.path, paths);
        const auto packed = Deflate(entry.bytes);
        // The 26 bytes that the local and the central header have in common, from the version
        // needed to the length of the extra field.
        const auto shared = Field(2, formatVersion) + Field(2, paths == Encoding::Utf8 ? utf8Flag : 0) +
                            Field(2, Z_DEFLATED) + Field(2, 0) + Field(2, firstOfJanuary1980) +
                            Field(4, Checksum(entry.bytes)) + Field(4, packed.size()) + Field(4, entry.bytes.size()) +
                            Field(2, name.size()) + Field(2, 0);
        const std::string noCommentOrAttributes(10, '\0');
        // Must come before the entry joins the archive, since archive.size() is now the offset of
        // its local header.
        directory.append(centralSignature)
            .append(Field(2, formatVersion))
            .append(shared)
            .append(noCommentOrAttributes)
            .append(Field(4, archive.size()))
            .append(name);
        archive.append(localSignature).append(shared).append(name).append(packed);
    }
    const auto count = Field(2, entries.size());
    // Built before the directory is appended, while archive.size() is still the offset at which
    // the directory will start.
    const auto end = Field(4, 0) + count + count + Field(4, directory.size()) + Field(4, archive.size()) + Field(2, 0);
    return archive.append(directory).append(endSignature).append(end);
}

std::vector<ZipEntry> ReadZip(std::string_view archive, Encoding paths) {
    // Without an end record rfind gives npos, which the cursor refuses as "cut short".
    Cursor end(archive, archive.rfind(endSignature));
    end.Bytes(10);  // Signature and disks.
    const auto count = end.Number(2);
    const auto directorySize = end.Number(4);
    Cursor directory(Cursor(archive, end.Number(4)).Bytes(directorySize), 0);

    std::vector<ZipEntry> entries;
    std::size_t content = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const CentralHeader header(directory);
        const auto path = Decode(header.name, paths);
        const bool isFolder = path.ends_with('/');
        // A folder's entry ends in a slash, which StaysInside would refuse as an empty last part,
        // so "maps/" is checked as "maps".
        Require(path.size() <= longestPath && Path::StaysInside(path.substr(0, path.size() - isFolder)),
                "an entry has an unsafe path");
        Require((header.unixMode & unixKindMask) != unixLink, "an entry is a link");
        // Adds up the claimed sizes before ReadContent runs, since Inflate allocates the claimed
        // size up front.
        Require((content += header.size) <= largestContent, "too large");
        if (!isFolder) entries.push_back({path, ReadContent(archive, header)});
    }
    RequireDistinctPlaces(entries);
    return entries;
}

std::vector<ZipEntry> GatherEntries(FileSystem& files, const std::string& folder, const std::string& prefix) {
    std::vector<ZipEntry> entries;
    for (const auto& path : files.ListTree(folder)) {
        auto bytes = files.Read(Path::Join(folder, path));
        entries.push_back({Path::Join(prefix, path), std::move(bytes)});
    }
    return entries;
}

void ExtractEntries(FileSystem& files, const std::vector<ZipEntry>& entries, const std::string& folder) {
    std::set<std::string> folders;
    for (const auto& entry : entries) {
        const auto path = Path::Join(folder, entry.path);
        if (folders.insert(Path::Parent(path)).second) files.MakeFolders(Path::Parent(path));
        files.Write(path, entry.bytes);
    }
    // Waits until all files are written, so that a folder is flushed once, however many files it
    // holds.
    for (const auto& filled : folders) files.FlushFolder(filled);
}

}  // namespace Engine
