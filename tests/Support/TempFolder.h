#pragma once

#include <map>
#include <string>

/// A new empty folder that is removed with all in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& inside) const { return path + "/" + inside; }

    /// Writes a file inside, making its folders.
    void Put(const std::string& inside, const std::string& bytes) const;

private:
    std::string path;
};

/// The bytes of every file under a folder by relative path; none when the folder is missing.
std::map<std::string, std::string> FilesUnder(const std::string& folder);

/// What a shell command prints. The test fails if the command does.
std::string OutputOf(const std::string& command);
