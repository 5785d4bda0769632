#pragma once

#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace Engine {
class Animator;
}
namespace KVT::Zelph::Core::UI {
class ControlAnimator;
}

namespace KVT::Zelph::Core::Managers {

/// Opens and closes the pause menu, and with it stops game time, the music, the sound effects and the camera's drift.
class PauseManager : public General::DesingPatterns::MonoSingleton<PauseManager> {
public:
    enum class GameState { UnPaused, Paused };

    static constexpr float PAUSE_VALUE = 0;  ///< The time scale.
    static constexpr float PLAY_VALUE = 1;

    static void Describe(Engine::Type<PauseManager>& type);

    /// Toggles the menu, unless PauseMenuAccess is locked or the panel is still moving.
    void Pause();

    /// From the start of the opening animation to the end of the closing one.
    bool PauseMenuShowed() const { return pauseMenuShowed; }
    /// The same, and false in a scene without this manager.
    static bool IsMenuShown();

    /// Raised at those two moments.
    Engine::Event<GameState> PauseStateChengedEvent;

private:
    void Init() override;
    void OnDestroy() override;
    void Open();
    void Close();
    void OnClosed();

    Engine::Ref<UI::ControlAnimator> controlAnimator;
    Engine::Ref<Engine::Animator> mainMenuPanel;  ///< The first panel on the stack.
    bool pauseMenuShowed = false;
    bool closing = false;  ///< The panel itself reads as opened until it has closed.
};

}  // namespace KVT::Zelph::Core::Managers
