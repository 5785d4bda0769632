/*
 * Text is sorted here into two channels. Log passes a development line on only while the world's
 * DevelopmentLog switch is on, then writes it to the engine's log and queues it on the Logging
 * component for the panel. LogBugReport ignores that switch but needs the component, which hands
 * the text to the BugReportManager. The switch is held per world and not on the component, so it
 * can be set and read with no Logging in the scene.
 */
#include "KVT/General/Debugging/Logging.h"

#include "Engine/Content/Resources.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Clock.h"
#include "Engine/Text/Strings.h"
#include "KVT/Zelph/Core/Managers/BugReportManager.h"

using namespace Engine;

namespace KVT::General::Debugging {
namespace {

using Tag = LoggingTagsEnum;
using Priority = LoggingPriorityEnum;
using Colors = LoggingColorsEnum;

// The project setting is read on construction only; after that SetDevelopmentLog overwrites the
// flag.
struct DevelopmentLog {
    DevelopmentLog() {
        const Json* setting = ProjectSettings().Find("developmentLog");
        // A missing setting counts as off, and the null test has to come first.
        enabled = setting && setting->AsBool();
    }

    bool enabled;
};

// The range test relies on RED and ORANGE standing first and last after DEFAULT in the
// enumeration. A colour added behind ORANGE would come out unstyled until this test is widened.
std::string formatStringByColor(std::string formatString, Colors color) {
    if (color < Colors::RED || color > Colors::ORANGE) return formatString;
    return fmt::format("<color={}>{}</color>", ToLower(EnumeratorName(color)), formatString);
}

std::string formatStringBySize(std::string formatString, int size) {
    return size > 0 ? fmt::format("<size={}>{}</size>", size, formatString) : formatString;
}

std::string Tagged(std::string_view text, Tag tag) {
    return fmt::format("{} | {}", EnumeratorName(tag), text);
}

// The colour is wrapped first and the size around it, so SUCCESS in GREEN at 11 gives
// "<size=11><color=green>( time ) SUCCESS | text</color></size>".
std::string DevelopmentLine(std::string_view text, Tag tag, Colors color, int size) {
    const std::string line = fmt::format("( {} ) {}", DateTime::Now().ToText(), Tagged(text, tag));
    return formatStringBySize(formatStringByColor(line, color), size);
}

}  // namespace

ENGINE_TYPE(Logging, Behaviour);

void Logging::Describe(Type<Logging>& type) {
    type.Field("activateDebugUIOnStart", &Logging::activateDebugUIOnStart)
        .Field("activateFpsCounterOnStart", &Logging::activateFpsCounterOnStart)
        .Field("activateLogPanelOnStart", &Logging::activateLogPanelOnStart);
}

void Logging::Log(std::string_view text, Tag tag, Priority priority, Colors color, int size) {
    // The world is tested first, so that the per-world switch is looked up only while a world
    // exists.
    if (!World::Exists() || !WorldLocal<DevelopmentLog>().enabled) return;
    DebugLog(text, tag, priority, false, color, size);
    // The argument true matters: a reported missing instance goes through LogError back into Log,
    // which would look for the instance again without end.
    if (Ref<Logging> logger = Instance(true)) logger->DebugLogUI(text, tag, priority, color, size);
}

void Logging::LogSuccess(std::string_view text, int size) {
    Log(text, Tag::SUCCESS, Priority::DEBUG, Colors::GREEN, size);
}

void Logging::LogWarning(std::string_view text, int size) {
    // DEFAULT leaves the choice of colour to DebugLogUI, which picks orange by the priority.
    Log(text, Tag::DEBUG, Priority::WARNING, Colors::DEFAULT, size);
}

void Logging::LogError(std::string_view text, int size) {
    Log(text, Tag::ERROR, Priority::ERROR, Colors::DEFAULT, size);
}

// Without a Logging component the text is dropped silently, even when a BugReportManager is
// present.
void Logging::LogBugReport(std::string_view text, Tag tag, Priority priority) {
    if (!World::Exists()) return;
    if (Ref<Logging> logger = Instance(true)) logger->DebugLogBugReport(text, tag, priority);
}

void Logging::LogBugReportException(std::string_view text) {
    LogBugReport(text, Tag::EXCEPTION, Priority::ERROR);
}

// Turning the log off keeps the lines already queued in logList; it stops new ones and the panel's
// updates.
void Logging::SetDevelopmentLog(bool enable) {
    WorldLocal<DevelopmentLog>().enabled = enable;
}

bool Logging::IsDevelopmentLog() {
    return WorldLocal<DevelopmentLog>().enabled;
}

void Logging::DebugLog(std::string_view text, Tag tag, Priority priority, bool bugReportLog, Colors color, int size) {
    // A bug-report line is only "EXCEPTION | text", without time or markup, so color and size have
    // no effect on it.
    const std::string line = bugReportLog ? Tagged(text, tag) : DevelopmentLine(text, tag, color, size);
    switch (priority) {
    case Priority::DEBUG: return Engine::Log::Write(Engine::Log::Level::Info, line);
    case Priority::WARNING: return Engine::Log::Write(Engine::Log::Level::Warning, line);
    case Priority::ERROR: return Engine::Log::Write(Engine::Log::Level::Error, line);
    }
}

void Logging::DebugLogUI(std::string_view text, Tag tag, Priority priority, Colors color, int size) {
    // Only DEFAULT is replaced; a colour the caller chose is kept whatever the priority.
    if (color == Colors::DEFAULT && priority == Priority::ERROR) color = Colors::RED;
    if (color == Colors::DEFAULT && priority == Priority::WARNING) color = Colors::ORANGE;
    logList.push_back(DevelopmentLine(text, tag, color, size));
    // The panel is not touched here. LateStep sees the flag and redraws once, however many lines
    // came in during the frame.
    hasNewLines = true;
}

void Logging::DebugLogBugReport(std::string_view text, Tag tag, Priority priority) {
    // The switch governs only this echo to the engine's log; the report below is written either
    // way.
    if (WorldLocal<DevelopmentLog>().enabled) DebugLog(text, tag, priority, true, Colors::DEFAULT, 0);
    using namespace Zelph::Core::Managers;
    const auto reports = BugReportManager::Instance(true);
    // The range check keeps the cast below from producing a value outside the three known
    // priorities.
    if (!reports || priority < Priority::DEBUG || priority > Priority::ERROR) return;
    // The three priorities have the same values in both enumerations.
    reports->writeContent(text, static_cast<BugReportPriorityEnum>(priority), BugReportTagsEnum::INFORMATION);
}

}  // namespace KVT::General::Debugging
