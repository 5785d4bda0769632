/*
 * Owns the world that tests step by hand, and gathers the errors it logs. Scenes written as text
 * become content files in memory and are then opened by name like any other. These files are
 * remembered here, because each restart begins with a new content library. Time passes only in
 * whole frames of `frameTime`, run by the test. Errors that nobody took by the end become
 * failures.
 */
#include "Support/WorldTest.h"

#include <cmath>
#include <filesystem>

#include "Engine/Content/ContentLibrary.h"

using namespace Engine;

WorldTest::WorldTest()
    : listener([this](Log::Level level, std::string_view text) {
          const std::lock_guard lock(errorsMutex);
          if (level == Log::Level::Error) errors.emplace_back(text);
      }) {
    options.contentFolders = {ProjectFolder() + "/tests/content", ProjectFolder() + "/content"};
    options.saveFolder = saveFolder.Path();
    Restart();
}

WorldTest::~WorldTest() {
    // The world goes first, so that errors logged during its shutdown are counted too.
    world.reset();
    for (const std::string& error : errors) ADD_FAILURE() << "Unexpected error: " << error;
}

std::string WorldTest::ProjectFolder() {
    // Climbs from the running program to the first folder that contains tests/content, or ends at
    // the root.
    auto folder = std::filesystem::read_symlink("/proc/self/exe");
    while (!exists(folder / "tests/content") && folder.has_relative_path()) folder = folder.parent_path();
    return folder;
}

std::string WorldTest::GameProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("zelph");
}

void WorldTest::Restart() {
    world.reset();
    world.emplace(options);
    for (const auto& [path, bytes] : addedFiles) WorldLocal<ContentLibrary>().Add(path, bytes);
}

void WorldTest::AddFile(const std::string& path, std::string bytes) {
    addedFiles.emplace_back(path, bytes);
    WorldLocal<ContentLibrary>().Add(path, std::move(bytes));
}

Ref<Scene> WorldTest::Load(const std::string& scene, LoadMode mode) {
    // An empty or blank text throws here, as no first character is found.
    const char first = scene.at(scene.find_first_not_of(" \n"));
    if (first != '[' && first != '{') return OpenScene(scene, mode);
    // Scenes opened beside others are numbered by the files added so far, so each gets its own
    // name: after two files it is "Test2".
    const std::string name = mode == LoadMode::Single ? "Test" : fmt::format("Test{}", addedFiles.size());
    AddFile("Scenes/" + name + ".json", first == '[' ? "{\"objects\": " + scene + "}" : scene);
    return OpenScene(name, mode);
}

void WorldTest::RunFrames(int count) {
    while (count-- > 0) world->RunFrame(frameTime);
}

void WorldTest::RunSeconds(float seconds) {
    // Rounded to the nearest frame: 0.5 seconds at 1/60 are 30 frames.
    RunFrames(static_cast<int>(std::lround(seconds / frameTime)));
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and once more after the last, so 0 seconds
    // still checks it once.
    for (auto frames = std::lround(seconds / frameTime); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrames();
    }
    return true;
}

Ref<SceneObject> WorldTest::Find(std::string_view path) const {
    const Ref<SceneObject> object = SceneObject::FindNamed(path, Inactive::Include);
    if (!object) throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
    return object;
}

std::vector<std::string> WorldTest::TakeErrors() {
    const std::lock_guard lock(errorsMutex);
    return std::exchange(errors, {});
}

void WorldTest::ExpectError(std::string_view text) {
    const std::lock_guard lock(errorsMutex);
    const auto taken = std::erase_if(errors, [&](const std::string& error) { return error.find(text) != error.npos; });
    EXPECT_GT(taken, 0u) << "No error with \"" << text << '"';
}
