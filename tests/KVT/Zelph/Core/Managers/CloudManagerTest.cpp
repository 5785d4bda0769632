/*
 * Lets two devices share player profiles through one folder that plays the cloud, and checks what
 * remains on either side. CloudSync changes device by restarting the game on another save folder,
 * and Unreliable is the cloud service of whichever device runs. Many tests begin with ShareAnna,
 * then play on with Advance, alter a record with Tamper or break the disk, call Synchronise and
 * read the progress back with DoorOf. A record's name holds a hash of the profile's name, one of
 * its folder's name, and then pairs of chapter and progress in hexadecimal, so the names alone
 * tell what state the cloud claims to have.
 */
#include "KVT/Zelph/Core/Managers/CloudManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "Engine/Services/FolderSavedGames.h"
#include "Engine/Services/Service.h"
#include "KVT/General/Helpers/HashFunctions.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/GraphicalLogicHandler.h"
#include "KVT/Zelph/Core/Managers/BackupManager.h"
#include "KVT/Zelph/Core/Managers/Cloud/ProfileHandle.h"
#include "Support/SavingTest.h"

namespace KVT::Zelph::Core::Managers {
namespace {

using namespace Engine;
using namespace testing;
using General::Helpers::HashFunctions::CreateSipHashFromString;
using General::Helpers::PersistenceHelper::Envelope;
using Result = CloudManager::CloudManagerResult;
using Entries = std::vector<ZipEntry>;

// Used for reading and for writing, so a tampered archive differs only by the change made to it.
constexpr auto paths = Cloud::ProfileHandle::PathEncoding;

/// The shared folder behind a line that can drop a request.
class Unreliable : public FolderSavedGames {
public:
    using FolderSavedGames::FolderSavedGames;

    void FetchAll(DataSource source, Answer<std::vector<Record>> answer) override {
        // A dropped request never gets to the folder, so a dropped Commit leaves the records as
        // they were.
        if (!Drops(answer)) FolderSavedGames::FetchAll(source, answer);
    }
    void Open(const std::string& name, const OpenOptions& options, Answer<Record> answer) override {
        if (!Drops(answer)) FolderSavedGames::Open(name, options, answer);
    }
    void Read(const Record& record, Answer<std::string> answer) override {
        if (!Drops(answer)) FolderSavedGames::Read(record, answer);
    }
    void Commit(const Record& record, std::string bytes, Answer<Record> answer) override {
        if (!Drops(answer)) FolderSavedGames::Commit(record, bytes, answer);
    }

    // How many requests still pass before one is dropped; negative means that none is.
    int requestsBeforeDrop = -1;

private:
    template <class T>
    bool Drops(const Answer<T>& answer) {
        // With 3, three requests pass while the count falls to 0; the fourth is dropped and leaves
        // -1, which switches dropping off again. So one setting costs exactly one request.
        if (requestsBeforeDrop < 0 || requestsBeforeDrop-- > 0) return false;
        // The answer is captured by value, because the caller's object may be gone by the time the
        // failure is delivered.
        AnswerLater([answer] { answer(Status::InternalError, T{}); });
        return true;
    }
};

/// Two devices, 0 and 1, of which one runs at a time.
class CloudSync : public SavingTest {
public:
    // Looked up at each use, since SwitchOn restarts the game and loads the manager anew.
    static CloudManager& Manager() { return *CloudManager::Instance(); }

    void SwitchOn(int device, const TempFolder* account = nullptr) { SwitchOn(devices[device], account); }

    // The order matters: the save folder must be set before the restart, and the service must be
    // in place before the scene with the manager is loaded. Each switch makes a new service, so a
    // drop left over from the device before is forgotten. The two frames at the end give the
    // sign-in time to be answered.
    void SwitchOn(const TempFolder& device, const TempFolder* account = nullptr) {
        options.saveFolder = device.Path();
        ++options.seed;
        Restart();
        service = &ProvideService<SavedGames, Unreliable>((account ? *account : shared).Path());
        Load(R"([{"name": "Cloud", "components": {"CloudManager": {}}}])");
        OpenChapter();
        CloudManager::SetEnableCloud(true);
        Manager().Authenticate();
        RunFrames(2);
    }

