#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Engine {

/// A file call that failed. The message names the path and the reason, which the code gives where it is known.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, std::error_code reason = {})
        : std::runtime_error(message), reason(reason) {}

    std::error_code Reason() const { return reason; }

private:
    std::error_code reason;
};

/// What lies at a path.
struct FileStatus {
    enum class Kind { Missing, File, Folder, Link, Other };

    Kind kind = Kind::Missing;
    std::int64_t size = 0;      ///< Bytes.
    std::int64_t modified = 0;  ///< Nanoseconds since 1970.
};

/// The one way to files. An implementation gives the primitive calls, and all else is built on those, so that a test
/// can make any of them fail. Every failure is a `FileError`.
class FileSystem {
public:
    enum class Links { Follow, Keep };
    /// Ends the name of what an exchange made in two steps parks beside the first path until it is put back.
    static constexpr std::string_view ParkedSuffix = ".old";

    virtual ~FileSystem() = default;

    virtual FileStatus Status(const std::string& path, Links links) = 0;
    virtual std::string Read(const std::string& path) = 0;
    /// Writes in place and flushes. For anything worth keeping use `Replace`.
    virtual void Write(const std::string& path, std::string_view bytes) = 0;
    /// Adds to the end of a file, making it if need be.
    virtual void Append(const std::string& path, std::string_view bytes) = 0;
    /// The names of everything in a folder, sorted.
    virtual std::vector<std::string> List(const std::string& folder) = 0;
    /// Makes one folder, unless it is there.
    virtual void MakeFolder(const std::string& path) = 0;
    /// Moves in one step, over any file at `to`.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Exchanges two paths in one step.
    virtual void Exchange(const std::string& first, const std::string& second) = 0;
    /// Exchanges two paths in one step if the volume can, and tells whether it did. Nothing moves when it cannot.
    virtual bool ExchangeAtOnce(const std::string& first, const std::string& second) = 0;
    /// Removes a file, a link or an empty folder, if there is one.
    virtual void Remove(const std::string& path) = 0;
    /// Makes the names in a folder survive a loss of power.
    virtual void FlushFolder(const std::string& folder) = 0;

    bool IsFile(const std::string& path);
    bool IsFolder(const std::string& path);

    /// The sorted names of the files in a folder.
    std::vector<std::string> ListFiles(const std::string& folder);
    /// The sorted names of the folders in a folder.
    std::vector<std::string> ListFolders(const std::string& folder);
    /// The sorted relative paths of all files under a folder. Links are left out.
    std::vector<std::string> ListTree(const std::string& folder);

    /// Makes a folder and the missing ones above it.
    void MakeFolders(const std::string& path);
    /// Copies the files and folders under `from` into `to`, which is made if need be. Links are left out.
    void CopyTree(const std::string& from, const std::string& to);
    /// Removes whatever is at the path and all under it. Links are removed, never followed.
    void RemoveTree(const std::string& path);

    /// Leaves the file wholly old or wholly new, whatever happens. The bytes first go into the folder `scratch`, which
    /// must be on the same volume; by default they go beside the file, and the old bytes may stay there until the next
    /// replacement writes over them. Missing folders are made. A file that already holds the bytes is left as it is.
    void Replace(const std::string& path, std::string_view bytes, const std::string& scratch = {});
    /// The same for a folder: `fill` is given an empty folder aside, which then takes the place of `path`.
    void ReplaceFolder(const std::string& path, const std::function<void(const std::string& aside)>& fill,
                       const std::string& scratch = {});
    /// Removes a folder so that it is either whole or gone, by first moving it into `scratch`.
    void DiscardFolder(const std::string& path, const std::string& scratch = {});
    /// Empties a scratch folder of what replacements cut short, but leaves an exchange that was cut short between its
    /// two steps: its old and new folders are then both there, and may be the only copies.
    void ClearScratch(const std::string& scratch);

private:
    std::vector<std::string> ListOfKind(const std::string& folder, FileStatus::Kind kind);
    /// Whether the path is a file of just these bytes. A file that cannot be examined or read is taken not to be.
    bool Holds(const std::string& path, std::string_view bytes);
    /// The path aside for `path` in `scratch`, cleared of anything there but, if `reuseFile`, a file.
    std::string ClearPlaceAside(const std::string& path, const std::string& scratch, bool reuseFile = false);
    void TidyAway(const std::string& path);
};

}  // namespace Engine
