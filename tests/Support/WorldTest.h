#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Content/Scenes.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Support/TempFolder.h"

/// A headless world over the game's content and tests/content, with an empty save folder, stepped by hand.
/// The test fails on any logged error that it did not expect.
class WorldTest : public testing::Test {
public:
    WorldTest();
    ~WorldTest() override;

    /// Quits, and starts a new world with these `options` and the same save folder. Added files stay.
    void Restart();

    /// Adds a content file in memory. The path has its extension.
    void AddFile(const std::string& path, std::string bytes);

    /// Opens a scene by its name, or one written here: a scene's JSON, or just its list of objects. No frame runs.
    Engine::Ref<Engine::Scene> Load(const std::string& scene, Engine::LoadMode mode = Engine::LoadMode::Single);

    void RunFrames(int count = 1);
    /// Of real time, whatever the time scale.
    void RunSeconds(float seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// By name or by the end of its path, active or not. Throws when there is none.
    Engine::Ref<Engine::SceneObject> Find(std::string_view path) const;
    template <class T>
    Engine::Ref<T> Find(std::string_view path) const {
        return Find(path)->Get<T>();
    }

    /// The errors logged so far, which now no longer fail the test.
    std::vector<std::string> TakeErrors();
    /// Fails unless an error with this text has been logged, and takes all that have it.
    void ExpectError(std::string_view text);

    /// The folder of the repository.
    static std::string ProjectFolder();
    /// The path of the game that was built with these tests.
    static std::string GameProgram();

    float frameTime = 1.f / 60;
    TempFolder saveFolder;
    Engine::WorldOptions options;

private:
    std::vector<std::pair<std::string, std::string>> addedFiles;
    std::mutex errorsMutex;
    std::vector<std::string> errors;
    Engine::Log::Listener listener;

public:
    /// A fixture with members that the world uses, such as its file system, resets this in its own destructor.
    std::optional<Engine::World> world;
};
