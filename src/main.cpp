#include <CLI/CLI.hpp>
#include <cstdio>

#include "App/Run.h"

namespace {

constexpr int LargestSide = 16384;

void ReadSize(const std::string& text, App::Options& options) {
    char extra = 0;
    const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &extra) == 2;
    if (!read || std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > LargestSide) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720, not " + text);
    }
}

void DeclareOptions(CLI::App& app, App::Options& options) {
    app.set_version_flag("--version", "Zelph " ZELPH_VERSION);
    app.add_option("--content", options.contentFolder, "The game's content")->type_name("DIR");
    app.add_option("--save-dir", options.saveFolder, "Where saves are kept")->type_name("DIR");
    app.add_option("--scene", options.scene, "Go straight to this scene")->type_name("NAME");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, options); }, "The size of the window")
        ->type_name("WxH");
    auto* fullScreen = app.add_flag("--fullscreen", options.fullScreen, "Fill the screen");
    app.add_flag("--headless", options.headless, "Open no window, and run as fast as possible")->excludes(fullScreen);
    app.add_option("--script", options.script, "Play by this script")->type_name("FILE");
    app.add_option("--seed", options.seed, "The seed of the random numbers")->type_name("N");
    app.add_flag("--check-content", options.checkContent, "Load all content and print every problem");
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): App::Run reports whatever the game throws
int main(int argc, char** argv) {
    App::Options options;
    CLI::App app("Zelph, a puzzle adventure on a tidal island", "zelph");
    DeclareOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? App::Success : App::BadUsage;
    }
    return App::Run(options);
}
