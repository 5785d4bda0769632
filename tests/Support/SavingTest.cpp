/*
 * Builds a one-scene chapter out of JSON text and drives saving through its managers, on the
 * fixture's own disk. Opening loads the scene, then the saved blocks, then runs one frame; playing
 * wraps this in a restart and a change of profile. The remaining helpers change a progress value
 * or read back what was written, so they need an open chapter.
 */
#include "Support/SavingTest.h"

#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueGraph.h"
#include "KVT/Zelph/Core/Managers/CheckPointManager.h"
#include "KVT/Zelph/Core/Managers/PersistenceManager.h"

using namespace KVT::Zelph::Core::Managers;

// The base constructor has already started a world without this disk, so it is started again once
// the options point to it. The world keeps using the disk, which must outlive it.
SavingTest::SavingTest() {
    options.files = &disk;
    Restart();
}

// The `components` text is spliced in just before "Logging", so unless empty it must end with a
// comma.
void SavingTest::OpenChapter(int number, const std::string& components) {
    Load(R"({"assets": {
        "Story": {"type": "ValueGraph", "progress": {"Door": {"isCheckPoint": true}, "Gate": {"isCheckPoint": true}}},
        "Extras": {"type": "ValueGraph", "nodes": {"Lamp": {}}},
        "Counter": {"type": "PersistentTimeAndCloudProgressCounter"}},
      "objects": [{"name": "Managers", "components": {)" +
         components + R"("Logging": {}, "StorageManager": {}, "ProfileManager": {},
        "CheckPointManager": {"valueProgressGraph": "Story"},
        "PersistenceManager": {"prefixBlock": )" +
         std::to_string(number) + R"(, "persistenceBlocks": [
            {"gameBlock": "Progress", "persistenceList": ["Story", null, "Extras"]},
            {"gameBlock": "TimeAndCloudProgress", "persistenceList": ["Counter"]}]},
        "TimeAndCloudProgressManager": {"persistentTimeAndCloudProgressCounter": "Counter"},
        "BackupManager": {}}}]})");
    PersistenceManager::Instance()->loadAllBlocks();
    RunFrames();
}

// The first opening brings up the managers that the profile calls need. The second loads the saved
// blocks again, now for the activated profile.
void SavingTest::Play(const std::string& profile, int chapter) {
    Restart();
    OpenChapter(chapter);
    Profiles().AddNewPlayerProfile(profile, false);
    Profiles().ActivateAnotherProfile(profile);
    OpenChapter(chapter);
}

KVT::Zelph::Core::Graphs::Value::ValueNode& SavingTest::ValueOf(const std::string& name) {
    // Looks through the first block only, "Progress"; its null entry fails the cast and is
    // skipped.
    for (const auto& asset : PersistenceManager::Instance()->persistenceBlocks.front().persistenceList) {
        const auto graph = asset.As<CheckPointManager::ValueGraph>();
        if (graph && graph->FindValueNodeByName(name)) return *graph->FindValueNodeByName(name);
    }
    throw std::runtime_error("there is no value " + name);
}

void SavingTest::ReachCheckPoint() {
    ValueOf("Door").SetValue(ValueOf("Door").Value() + 1);
}

std::string SavingTest::Saved(const std::string& file) {
    bool exists = false;
    return KVT::General::Helpers::PersistenceHelper::loadData(Profiles().getCurrentProfilePath(file), exists);
}

std::string SavingTest::Reports() const {
    // Without such a file, the lookup in the temporary map gives an empty string.
    return FilesUnder(saveFolder / "BugReports")["BugReport-1.txt"];
}
