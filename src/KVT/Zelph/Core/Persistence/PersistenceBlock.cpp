/*
 * Saves a list of assets as one counted list of texts and reads it back by position. SaveBlock
 * collects a text from each asset and LoadBlock hands them out in the same order, so the order of
 * persistenceList is part of the file format. The chapter prefix and block name make the file
 * name, and the active profile gives the folder. InitBlock is the fallback when there is nothing
 * to load.
 */
#include "KVT/Zelph/Core/Persistence/PersistenceBlock.h"

#include "Engine/Content/Type.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/Path.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/StorageManager.h"

namespace KVT::Zelph::Core::Persistence {

using namespace Engine;
using namespace General::Helpers;
using General::Debugging::Logging;
using Managers::ProfileManager;
using Managers::StorageManager;

void PersistenceBlock::Describe(Type<PersistenceBlock>& type) {
    type.Field("gameBlock", &PersistenceBlock::gameBlock).Field("persistenceList", &PersistenceBlock::persistenceList);
}

std::string PersistenceBlock::getBlockNameWithSeparator(GamePersistentBlock block) {
    return PREFIX_SEPARATOR + EnumeratorName(block);
}

std::string PersistenceBlock::GetDataPath(std::string_view profileDirName, std::string_view combine) {
    // The data folder lies inside the profile's own folder, so deleting that folder takes the
    // saves with it.
    return Path::Join(Path::Join(ProfileManager::GetProfilesPath(profileDirName), DATA_FOLDER_NAME), combine);
}

void PersistenceBlock::InitBlock() const {
    for (const auto& asset : persistenceList) {
        if (asset) asset->InitPersistent(gameBlock);
    }
}

void PersistenceBlock::SaveBlock(const std::string& prefixBlock) const {
    std::vector<std::string> texts;
    for (const auto& asset : persistenceList) {
        // Empty slots leave no gap in the file. With the second of three slots empty, two texts
        // are written, and loading gives the second text to the third slot. Filling that slot
        // later shifts the positions.
        if (asset) texts.push_back(asset->GetObjectDataForSaving(gameBlock));
    }
    SaveObjectData(prefixBlock + getBlockNameWithSeparator(gameBlock), texts);
}

void PersistenceBlock::LoadBlock(const std::string& prefixBlock) const {
    // Must be built just as in SaveBlock: prefix "2" and the Progress block give "2_Progress".
    const auto componentID = prefixBlock + getBlockNameWithSeparator(gameBlock);
    const auto texts = LoadObjectData(componentID);
    if (!texts) return InitBlock();
    try {
        auto text = texts->begin();
        for (const auto& asset : persistenceList) {
            if (!asset) continue;
            // With three assets and two texts, the first two are loaded before this throws, and
            // the handler below reports it. Surplus texts are ignored.
            if (text == texts->end()) throw std::runtime_error("The file has fewer entries than the block has assets.");
            asset->LoadObjectFromSavedData(gameBlock, *text++);
        }
    } catch (const std::exception& error) {
        Logging::LogBugReportException(fmt::format(
            "Persistence Load Error ... Inconsistent in block:{} ... skipping block.{}", componentID, error.what()));
    }
}

void PersistenceBlock::SaveObjectData(const std::string& componentID, const std::vector<std::string>& dataArray) {
    const auto profile = ProfileManager::ActiveProfile();
    // An empty list writes nothing, so a file from an earlier save stays as it is.
    if (componentID.empty() || !profile || CountValidData(dataArray) == 0) return;
    try {
        PersistenceHelper::SaveOrKeep(PersistenceHelper::FormatCountedList(dataArray),
                                      GetDataPath(profile->folderName, componentID));
    } catch (const FileError& error) {
        Logging::LogBugReportException(
            fmt::format("Profile Manager SaveObjectData on component with ID:{} Exception! {} StackTrace:", componentID,
                        error.what()));
        // Kept without the profile's file, the progress would belong to no listed profile once its folder is gone.
        if (const auto profiles = ProfileManager::Instance(true)) profiles->saveProfileContainer(profile);
    }
}

std::optional<std::vector<std::string>> PersistenceBlock::LoadObjectData(const std::string& componentID) const {
    const auto profile = ProfileManager::ActiveProfile();
    if (componentID.empty() || !profile) return std::nullopt;
    // Tells a missing file from one without content. A missing file is normal before the first
    // save, so it is logged and not reported as an error.
    bool fileExists = false;
    const auto payload = PersistenceHelper::loadData(GetDataPath(profile->folderName, componentID), fileExists);
    if (!fileExists) {
        Logging::Log("Loaded file does not exists yet: " + componentID);
        return std::nullopt;
    }
    // Declared outside the try block because the parser fills it in place: entries read before a
    // failure survive the exception and are still returned.
    std::optional<std::vector<std::string>> entries;
    try {
        PersistenceHelper::ParseCountedList(payload, entries);
    } catch (const std::runtime_error& error) {
        Logging::LogBugReportException(error.what());
        // The reset comes before the return, so LoadBlock then lays the entries that could be read
        // over freshly reset assets.
        InitBlock();
    }
    return entries;
}

}  // namespace KVT::Zelph::Core::Persistence