    /// Makes the profile if need be.
    void Advance(const std::string& profile, int chapter, int checkPoints) {
        Profiles().AddNewPlayerProfile(profile, false);
        Profiles().ActivateAnotherProfile(profile);
        OpenChapter(chapter);
        // Waits after each checkpoint for the upload it may have begun. The next one would
        // otherwise meet a synchronisation still under way and be turned away.
        while (checkPoints-- > 0) {
            ReachCheckPoint();
            EXPECT_TRUE(RunUntil([] { return !Manager().IsSynchronizing(); }));
        }
    }

    float DoorOf(const std::string& profile, int chapter) {
        // Checked first because Advance would create an absent profile and so hide its loss. The
        // door counts the checkpoints reached in the chapter, so its value is the progress.
        // Afterwards this profile is the current one and the chapter is open.
        EXPECT_TRUE(Profiles().ProfileListContainsProfileName(profile));
        Advance(profile, chapter, 0);
        return ValueOf("Door").Value();
    }

    Result Synchronise() {
        std::vector<Result> results;
        const Tracked listener;
        Manager().OnMenuSynchronisationFinished.Join(&listener, [&](Result result) { results.push_back(result); });
        Manager().SynchroniseInMenu();
        EXPECT_TRUE(RunUntil([&] { return !results.empty(); }));
        // A synchronisation must answer once, neither twice nor not at all.
        EXPECT_EQ(results.size(), 1);
        // Reads the list from disk again, so that the following steps see what the synchronisation
        // wrote.
        Profiles().LoadProfilesList("");
        return results.at(0);
    }

    /// Anna has two checkpoints of chapter 1 on both devices and in the cloud. Device 0 has just been switched on.
    void ShareAnna() {
        SwitchOn(0);
        Advance("Anna", 1, 2);
        // Must be taken while Anna is the current profile, because the second hash comes from her
        // folder's name.
        anna = CreateSipHashFromString("Anna") + "_" + CreateSipHashFromString(Profiles().CurrentProfile()->folderName);
        ASSERT_EQ(Synchronise(), Result::Success);
        SwitchOn(1);
        ASSERT_EQ(Synchronise(), Result::Success);
        // After this switch the menu has not synchronised yet, so checkpoints do not upload until
        // a test calls Synchronise.
        SwitchOn(0);
    }

    std::vector<std::string> Records() {
        auto names = FaultyFileSystem().ListFiles(shared / "Records");
        // Names that begin with a dot are not counted as records.
        std::erase_if(names, [](const auto& name) { return name.starts_with('.'); });
        return names;
    }

    /// Puts a changed copy of the only record in its place.
    void Tamper(
        const std::string& name, const std::function<void(Entries&)>& change = [](Entries&) {}) {
        // Needs a record to be there. Without a change given, only the name differs, so the name
        // can claim a progress that the contents do not have.
        const auto path = shared / "Records/" + Records().at(0);
        auto entries = ReadZip(disk.Read(path), paths);
        change(entries);
        disk.Remove(path);
        shared.Put("Records/" + name, WriteZip(entries, paths));
    }

