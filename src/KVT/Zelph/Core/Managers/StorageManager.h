#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Text/Unicode.h"
#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace KVT::Zelph::Core::Managers {

/// The game's file operations. Whatever replaces a file or deletes a folder does so whole or not at all, and every
/// failure is an Engine::FileError.
class StorageManager : public General::DesingPatterns::MonoSingleton<StorageManager> {
public:
    /// Gathers text, which reaches the file at Close.
    struct StreamWriter {
        std::string path;
        bool openAtEnd;
        Engine::Encoding encoding;
        std::string text = {};
    };

    struct StreamReader {
        std::string path;
        Engine::Encoding encoding;
    };

    /// Empty before Init.
    const std::string& PersistentDataPath() const { return persistentDataPath; }
    /// A path inside the persistent data folder. It needs no manager: the cloud answers in loading scenes too.
    static std::string Locate(std::string_view inside);

    /// Does file work whose failure must not stop the game: that is reported, and gives false.
    static bool Attempt(const std::function<void()>& work);

    /// Appends when `openAtEnd`, else replaces. A UTF-16 file begins with its byte-order mark.
    static void MultiWrite(const std::string& path, bool openAtEnd, Engine::Encoding encoding,
                           std::string_view strToWrite);
    static StreamWriter CreateStreamWriter(const std::string& path, bool openAtEnd, Engine::Encoding encoding);
    static void Write(std::string_view str, StreamWriter& writer);
    static void WriteLn(std::string_view str, StreamWriter& writer);
    static void Close(const StreamWriter& writer);

    /// A byte-order mark overrules the encoding.
    static std::string MultiRead(const std::string& path, Engine::Encoding encoding);
    static std::string MultiReadBytes(const std::string& path);
    static StreamReader CreateStreamReader(const std::string& path, Engine::Encoding encoding);
    static std::string ReadToEnd(const StreamReader& reader);
    static std::string ReadToEndBytes(const StreamReader& reader);

    static bool FileExist(const std::string& path);
    static bool DirectoryExist(const std::string& path);
    static int64_t GetFileSize(const std::string& path);

    /// With its missing parents.
    static void CreateDirectory(const std::string& path);
    /// Empty, also when it was there.
    static void CreateFile(const std::string& path);
    static void CopyFile(const std::string& pathSource, const std::string& pathDestination);
    static void DeleteFile(const std::string& path);
    static void DeleteDirectory(const std::string& path, bool recursive);

    /// Full paths, sorted.
    static std::vector<std::string> GetDirsSubDirs(const std::string& path);
    static std::vector<std::string> GetDirsSubFiles(const std::string& path);

protected:
    void Init() override;

private:
    std::string persistentDataPath;
};

}  // namespace KVT::Zelph::Core::Managers
