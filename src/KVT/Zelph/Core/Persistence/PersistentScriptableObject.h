#pragma once

#include <string>

#include "Engine/Core/Flags.h"
#include "Engine/Core/Object.h"

namespace KVT::Zelph::Core::Persistence {

/// The parts of a chapter's saved state. Each has a file, named after the member.
enum class GamePersistentBlock {
    Progress = 1,
    LastVisitedStage = 2,
    AtLeastOnceVisitedStage = 4,
    PreviousVisitedStage = 8,
    TimeAndCloudProgress = 16,
    DiaryMain = 32,
    DiaryTemp = 64,
};
ENGINE_FLAGS(GamePersistentBlock);

/// An asset whose state is saved. It may keep a separate state for each block that lists it.
class PersistentScriptableObject : public Engine::Asset {
public:
    /// May throw on a text that it cannot take.
    virtual void LoadObjectFromSavedData(GamePersistentBlock block, const std::string& data) = 0;
    virtual std::string GetObjectDataForSaving(GamePersistentBlock block) = 0;
    /// Returns the state to its initial value.
    virtual void InitPersistent(GamePersistentBlock block) = 0;
};

}  // namespace KVT::Zelph::Core::Persistence