    TempFolder shared;
    TempFolder devices[2];
    Unreliable* service = nullptr;
    std::string anna;  ///< Her record's name up to the chapters.
};

TEST_F(CloudSync, MergesChaptersAndFlagsFromBothSides) {
    ShareAnna();
    EXPECT_THAT(Records(), ElementsAre(anna + "_1_2"));
    // Device 0 goes from 2 to 11 but uploads nothing yet. Meanwhile device 1 adds chapter 2, so
    // each side knows something that the other does not.
    Advance("Anna", 1, 9);
    SwitchOn(1);
    Advance("Anna", 2, 1);
    Profiles().CurrentProfile()->SetBitOnProfileDataFlag(Profile::ProfileDataFlagsEnum::CH2_PLAY, true);
    Profiles().saveProfile();
    EXPECT_EQ(Synchronise(), Result::Success);

    SwitchOn(0);
    EXPECT_EQ(Synchronise(), Result::Success);
    // 11 is written as b in hexadecimal. Chapter 1 comes from device 0 and chapter 2 from device
    // 1.
    EXPECT_THAT(Records(), ElementsAre(anna + "_1_b_2_1"));
    SwitchOn(1);
    EXPECT_EQ(Synchronise(), Result::Success);
    EXPECT_EQ(DoorOf("Anna", 1), 11);
    EXPECT_EQ(FilesUnder(devices[0] / "Profiles"), FilesUnder(devices[1] / "Profiles"));
}

TEST_F(CloudSync, UploadsTheChapterAtCheckPointsOnceTheMenuHasSynchronised) {
    ShareAnna();
    Advance("Anna", 1, 1);
    // The third checkpoint stays on the device, because the menu has not synchronised since the
    // start.
    EXPECT_THAT(Records(), ElementsAre(anna + "_1_2"));
    Synchronise();
    Advance("Anna", 0, 1);
    Advance("Anna", 1, 1);
    // Now both checkpoints go up by themselves: chapter 1 stands at 2 + 1 + 1 = 4 and chapter 0 at
    // 1.
    EXPECT_THAT(Records(), ElementsAre(anna + "_1_4_0_1"));
    SwitchOn(1);
    Synchronise();
    EXPECT_EQ(DoorOf("Anna", 1), 4);
    EXPECT_EQ(DoorOf("Anna", 0), 1);
}

// The profile was synchronised before, so its absence on device 0 counts as a deletion. The record
// goes, and device 1, which still has its copy, drops it too.
TEST_F(CloudSync, PassesOnADeletion) {
    ShareAnna();
    Profiles().RemovePlayerProfile("Anna");
    EXPECT_EQ(Synchronise(), Result::Success);
    EXPECT_THAT(Records(), IsEmpty());
    SwitchOn(1);
    EXPECT_EQ(Synchronise(), Result::Success);
    EXPECT_THAT(Profiles().ProfileNames(), IsEmpty());
}

TEST_F(CloudSync, TakesNothingElseForADeletion) {
    ShareAnna();
    // Drops the first request and then the second. A list that did not arrive whole must not be
    // read as a list of deleted profiles.
    for (const int request : {0, 1}) {
        service->requestsBeforeDrop = request;
        EXPECT_EQ(Synchronise(), Result::Failure) << "an incomplete list";
    }
    disk.Break("1_TimeAndCloudProgress");
    EXPECT_EQ(Synchronise(), Result::Failure) << "an unreadable folder";
    disk.Mend();
    EXPECT_THAT(Records(), SizeIs(1));

    // None of these endings decodes: no chapter at all, a chapter without progress, the same
    // chapter twice, and nine hexadecimal digits, which exceed 32 bits. Each time the device's own
    // copy goes up under a proper name.
    for (const char* chapters : {"_", "_1", "_1_a_1_b", "_1_123456789"}) {
        Tamper(anna + chapters);
        EXPECT_EQ(Synchronise(), Result::Success);
        EXPECT_THAT(Records(), ElementsAre(anna + "_1_2")) << "the undecodable " << chapters;
    }
    // The other account has no records. Anna's absence there must not delete her here.
    const TempFolder otherAccount;
    SwitchOn(0, &otherAccount);
    EXPECT_EQ(Synchronise(), Result::Success);
    EXPECT_EQ(DoorOf("Anna", 1), 2);
}

/// Whatever stands in the place of a profile's folder may be all that is left of it here, or lead to it.
TEST_F(CloudSync, TakesAProfileThatCannotBeLoadedForNoDeletion) {
    ShareAnna();
    Profiles().ActivateAnotherProfile("Anna");
    const auto folder = Profiles().getCurrentProfilePath("");
    const TempFolder aside;
    // Keeps a sound copy, from which each round restores the folder.
    disk.CopyTree(folder, aside / "Anna");
    const auto putFile = [&] { disk.Write(folder, "not a folder"); };
    const std::pair<const char*, std::function<void()>> standIns[] = {
        {"a link to a sound copy", [&] { ASSERT_EQ(symlink((aside / "Anna").c_str(), folder.c_str()), 0); }},
        {"a file", putFile},
        {"progress kept unsaved while the folder is gone",
         [&] {
             // With a plain file in the folder's place the checkpoint cannot be saved, so the
             // progress exists in memory only. Taking the file away then leaves nothing at all on
             // disk, which looks just like a deletion.
             putFile();
             ReachCheckPoint();
             disk.Remove(folder);
         }},
        {"an unreadable folder", [&] {
             disk.CopyTree(aside / "Anna", folder);
             disk.Break(folder);
         }}};
    for (const auto& [standIn, replaceFolder] : standIns) {
        Advance("Anna", 1, 0);
        disk.RemoveTree(folder);
        replaceFolder();
        EXPECT_EQ(Synchronise(), Result::Failure) << standIn;
        disk.Mend();
        EXPECT_THAT(Records(), ElementsAre(anna + "_1_2")) << standIn;
        // She must stay marked as synchronised even though the round failed.
        EXPECT_TRUE(CloudManager::ExistsProfileWasSynchronisedByFlag(CreateSipHashFromString("Anna"))) << standIn;
        // Restarting drops what the game held in memory before the folder is restored. The list is
        // read again afterwards, since this start came up without her folder.
        SwitchOn(0);
        disk.RemoveTree(folder);
        disk.CopyTree(aside / "Anna", folder);
        Profiles().LoadProfilesList("");
    }
    EXPECT_EQ(Synchronise(), Result::Success);
    EXPECT_EQ(DoorOf("Anna", 1), 2);
    TakeErrors();
}

TEST_F(CloudSync, LeaveARecordThatCannotBeReadToADeviceWithACopy) {
    ShareAnna();
    const auto name = Records().at(0);
    const auto sound = disk.Read(shared / "Records/" + name);
    auto withBadEntry = ReadZip(sound, paths);
    withBadEntry.push_back({"Data/1_a_b", "x"});
    // The first record is cut in half, the second has an entry whose name does not decode, and the
    // third is sound but for the underscore that ends its name.
    const std::pair<std::string, std::string> unreadable[] = {
        {name, sound.substr(0, sound.size() / 2)}, {name, WriteZip(withBadEntry, paths)}, {anna + "_1_2_", sound}};
    for (const auto& [damagedName, bytes] : unreadable) {
        for (const auto& old : Records()) disk.Remove(shared / "Records/" + old);
        shared.Put("Records/" + damagedName, bytes);
        const TempFolder fresh;
        SwitchOn(fresh);
        // The fresh device has no copy to put in the record's place, so it must take nothing from
        // it and leave its bytes as they are.
        Synchronise();
        EXPECT_THAT(FilesUnder(fresh / "Profiles/ProfileLists"), IsEmpty());
        EXPECT_THAT(Records(), ElementsAre(damagedName)) << "deleted by a device without a copy";
        EXPECT_EQ(disk.Read(shared / "Records/" + damagedName), bytes);
        // Device 1 has a copy and can repair the record.
        SwitchOn(1);
        EXPECT_EQ(Synchronise(), Result::Success);
        EXPECT_EQ(DoorOf("Anna", 1), 2) << damagedName;
    }
    EXPECT_THAT(Records(), ElementsAre(name)) << "a record whose name does not decode is replaced";

    for (const auto& old : Records()) disk.Remove(shared / "Records/" + old);
    shared.Put("Records/" + anna + "_1_2_", sound);
    service->requestsBeforeDrop = 3;  // The list, the record, and the copy's first step.
    EXPECT_EQ(Synchronise(), Result::Failure) << "the copy did not go up";
    // The new record has to be up before the old one is removed, or a dropped line would leave the
    // cloud with neither.
    EXPECT_THAT(Records(), ElementsAre(anna + "_1_2_")) << "the record went before its replacement was up";
    EXPECT_EQ(Synchronise(), Result::Success);
    EXPECT_THAT(Records(), ElementsAre(name));
}

TEST_F(CloudSync, LeaveWhatIsNotARecordAloneAndTakeItForNoDeletion) {
    ShareAnna();
    const auto name = Records().at(0);
    const auto record = shared / "Records/" + name;
    const auto sound = disk.Read(record);
    shared.Put("Copy", sound);
    std::vector<std::string> warnings;
    // Collects the warnings, since a record that is passed over must be named in one.
    const Log::Listener listener([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Warning) warnings.emplace_back(text);
    });
    const std::pair<const char*, std::function<int()>> standIns[] = {
        {"a link to a sound copy", [&] { return symlink((shared / "Copy").c_str(), record.c_str()); }},
        {"a pipe", [&] { return mkfifo(record.c_str(), 0666); }},
        {"a folder", [&] { return mkdir(record.c_str(), 0777); }}};
    for (const auto& [standIn, make] : standIns) {
        disk.RemoveTree(record);
        ASSERT_EQ(make(), 0) << standIn;
        // Looks at the link itself rather than at its target, so that a link replaced by a file
        // would be noticed.
        const auto kind = disk.Status(record, FileSystem::Links::Keep).kind;
        SwitchOn(1);
        const auto before = FilesUnder(devices[1] / "Profiles");
        warnings.clear();
        EXPECT_EQ(Synchronise(), Result::Failure) << standIn;
        EXPECT_EQ(FilesUnder(devices[1] / "Profiles"), before) << standIn;
        EXPECT_EQ(disk.Status(record, FileSystem::Links::Keep).kind, kind) << standIn << " was not left alone";
        EXPECT_THAT(warnings, Contains(HasSubstr(name))) << standIn;
        EXPECT_EQ(DoorOf("Anna", 1), 2) << standIn;
    }
    // With the record back in place the same device synchronises as usual, so the failures have
    // left no lasting mark.
    disk.RemoveTree(record);
    shared.Put("Records/" + name, sound);
    EXPECT_EQ(Synchronise(), Result::Success);
    EXPECT_EQ(DoorOf("Anna", 1), 2);
    EXPECT_THAT(Records(), ElementsAre(name));
}

TEST_F(CloudSync, ListsEveryProfileWhileOnlyANewOneIsOneTooMany) {
    SwitchOn(1);
    Advance("Dora", 1, 1);
    ASSERT_EQ(Synchronise(), Result::Success);
    SwitchOn(0);
    for (const char* name : {"Anna", "Bert", "Cleo"}) Advance(name, 1, 2);
    // Device 0 already has three profiles and gets Dora as a fourth from the cloud. She must be
    // listed, also after a restart, although a profile made by hand is refused at that number.
    EXPECT_EQ(Synchronise(), Result::Success);
    EXPECT_THAT(Profiles().ProfileNames(), UnorderedElementsAre("Anna", "Bert", "Cleo", "Dora"));
    SwitchOn(0);
    EXPECT_THAT(Profiles().ProfileNames(), UnorderedElementsAre("Anna", "Bert", "Cleo", "Dora"));
    EXPECT_EQ(Profiles().AddNewPlayerProfile("Emil", false), ProfileManager::AddProfileResultEnum::TooManyProfiles);
    EXPECT_EQ(DoorOf("Dora", 1), 1);
    EXPECT_EQ(DoorOf("Anna", 1), 2);
}

TEST_F(CloudSync, CarryTheChaptersOfANewerGameOver) {
    ShareAnna();
    // Two blocks of chapter 4, which this game does not play. They have to be carried along byte
    // for byte.
    const Entries newer = {{"Data/4_Progress", Envelope("1\n5\nLater")},
                           {"Data/4_TimeAndCloudProgress", Envelope("1\n3\n9\n3")}};
    Tamper(anna + "_1_2_4_3", [&](Entries& entries) { entries.insert(entries.end(), newer.begin(), newer.end()); });
    const TempFolder fresh;
    SwitchOn(fresh);
    EXPECT_EQ(Synchronise(), Result::Success);
    EXPECT_EQ(DoorOf("Anna", 1), 2);
    SwitchOn(0);
    EXPECT_EQ(Synchronise(), Result::Success);
    Advance("Anna", 1, 1);
    // Uploading chapter 1 must keep the pair 4_3 in the name, or the newer chapter would seem to
    // be gone.
    EXPECT_THAT(Records(), ElementsAre(anna + "_1_3_4_3"));
    SwitchOn(1);
    EXPECT_EQ(Synchronise(), Result::Success);
    EXPECT_EQ(DoorOf("Anna", 1), 3);
    for (const auto& device : {devices[0].Path(), devices[1].Path(), fresh.Path()}) {
        const auto data = FilesUnder(device + "/Profiles/ProfileLists");
        for (const auto& [path, bytes] : newer) {
            // Compares the ends of the paths only, because the profile's folder stands in front of
            // them.
            EXPECT_TRUE(std::ranges::any_of(
                data, [&](const auto& file) { return file.first.ends_with(path) && file.second == bytes; }))
                << path << " on " << device;
        }
    }
}

TEST_F(CloudSync, LeavesASecondFolderOfTheSameNameAlone) {
    ShareAnna();
    Advance("Bert", 1, 1);
    const auto record = Profiles().getCurrentProfilePath("Profile");
    bool exists = false;
    auto payload = General::Helpers::PersistenceHelper::loadData(record, exists);
    // Renames Bert to Anna inside his own record, which makes two folders with one name. Both
    // names have four letters, so the payload keeps its length. The loaded payload comes without
    // its envelope, so it is wrapped again before it is written.
    payload.replace(payload.find("Bert"), 4, "Anna");
    disk.Replace(record, Envelope(payload));
    const auto before = FilesUnder(devices[0] / "Profiles/ProfileLists");
    EXPECT_EQ(Synchronise(), Result::Success);
    EXPECT_EQ(FilesUnder(devices[0] / "Profiles/ProfileLists"), before);
    EXPECT_THAT(Records(), ElementsAre(anna + "_1_2"));
}

TEST_F(CloudSync, SigningOutForgetsWhichProfilesWereSynchronised) {
    ShareAnna();
    const auto name = CreateSipHashFromString("Anna");
    ASSERT_TRUE(CloudManager::ExistsProfileWasSynchronisedByFlag(name));
    // Signing out clears the marks. Anna's next synchronisation is then like a first one, and she
    // must come through it with her progress.
    Manager().SignOut();
    EXPECT_FALSE(CloudManager::ExistsProfileWasSynchronisedByFlag(name));
    Manager().Authenticate();
    RunFrames(2);
    EXPECT_EQ(Synchronise(), Result::Success);
    EXPECT_EQ(DoorOf("Anna", 1), 2);
}

TEST_F(CloudSync, KeepsTheFarthestRecordAndGoesByStoredNames) {
    ShareAnna();
    Advance("Anna", 1, 1);
    // 02 decodes to 2 but would be written back as 2, and FF as ff. Removing a record by a name
    // rebuilt from its numbers would therefore miss both; the stored names have to be used.
    Tamper(anna + "_1_02");
    shared.Put("Records/" + anna + "_0_FF", "surplus");
    EXPECT_EQ(Synchronise(), Result::Success);
    // The device's own progress of 3 is the farthest, so its record alone remains.
    EXPECT_THAT(Records(), ElementsAre(anna + "_1_3"));
}

TEST_F(CloudSync, RepairsAFaultyArchiveButLetsNoDamagedChapterIn) {
    ShareAnna();
    const auto before = FilesUnder(devices[0] / "Profiles");
    // In the first five cases something beside Anna's chapter is wrong, and her own copy replaces
    // the record. In the last two the chapter itself is damaged or gone, and the record stays.
    // These stand at the end because Tamper starts from the record in place, which after a failure
    // is the damaged one.
    const std::pair<Result, std::function<void(Entries&)>> cases[] = {
        {Result::SuccessRepaired, [](Entries& entries) { entries.back().path = "in/Profile"; }},
        {Result::SuccessRepaired, [](Entries& entries) { entries.back().bytes = Envelope(R"({"folderName":""})"); }},
        {Result::SuccessRepaired,
         [](Entries& entries) {
             entries.push_back({"../../escape", "x"});
         }},
        {Result::SuccessRepaired,
         [](Entries& entries) {
             entries.push_back({"Data/1_a_b", "x"});
         }},
        {Result::SuccessRepaired,
         [](Entries& entries) {
             entries.push_back({"Data/2_Progress", "x"});
         }},
        {Result::Failure, [](Entries& entries) { entries.front().bytes += "x"; }},
        {Result::Failure, [](Entries& entries) { entries = {entries.back()}; }}};
    for (const auto& [result, change] : cases) {
        // The name claims progress 9 against the device's 2, so the device has a reason to fetch
        // the archive.
        Tamper(anna + "_1_9", change);
        EXPECT_EQ(Synchronise(), result);
        EXPECT_EQ(FilesUnder(devices[0] / "Profiles"), before);
        EXPECT_THAT(Records(), ElementsAre(anna + (result == Result::Failure ? "_1_9" : "_1_2")));
    }
}

TEST_F(CloudSync, TakesANewProfileOnlyWithEveryBlockSound) {
    ShareAnna();
    const auto record = shared / "Records/" + Records().at(0);
    const auto sound = disk.Read(record);
    const TempFolder fresh;
    // The first damage breaks a block's envelope. The second has a proper envelope around 2 << 20
    // = 2,097,152 characters, so it must be refused for its contents and not for its wrapping.
    for (const auto& damage : std::initializer_list<std::function<void(Entries&)>>{
             [](Entries& entries) { entries.front().bytes += "x"; },
             [](Entries& entries) { entries.front().bytes = Envelope(std::string(2 << 20, 'x')); }}) {
        // Puts the sound archive back, so that each round has one damage only.
        disk.Replace(record, sound);
        Tamper(anna + "_1_2", damage);
        SwitchOn(fresh);
        EXPECT_EQ(Synchronise(), Result::Failure);
        EXPECT_THAT(FilesUnder(fresh / "Profiles/ProfileLists"), IsEmpty());
        EXPECT_THAT(Records(), ElementsAre(anna + "_1_2"));
    }
    disk.Replace(record, sound);
    EXPECT_EQ(Synchronise(), Result::Success);
    EXPECT_EQ(DoorOf("Anna", 1), 2);
}

TEST_F(CloudSync, AChapterStartedAfreshByItsGraphOutranksItsOldRecord) {
    ShareAnna();
    // Needed so that checkpoints, and the fresh start below, upload from within the game.
    Synchronise();
    for (const char* flags : {R"("Progress")", R"("Everything")"}) {
        Profiles().ActivateAnotherProfile("Anna");
        OpenChapter(
            1,
            fmt::format(
                R"("CoreTimingManager": {{}}, "GraphicalLogicHandler": {{"graphs": {{"on": {{"afresh": {{"type": "InitPersistence",
                                       "flags": {}}}}}}}}},)",
                flags));
        ReachCheckPoint();
        // The fresh start must not meet the checkpoint's upload still running, or its own would be
        // refused.
        ASSERT_TRUE(RunUntil([] { return !Manager().IsSynchronizing(); }));
        Find<GraphicalLogicHandler>("Managers")->OnReceiveSignal(Manager(), "afresh", false);
        ASSERT_TRUE(RunUntil([] { return !Manager().IsSynchronizing(); }));
        SwitchOn(1);
        EXPECT_EQ(Synchronise(), Result::Success);
        // Device 1 had progress of its own, yet the chapter begun afresh wins with 0. Comparing
        // the numbers alone would have kept the old progress.
        EXPECT_EQ(DoorOf("Anna", 1), 0) << flags;
        SwitchOn(0);
        Synchronise();
    }
}

