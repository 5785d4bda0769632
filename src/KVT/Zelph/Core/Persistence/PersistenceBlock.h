#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "KVT/Zelph/Core/Persistence/PersistentScriptableObject.h"

namespace KVT::Zelph::Core::Persistence {

/// Assets that are saved together, as one file for each chapter and profile. Failures are reported, never thrown.
class PersistenceBlock {
public:
    using GamePersistentBlock = Persistence::GamePersistentBlock;

    static constexpr char DATA_FOLDER_NAME[] = "Data";
    static constexpr char PREFIX_SEPARATOR = '_';

    static void Describe(Engine::Type<PersistenceBlock>& type);

    /// "_Progress".
    static std::string getBlockNameWithSeparator(GamePersistentBlock block);
    /// A path inside the data folder of any profile.
    static std::string GetDataPath(std::string_view profileDirName, std::string_view combine);

    void InitBlock() const;
    /// Writes the current profile's file for the chapter with this number. Without a profile nothing is written.
    void SaveBlock(const std::string& prefixBlock) const;
    /// Reads that file into the assets, or resets them when there is none to be read.
    void LoadBlock(const std::string& prefixBlock) const;

    static void SaveObjectData(const std::string& componentID, const std::vector<std::string>& dataArray);
    /// A list that breaks off resets the block, and comes back with its remaining entries empty.
    std::optional<std::vector<std::string>> LoadObjectData(const std::string& componentID) const;
    /// Every text counts, the empty one too: entries are matched to assets by position.
    static int64_t CountValidData(const std::vector<std::string>& dataArray) { return std::ssize(dataArray); }

    GamePersistentBlock gameBlock = GamePersistentBlock::Progress;
    std::vector<Engine::Ref<PersistentScriptableObject>> persistenceList;  ///< Empty slots are skipped.
};

}  // namespace KVT::Zelph::Core::Persistence
