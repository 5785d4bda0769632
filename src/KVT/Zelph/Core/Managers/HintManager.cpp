/*
 * Offers the player the first unfinished hint and reveals its texts one level at a time. Changes
 * in the value graph and entered stages lead to checkResolveHint, which does nothing while the
 * hint is the same, and otherwise closes the panels and starts the wait for the new one. Each
 * press of the hint button then shows the newest unlocked text and, if more remain, starts the
 * timer that unlocks the next. The current hint and its level are shared by all these steps:
 * setting the hint to null makes the next preparation start again at level 1. Timers must be
 * stopped before a new offer, as stopping ends every routine.
 */
#include "KVT/Zelph/Core/Managers/HintManager.h"

#include "Engine/Content/Checker.h"
#include "Engine/Content/Type.h"
#include "KVT/General/Language/LocalisationKey.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueGraph.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/LoadingGameManager.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/SkippingManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"
#include "KVT/Zelph/Core/UI/HintButtons.h"

using namespace Engine;

namespace KVT::Zelph::Core::Managers {
namespace {

constexpr float SecondsPerCharacter = 0.085f;

// Without an active profile hints count as off.
bool HintsAreOn() {
    const auto profile = ProfileManager::ActiveProfile();
    return profile && profile->IsSetProfileDataFlagNonSynchronize(Profile::ProfileDataNonSynchronize::HINT);
}

// No hint and a hint without texts both give 0, so callers can treat them alike.
int LevelsOf(HintManager::HintRef hint) {
    return hint ? static_cast<int>(hint->LocalisationKeys.size()) : 0;
}

}  // namespace

ENGINE_TYPE(HintManager, PopupText);

void HintManager::Describe(Type<HintManager>& type) {
    type.Field("_progressHint", &HintManager::_progressHint)
        .Field("_progressHintOverride", &HintManager::_progressHintOverride)
        .Field("_valueProgressGraph", &HintManager::_valueProgressGraph)
        .Field("_hintTimeForNextHint", &HintManager::HintTimeForNextHint, &HintManager::SetHintTimeForNextHint)
        .Field("_hintSecondLevelTime", &HintManager::HintSecondLevelTime, &HintManager::SetHintSecondLevelTime)
        .Field("_hintThirdLevelTime", &HintManager::HintThirdLevelTime, &HintManager::SetHintThirdLevelTime)
        .Field("_hintMoreThanThirdLevelTime", &HintManager::HintMoreThanThirdLevelTime,
               &HintManager::SetHintMoreThanThirdLevelTime)
        .Field("maxHints", &HintManager::maxHints)
        .Field("_panelHintButton", &HintManager::_panelHintButton)
        .Field("_panelMagicColor", &HintManager::_panelMagicColor)
        .Field("_panelButton", &HintManager::_panelButton)
        .Field("_button", &HintManager::_button)
        .Field("NewHintAudioItem", &HintManager::NewHintAudioItem)
        .Field("HintPressedAudioItem", &HintManager::HintPressedAudioItem)
        .Method("stopCurrentHintTimer", &HintManager::stopCurrentHintTimer)
        .Method("playCurrentHintTimer", &HintManager::playCurrentHintTimer);
}

void HintManager::Check(Checker& checker) const {
    PopupText::Check(checker);
    for (const auto* hint : checker.All<Graphs::Hint::Hint>()) {
        // Init makes maxHints buttons, and LevelTimer looks one up for each further text. With
        // three buttons, a fourth text would ask for index 3 and throw.
        if (std::ssize(hint->LocalisationKeys) > maxHints) checker.Report(*hint, "has more texts than maxHints");
    }
}

void HintManager::Init() {
    SceneObject::FindAnywhere<EndLoad>()->endLoad.Join(this, &HintManager::OnLoadPhaseEnded);
    for (int level = 0; level < maxHints; ++level) {
        // The buttons are added in the order of their levels, so a button's index is its level;
        // LevelTimer relies on it.
        _panelButtons.push_back(Instantiate(_button, _panelButton)->Get<UI::HintButtonHolder>());
        _panelButtons.back()->SetLevelHint(level);
    }
}

void HintManager::Start() {
    _panelHintButton->Owner().SetActive(HintsAreOn());
    controlAnimator->Owner().SetActive(HintsAreOn());
}

void HintManager::FrameStep() {
    // This only drives the picture of the hourglass; the wait itself is ended by LevelTimer.
    if (hourGlassIsOpened) hourGlassElapsedTime += Time::Delta();
}

void HintManager::OnLoadPhaseEnded() {
    // Both events are joined even while hints are off, since checkResolveHint asks again at each
    // call and hints may be switched on later.
    if (_valueProgressGraph) _valueProgressGraph->ValueNodeChanged.Join(this, [this](auto&) { checkResolveHint(); });
    StageManager::Instance()->EnteredStage.Join(this, [this](auto, float) { checkResolveHint(); });
    prepareGUI();
    // prepareGUI has just made the hint current, so checkResolveHint would see no change and start
    // no wait; the offer is made directly.
    if (HintsAreOn()) OfferCurrentHint();
}

HintManager::HintRef HintManager::getCurrentHint() {
    // An override replaces the whole list: once its hints are finished, the ordinary list is not
    // used in their place.
    if (const HintList list = _progressHintOverride ? _progressHintOverride : _progressHint) {
        for (const HintRef& hint : list->Hints) {
            if (!hint->IsFinished()) return hint;
        }
    }
    // Besides returning null, this forgets the current hint, so callers that compare with it
    // afterwards see the cleared value.
    return _currentHint = nullptr;
}

void HintManager::prepareGUI() {
    const HintRef hint = getCurrentHint();
    // An unchanged hint is left alone, which keeps the level the player has reached.
    if (hint == _currentHint || LevelsOf(hint) == 0) return;
    for (const auto& button : _panelButtons) {
        // With four buttons and a hint of two texts, levels 0 and 1 go to the panel and 2 and 3
        // are parked.
        if (button->LevelHint() < LevelsOf(hint)) {
            button->Offer(_panelButton);
        } else {
            button->Park(controlAnimator->OutOfRenderPanel());
        }
    }
    _currentHint = hint;
    // Levels count the unlocked texts from 1, while texts and buttons are indexed from 0. The
    // first text is thus open at once, and the level is also the index of the next locked button.
    _currentHintLevel = 1;
}

/// A hint that became current during the load phase may have its timer already. While a sequence can be skipped, its
/// panel stands where the button would, and the end of skipping offers the hint again.
void HintManager::OfferCurrentHint() {
    const auto skipping = SkippingManager::Instance(true);
    if (skipping && skipping->SkippingEnabled()) return;
    if (LevelsOf(getCurrentHint()) > 0 && !newHintTimer) newHintTimer = StartRoutine(NewHintTimer());
}

void HintManager::checkResolveHint() {
    if (!HintsAreOn()) return;
    const HintRef hint = getCurrentHint();
    if (LevelsOf(hint) == 0) return clearGuiForNextHint(false);
    if (hint == _currentHint) return;
    AllSubHintsAvailable = false;
    // Clearing must come before the offer, because it stops all routines and would end the new
    // wait too.
    clearGuiForNextHint(false);
    OfferCurrentHint();
    prepareGUI();
}

void HintManager::playCurrentHintTimer() {
    // Forgetting the hint makes the check below take it for a new one, so its wait and its levels
    // begin again.
    _currentHint = nullptr;
    checkResolveHint();
}

void HintManager::StopTimers() {
    StopAllRoutines();
    // A stopped routine never reaches its own last lines, so the flags it would have lowered are
    // lowered here. Left up, they would keep HintPressed from starting another level timer.
    NewHintLevelTimerInProgress = hourGlassIsOpened = false;
}

void HintManager::clearGuiForNextHint(bool deactivateGUI) {
    StopTimers();
    // Also one that is still sliding in, which would otherwise offer the next hint without its wait.
    if (_panelHintButton->panelInOpenedState() || _panelHintButton->checkTransitionLayer(0)) {
        _panelHintButton->SetPanelToClosedState(deactivateGUI, true);
    }
    controlAnimator->SetPanelToClosedState(deactivateGUI, true);
}

void HintManager::panelHintButtonEnabled(bool enabled) {
    _panelHintButton->Owner().SetActive(enabled);
    controlAnimator->Owner().SetActive(enabled);
    if (!enabled) return;
    StopTimers();
    // Deactivation has closed them where they stood, and there they would catch pointers unseen.
    for (const auto& panel : {_panelHintButton, controlAnimator}) panel->SetPanelToClosedState(false, true);
    AllSubHintsAvailable = false;
    // Switching the panel on starts the hint over, from its first text and with the full wait.
    _currentHint = nullptr;
    prepareGUI();
    OfferCurrentHint();
}

void HintManager::Announce() const {
    _panelMagicColor->OpenAnimationPanel(false);
    // A hidden button makes no sound, though the colour panel is still told to open.
    if (_panelHintButton->Owner().IsActive()) AudioManager::Instance()->PlayAudioSound(NewHintAudioItem);
}

Routine HintManager::NewHintTimer() {
    co_await Seconds{_hintTimeForNextHint};
    _panelHintButton->OpenAnimationPanel(true);
    Announce();
}

void HintManager::HintPressed() {
    // While the next text is locked, or when all are unlocked, a press on an open panel closes it.
    // If a new text has been unlocked meanwhile, the press goes on and shows that one instead.
    if (controlAnimator->panelInOpenedState() && (NewHintLevelTimerInProgress || AllSubHintsAvailable)) {
        // Otherwise the old countdown could close a panel that the player opens again soon after.
        StopRoutine(textTimer);
        return controlAnimator->DelayedClosePanel(false, true);
    }
    prepareGUI();
    if (!NewHintLevelTimerInProgress) _panelMagicColor->DelayedClosePanel(false, false);
    if (!_currentHint) return;

    // With three texts, the first press shows index 0 and starts the wait for the second. After it
    // the level is 2, and the next press shows index 1; at level 3 the last text is shown and no
    // timer follows. A press during a wait repeats the newest text and starts no second timer.
    showButtonText(_currentHintLevel - 1);
    if (_currentHintLevel >= LevelsOf(_currentHint)) {
        AllSubHintsAvailable = true;
    } else if (!NewHintLevelTimerInProgress) {
        StartRoutine(LevelTimer(GetTimeByLevel(_currentHintLevel)));
    }
}

// Takes the level reached and gives the wait for the one after it: level 1 gives the time for the
// second text, 2 that for the third, and higher levels share one time.
float HintManager::GetTimeByLevel(int level) const {
    return level == 1 ? _hintSecondLevelTime : level == 2 ? _hintThirdLevelTime : _hintMoreThanThirdLevelTime;
}

Routine HintManager::LevelTimer(float seconds) {
    // Taken before the wait, since the level rises before EndWait is called and would then point
    // to another button.
    const auto button = _panelButtons.at(_currentHintLevel);
    NewHintLevelTimerInProgress = true;
    button->BeginWait();
    setStartRotatingHourGlass(seconds);
    hourGlassIsOpened = true;

    co_await Seconds{seconds};
    ++_currentHintLevel;
    Announce();
    button->EndWait();
    NewHintLevelTimerInProgress = hourGlassIsOpened = false;
}

void HintManager::setStartRotatingHourGlass(float time) {
    hourGlassElapsedTime = 0;
    hourGlassDurationTime = time;
}

float HintManager::HourGlassPhase() const {
    // After 3 of 12 seconds the phase is 0.25. A wait of no length counts as finished, which also
    // avoids dividing by zero.
    return hourGlassDurationTime > 0 ? hourGlassElapsedTime / hourGlassDurationTime : 1;
}

void HintManager::showButtonText(int index) {
    if (index >= 0 && index < LevelsOf(_currentHint)) showHintPanel(_currentHint->LocalisationKeys[index]);
}

void HintManager::showHintPanel(Ref<General::Language::LocalisationKey> item) {
    if (!item || item->LocalKey().empty()) return;
    const auto text = controlAnimator->UITexts().at(0);
    // The countdown of an earlier text would close the panel too soon for this one.
    StopRoutine(textTimer);
    controlAnimator->changeTextKey(text, item);
    controlAnimator->OpenAnimationPanel(true);

    const float pace = SecondsPerCharacter * LocalisationManager::Instance()->getMultiplicatorTextByCurrentGroup();
    // The text was set above, so the length is that of the new one. At a multiplier of 1, 40
    // characters stay for 40 * 0.085 = 3.4 seconds.
    textTimer = StartRoutine(CloseTextAfter(controlAnimator->GetCurrentLengthOfText(text) * pace));
    // Changing the text of a panel that already stands open is silent.
    if (!controlAnimator->panelInOpenedState()) AudioManager::Instance()->PlayAudioSound(HintPressedAudioItem);
}

Routine HintManager::CloseTextAfter(float seconds) {
    co_await Seconds{seconds};
    controlAnimator->DelayedClosePanel(false, true);
}

}  // namespace KVT::Zelph::Core::Managers