TEST_F(CloudSync, AChapterUploadLeavesARecordOfImpossibleProgressAlone) {
    ShareAnna();
    Synchronise();
    // The name claims a progress near the top of 32 bits. The upload must fail once and neither
    // overwrite nor remove the record.
    Tamper(anna + "_1_fffffffe");
    std::vector<Result> inGame;
    Manager().OnInGameSynchronisationFinished.Join(&Manager(), [&](Result result) { inGame.push_back(result); });
    Advance("Anna", 1, 1);
    EXPECT_THAT(inGame, ElementsAre(Result::Failure));
    EXPECT_THAT(Records(), ElementsAre(anna + "_1_fffffffe"));
}

TEST_F(CloudSync, AProfileThatCannotBeWrittenDownIsTakenLater) {
    ShareAnna();
    const TempFolder fresh;
    SwitchOn(fresh);
    for (const char* part : {"Data", "Profile"}) {
        disk.Break(part);
        EXPECT_EQ(Synchronise(), Result::Failure) << part;
        disk.Mend();
        // Marked as synchronised but not on disk, she would be taken for deleted at the next
        // attempt and lose her record.
        EXPECT_FALSE(CloudManager::ExistsProfileWasSynchronisedByFlag(CreateSipHashFromString("Anna"))) << part;
        EXPECT_THAT(Records(), ElementsAre(anna + "_1_2")) << part;
    }
    EXPECT_EQ(Synchronise(), Result::Success);
    EXPECT_EQ(DoorOf("Anna", 1), 2);
}

