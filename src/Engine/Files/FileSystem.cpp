#include "Engine/Files/FileSystem.h"

#include <algorithm>
#include <utility>

#include "Engine/Files/Path.h"

namespace Engine {

using Kind = FileStatus::Kind;

bool FileSystem::IsFile(const std::string& path) {
    return Status(path, Links::Follow).kind == Kind::File;
}

bool FileSystem::IsFolder(const std::string& path) {
    return Status(path, Links::Follow).kind == Kind::Folder;
}

std::vector<std::string> FileSystem::ListFiles(const std::string& folder) {
    return ListOfKind(folder, Kind::File);
}

std::vector<std::string> FileSystem::ListFolders(const std::string& folder) {
    return ListOfKind(folder, Kind::Folder);
}

std::vector<std::string> FileSystem::ListOfKind(const std::string& folder, Kind kind) {
    auto names = List(folder);
    std::erase_if(names, [&](const auto& name) { return Status(Path::Join(folder, name), Links::Keep).kind != kind; });
    return names;
}

std::vector<std::string> FileSystem::ListTree(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& name : List(folder)) {
        const auto path = Path::Join(folder, name);
        const auto kind = Status(path, Links::Keep).kind;
        if (kind == Kind::File) paths.push_back(name);
        if (kind != Kind::Folder) continue;
        for (const auto& inner : ListTree(path)) paths.push_back(Path::Join(name, inner));
    }
    std::ranges::sort(paths);
    return paths;
}

void FileSystem::MakeFolders(const std::string& path) {
    if (IsFolder(path)) return;
    const auto parent = Path::Parent(path);
    if (parent != path) MakeFolders(parent);
    MakeFolder(path);
    FlushFolder(parent);
}

void FileSystem::CopyTree(const std::string& from, const std::string& to) {
    const auto names = List(from);
    MakeFolders(to);
    for (const auto& name : names) {
        const auto source = Path::Join(from, name);
        const auto kind = Status(source, Links::Keep).kind;
        if (kind == Kind::File) Write(Path::Join(to, name), Read(source));
        if (kind == Kind::Folder) CopyTree(source, Path::Join(to, name));
    }
    FlushFolder(to);
}

void FileSystem::RemoveTree(const std::string& path) {
    const auto kind = Status(path, Links::Keep).kind;
    if (kind == Kind::Missing) return;
    if (kind == Kind::Folder) {
        for (const auto& name : List(path)) RemoveTree(Path::Join(path, name));
    }
    Remove(path);
}

void FileSystem::Replace(const std::string& path, std::string_view bytes, const std::string& scratch) {
    // Flushing costs a wait on the disk, which saving what has not changed need not make.
    if (Holds(path, bytes)) return;
    // Exchanged rather than renamed over, the old file stays aside to be written over the next time: its blocks are
    // then used again, not freed, and the flushes wait on the disk less. A volume that cannot exchange in one step
    // gets the rename, which is never cut short between two steps.
    const auto aside = ClearPlaceAside(path, scratch, true);
    try {
        Write(aside, bytes);
        if (Status(path, Links::Keep).kind != Kind::File || !ExchangeAtOnce(aside, path)) Rename(aside, path);
    } catch (const FileError&) {
        TidyAway(aside);
        throw;
    }
    FlushFolder(Path::Parent(path));
}

void FileSystem::ReplaceFolder(const std::string& path, const std::function<void(const std::string&)>& fill,
                               const std::string& scratch) {
    const auto aside = ClearPlaceAside(path, scratch);
    try {
        MakeFolder(aside);
        fill(aside);
        FlushFolder(aside);
        if (Status(path, Links::Keep).kind == Kind::Missing) {
            Rename(aside, path);
        } else {
            Exchange(aside, path);
        }
    } catch (const std::exception&) {
        TidyAway(aside);
        throw;
    }
    try {
        // The old folder may go only once the exchange is on the disk.
        FlushFolder(Path::Parent(path));
        RemoveTree(aside);
    } catch (const FileError&) {
        // The new folder is in place, and the caller must not be told otherwise.
    }
}

void FileSystem::DiscardFolder(const std::string& path, const std::string& scratch) {
    if (Status(path, Links::Keep).kind == Kind::Missing) return;
    const auto aside = ClearPlaceAside(path, scratch);
    Rename(path, aside);
    TidyAway(aside);
}

void FileSystem::ClearScratch(const std::string& scratch) {
    if (Status(scratch, Links::Keep).kind != Kind::Folder) return RemoveTree(scratch);
    const auto names = List(scratch);
    for (const auto& name : names) {
        const bool parked =
            name.ends_with(ParkedSuffix) || std::ranges::binary_search(names, name + std::string(ParkedSuffix));
        if (!parked) RemoveTree(Path::Join(scratch, name));
    }
}

bool FileSystem::Holds(const std::string& path, std::string_view bytes) {
    try {
        const FileStatus status = Status(path, Links::Keep);
        return status.kind == Kind::File && std::cmp_equal(status.size, bytes.size()) && Read(path) == bytes;
    } catch (const FileError&) {
        return false;
    }
}

std::string FileSystem::ClearPlaceAside(const std::string& path, const std::string& scratch, bool reuseFile) {
    MakeFolders(Path::Parent(path));
    if (!scratch.empty()) MakeFolders(scratch);
    auto aside = Path::Join(scratch.empty() ? Path::Parent(path) : scratch, "." + Path::Name(path) + ".new");
    if (!reuseFile || Status(aside, Links::Keep).kind != Kind::File) RemoveTree(aside);
    return aside;
}

void FileSystem::TidyAway(const std::string& path) {
    try {
        RemoveTree(path);
    } catch (const FileError&) {
        // What stays behind is cleared before the place is used again.
    }
}

}  // namespace Engine
