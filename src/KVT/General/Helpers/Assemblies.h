#pragma once

#include <string_view>

#include "Engine/Content/TypeInfo.h"

namespace KVT::General::Helpers::Assemblies {

/// The class of that full name, or else the first whose full name ends in it. Null when there is none.
inline const Engine::TypeInfo* getTypeInAllAssemblies(std::string_view type) {
    const Engine::TypeInfo* found = nullptr;
    for (const Engine::TypeInfo* candidate : Engine::AllTypes()) {
        if (candidate->FullName() == type) return candidate;
        if (!found && candidate->FullName().ends_with("." + std::string(type))) found = candidate;
    }
    return found;
}

}  // namespace KVT::General::Helpers::Assemblies
