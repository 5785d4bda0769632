#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class FileSystem;
class Random;

struct WorldOptions {
    std::vector<std::string> contentFolders;  ///< Searched in order.
    std::string saveFolder;                   ///< Empty for the user's data folder.
    bool headless = true;                     ///< No window: time is simulated and every run repeats.
    uint64_t seed = 1;
    FileSystem* files = nullptr;  ///< For everything but content; null for the disk.
};

/// The points of a frame at which the engine's systems work, in the frame's order.
enum class Phase {
    Input,      ///< First of all.
    Services,   ///< Answers of asynchronous services.
    Physics,    ///< In each fixed step, after the behaviours' fixed steps.
    Pointers,   ///< Before the frame steps.
    Animation,  ///< After the routines, before the late steps.
    Sound,
    Video,
    Layout,
    Draw,
    Scenes,  ///< Last of all: unloads and activations.
};

/// One run of the game: its scenes, its clock, its systems and whatever the game would keep in statics.
/// One exists at a time.
class World {
public:
    explicit World(WorldOptions options);
    /// Sends the quit callback, destroys every scene, then ends the systems in reverse order of their making.
    ~World();  // NOLINT(bugprone-exception-escape): see the definition
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Throws when there is none.
    static World& Current();
    static bool Exists() { return current != nullptr; }

    const WorldOptions& Options() const { return options; }

    /// Runs every phase once. The time is what has really passed; a long frame is clamped.
    void RunFrame(float seconds);

    /// The host tells the behaviours of these.
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);

    /// Asks the host to stop after this frame.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

private:
    template <class T>
    friend T& WorldLocal();
    friend void Schedule(Phase phase, std::function<void()> work);

    struct Local {
        size_t slot;
        void (*end)(void*);
    };
    struct Phases;

    static size_t NewSlot();
    static void* MakeLocal(size_t slot, void* (*make)(), void (*end)(void*));
    void Run(Phase phase);
    void RunFixedSteps();

    static World* current;

    WorldOptions options;
    std::vector<void*> slots;
    std::vector<Local> locals;
    std::unique_ptr<Phases> phases;
    bool quitRequested = false;
};

/// The running world's one T, made on first use and ended with the world. Engine systems live here, and so does
/// what game code would otherwise keep in a static.
template <class T>
T& WorldLocal() {
    static const size_t slot = World::NewSlot();
    const World* world = World::current;
    if (world && slot < world->slots.size() && world->slots[slot]) return *static_cast<T*>(world->slots[slot]);
    return *static_cast<T*>(World::MakeLocal(
        slot, []() -> void* { return new T; }, [](void* local) { delete static_cast<T*>(local); }));
}

/// Has the work done at that point of every frame from now on. A system calls it from its constructor.
void Schedule(Phase phase, std::function<void()> work);

/// The world's seeded random numbers.
Random& WorldRandom();

}  // namespace Engine
