/*
 * Keeps a table of named condition readers and turns a script's words into a function that can be
 * asked again and again. Registration fills the table during static initialisation; reading a
 * script then finds the reader by name, and the condition it returns looks at the game only when
 * called.
 */
#include "Engine/Script/ScriptConditions.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "Engine/Content/ContentReader.h"
#include "Engine/Core/Scene.h"

namespace Engine {
namespace {

// Made on first use, because registrations in other source files may run before this file's own
// statics. The keys are views, so a registered name must outlive the table, as a literal does.
std::map<std::string_view, ConditionReader>& Readers() {
    static std::map<std::string_view, ConditionReader> readers;
    return readers;
}

ScriptCondition ReadScene(ScriptWords& words) {
    return [name = words.Take("a scene's name")] {
        std::vector<std::string> loaded;
        for (const auto& scene : LoadedScenes()) loaded.push_back(scene->Name());
        // Holds only when this scene is the sole one loaded; a second scene beside it makes the
        // finding false.
        return Finding{loaded == std::vector{name}, fmt::format("loaded: {}", fmt::join(loaded, ", "))};
    };
}

ScriptCondition ReadActive(ScriptWords& words) {
    return [name = words.Take("an object's name")] {
        if (SceneObject::FindNamed(name)) return Finding{true, "it is active"};
        return Finding{false, SceneObject::FindNamed(name, Inactive::Include) ? "it is inactive" : "there is none"};
    };
}

}  // namespace

ENGINE_SCRIPT_CONDITION("scene", ReadScene);
ENGINE_SCRIPT_CONDITION("active", ReadActive);

bool RegisterScriptCondition(std::string_view name, ConditionReader reader) {
    // A name that is already taken keeps its first reader, and the result is false.
    return Readers().emplace(name, reader).second;
}

ScriptCondition ReadScriptCondition(ScriptWords& words) {
    if (words.Accept("not")) {
        // The inner condition is read at once, so its words are used up now. Only the verdict is
        // flipped, not the text; a second "not" flips it back.
        return [condition = ReadScriptCondition(words)] {
            Finding finding = condition();
            finding.holds = !finding.holds;
            return finding;
        };
    }
    const std::string name = words.Take("a condition");
    if (const auto reader = Readers().find(name); reader != Readers().end()) return reader->second(words);

    std::vector<std::string_view> known;
    for (const auto& entry : Readers()) known.push_back(entry.first);
    throw std::runtime_error(fmt::format("unknown condition \"{}\".{}", name, Suggestion(name, known)));
}

}  // namespace Engine