TEST_F(CloudSync, AnswersEachRequestOnceWhenRefusalsComeInsideTheCall) {
    ShareAnna();
    Advance("Bert", 1, 1);
    std::vector<Result> inGame;
    Manager().OnInGameSynchronisationFinished.Join(&Manager(), [&](Result result) { inGame.push_back(result); });
    Manager().SynchroniseInMenu();
    // The menu's synchronisation is still running, so this one is answered at once with
    // StyllRunning.
    Manager().SynchroniseInGame(Profiles().CurrentProfile()->folderName);
    RunFrames(2);
    // Signs out while requests are under way. The menu's synchronisation must still come to an
    // end.
    service->SignOut();
    EXPECT_TRUE(RunUntil([] { return !Manager().IsSynchronizing(); }));
    Manager().SynchroniseInGame(Profiles().CurrentProfile()->folderName);
    // No frame has run since the last call, so its failure was delivered inside the call itself.
    EXPECT_THAT(inGame, ElementsAre(Result::StyllRunning, Result::Failure));
}

TEST_F(CloudSync, ARestoredBackupWinsOverTheCloud) {
    ShareAnna();
    // The backup holds progress 2, while the cloud then reaches 2 + 3 = 5. Restoring has to remove
    // the record, because the next merge would otherwise bring the 5 back.
    BackupManager::Instance()->createBackup();
    Advance("Anna", 1, 3);
    Synchronise();
    BackupManager::Instance()->loadBackup(BackupManager::Instance()->getBackupDirectories().at(0), {});
    EXPECT_TRUE(RunUntil([] { return !Manager().IsSynchronizing(); }));
    EXPECT_THAT(Records(), IsEmpty());
    EXPECT_EQ(Synchronise(), Result::Success);
    EXPECT_THAT(Records(), ElementsAre(anna + "_1_2"));
}

