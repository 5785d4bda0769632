#pragma once

#include "Engine/Files/DiskFileSystem.h"

/// The real disk until it is told to go wrong. It leaves out flushing, which only a loss of power would show.
class FaultyFileSystem : public Engine::FileSystem {
public:
    enum class Fault {
        Failure,  ///< One call fails.
        Death,    ///< That call and all later ones fail, which leaves the disk as a killed process would.
        Full      ///< That call and all later ones that would take room fail, as on a full disk.
    };

    /// The fault strikes after so many more calls have worked. A write that is struck gets half of its bytes out.
    void StrikeAfter(int calls, Fault fault);
    /// Every call on a path that contains this text fails.
    void Break(std::string pathPart) { broken = std::move(pathPart); }
    /// Works again, and tells whether the fault had struck.
    bool Mend();

    Engine::FileStatus Status(const std::string& path, Links links) override;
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

private:
    /// The disk, unless this call is to fail. A call that takes room may fail in more ways.
    Engine::DiskFileSystem& Pass(const std::string& path, bool takesRoom = false);

    Engine::DiskFileSystem disk;
    std::string broken;
    int callsLeft = -1;
    Fault fault = Fault::Failure;
    bool struck = false;
};
