#pragma once

#include <string>
#include <vector>

#include "KVT/General/DesingPatterns/MonoSingleton.h"
#include "KVT/Zelph/Core/Persistence/ChapterPrefix.h"
#include "KVT/Zelph/Core/Persistence/PersistenceBlock.h"

namespace KVT::Zelph::Core::Managers {

/// Resets, saves and loads the blocks of a chapter. A mask that is not positive selects every block.
class PersistenceManager : public General::DesingPatterns::MonoSingleton<PersistenceManager> {
public:
    using ChapterPrefix = Persistence::ChapterPrefix;
    using GamePersistentBlock = Persistence::GamePersistentBlock;

    enum class PersistenceOperation { Load, Save, Init };
    enum class TimeOfTheDayEnum { noon, night, morning, evening };

    static void Describe(Engine::Type<PersistenceManager>& type);

    void resolveBlocks(PersistenceOperation operation, GamePersistentBlock block);
    void saveBlocks(GamePersistentBlock block) { resolveBlocks(PersistenceOperation::Save, block); }
    void loadBlocks(GamePersistentBlock block) { resolveBlocks(PersistenceOperation::Load, block); }
    void initBlocks(GamePersistentBlock block) { resolveBlocks(PersistenceOperation::Init, block); }
    void saveAllBlocks() { saveBlocks(allBlocks); }
    void loadAllBlocks() { loadBlocks(allBlocks); }
    void initAllBlocks() { initBlocks(allBlocks); }

    /// Saves the progress, at each checkpoint.
    void PersistenceManager_SaveGame() { saveBlocks(GamePersistentBlock::Progress); }
    /// Resets and saves the chapter. The caller reloads the scene.
    void restartChapter();

    /// Compares for equality, not as a mask.
    bool containBlock(GamePersistentBlock block) const;
    /// The name of the block's file: "1_Progress".
    std::string getBlockNameWithSeparatorAtCurrentChapter(GamePersistentBlock block) const;

    /// The two dates that the eyepiece shows, digit by digit.
    int presentYearThousands = 0;
    int presentYearHundrets = 0;
    int presentYearTens = 0;
    int presentYearOnes = 0;
    TimeOfTheDayEnum presentTimeOfTheDay = TimeOfTheDayEnum::noon;
    int pastYearThousands = 0;
    int pastYearHundrets = 0;
    int pastYearTens = 0;
    int pastYearOnes = 0;
    TimeOfTheDayEnum pastTimeOfTheDay = TimeOfTheDayEnum::noon;

    ChapterPrefix prefixBlock = ChapterPrefix::CH0;
    std::vector<Persistence::PersistenceBlock> persistenceBlocks;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    static constexpr auto allBlocks = static_cast<GamePersistentBlock>(-1);
};

}  // namespace KVT::Zelph::Core::Managers
