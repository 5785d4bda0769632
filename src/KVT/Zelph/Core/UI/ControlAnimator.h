#pragma once

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "KVT/General/Language/UISetterLanguage.h"

namespace Engine {
class Animator;
class RectTransform;
}  // namespace Engine

namespace KVT::Zelph::Core::UI {

/// Opens and closes one animated panel, and can park it out of sight, where it stays active. Opening and closing act
/// only on an active panel, and each cancels a delayed close.
class ControlAnimator : public Engine::Behaviour {
public:
    using UISetterLanguage = General::Language::UISetterLanguage;

    static void Describe(Engine::Type<ControlAnimator>& type);

    /// Can first bring the panel back from where it is parked.
    void OpenAnimationPanel(bool returnParentOnTheRenderPosition);
    /// Parks at once, without waiting for the animation.
    void CloseAnimationPanel(bool getPanelOutOfRenderPosition);
    /// Deactivates and parks once the panel is closed.
    void DelayedClosePanel(bool shouldDeactivateGui, bool getPanelOutOfRenderPosition);
    /// The same at once.
    void SetPanelToClosedState(bool shouldDeactivateGui, bool getPanelOutOfRenderPosition);

    void activateGUI();
    void deactivateGUI();

    bool panelIsActive() const;
    /// During a transition the panel is still in the state that it is leaving.
    bool panelInClosedState() const;
    bool panelInOpenedState() const;
    bool checkTransitionLayer(int layer) const;

    /// The first is the panel's main text.
    const std::vector<Engine::Ref<UISetterLanguage>>& UITexts() const { return uiTexts; }
    /// These two ignore a setter that is not one of the panel's.
    void changeTextKey(Engine::Ref<UISetterLanguage> onWhat,
                       Engine::Ref<General::Language::LocalisationKey> dynamicKey);
    float GetCurrentLengthOfText(Engine::Ref<UISetterLanguage> ofWhat) const;

    /// Unless content names another, the one on the same object.
    Engine::Ref<Engine::Animator> PanelAnimator() const;

    Engine::Ref<Engine::Transform> OutOfRenderPanel() const { return outOfRenderPanel; }

    Engine::Event<> DelayedCloseFinished;

private:
    void Wake() override;

    bool Switch(bool open);
    void Park();
    void Restore();
    Engine::Routine FinishClosing(bool deactivate, bool park);

    Engine::Ref<Engine::Animator> panelAnimator;
    Engine::Ref<Engine::Transform> outOfRenderPanel;  ///< A hidden parent to park under.
    bool setPanelsOutOfRenderOnInit = false;
    std::vector<Engine::Ref<UISetterLanguage>> uiTexts;

    Engine::Ref<Engine::RectTransform> panelRectTransform;
    Engine::Ref<Engine::Transform> oldParent;
    Engine::Vec2 oldAnchoredPosition, oldSizeDelta;
    float oldFixZ = 0;
};

}  // namespace KVT::Zelph::Core::UI
