#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace App {

/// What the command line asks for.
struct Options {
    std::string contentFolder;  ///< Empty for the content that came with the program.
    std::string saveFolder;     ///< Empty for the user's data folder.
    std::string scene;          ///< Empty to begin as a player does.
    std::string script;
    int width = 1280;
    int height = 720;
    std::optional<uint64_t> seed;
    bool fullScreen = false;
    bool headless = false;
    bool checkContent = false;
};

enum ExitCode { Success = 0, Failure = 1, BadUsage = 2 };

}  // namespace App
