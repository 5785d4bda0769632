// The logger's panel on the screen.

#include <utility>

#include "Engine/Content/Resources.h"
#include "Engine/Content/Type.h"
#include "Engine/Text/Strings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "KVT/General/Debugging/Logging.h"

using namespace Engine;

namespace KVT::General::Debugging {

/// Writes the frames of the last second into the text beside it.
class FramerateWatcher : public Behaviour {
    // The count is divided by the time really elapsed, not by one second: 61 frames in 1.02
    // seconds show as "60 fps".
    void FrameStep() override {
        ++frames;
        seconds += Time::RealDelta();
        if (seconds < 1) return;
        Get<Text>()->SetText(fmt::format("{:.0f} fps", frames / seconds));
        frames = seconds = 0;
    }

    float frames = 0;
    float seconds = 0;
};

ENGINE_TYPE(FramerateWatcher, Behaviour);

// The first late step with the development log on builds the panel, so a game that never turns it
// on never loads the template through here.
void Logging::LateStep() {
    if (!IsDevelopmentLog()) return;
    createUI();
    // The order of the two tests matters. While the text panel is hidden the flag is not reset, so
    // waiting lines appear in the first late step after it is shown again.
    if (!LoggingTextPanel->IsActive() || !std::exchange(hasNewLines, false)) return;
    filterList();
    ToBottom();
}

void Logging::createUI() {
    // loggingTarget doubles as the mark that the panel exists.
    if (HasPanel()) return;
    // The canvas has to exist before the first call of Part, which searches below it.
    canvas = Instantiate(LoadTemplate(GetScene(), PATH_TO_CANVAS), GetTransform());
    loggingTarget = Part(Txt_LoggingText)->Get<Text>();
    LoggingTargetScrokkRect = Part(ScrlRect_LoggingText)->Get<ScrollView>();
    LoggingTextInputFieldFilter = Part(Inp_FilerLogginText)->Get<InputField>();
    LoggingTextPanel = Part(Pnl_LogginText);
    MainPanel = Part(Pnl_Main);
    FPSCounterPanel = Part(Pnl_FPSCounter);

    OnClick(Btn_ClearLogginText, [this] { clearList(); });
    OnClick(Btn_FilerLogginText, [this] { filterList(); });
    OnClick(Btn_HideLogginText, [this] { Toggle(LoggingTextPanel); });
    OnClick(Btn_ShowHideDebugGUI, [this] { enableUI(); });
    OnClick(Btn_FPSCounter, [this] { Toggle(FPSCounterPanel); });
}

// Toggle flips the present state, so this hides parts that are active when it runs. A second call
// would show them again.
void Logging::handlePostCreateGui() {
    if (!activateDebugUIOnStart) Toggle(MainPanel);
    if (!activateFpsCounterOnStart) Toggle(FPSCounterPanel);
    if (!activateLogPanelOnStart) Toggle(LoggingTextPanel);
}

Ref<SceneObject> Logging::Part(std::string_view name) const {
    // Inactive objects are included so that a hidden part can still be found; the first of that
    // name wins.
    for (const auto& part : canvas->FindAllInChildren<Transform>(Inactive::Include)) {
        if (part->Name() == name) return part->Owner();
    }
    throw std::runtime_error(fmt::format("the debug panel has no \"{}\"", name));
}

void Logging::OnClick(std::string_view button, std::function<void()> action) {
    Part(button)->Get<Button>()->onClick.Join(this, std::move(action));
}

void Logging::Toggle(Ref<SceneObject> object) {
    object->SetActive(!object->ActiveSelf());
}

void Logging::refreshUI(const std::vector<std::string>& lines) {
    loggingTarget->SetText(Join(lines, "\n"));
}

// The text is rebuilt from the whole logList, so lines left out by one filter come back when the
// filter changes.
void Logging::filterList() {
    refreshUI(FilterListByString(LoggingTextInputFieldFilter->GetText()));
}

// Works on a copy and ignores case, so "err" keeps "ERROR | text". The match covers the whole
// stored line, with its time, tag and markup; an empty filter keeps every line.
std::vector<std::string> Logging::FilterListByString(const std::string& s) const {
    auto lines = logList;
    std::erase_if(lines, [wanted = ToLower(s)](const auto& line) { return !Contains(ToLower(line), wanted); });
    return lines;
}

void Logging::clearList() {
    logList.clear();
    refreshUI(logList);
}

void Logging::ToBottom() {
    // Before the panel is built the reference is empty and the call does nothing.
    if (LoggingTargetScrokkRect) LoggingTargetScrokkRect->SetVerticalPosition(0);
}

}  // namespace KVT::General::Debugging
