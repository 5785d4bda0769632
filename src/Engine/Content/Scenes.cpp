#include "Engine/Content/Scenes.h"

#include <algorithm>
#include <future>
#include <list>
#include <optional>

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ContentLibrary.h"
#include "Engine/Core/Allocator.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace Engine {

/// Carries out the requests for scenes at the end of each frame, in the order in which they came.
class SceneDirector {
public:
    enum class Action { Load, LoadInBackground, Unload };

    SceneDirector() {
        Schedule(Phase::Scenes, [this] { Run(); });
    }

    std::shared_ptr<SceneOperation> Add(Action action, std::string name, LoadMode mode) {
        Request& request = requests.emplace_back(Request{action, std::move(name), mode, Time::Frame()});
        if (action == Action::LoadInBackground) {
            request.reading = std::async(std::launch::async, [this, path = "Scenes/" + request.name] {
                // What the running scenes have freed goes back to the system first, so that the new one, read beside
                // them, adds to what they hold rather than to the most that they once held.
                ReturnFreeMemory();
                return library.Prefetch(path);
            });
        }
        return request.operation;
    }

    /// Completes the loads that are due at this frame's end without carrying them out.
    void DropLoads() {
        requests.remove_if([](const Request& request) {
            if (request.action == Action::Load) Complete(*request.operation);
            return request.action == Action::Load;
        });
    }

    /// The operation reads done before anyone hears of the scene. `made` is the scene if it has been made already.
    static Ref<Scene> Open(const std::string& name, LoadMode mode, SceneOperation& operation,
                           std::optional<std::unique_ptr<Scene>> made = std::nullopt) {
        std::unique_ptr<Scene> loaded = made ? std::move(*made) : AssetStore::LoadScene(name);
        Complete(operation);
        if (!loaded) return {};

        Lifecycle& lifecycle = WorldLocal<Lifecycle>();
        if (mode == LoadMode::Single) {
            std::vector<std::string> names;
            for (const auto& scene : lifecycle.Loaded()) names.push_back(scene->Name());
            lifecycle.EndAll(false);
            for (const std::string& ended : names) SceneNotifications().unloaded.Raise(ended);
        }
        const Ref<Scene> scene = lifecycle.Begin(std::move(loaded), mode == LoadMode::Single);
        SceneNotifications().loaded.Raise(scene, mode);
        return scene;
    }

private:
    /// Without a window a load takes just this long, so that runs repeat.
    static constexpr int SimulatedFrames = 3;
    /// Of a load in the background once it has been read; what follows readies the scene.
    static constexpr float ReadProgress = 0.5f;

    struct Request {
        Action action;
        std::string name;
        LoadMode mode;
        int64_t frame;
        std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
        std::future<ContentLibrary::Keepsakes> reading;
        ContentLibrary::Keepsakes read;
        /// Once read, and empty if that failed.
        std::optional<std::unique_ptr<Scene>> made;
        bool ready = false;  ///< What it will need is ready.
    };

    static void Complete(SceneOperation& operation) {
        operation.progress = 1;
        operation.done = true;
    }

    void Run() {
        // Requests made by what wakes here wait for the next frame.
        auto request = requests.begin();
        for (size_t left = requests.size(); left > 0; --left) Advance(*request++);
        requests.remove_if([](const Request& it) { return it.operation->done; });
    }

    static void Advance(Request& request) {
        if (request.action == Action::Unload) return Unload(request);
        if (request.action == Action::Load) return void(Open(request.name, request.mode, *request.operation));
        if (MayActivate(request)) Open(request.name, request.mode, *request.operation, std::move(request.made));
    }

    static bool MayActivate(Request& request) {
        SceneOperation& operation = *request.operation;
        bool readNow = false;
        if (request.reading.valid()) {
            const bool isRead = World::Current().Options().headless
                                    ? Time::Frame() - request.frame >= SimulatedFrames
                                    : request.reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            // How much is left to read is not known until it has been read, so the progress closes in on a mark.
            operation.progress = Lerp(operation.progress, ReadProgress - 0.05f, 0.1f);
            if (!isRead) return false;
            request.read = request.reading.get();
            // Made beside the running scenes, as it would be at its activation, so that what it will draw can be
            // readied while they go on.
            request.made = AssetStore::LoadScene(request.name);
            readNow = true;
        }
        if (request.made && *request.made && !request.ready) {
            float ready = 1;
            SceneNotifications().waiting.Raise(**request.made, ready);
            request.ready = ready >= 1;
            operation.progress = Lerp(ReadProgress, SceneOperation::HeldProgress, std::clamp(ready, 0.f, 1.f));
            if (!request.ready) operation.progress = std::min(operation.progress, SceneOperation::HeldProgress - 0.01f);
            if (!request.ready) return false;
        }
        operation.progress = SceneOperation::HeldProgress;
        // It activates in a later frame than the one that read it.
        return !readNow && operation.allowed && Time::Frame() > operation.allowedInFrame;
    }

    static void Unload(Request& request) {
        Complete(*request.operation);
        const auto scenes = LoadedScenes();
        const auto found = std::ranges::find_if(scenes, [&](auto scene) { return scene->Name() == request.name; });
        if (found == scenes.end()) return Log::Error("the scene \"{}\" is not loaded", request.name);
        WorldLocal<Lifecycle>().End(**found);
        SceneNotifications().unloaded.Raise(request.name);
    }

    ContentLibrary& library = WorldLocal<ContentLibrary>();
    std::list<Request> requests;
};

void SceneOperation::AllowActivation(bool allow) {
    if (allow && !allowed) allowedInFrame = Time::Frame();
    allowed = allow;
}

SceneEvents& SceneNotifications() {
    return WorldLocal<SceneEvents>();
}

bool SceneExists(std::string_view name) {
    return WorldLocal<ContentLibrary>().HasDocument("Scenes/" + std::string(name));
}

void LoadScene(std::string name, LoadMode mode) {
    WorldLocal<SceneDirector>().Add(SceneDirector::Action::Load, std::move(name), mode);
}

std::shared_ptr<SceneOperation> LoadSceneInBackground(std::string name, LoadMode mode) {
    return WorldLocal<SceneDirector>().Add(SceneDirector::Action::LoadInBackground, std::move(name), mode);
}

std::shared_ptr<SceneOperation> UnloadScene(std::string name) {
    return WorldLocal<SceneDirector>().Add(SceneDirector::Action::Unload, std::move(name), {});
}

Ref<Scene> OpenScene(const std::string& name, LoadMode mode) {
    if (mode == LoadMode::Single) WorldLocal<SceneDirector>().DropLoads();
    SceneOperation operation;
    return SceneDirector::Open(name, mode, operation);
}

}  // namespace Engine
