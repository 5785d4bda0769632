/*
 * Turns the options into one run of the program and its exit code. Run builds the world, then
 * either checks the content or plays, by a script or frame after frame until the world is asked to
 * quit. Exceptions travel up to Run, which prints them, while a scene that cannot be opened comes
 * back as false and becomes Failure.
 */
#include "App/Run.h"

#include <filesystem>
#include <random>
#include <set>

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/Checker.h"
#include "Engine/Content/Resources.h"
#include "Engine/Content/Scenes.h"
#include "Engine/Core/Allocator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Files/DiskFileSystem.h"
#include "Engine/Host/Window.h"
#include "Engine/Render/Screen.h"
#include "Engine/Script/ScriptPlayer.h"

using namespace Engine;

namespace App {
namespace {

constexpr float SimulatedFrame = 1.f / 60;

/// Beside an installed program, or at the top of the tree that it was built in.
std::string FindContent(const std::string& given) {
    const auto holdsContent = [](const std::string& folder) {
        return DiskFileSystem().IsFile(folder + "/Project.json");
    };
    // A folder that was named is taken or refused; there is no falling back to the search below.
    if (!given.empty()) {
        if (!holdsContent(given)) throw std::runtime_error(given + " is no content folder: it has no Project.json");
        return given;
    }
    // The link leads to the running executable, so the result does not depend on the working
    // directory.
    const std::string programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // For a program in /usr/bin the first try is /usr/share/zelph/content. The first folder with a
    // Project.json wins.
    for (const char* relative : {"/../share/zelph/content", "/../../content", "/../content"}) {
        if (holdsContent(programFolder + relative)) return programFolder + relative;
    }
    throw std::runtime_error("the game's content was not found; name its folder with --content");
}

WorldOptions WorldOptionsFor(const Options& options) {
    // Without a given seed such runs get 1, so that they repeat; others get a random one.
    const bool repeatable = options.headless || !options.script.empty();
    return {.contentFolders = {FindContent(options.contentFolder)},
            .saveFolder = options.saveFolder,
            .headless = options.headless || options.checkContent,
            .seed = options.seed.value_or(repeatable ? 1 : std::random_device()())};
}

void CheckStartScene() {
    const Json& settings = ProjectSettings();
    Attempt(settings, [&] { ExpectSceneNamed(settings.At("startScene")); });
}

ENGINE_CONTENT_CHECK(CheckStartScene);

ExitCode CheckAllContent() {
    // A faulty template is met wherever it is placed.
    std::set<std::string> problems;
    const Log::Listener listener([&](Log::Level level, std::string_view text) {
        // Only errors enter the set, so one that comes three times is printed and counted once,
        // while other levels are printed each time.
        if (level != Log::Level::Error || problems.emplace(text).second) Log::Print(level, text);
    });
    CheckContent();
    fmt::print("{} files checked, {} problems\n", ListContent("").size(), problems.size());
    return problems.empty() ? Success : Failure;
}

ExitCode PlayScript(const Options& options, FrameRunner runFrame) {
    const Log::Listener echo(Log::Print);
    ScriptPlayer player(options.script, DiskFileSystem().Read(options.script), std::move(runFrame));
    if (!OpenFirstScene(options.scene)) return Failure;
    // Success means that this returned without throwing; Run turns an exception into Failure.
    player.Play();
    return Success;
}

ExitCode Play(World& world, const Options& options) {
    std::optional<Window> window;
    if (options.headless) {
        // There is no window here to go with the wanted size, so the screen gets it directly.
        Screen::Resize(options.width, options.height);
    } else {
        window.emplace(world, WindowOptions{"Zelph", options.width, options.height, options.fullScreen});
    }
    if (!options.script.empty()) {
        // A script's frames are all of one length, so that it plays the same in a window as without.
        return PlayScript(options, [&] { window ? window->RunFrame(SimulatedFrame) : world.RunFrame(SimulatedFrame); });
    }
    if (!OpenFirstScene(options.scene)) return Failure;
    while (!world.QuitRequested()) window ? window->RunFrame() : world.RunFrame(SimulatedFrame);
    return Success;
}

}  // namespace

bool OpenFirstScene(const std::string& scene) {
    const std::string& start = ProjectSettings().At("startScene").AsString();
    // The start scene opens first in any case, and is not opened twice when it is also the one
    // asked for.
    return OpenScene(start) && (scene.empty() || scene == start || OpenScene(scene));
}

ExitCode Run(const Options& options) {
    SetUpAllocator();
    try {
        World world(WorldOptionsFor(options));
        return options.checkContent ? CheckAllContent() : Play(world, options);
    } catch (const std::exception& error) {
        // Leaving the try block has already destroyed any world that was built.
        Log::Print(Log::Level::Error, error.what());
        return Failure;
    }
}

}  // namespace App
