/*
 * Counts locks per control flag and raises events only when a flag passes between free and locked.
 * lockControl and unlockControl walk the bits of a mask from the lowest up, and CheckControl and
 * debugAllFlags read the same counts. Each lock needs its own unlock with the same flags, since a
 * flag locked twice stays locked after one unlock.
 */
#include "KVT/Zelph/Core/LogicControllerManager.h"

#include <stdexcept>

#include "Engine/Content/Type.h"
#include "KVT/General/Debugging/Logging.h"

using namespace Engine;
using namespace KVT::General::Debugging;

namespace KVT::Zelph::Core {
namespace {

constexpr GameControlingFlagsEnum FlagAt(size_t bit) {
    return GameControlingFlagsEnum(1 << bit);
}

}  // namespace

ENGINE_TYPE(LogicControllerManager, Behaviour);

void LogicControllerManager::lockControl(GameControlingFlagsEnum checkValue) {
    for (size_t bit = 0; bit < controlStacks.size(); ++bit) {
        // The mask is tested first, so a flag outside it is not counted. With mask 5, bits 0 and 2
        // go up; one that goes from 1 to 2 raises nothing.
        if (!HasAny(checkValue, FlagAt(bit)) || controlStacks[bit]++ > 0) continue;
        // The count has already changed, so a listener that calls CheckControl finds the flag
        // locked.
        FlagChanged.Raise(FlagAt(bit), Operation::Lock, checkValue);
        FlagLock.Raise(FlagAt(bit), checkValue);
    }
}

void LogicControllerManager::unlockControl(GameControlingFlagsEnum checkValue) {
    for (size_t bit = 0; bit < controlStacks.size(); ++bit) {
        if (!HasAny(checkValue, FlagAt(bit))) continue;
        // Tested before the decrement, so that a count never falls below zero.
        if (controlStacks[bit] == 0) {
            throw std::logic_error(
                fmt::format("Unlocked the control flag {}, which is free.", EnumeratorName(FlagAt(bit))));
        }
        if (--controlStacks[bit] > 0) continue;
        FlagChanged.Raise(FlagAt(bit), Operation::Unlock, checkValue);
        FlagUnlock.Raise(FlagAt(bit), checkValue);
    }
}

bool LogicControllerManager::CheckControl(GameControlingFlagsEnum checkValue) const {
    for (size_t bit = 0; bit < controlStacks.size(); ++bit) {
        if (HasAny(checkValue, FlagAt(bit)) && controlStacks[bit] > 0) return false;
    }
    return true;
}

void LogicControllerManager::debugAllFlags(bool onlyBugReport) const {
    for (size_t bit = 0; bit < controlStacks.size(); ++bit) {
        if (controlStacks[bit] == 0) continue;
        const std::string text = fmt::format("FLAG: {} JE TRUE", EnumeratorName(FlagAt(bit)));
        if (!onlyBugReport) Logging::LogError(text);
        Logging::LogBugReport(text, LoggingTagsEnum::PROGRESSNODE);
    }
}

}  // namespace KVT::Zelph::Core
