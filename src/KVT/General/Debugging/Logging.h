#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "KVT/General/DesingPatterns/MonoSingleton.h"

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

private:
    static void DebugLog(std::string_view text, LoggingTagsEnum tag, LoggingPriorityEnum priority, bool bugReportLog,
                         LoggingColorsEnum color, int size);
    void DebugLogBugReport(std::string_view text, LoggingTagsEnum tag, LoggingPriorityEnum priority);

    // PENDING(Text): the panel

    bool activateDebugUIOnStart = false;
    bool activateFpsCounterOnStart = false;
    bool activateLogPanelOnStart = false;
};

}  // namespace KVT::General::Debugging
