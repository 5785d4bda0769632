#pragma once

#include "Engine/Files/FileSystem.h"

namespace Engine {

/// The real disk. It has no state, so any thread may use it.
class DiskFileSystem : public FileSystem {
public:
    FileStatus Status(const std::string& path, Links links) override;
    std::string Read(const std::string& path) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Append(const std::string& path, std::string_view bytes) override;
    std::vector<std::string> List(const std::string& folder) override;
    void MakeFolder(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Exchange(const std::string& first, const std::string& second) override;
    bool ExchangeAtOnce(const std::string& first, const std::string& second) override;
    void Remove(const std::string& path) override;
    void FlushFolder(const std::string& folder) override;
};

/// Where saves live unless the player says otherwise: "zelph" in the user's XDG data folder.
std::string UserDataFolder();

}  // namespace Engine