TEST_F(CloudSync, AFailedRestoreKeepsTheProfilesAndLeavesTheCloudAlone) {
    ShareAnna();
    BackupManager::Instance()->createBackup();
    const auto backup = BackupManager::Instance()->getBackupDirectories().at(0);
    Advance("Anna", 1, 1);
    const auto records = Records();
    // The backup cannot be read, so the restore fails. The cloud must not be cleared in advance,
    // and the progress of 3 on the device must survive.
    disk.Break(backup);
    BackupManager::Instance()->loadBackup(backup, {});
    disk.Mend();
    RunFrames(3);
    EXPECT_FALSE(Manager().IsSynchronizing());
    EXPECT_EQ(Records(), records);
    EXPECT_EQ(DoorOf("Anna", 1), 3);
}

TEST_F(CloudSync, SlowRandomPlayAndFaultsLoseNoProgress) {
    // A fixed seed gives the same sequence of play and faults in every run, so a failure can be
    // repeated.
    std::mt19937 random(1);
    std::map<std::pair<std::string, int>, float> farthest;
    const std::string names[] = {"Anna", "Bert", "Cleo"};
    SwitchOn(0);
    for (int step = 0; step < 400; ++step) {
        if (random() % 3 == 0) SwitchOn(random() % 2);
        if (random() % 3 == 0) service->requestsBeforeDrop = random() % 10;
        if (random() % 2 == 0) {
            const auto& name = names[random() % 3];
            const int chapter = random() % 3;
            Advance(name, chapter, 1);
            // Keeps the maximum, because the device that is running may not have the farthest
            // progress yet.
            farthest[{name, chapter}] = std::max(farthest[{name, chapter}], ValueOf("Door").Value());
        } else {
            // Lets the disk fail somewhere within the synchronisation, with one of two kinds of
            // fault.
            disk.StrikeAfter(random() % 200, static_cast<FaultyFileSystem::Fault>(random() % 2));
            Synchronise();
            if (disk.Mend()) SwitchOn(random() % 2);
        }
    }
    // Three calm rounds bring both devices level: device 0 uploads, device 1 merges and uploads in
    // turn, and device 0 fetches what only device 1 had.
    for (const int device : {0, 1, 0}) {
        SwitchOn(device);
        EXPECT_EQ(Synchronise(), Result::Success);
    }
    for (const int device : {0, 1}) {
        SwitchOn(device);
        for (const auto& [place, door] : farthest) EXPECT_EQ(DoorOf(place.first, place.second), door) << place.first;
    }
}

