/*
 * Reads and writes files through the engine's file system, as encoded text or as raw bytes.
 * Writers and readers only describe a path and an encoding: text gathers in the writer, and
 * nothing reaches the disk before Close. Whole files are written as replacements by way of the
 * scratch folder, which is cleared once when the manager starts. Attempt turns a file error into a
 * log entry and a false result.
 */
#include "KVT/Zelph/Core/Managers/StorageManager.h"

#include <utility>

#include "Engine/Content/Type.h"
#include "Engine/Core/World.h"
#include "Engine/Files/Path.h"
#include "Engine/Services/Storage.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/General/Helpers/PersistenceHelper.h"

namespace KVT::Zelph::Core::Managers {
namespace {

using namespace Engine;

// Held per world rather than in the manager, so a second manager in the same world does not clear
// the folder while a replacement may be using it.
struct ScratchState {
    bool cleared = false;
};

std::vector<std::string> FullPaths(const std::string& folder, std::vector<std::string> names) {
    for (auto& name : names) name = Path::Join(folder, name);
    return names;
}

}  // namespace

ENGINE_TYPE(StorageManager, Behaviour);

void StorageManager::Init() {
    persistentDataPath = DataFolder();
    // Whatever a replacement left there was cut short when the game last stopped. Nothing is being put together yet.
    if (!std::exchange(WorldLocal<ScratchState>().cleared, true))
        Attempt([] { Files().ClearScratch(ScratchFolder()); });
}

// Works without a manager too, by falling back to the plain data path.
std::string StorageManager::Locate(std::string_view inside) {
    const auto storage = Instance(true);
    return storage ? Path::Join(storage->PersistentDataPath(), inside) : DataPath(inside);
}

// Only a FileError becomes false; any other exception passes through to the caller.
bool StorageManager::Attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const FileError& error) {
        General::Debugging::Logging::LogBugReportException(error.what());
        return false;
    }
}

void StorageManager::MultiWrite(const std::string& path, bool openAtEnd, Encoding encoding,
                                std::string_view strToWrite) {
    auto writer = CreateStreamWriter(path, openAtEnd, encoding);
    Write(strToWrite, writer);
    Close(writer);
}

StorageManager::StreamWriter StorageManager::CreateStreamWriter(const std::string& path, bool openAtEnd,
                                                                Encoding encoding) {
    return {path, openAtEnd, encoding};
}

void StorageManager::Write(std::string_view str, StreamWriter& writer) {
    writer.text += str;
}

void StorageManager::WriteLn(std::string_view str, StreamWriter& writer) {
    writer.text.append(str) += '\n';
}

void StorageManager::Close(const StreamWriter& writer) {
    const auto bytes = Encode(writer.text, writer.encoding);
    // Appends only to a file that already has content. An empty one goes through the replacement
    // below, so it gets its byte order mark; a later append adds the bytes alone, which keeps a
    // second mark out of the middle of the text.
    if (writer.openAtEnd && GetFileSize(writer.path) > 0) return Files().Append(writer.path, bytes);
    // UTF-8 is written without a mark.
    const auto mark = writer.encoding == Encoding::Utf8 ? "" : ByteOrderMark(writer.encoding);
    Files().Replace(writer.path, mark + bytes, ScratchFolder());
}

std::string StorageManager::MultiRead(const std::string& path, Encoding encoding) {
    return ReadToEnd(CreateStreamReader(path, encoding));
}

std::string StorageManager::MultiReadBytes(const std::string& path) {
    return Files().Read(path);
}

StorageManager::StreamReader StorageManager::CreateStreamReader(const std::string& path, Encoding encoding) {
    return {path, encoding};
}

std::string StorageManager::ReadToEnd(const StreamReader& reader) {
    return DecodeFile(ReadToEndBytes(reader), reader.encoding);
}

std::string StorageManager::ReadToEndBytes(const StreamReader& reader) {
    return MultiReadBytes(reader.path);
}

bool StorageManager::FileExist(const std::string& path) {
    return Files().IsFile(path);
}

bool StorageManager::DirectoryExist(const std::string& path) {
    return Files().IsFolder(path);
}

int64_t StorageManager::GetFileSize(const std::string& path) {
    // Links are followed, so the size is that of the file a link leads to.
    return Files().Status(path, FileSystem::Links::Follow).size;
}

void StorageManager::CreateDirectory(const std::string& path) {
    Files().MakeFolders(path);
}

void StorageManager::CreateFile(const std::string& path) {
    Files().Replace(path, "", ScratchFolder());
}

void StorageManager::CopyFile(const std::string& pathSource, const std::string& pathDestination) {
    // The whole source is read into memory before the destination is replaced, so a failed read
    // leaves the destination as it was.
    Files().Replace(pathDestination, Files().Read(pathSource), ScratchFolder());
}

void StorageManager::DeleteFile(const std::string& path) {
    Files().Remove(path);
    // Reached only if the removal did not throw, so a path whose file could not be deleted is not
    // forgotten.
    General::Helpers::PersistenceHelper::ForgetKept(path);
}

void StorageManager::DeleteDirectory(const std::string& path, bool recursive) {
    // A recursive delete hands the folder over by way of the scratch folder; otherwise the same
    // call is used as for a single file.
    recursive ? Files().DiscardFolder(path, ScratchFolder()) : Files().Remove(path);
    General::Helpers::PersistenceHelper::ForgetKept(path);
}

std::vector<std::string> StorageManager::GetDirsSubDirs(const std::string& path) {
    return FullPaths(path, Files().ListFolders(path));
}

std::vector<std::string> StorageManager::GetDirsSubFiles(const std::string& path) {
    return FullPaths(path, Files().ListFiles(path));
}

}  // namespace KVT::Zelph::Core::Managers
