#pragma once

#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "Support/FaultyFileSystem.h"
#include "Support/WorldTest.h"

/// A small chapter with the saving managers, over a disk that can be made to fail. Its progress has the checkpoints
/// "Door" and "Gate".
class SavingTest : public WorldTest {
public:
    using ProfileManager = KVT::Zelph::Core::Managers::ProfileManager;

    SavingTest();
    ~SavingTest() override { world.reset(); }

    /// Opens the chapter as the current profile has it, with these further components beside the managers.
    void OpenChapter(int number = 1, const std::string& components = {});
    /// Starts the game anew, and opens the chapter with the profile of this name, which is made if need be.
    void Play(const std::string& profile = "Anna", int chapter = 1);

    static ProfileManager& Profiles() { return *ProfileManager::Instance(); }
    static KVT::Zelph::Core::Graphs::Value::ValueNode& ValueOf(const std::string& name);
    /// Counts "Door" up, which saves.
    static void ReachCheckPoint();

    /// The payload of a file in the current profile's folder.
    static std::string Saved(const std::string& file);
    /// What has been reported since the development log was switched on.
    std::string Reports() const;

    FaultyFileSystem disk;
};
