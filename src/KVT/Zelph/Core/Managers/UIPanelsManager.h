#pragma once

#include <vector>

#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace Engine {
class Animator;
class GraphicRayCaster;
class Selectable;
}  // namespace Engine

namespace KVT::General::UI {
class ScrollSnapRect;
}

namespace KVT::Zelph::Core::Managers {

/// The stack of menu panels, of which only the top one is active. In a change the old panel closes, with all pointer
/// input off, and only then the new one opens.
class UIPanelsManager : public General::DesingPatterns::MonoSingleton<UIPanelsManager> {
public:
    using Panel = Engine::Ref<Engine::Animator>;

    static void Describe(Engine::Type<UIPanelsManager>& type);

    /// Empty when there is no control that is active and interactable.
    static Engine::Ref<Engine::Selectable> FindFirstEnabledSelectable(const Engine::SceneObject& gameObject);

    /// Does nothing when the panel is active already, unless the stack is empty.
    void OpenPanel_PUSH(Panel anim);
    /// First removes the entries down to and including `deleteUntil`; all of them when that is not on the stack.
    void OpenPanel_PUSH(Panel anim, Panel deleteUntil);
    /// Does nothing until the top panel has opened. The only panel stays shown.
    void ClosePanel_POP();
    /// Deactivates them all at once, even in the middle of a change.
    void closedAllPanelsOnStack();

    int CountPanelsOnStack() const { return static_cast<int>(uiStack.size()); }
    Panel TopPanelOnStack() const { return uiStack.empty() ? nullptr : uiStack.back(); }
    Panel UiOpenOnInit() const { return uiOpenOnInit; }
    /// While the old panel of a change is closing, and no input is to reach either.
    bool IsClosingPanel() const { return !closingPanels.empty(); }

    /// Turns pointer input to every canvas off or on.
    void enableGraphicRaysters(bool enable);

    Engine::Event<> closePanelAnimation, openPanelAnimation;

private:
    void Start() override;

    void OpenMainMenu();
    void OpenFirst(Panel panel);
    void ChangeTo(Panel panel, Panel previous);
    Engine::Routine CrossFade(Panel from, Panel to);
    Engine::Routine Open(Panel panel);

    /// Only the main menu has these: its root, the panel for a player without a profile, and the chapter pages.
    Panel uiOpenOnInit, uiOpenOnFirstRunApplication, animatorForSelectedChapters;
    Engine::Ref<General::UI::ScrollSnapRect> snapRect;

    std::vector<Panel> uiStack;
    std::vector<Panel> closingPanels;
    bool panelWithRemoveStacksIsClosing = false;
    std::vector<Engine::Ref<Engine::GraphicRayCaster>> disabledCasters;
};

}  // namespace KVT::Zelph::Core::Managers
