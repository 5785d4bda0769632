/*
 * Carries out the file primitives with POSIX calls and Linux's renameat2. Reading, writing and
 * flushing go through OpenFile, which closes its handle when it goes out of scope, and failed
 * system calls go through Fail, which turns errno into a FileError. Some failures are answers
 * instead: a missing path has a status, and removing it succeeds. Exchange falls back on three
 * renames where the volume cannot swap in one step.
 */
#include "Engine/Files/DiskFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "Engine/Files/Path.h"

namespace Engine {
namespace {

// Call it straight after the failing call. It copies errno first, because building the message may
// change it.
[[noreturn]] void Fail(std::string_view action, const std::string& path) {
    const int reason = errno;
    throw FileError(fmt::format("cannot {} {}: {}", action, path, std::generic_category().message(reason)),
                    std::error_code(reason, std::generic_category()));
}

// Owns one descriptor. A constructor that throws gets no destructor call, so each failure after
// the open closes the handle by hand.
class OpenFile {
public:
    /// Never waits for the other end of a pipe, and takes nothing but a plain file unless it asks for a folder.
    OpenFile(const std::string& path, int flags)
        : path(path), handle(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)) {
        if (handle < 0) Fail("open", path);
        struct stat facts {};
        if (fstat(handle, &facts) != 0) {
            const int reason = errno;
            close(handle);
            errno = reason;
            Fail("open", path);
        }
        // Opening a folder for reading succeeds, so the kind has to be checked here.
        if ((flags & O_DIRECTORY) != 0 || S_ISREG(facts.st_mode)) return;
        close(handle);
        throw FileError(
            fmt::format("cannot open {}: it is not a file", path),
            std::make_error_code(S_ISDIR(facts.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument));
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(handle); }

    std::string ReadAll() const {
        struct stat facts {};
        if (fstat(handle, &facts) != 0) Fail("read", path);
        // The spare byte lets the end be seen without growing: for 5 bytes the buffer is 6, the
        // first read fills 5 and the next asks for 1 and gets 0. It also keeps the buffer from
        // being empty, which doubling could not enlarge. A file that has grown meanwhile fills the
        // buffer, which then doubles from 6 to 12.
        std::string bytes(facts.st_size + 1, '\0');
        for (std::size_t filled = 0;;) {
            if (filled == bytes.size()) bytes.resize(filled * 2);
            const auto count = read(handle, bytes.data() + filled, bytes.size() - filled);
            if (count < 0 && errno != EINTR) Fail("read", path);
            if (count > 0) filled += count;
            if (count != 0) continue;
            bytes.resize(filled);
            return bytes;
        }
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // May take only part: if 3 of 10 bytes go out, the next round offers the other 7. An
            // interrupted call is simply made again.
            const auto count = write(handle, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("write", path);
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    void Truncate(std::size_t size) const {
        if (ftruncate(handle, static_cast<off_t>(size)) != 0) Fail("write", path);
    }

    void Flush() const {
        // EINVAL comes from volumes that have nothing to flush.
        if (fsync(handle) != 0 && errno != EINVAL) Fail("flush", path);
    }

private:
    // Only a reference, so the caller's string must outlive this object.
    const std::string& path;
    int handle;
};

FileStatus::Kind KindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileStatus::Kind::File;
    if (S_ISDIR(mode)) return FileStatus::Kind::Folder;
    return S_ISLNK(mode) ? FileStatus::Kind::Link : FileStatus::Kind::Other;
}

}  // namespace

FileStatus DiskFileSystem::Status(const std::string& path, Links links) {
    struct stat facts {};
    if (fstatat(AT_FDCWD, path.c_str(), &facts, links == Links::Keep ? AT_SYMLINK_NOFOLLOW : 0) == 0) {
        return {KindOf(facts.st_mode), facts.st_size, facts.st_mtim.tv_sec * 1'000'000'000 + facts.st_mtim.tv_nsec};
    }
    // ENOTDIR means that something above the path is not a folder, so nothing can lie there
    // either. Both give the default status, Missing. When links are followed, so does a link whose
    // target is gone.
    if (errno != ENOENT && errno != ENOTDIR) Fail("examine", path);
    return {};
}

std::string DiskFileSystem::Read(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

void DiskFileSystem::Write(const std::string& path, std::string_view bytes) {
    // Writing over the old bytes and then cutting off the rest keeps the blocks that the file has, where emptying it
    // first would free them and take new ones, which costs the disk more to flush.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_NOFOLLOW);
    file.WriteAll(bytes);
    file.Truncate(bytes.size());
    // Comes last so that it covers both the new bytes and the new length.
    file.Flush();
}

// Does not flush, unlike Write. A link at the path is refused by both.
void DiskFileSystem::Append(const std::string& path, std::string_view bytes) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW).WriteAll(bytes);
}

std::vector<std::string> DiskFileSystem::List(const std::string& folder) {
    const auto closer = [](DIR* opened) { closedir(opened); };
    const std::unique_ptr<DIR, decltype(closer)> listing(opendir(folder.c_str()));
    if (!listing) Fail("list", folder);
    std::vector<std::string> names;
    for (;;) {
        // A null entry means either the end or an error, and only errno tells them apart, so it
        // must be zero before each call.
        errno = 0;
        const dirent* entry = readdir(listing.get());
        if (!entry) break;
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    if (errno != 0) Fail("list", folder);
    // The system gives names in no set order, and ClearScratch searches this list by halves.
    std::ranges::sort(names);
    return names;
}

void DiskFileSystem::MakeFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) Fail("make", path);
}

void DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
}

bool DiskFileSystem::ExchangeAtOnce(const std::string& first, const std::string& second) {
    if (renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0) return true;
    // These two mean that the exchange is not supported, which the caller can work around. Others,
    // such as a missing path, are thrown.
    if (errno != EINVAL && errno != ENOSYS) Fail("replace", second);
    return false;
}

void DiskFileSystem::Exchange(const std::string& first, const std::string& second) {
    if (ExchangeAtOnce(first, second)) return;

    // Network volumes cannot exchange. There a crash between the renames leaves the old content parked.
    const auto parked = first + std::string(ParkedSuffix);
    // A folder left here by an earlier exchange would make the rename fail unless it were empty.
    RemoveTree(parked);
    Rename(second, parked);
    try {
        Rename(first, second);
    } catch (const FileError&) {
        // Puts the second path back, so that a failed middle step leaves both names as they were.
        Rename(parked, second);
        throw;
    }
    Rename(parked, first);
}

void DiskFileSystem::Remove(const std::string& path) {
    if (remove(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

void DiskFileSystem::FlushFolder(const std::string& folder) {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush();
}

std::string UserDataFolder() {
    // A relative or empty value is passed over: "/data" is used, "data" falls through to HOME, and
    // without HOME the current folder serves.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return Path::Join(data, "zelph");
    const char* home = std::getenv("HOME");
    return Path::Join(home ? home : ".", ".local/share/zelph");
}

}  // namespace Engine
