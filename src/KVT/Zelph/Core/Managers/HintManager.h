#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "KVT/Zelph/Core/Graphs/Hint/Hints.h"
#include "KVT/Zelph/Core/Managers/BaseUIManager.h"

namespace KVT::Zelph::Core::Graphs::Value {
class ValueGraph;
}

namespace KVT::Zelph::Core::UI {
class HintButtonHolder;
}

namespace KVT::Zelph::Core::Managers {

/// Helps a player who is stuck. Some time after a hint has become the current one its button slides in; each press
/// shows the fullest text so far, and starts the wait for the next. Nothing of this is saved.
class HintManager : public BaseUIManager<HintManager> {
public:
    using HintRef = Engine::Ref<Graphs::Hint::Hint>;
    using HintList = Engine::Ref<Graphs::Hint::ProgressHints>;

    static void Describe(Engine::Type<HintManager>& type);

    /// The hint button was pressed.
    void HintPressed();
    /// Shows the current hint's text of that level, from 0.
    void showButtonText(int index);
    /// For as long as the text takes to read.
    void showHintPanel(Engine::Ref<General::Language::LocalisationKey> item);

    /// The player's setting has changed.
    void panelHintButtonEnabled(bool enabled);
    /// Starts over if another hint has become the current one.
    void checkResolveHint();
    /// Stops the timers and closes the button and the text at once.
    void clearGuiForNextHint(bool deactivateGUI);
    void stopCurrentHintTimer() { clearGuiForNextHint(false); }
    void playCurrentHintTimer();

    /// Seconds from showing that level, counted from 1, until the next can be read.
    float GetTimeByLevel(int level) const;
    void setStartRotatingHourGlass(float time);
    /// How much of the wait for the next level has passed.
    float HourGlassPhase() const;

    HintRef CurrentHint() const { return _currentHint; }
    void SetCurrentHint(HintRef hint) { _currentHint = hint; }
    /// The highest that can be read, from 1.
    int CurrentHintLevel() const { return _currentHintLevel; }

    HintList ProgressHints() const { return _progressHint; }
    void SetProgressHints(HintList hints) { _progressHint = hints; }
    /// Takes the place of the chapter's list while it is set.
    HintList ProgressHintOverrride() const { return _progressHintOverride; }
    void SetProgressHintOverrride(HintList hints) { _progressHintOverride = hints; }

    /// Seconds until the button comes, and the waits for the further levels. A negative one is set as 0.
    float HintTimeForNextHint() const { return _hintTimeForNextHint; }
    float HintSecondLevelTime() const { return _hintSecondLevelTime; }
    float HintThirdLevelTime() const { return _hintThirdLevelTime; }
    float HintMoreThanThirdLevelTime() const { return _hintMoreThanThirdLevelTime; }
    void SetHintTimeForNextHint(float seconds) { _hintTimeForNextHint = std::max(0.f, seconds); }
    void SetHintSecondLevelTime(float seconds) { _hintSecondLevelTime = std::max(0.f, seconds); }
    void SetHintThirdLevelTime(float seconds) { _hintThirdLevelTime = std::max(0.f, seconds); }
    void SetHintMoreThanThirdLevelTime(float seconds) { _hintMoreThanThirdLevelTime = std::max(0.f, seconds); }

    Engine::Ref<Graphs::Value::ValueGraph> ValueProgressGraph() const { return _valueProgressGraph; }
    Engine::Ref<UI::ControlAnimator> PanelHintButton() const { return _panelHintButton; }
    Engine::Ref<UI::ControlAnimator> PanelMagicColor() const { return _panelMagicColor; }
    Engine::Ref<Engine::Transform> PanelButton() const { return _panelButton; }
    const std::vector<Engine::Ref<UI::HintButtonHolder>>& PanelButtons() const { return _panelButtons; }

    void Check(Engine::Checker& checker) const override;

private:
    void Init() override;
    void Start() override;
    void FrameStep() override;

    void OnLoadPhaseEnded();
    HintRef getCurrentHint();
    void prepareGUI();
    void OfferCurrentHint();
    void StopTimers();
    void Announce() const;
    Engine::Routine NewHintTimer();
    Engine::Routine LevelTimer(float seconds);
    Engine::Routine CloseTextAfter(float seconds);

    HintList _progressHint, _progressHintOverride;
    Engine::Ref<Graphs::Value::ValueGraph> _valueProgressGraph;  ///< Its changes may change the hint.
    float _hintTimeForNextHint = 30;                             ///< Seconds, as are the next three.
    float _hintSecondLevelTime = 60;
    float _hintThirdLevelTime = 60;
    float _hintMoreThanThirdLevelTime = 30;
    int maxHints = 4;  ///< Levels that a hint may have.
    Engine::Ref<UI::ControlAnimator> _panelHintButton;
    Engine::Ref<UI::ControlAnimator> _panelMagicColor;  ///< Shines while there is something new to read.
    Engine::Ref<Engine::Transform> _panelButton;        ///< Holds the levels' buttons.
    Engine::Ref<Engine::SceneObject> _button;           ///< The template of those.
    std::string NewHintAudioItem = "ui_new_hint_S";
    std::string HintPressedAudioItem = "ui_text_hint_S";

    std::vector<Engine::Ref<UI::HintButtonHolder>> _panelButtons;
    HintRef _currentHint;
    int _currentHintLevel = 1;
    bool NewHintLevelTimerInProgress = false;
    bool AllSubHintsAvailable = false;
    bool hourGlassIsOpened = false;
    float hourGlassElapsedTime = 0;
    float hourGlassDurationTime = 0;
    Engine::RoutineHandle newHintTimer, textTimer;
};

}  // namespace KVT::Zelph::Core::Managers
