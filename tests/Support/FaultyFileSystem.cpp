/*
 * Hands file calls on to the real disk and makes chosen ones fail. Each operation goes through
 * Pass, which counts it and either throws or returns the disk, so a struck call fails before it
 * has changed anything, except in Write, which passes twice.
 */
#include "Support/FaultyFileSystem.h"

void FaultyFileSystem::StrikeAfter(int calls, Fault kind) {
    callsLeft = calls;
    fault = kind;
    struck = false;
}

bool FaultyFileSystem::Mend() {
    callsLeft = -1;
    broken.clear();
    // Failures caused by Break do not set struck, so they are not reported here.
    return std::exchange(struck, false);
}

Engine::DiskFileSystem& FaultyFileSystem::Pass(const std::string& path, bool takesRoom) {
    // After StrikeAfter(2) two calls pass and the third finds 0 and is due. The count is then -1,
    // so no later call is due.
    const bool due = callsLeft >= 0 && callsLeft-- == 0;
    const bool full = fault == Fault::Full && (struck || due);
    if (full && takesRoom) {
        struck = true;
        throw Engine::FileError("no room for " + path, std::make_error_code(std::errc::no_space_on_device));
    }
    const bool dead = struck && fault == Fault::Death;
    struck |= due;
    // Under Full, a due call that takes no room still passes, but struck stays set and the next
    // call that takes room fails.
    if ((due && !full) || dead || (!broken.empty() && path.find(broken) != std::string::npos)) {
        throw Engine::FileError("injected fault at " + path);
    }
    return disk;
}

Engine::FileStatus FaultyFileSystem::Status(const std::string& path, Links links) {
    return Pass(path).Status(path, links);
}

std::string FaultyFileSystem::Read(const std::string& path) {
    return Pass(path).Read(path);
}

void FaultyFileSystem::Write(const std::string& path, std::string_view bytes) {
    // A write counts as two calls. If the first fails, the old file remains. If the second fails,
    // 2 of 5 bytes are there, since the first half is appended uncounted.
    Pass(path).Remove(path);
    disk.Append(path, bytes.substr(0, bytes.size() / 2));
    Pass(path, true).Append(path, bytes.substr(bytes.size() / 2));
}

void FaultyFileSystem::Append(const std::string& path, std::string_view bytes) {
    Pass(path, true).Append(path, bytes);
}

std::vector<std::string> FaultyFileSystem::List(const std::string& folder) {
    return Pass(folder).List(folder);
}

void FaultyFileSystem::MakeFolder(const std::string& path) {
    Pass(path, true).MakeFolder(path);
}

void FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
    Pass(to).Rename(from, to);
}

void FaultyFileSystem::Exchange(const std::string& first, const std::string& second) {
    Pass(second).Exchange(first, second);
}

bool FaultyFileSystem::ExchangeAtOnce(const std::string& first, const std::string& second) {
    return Pass(second).ExchangeAtOnce(first, second);
}

void FaultyFileSystem::Remove(const std::string& path) {
    Pass(path).Remove(path);
}

void FaultyFileSystem::FlushFolder(const std::string& folder) {
    // Nothing is flushed, but the call is counted and can fail.
    Pass(folder);
}
