/*
 * Gives tests a folder of their own on the real disk, and reads back what a folder or a shell
 * command yields.
 */
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "Engine/Files/Path.h"
#include "Support/FaultyFileSystem.h"

TempFolder::TempFolder() : path(testing::TempDir() + "zelph-XXXXXX") {
    // The call overwrites the six X's in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) throw Engine::FileError("cannot make " + path);
}

TempFolder::~TempFolder() {
    FaultyFileSystem().RemoveTree(path);
}

void TempFolder::Put(const std::string& inside, const std::string& bytes) const {
    FaultyFileSystem().Replace(*this / inside, bytes);
}

std::map<std::string, std::string> FilesUnder(const std::string& folder) {
    Engine::DiskFileSystem disk;
    std::map<std::string, std::string> files;
    if (!disk.IsFolder(folder)) return files;
    for (const auto& name : disk.ListTree(folder)) files[name] = disk.Read(Engine::Path::Join(folder, name));
    return files;
}

std::string OutputOf(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // An int keeps the byte 0xFF apart from EOF. A null pipe skips the loop and fails the
    // expectation below.
    for (int byte = 0; pipe && (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    EXPECT_TRUE(pipe && pclose(pipe) == 0) << command;
    return output;
}
