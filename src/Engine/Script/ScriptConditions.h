#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Script/ScriptWords.h"

namespace Engine {

struct Finding {
    bool holds = false;
    std::string seen;  ///< How things really stand, for the message when a script fails.
};

/// Something that a script can wait for or expect.
using ScriptCondition = std::function<Finding()>;

/// Makes a condition from the words after its name. It runs before the game does, so it only takes its words.
using ConditionReader = ScriptCondition (*)(ScriptWords& words);

/// Takes a condition's name and its words; "not" before the name turns it round.
ScriptCondition ReadScriptCondition(ScriptWords& words);

bool RegisterScriptCondition(std::string_view name, ConditionReader reader);

}  // namespace Engine

/// Gives scripts a condition: ENGINE_SCRIPT_CONDITION("stage", ReadStage);
#define ENGINE_SCRIPT_CONDITION(name, reader) \
    [[maybe_unused]] static const bool registered##reader = ::Engine::RegisterScriptCondition(name, reader)
