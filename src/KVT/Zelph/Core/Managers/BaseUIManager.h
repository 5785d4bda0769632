#pragma once

#include <string>

#include "KVT/General/DesingPatterns/MonoSingleton.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"

namespace KVT::Zelph::Core::Managers {

/// Shows one localised text at a time in a popup panel.
class PopupText : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PopupText>& type);

    /// A panel that is open closes first, and changes its text unseen.
    void showText(Engine::Ref<General::Language::LocalisationKey> item);
    /// Closes the panel, then parks it. A text that waits for the panel to close is dropped.
    void hideText();

    Engine::Ref<UI::ControlAnimator> ControlAnimator() const { return controlAnimator; }

    void Check(Engine::Checker& checker) const override;

protected:
    Engine::Ref<UI::ControlAnimator> controlAnimator;
    std::string playSound;  ///< The audio item for each showing.

private:
    void Open(Engine::Ref<General::Language::LocalisationKey> item);
    Engine::Routine CloseAndOpen(Engine::Ref<General::Language::LocalisationKey> item);
};

/// Tells the player for a while, once each time saving begins to fail, that progress cannot be saved and why. A notice
/// whose scene ends before it has been seen for that long leaves it to the next scene's.
class UnsavedProgressNotice : public PopupText {
public:
    static void Describe(Engine::Type<UnsavedProgressNotice>& type);

    void FrameStep() override;
    void OnDestroy() override;

private:
    static constexpr float longestCounted = 0.1f;  ///< Of one frame, in seconds.

    /// The text for each reason.
    Engine::Ref<General::Language::LocalisationKey> full, locked, missing, failed;
    float seconds = 10;  ///< Of real time in which it can be seen.
    float seenFor = 0;
    bool telling = false;
};

/// The base of the managers of popup texts, which are registered as ENGINE_TYPE(Manager, PopupText).
template <class T>
class BaseUIManager : public General::DesingPatterns::SceneSingleton<T, PopupText> {
    friend General::DesingPatterns::SceneSingleton<T, PopupText>;

    static void ReportMissingInstance(std::string_view type) { General::DesingPatterns::LogMissingInstance(type); }
};

/// The text that explains a gesture or a tool.
class TutorialManager : public BaseUIManager<TutorialManager> {};

/// The player's remark on something that was looked at or tried.
class QTXManager : public BaseUIManager<QTXManager> {
public:
    /// Shows a remark that nothing waits on, such as one replayed while a chapter loads. The next press or back
    /// gesture outside the pause menu dismisses it.
    void showTextUntilPress(Engine::Ref<General::Language::LocalisationKey> item);

private:
    void Dismiss();

    bool listening = false;
};

}  // namespace KVT::Zelph::Core::Managers
