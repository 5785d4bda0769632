#pragma once

#include <array>

#include "Engine/Core/Event.h"
#include "Engine/Core/Flags.h"
#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace KVT::Zelph::Core {

/// The player's actions, as a mask. Higher bits name nothing, so -1 stands for all seven.
enum class GameControlingFlagsEnum {
    UseInventory = 1,
    MoveBetweenStages = 2,
    PauseMenuAccess = 4,
    CancelingTransition = 8,
    UsePowers = 16,
    Input = 32,
    UseDiary = 64,
};
ENGINE_FLAGS(GameControlingFlagsEnum);

/// Counts the locks on each of the player's actions. Whatever must not be interrupted locks the actions that it
/// forbids, and whoever performs one asks first. Locks nest.
class LogicControllerManager : public General::DesingPatterns::MonoSingleton<LogicControllerManager> {
public:
    using GameControlingFlagsEnum = Core::GameControlingFlagsEnum;
    enum class Operation { Lock, Unlock, FreeControl };

    static constexpr GameControlingFlagsEnum Everything{-1};

    void lockControl(GameControlingFlagsEnum checkValue);
    /// Throws at the first flag that is not locked; the lower ones have been unlocked by then.
    void unlockControl(GameControlingFlagsEnum checkValue);
    /// Whether no flag of the mask is locked.
    bool CheckControl(GameControlingFlagsEnum checkValue) const;

    void LockEverything() { lockControl(Everything); }
    void UnlockEverything() { unlockControl(Everything); }

    /// Names each locked flag in the bug report, and in the development log unless `onlyBugReport`.
    void debugAllFlags(bool onlyBugReport) const;

    /// Raised flag by flag, lowest first, when one becomes locked or free. The last argument is the call's whole mask.
    Engine::Event<GameControlingFlagsEnum, Operation, GameControlingFlagsEnum> FlagChanged;
    Engine::Event<GameControlingFlagsEnum, GameControlingFlagsEnum> FlagLock;
    Engine::Event<GameControlingFlagsEnum, GameControlingFlagsEnum> FlagUnlock;

private:
    std::array<int, 7> controlStacks{};  ///< The lock count of each flag, by bit.
};

}  // namespace KVT::Zelph::Core
