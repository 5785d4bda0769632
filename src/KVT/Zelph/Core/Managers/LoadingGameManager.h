#pragma once

#include <string>

#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace Engine {
class ShaderVariants;
}
namespace KVT::Zelph::Core {
class GraphicalLogicHandler;
}

namespace KVT::Zelph::Core::Managers {

/// Raises its event before any other component of the scene starts.
class StartLoad : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<StartLoad>& type);

    Engine::Event<> startLoad;

private:
    void Start() override { startLoad.Raise(); }
};

/// Raises its event after every other component of the scene has started.
class EndLoad : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<EndLoad>& type);

    Engine::Event<> endLoad;

private:
    void Start() override { endLoad.Raise(); }
};

/// Brings a chapter to the player's saved progress, between StartLoad and EndLoad: it loads every saved block and the
/// diary, then sends "LOAD_GAME" to the logic handler on its own object, whose graphs rebuild the scene.
class LoadingGameManager : public General::DesingPatterns::MonoSingleton<LoadingGameManager> {
public:
    static constexpr char LOAD_GAME_EVENT[] = "LOAD_GAME";

    static void Describe(Engine::Type<LoadingGameManager>& type);

    /// What would wait for the player or show something acts at once and silently meanwhile.
    bool InLoadPhase() const { return inLoadPhase; }
    /// The same, and false in a scene without this manager.
    static bool IsLoading();

    /// Reaches the load graphs, whatever the current stage.
    void SendSignalToGLH(const std::string& s);

private:
    /// Does not register: the first Instance call does.
    void Wake() override;
    void BeginLoadPhase();
    void EndLoadPhase();

    bool inLoadPhase = false;
    Engine::Ref<EndLoad> endLoad;
    Engine::Ref<StartLoad> startLoad;
    Engine::Ref<GraphicalLogicHandler> grapHandler;
    Engine::Ref<Engine::ShaderVariants> shaderVariantsForThisScene;
};

}  // namespace KVT::Zelph::Core::Managers
