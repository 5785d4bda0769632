/*
 * Takes the language from the first environment variable that is set and not empty.
 */
#include "Engine/Services/Locale.h"

#include <cstdlib>
#include <cstring>

#include "Engine/Core/World.h"

namespace Engine {

Locale::Locale() {
    if (World::Current().Options().headless) return;
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // Cuts at the first separator: "de_DE.UTF-8" and the list "de:en" both give "de".
        language.assign(value, std::strcspn(value, "_-.@:"));
        return;
    }
}

}  // namespace Engine
