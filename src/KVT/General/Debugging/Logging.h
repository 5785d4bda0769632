#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace Engine {
class InputField;
class ScrollView;
class Text;
}  // namespace Engine

namespace KVT::General::Debugging {

enum class LoggingTagsEnum { DEBUG, SUCCESS, ERROR, INFORMATION, EXCEPTION, PROGRESSNODE, LOGICNODE, CLOUD };
enum class LoggingPriorityEnum { DEBUG, WARNING, ERROR };
enum class LoggingColorsEnum {
    DEFAULT,
    RED,
    GREEN,
    YELLOW,
    BLUE,
    MAROON,
    GREY,
    CYAN,
    TEAL,
    SILVER,
    BLACK,
    WHITE,
    ORANGE
};

/// The game's logger. The development log goes to the engine's log and to a panel on the screen, and is off as
/// shipped; the bug-report channel goes to the bug-report manager, and needs a Logging component in the scene.
class Logging : public DesingPatterns::MonoSingleton<Logging> {
public:
    /// The panel's template, and the names of its parts.
    static constexpr char PATH_TO_CANVAS[] = "UI/Logging/DebugPanel/Canvas";
    static constexpr char Btn_ShowHideDebugGUI[] = "DEBUGUI";
    static constexpr char Pnl_FPSCounter[] = "Framerate Watcher";
    static constexpr char Pnl_LogginText[] = "Pnl_LogginText";
    static constexpr char Pnl_Main[] = "Pnl_Main";
    static constexpr char Btn_ClearLogginText[] = "Btn_ClearLogginText";
    static constexpr char Btn_FilerLogginText[] = "Btn_FilerLogginText";
    static constexpr char Inp_FilerLogginText[] = "Inp_FilerLogginText";
    static constexpr char Btn_HideLogginText[] = "Btn_HideLogginText";
    static constexpr char Btn_FPSCounter[] = "Btn_FPSCounter";
    static constexpr char Txt_LoggingText[] = "Txt_LoggingText";
    static constexpr char ScrlRect_LoggingText[] = "LogginTextScrollRect";

    static void Describe(Engine::Type<Logging>& type);

    static void Log(std::string_view text, LoggingTagsEnum tag = LoggingTagsEnum::DEBUG,
                    LoggingPriorityEnum priority = LoggingPriorityEnum::DEBUG,
                    LoggingColorsEnum color = LoggingColorsEnum::MAROON, int size = 11);
    static void LogSuccess(std::string_view text, int size = 11);
    static void LogWarning(std::string_view text, int size = 11);
    static void LogError(std::string_view text, int size = 11);

    static void LogBugReport(std::string_view text, LoggingTagsEnum tag = LoggingTagsEnum::DEBUG,
                             LoggingPriorityEnum priority = LoggingPriorityEnum::DEBUG);
    static void LogBugReportException(std::string_view text);

    /// Switches the development log for the running world. It starts as "developmentLog" in Project.json says.
    static void SetDevelopmentLog(bool enable);
    static bool IsDevelopmentLog();

    /// Builds the panel, once.
    virtual void createUI();
    /// Hides the parts that are not to be shown at the start.
    virtual void handlePostCreateGui();
    /// Shows or hides the main panel.
    void enabledParentUI() { enableUI(); }
    void ToBottom();

protected:
    bool HasPanel() const { return static_cast<bool>(loggingTarget); }
    /// Throws when the panel has no object of that name.
    Engine::Ref<Engine::SceneObject> Part(std::string_view name) const;
    void OnClick(std::string_view button, std::function<void()> action);
    static void Toggle(Engine::Ref<Engine::SceneObject> object);

private:
    static void DebugLog(std::string_view text, LoggingTagsEnum tag, LoggingPriorityEnum priority, bool bugReportLog,
                         LoggingColorsEnum color, int size);
    void DebugLogBugReport(std::string_view text, LoggingTagsEnum tag, LoggingPriorityEnum priority);

    void DebugLogUI(std::string_view text, LoggingTagsEnum tag, LoggingPriorityEnum priority, LoggingColorsEnum color,
                    int size);

    /// The panel is built and filled here, as lines come in the middle of anything, a scene's end included.
    void LateStep() override;
    void refreshUI(const std::vector<std::string>& lines);
    void filterList();
    std::vector<std::string> FilterListByString(const std::string& s) const;
    void clearList();
    void enableUI() { Toggle(MainPanel); }

    bool activateDebugUIOnStart = false;
    bool activateFpsCounterOnStart = false;
    bool activateLogPanelOnStart = false;

    std::vector<std::string> logList;  ///< Oldest first.
    bool hasNewLines = false;
    Engine::Ref<Engine::SceneObject> canvas;
    Engine::Ref<Engine::Text> loggingTarget;
    Engine::Ref<Engine::InputField> LoggingTextInputFieldFilter;
    Engine::Ref<Engine::SceneObject> LoggingTextPanel;
    Engine::Ref<Engine::SceneObject> MainPanel;
    Engine::Ref<Engine::SceneObject> FPSCounterPanel;
    Engine::Ref<Engine::ScrollView> LoggingTargetScrokkRect;
};

}  // namespace KVT::General::Debugging
