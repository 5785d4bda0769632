/*
 * Loads, saves or resets the persistence blocks of the chapter given by prefixBlock, with
 * resolveBlocks as the common path that filters them by a bit mask. While it is joined to the
 * SaveGameDevice event of CheckPointManager, each raise saves the Progress block. A chapter
 * restart uses the same path twice, first to reset some blocks and at the end to save them all.
 */
#include "KVT/Zelph/Core/Managers/PersistenceManager.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/Managers/CheckPointManager.h"
#include "KVT/Zelph/Core/Managers/DiaryManager.h"
#include "KVT/Zelph/Core/Managers/TimeAndCloudProgressManager.h"

namespace KVT::Zelph::Core::Managers {

using namespace Engine;
using Persistence::PersistenceBlock;

ENGINE_TYPE(PersistenceManager, Behaviour);

void PersistenceManager::Describe(Type<PersistenceManager>& type) {
    using Self = PersistenceManager;
    type.Field("presentYearThousands", &Self::presentYearThousands)
        .Field("presentYearHundrets", &Self::presentYearHundrets)
        .Field("presentYearTens", &Self::presentYearTens)
        .Field("presentYearOnes", &Self::presentYearOnes)
        .Field("presentTimeOfTheDay", &Self::presentTimeOfTheDay)
        .Field("pastYearThousands", &Self::pastYearThousands)
        .Field("pastYearHundrets", &Self::pastYearHundrets)
        .Field("pastYearTens", &Self::pastYearTens)
        .Field("pastYearOnes", &Self::pastYearOnes)
        .Field("pastTimeOfTheDay", &Self::pastTimeOfTheDay)
        .Field("prefixBlock", &Self::prefixBlock)
        .Field("persistenceBlocks", &Self::persistenceBlocks)
        .Method("saveAllBlocks", &Self::saveAllBlocks)
        .Method("restartChapter", &Self::restartChapter);
}

void PersistenceManager::Init() {
    if (const auto checkPoints = CheckPointManager::Instance(true)) {
        // Leaving first means that a repeated Init does not join twice, which would save twice at
        // each checkpoint.
        checkPoints->SaveGameDevice.LeaveAll(this);
        checkPoints->SaveGameDevice.Join(this, &PersistenceManager::PersistenceManager_SaveGame);
    }
}

void PersistenceManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    if (const auto checkPoints = CheckPointManager::Instance(true)) checkPoints->SaveGameDevice.LeaveAll(this);
}

void PersistenceManager::resolveBlocks(PersistenceOperation operation, GamePersistentBlock block) {
    const auto chapter = ChapterIdentifierOf(prefixBlock);
    for (const auto& entry : persistenceBlocks) {
        // allBlocks is -1, so the sign test lets every entry through without asking HasAny, and a
        // mask of 0 does the same. A positive mask picks the entries that share a bit with it.
        if (static_cast<int>(block) > 0 && !HasAny(block, entry.gameBlock)) continue;
        switch (operation) {
        case PersistenceOperation::Load: entry.LoadBlock(chapter); break;
        case PersistenceOperation::Save: entry.SaveBlock(chapter); break;
        case PersistenceOperation::Init: entry.InitBlock(); break;
        }
    }
}

void PersistenceManager::restartChapter() {
    using enum Persistence::GamePersistentBlock;
    // Each checkpoint that the reset takes back would otherwise save half-reset progress.
    const CheckPointManager::Suspension suspension;
    // The reset is narrower than the save at the end: only entries matching these four flags are
    // reset, but every listed block is written. The save has to come last, or it would store the
    // diary and the time as they were before their own resets.
    initBlocks(Progress | LastVisitedStage | AtLeastOnceVisitedStage | PreviousVisitedStage);
    if (const auto diary = DiaryManager::Instance()) diary->restartChapter();
    if (const auto time = TimeAndCloudProgressManager::Instance()) time->RestartCloudProgressReachedAndTime();
    saveAllBlocks();
}

bool PersistenceManager::containBlock(GamePersistentBlock block) const {
    return std::ranges::count(persistenceBlocks, block, &PersistenceBlock::gameBlock) > 0;
}

std::string PersistenceManager::getBlockNameWithSeparatorAtCurrentChapter(GamePersistentBlock block) const {
    return ChapterIdentifierOf(prefixBlock) + PersistenceBlock::getBlockNameWithSeparator(block);
}

}  // namespace KVT::Zelph::Core::Managers