TEST_F(CloudSync, SlowMutatedRecordsWriteNothingOutsideTheirProfile) {
    ShareAnna();
    const auto archive = disk.Read(shared / "Records/" + Records().at(0));
    // Anna's is the one profile folder on device 0, and all that a record brings must stay below
    // it.
    const auto folder = "Profiles/ProfileLists/" + disk.List(devices[0] / "Profiles/ProfileLists").at(0) + "/";
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        for (const auto& name : Records()) disk.Remove(shared / "Records/" + name);
        auto bytes = archive;
        auto name = anna + "_1_9";
        // Of every four rounds the first changes the name only, the second both name and bytes,
        // and the other two the bytes only.
        if (round % 4 != 0) bytes[random() % bytes.size()] = static_cast<char>(random());
        // Inserts or replaces one character within or right after "_1_9". The two hashes stay
        // whole, so the record still counts as Anna's.
        if (round % 4 <= 1) name.replace(anna.size() + random() % 5, random() % 2, 1, "_f0 +-"[random() % 6]);
        shared.Put("Records/" + name, bytes);
        Synchronise();
        for (const auto& [path, content] : FilesUnder(devices[0].Path())) {
            EXPECT_THAT(path, AnyOf(StartsWith(folder), "Settings.json"));
        }
    }
    // Damaged archives that claimed progress 9 came by 300 times, and the 2 on the device must
    // have outlasted them.
    EXPECT_EQ(DoorOf("Anna", 1), 2);
}

}  // namespace
}  // namespace KVT::Zelph::Core::Managers
