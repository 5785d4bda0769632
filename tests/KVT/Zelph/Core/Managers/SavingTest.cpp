/*
 * Tests what becomes of progress, profiles, achievements, settings and backups on disk and after a
 * reload, when files are whole, damaged, out of reach or cut off in mid-action. The value node
 * Door serves as a counter: a checkpoint raises it by one, so its value after a load tells which
 * checkpoint was read back. Play starts over from the files, whereas OpenChapter still sees what
 * could not be written and is kept in memory, so the choice between them decides what a test
 * proves. The crash tests at the end repeat one action with the fault moved one file call further
 * each time.
 */
#include "Support/SavingTest.h"

#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Files/Path.h"
#include "Engine/Services/Achievements.h"
#include "Engine/Services/KeptFiles.h"
#include "Engine/Services/KeyValueStore.h"
#include "Engine/Services/Service.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Managers/BackupManager.h"
#include "KVT/Zelph/Core/Managers/CheckPointManager.h"
#include "KVT/Zelph/Core/Managers/CloudManager.h"
#include "KVT/Zelph/Core/Managers/PersistenceManager.h"
#include "KVT/Zelph/Core/Managers/TimeAndCloudProgressManager.h"

namespace KVT::Zelph::Core::Managers {
namespace {

using namespace Engine;
using namespace testing;
using General::Helpers::PersistenceHelper::saveData;
using Flags = Profile::ProfileDataFlagsEnum;
using Added = ProfileManager::AddProfileResultEnum;

using CheckPoints = SavingTest;

TEST_F(CheckPoints, SaveProgressForTheProfileAndChapterOnly) {
    Play();
    ValueOf("Lamp").SetValue(0.5f);
    EXPECT_EQ(Saved("Data/1_Progress"), "");
    ReachCheckPoint();
    // The 2 comes after the checkpoint and is never saved, so the next Play must bring back 0.5.
    ValueOf("Lamp").SetValue(2);

    Play();
    EXPECT_EQ(ValueOf("Door").Value(), 1);
    EXPECT_EQ(ValueOf("Lamp").Value(), 0.5f);
    // Progress belongs to one profile in one chapter: Anna in chapter 2 and Bert in chapter 1 both
    // begin with Door at 0.
    Play("Anna", 2);
    EXPECT_EQ(ValueOf("Door").Value(), 0);
    Play("Bert");
    EXPECT_EQ(ValueOf("Door").Value(), 0);
}

TEST_F(CheckPoints, CountGameTimeAndVersionsOnce) {
    Play();
    CheckPointManager::Instance()->activateReceiveValueNodeChanges();
    RunSeconds(2);
    ReachCheckPoint();
    // At scale 0 a real second adds no game time, so the total stays near 2 s, while the second
    // checkpoint still raises the version at the end of the file to 2.
    Time::SetScale(0);
    RunSeconds(1);
    ReachCheckPoint();
    EXPECT_THAT(Saved("Data/1_TimeAndCloudProgress"), EndsWith("\n2"));
    EXPECT_NEAR(TimeAndCloudProgressManager::TotalTimePlayed(), 2, 0.05);

    // The text is the number of blocks, the length of the block, then the block: "250,5\n3" has 7
    // characters and holds 250.5 s and version 3. The comma is read as a decimal point, and the
    // total over both chapters is 2 + 250.5 = 252.5.
    saveData("1\n7\n250,5\n3", Profiles().getCurrentProfilePath("Data/2_TimeAndCloudProgress"));
    EXPECT_NEAR(TimeAndCloudProgressManager::TotalTimePlayed(), 252.5, 0.05);
    saveData("1\n3\nabc", Profiles().getCurrentProfilePath("Data/2_TimeAndCloudProgress"));
    // A time that is no number counts as a huge one, not as 0.
    EXPECT_GE(TimeAndCloudProgressManager::TotalTimePlayed(), 9999999);
}

TEST_F(CheckPoints, RestartSavesOnceAndGoesOnListening) {
    Play();
    ReachCheckPoint();
    ValueOf("Gate").SetValue(1);
    PersistenceManager::Instance()->restartChapter();
    // One block of three characters, "0\n3": the restart puts the time back to 0 but takes the
    // version on instead of beginning it again.
    EXPECT_EQ(Saved("Data/1_TimeAndCloudProgress"), "1\n3\n0\n3");

    // Door ends at 1 and not 2 because the restart cleared the first checkpoint, and it is saved
    // at all only if changes are still listened to after the restart.
    ReachCheckPoint();
    Play();
    EXPECT_EQ(ValueOf("Door").Value(), 1);
    EXPECT_EQ(ValueOf("Gate").Value(), 0);
}

TEST_F(CheckPoints, ADamagedBlockIsResetAndAShortOneLoadsInPart) {
    Play();
    ReachCheckPoint();
    const auto path = Profiles().getCurrentProfilePath("Data/1_Progress");
    const auto story = General::Helpers::PersistenceHelper::LoadObjectData(path)->front();
    // Puts 7 in both values before loading, so that the pair tells three outcomes apart: loaded
    // (1), left alone (7) and reset (0). Listening is turned off first, or the 7s would count as
    // changes of the story.
    const auto reload = [] {
        CheckPointManager::Instance()->deactivateReceiveValueNodeChanges();
        ValueOf("Door").SetValue(7);
        ValueOf("Lamp").SetValue(7);
        PersistenceManager::Instance()->loadBlocks({});
        return std::pair(ValueOf("Door").Value(), ValueOf("Lamp").Value());
    };

    // Only the first block is written back, under its true length, so Door comes from it and Lamp
    // keeps its 7.
    saveData(fmt::format("1\n{}\n{}", story.size(), story), path);
    EXPECT_THAT(reload(), Pair(1, 7));
    // One byte more than the header states, and the block is not used even in part: both values go
    // to 0.
    disk.Append(path, "x");
    EXPECT_THAT(reload(), Pair(0, 0));
}

TEST_F(CheckPoints, AFileThatCannotBeReachedIsNeitherMissingNorSavedOver) {
    using General::Helpers::PersistenceHelper::loadData;
    Play();
    ReachCheckPoint();
    const auto path = Profiles().getCurrentProfilePath("Data/1_Progress");
    disk.Break("1_Progress");
    bool exists = false;
    // A file out of reach gives empty text just as a missing one does, and only `exists` tells
    // them apart. Code that looked at the text alone would take saved progress for none.
    EXPECT_EQ(loadData(path, exists), "");
    EXPECT_TRUE(exists);
    ReachCheckPoint();
    EXPECT_NO_THROW(OpenChapter());
    EXPECT_EQ(ValueOf("Door").Value(), 2);
    disk.Mend();
    // Play drops the 2 held in memory and reads the file, which still has the 1 from before the
    // break.
    Play();
    EXPECT_EQ(ValueOf("Door").Value(), 1) << "kept in memory only";
}

/// The ways in which a disk stops taking saves: full, or its folders replaced by files.
TEST_F(CheckPoints, KeepWhatCannotBeSavedAndTellWhyOnce) {
    using General::Helpers::PersistenceHelper::TakeUnsavedNotice;
    using General::Helpers::PersistenceHelper::UnsavedReason;
    for (const bool full : {true, false}) {
        // Each round has a profile of its own, "Anna1" for the full disk and "Anna0" for the
        // replaced folder.
        Play("Anna" + std::to_string(full));
        ReachCheckPoint();
        if (full) {
            disk.StrikeAfter(0, FaultyFileSystem::Fault::Full);
        } else {
            // With a file named Profiles in the folder's place, no folder can be made beneath it,
            // so saves fail until it is removed.
            disk.RemoveTree(saveFolder / "Profiles");
            saveFolder.Put("Profiles", "not a folder");
        }
        ReachCheckPoint();
        // The profile's own file cannot be written either, so its flag has to be kept along with
        // the progress.
        auto flagged = Profiles().CurrentProfile();
        flagged->SetBitOnProfileDataFlag(Flags::CH1_FINISHED, true);
        Profiles().saveProfile();
        EXPECT_EQ(TakeUnsavedNotice(), full ? UnsavedReason::Full : UnsavedReason::Missing);
        EXPECT_EQ(TakeUnsavedNotice(), std::nullopt) << "told once";

        OpenChapter();
        ReachCheckPoint();
        OpenChapter();
        EXPECT_EQ(ValueOf("Door").Value(), 3);
        EXPECT_TRUE(Profiles().CurrentProfile()->IsSetProfileDataFlag(Flags::CH1_FINISHED));
        // The checkpoint after the first notice failed too, but the same trouble is not told again
        // while it lasts.
        EXPECT_EQ(TakeUnsavedNotice(), std::nullopt);

        disk.Mend();
        // Mend ends the injected faults, but this file was really written and has to be removed as
        // well.
        if (!full) disk.Remove(saveFolder / "Profiles");
        ValueOf("Lamp").SetValue(1);
        ReachCheckPoint();
        // Gives up what is in memory, so that Door and the flag can come only from the disk. The 4
        // counts the round's checkpoints: one before the fault, two during it and one after.
        Restart();
        OpenChapter();
        Profiles().ActivateAnotherProfile("Anna" + std::to_string(full));
        OpenChapter();
        EXPECT_EQ(ValueOf("Door").Value(), 4) << full;
        EXPECT_TRUE(Profiles().CurrentProfile()->IsSetProfileDataFlag(Flags::CH1_FINISHED)) << full;
        TakeErrors();
    }
}

/// The achievements are the platform's file, but what cannot be saved of them is kept and told of as progress is.
TEST_F(CheckPoints, KeepAchievementsThatCannotBeSavedAndTellWhy) {
    using General::Helpers::PersistenceHelper::TakeUnsavedNotice;
    using General::Helpers::PersistenceHelper::UnsavedReason;
    const auto earn = [this](const std::string& id) {
        Service<Achievements>().Report(id, 100, [](bool) {});
        RunFrames();
    };
    // Indexing the returned map gives empty text when there is no such file, so a missing file
    // fails the comparison and throws nothing.
    const auto achievements = [this] { return FilesUnder(saveFolder.Path())["Achievements.json"]; };
    Play();
    ReachCheckPoint();
    disk.Break("Achievements.json");
    earn("Eagle Eye");
    ReachCheckPoint();
    EXPECT_EQ(TakeUnsavedNotice(), UnsavedReason::Failed) << "though the progress was saved";
    disk.Mend();
    // Nothing new is earned here: the checkpoint itself tries again to write what was kept.
    ReachCheckPoint();
    EXPECT_EQ(achievements(), R"({"Eagle Eye":"100"})");
    EXPECT_EQ(TakeUnsavedNotice(), std::nullopt);

    disk.StrikeAfter(0, FaultyFileSystem::Fault::Full);
    earn("Green Thumb");
    ReachCheckPoint();
    EXPECT_EQ(TakeUnsavedNotice(), UnsavedReason::Full);
    disk.Mend();
    ReachCheckPoint();
    Restart();
    EXPECT_EQ(achievements(), R"({"Eagle Eye":"100","Green Thumb":"100"})") << "earned on the full disk";
    TakeErrors();
}

TEST_F(CheckPoints, JoinAchievementsEarnedWhileTheirFileCannotBeReadToIt) {
    using General::Helpers::PersistenceHelper::UnsavedReason;
    const auto earn = [this](const std::string& id, double progress) {
        Service<Achievements>().Report(id, progress, [](bool) {});
        RunFrames();
    };
    const auto achievements = [this] { return FilesUnder(saveFolder.Path())["Achievements.json"]; };
    saveFolder.Put("Achievements.json", R"({"Eagle Eye":"40","Ghost":"100"})");
    disk.Break("Achievements.json");
    Play();
    earn("Eagle Eye", 100);
    earn("Ghost", 30);
    earn("Owl", 100);
    ReachCheckPoint();
    // While the file cannot be read it is not written either, since the new values alone would
    // wipe out the stored ones.
    EXPECT_EQ(achievements(), R"({"Eagle Eye":"40","Ghost":"100"})");
    EXPECT_EQ(General::Helpers::PersistenceHelper::TakeUnsavedNotice(), UnsavedReason::Failed);
    disk.Mend();
    ReachCheckPoint();
    // The higher progress wins for each achievement: Eagle Eye rises from 40 to 100, Ghost stays
    // at 100 although 30 was reported, and Owl is added.
    EXPECT_EQ(achievements(), R"({"Eagle Eye":"100","Ghost":"100","Owl":"100"})");
    EXPECT_FALSE(KeptFiles::Any());
}

TEST_F(CheckPoints, LetSettingsChangedWhileTheirFileCannotBeReadWinOverIt) {
    const auto settings = [this] { return FilesUnder(saveFolder.Path())["Settings.json"]; };
    const std::string stored = R"({"AUTOMATIC_AUTHENTICATION_ENABLED":"1","ENABLE_CLOUD":"1","Old":"1"})";
    saveFolder.Put("Settings.json", stored);
    disk.Break("Settings.json");
    Play();
    // Reading a setting while its file is out of reach must not count as changing it: the stored
    // "1" still stands at the end.
    CloudManager::EnableCloud();
    CloudManager::SetAutomaticAuthenticationEnabled(false);
    // A removal is a change too, so "Old" must not come back from the file when the two are
    // joined.
    KeyValueStore::Current().Remove("Old");
    ReachCheckPoint();
    EXPECT_EQ(settings(), stored);
    disk.Mend();
    ReachCheckPoint();
    EXPECT_EQ(settings(), R"({"AUTOMATIC_AUTHENTICATION_ENABLED":"0","ENABLE_CLOUD":"1"})");
    EXPECT_TRUE(CloudManager::EnableCloud());
}

using PlayerProfiles = SavingTest;

TEST_F(PlayerProfiles, AreJudgedByTheFirstRuleThatApplies) {
    OpenChapter();
    // The entries build on one another, so their order matters. "  Anna  " is stored trimmed,
    // which makes "Anna" a duplicate, while "anna" differs in case and gets in as the third
    // profile. "!" then finds the list full, yet " " is still called empty, so emptiness is judged
    // before fullness.
    for (const auto& [name, result] : {std::pair{"  Anna  ", Added::Succefull},
                                       {"Anna", Added::DuplicitName},
                                       {"An:na", Added::WrongCharacters},
                                       {"sixteen letters!", Added::NameTooLong},
                                       {"fourteen chars𝄞", Added::NameTooLong},
                                       {"žžžžžžžžžžžžžžž", Added::Succefull},
                                       {"anna", Added::Succefull},
                                       {"!", Added::TooManyProfiles},
                                       {" ", Added::EmptyName}}) {
        // Length is not counted in bytes: the ž letters take two each in UTF-8 and still fit. The
        // clef takes two UTF-16 units, which brings "fourteen chars𝄞" to 16, as long as "sixteen
        // letters!".
        EXPECT_EQ(Profiles().AddNewPlayerProfile(name, false), result) << name;
    }
    // With false as the second argument a profile is added without becoming the current one.
    EXPECT_FALSE(Profiles().CurrentProfile());
    Profiles().ActivateAnotherProfile("Anna");
    EXPECT_EQ(Saved("Profile"), R"({"profileName":"Anna","folderName":")" + Profiles().CurrentProfile()->folderName +
                                    R"(","profileDataFlags":0,"profileDataFlagsNonSynchronize":1})");
    EXPECT_EQ(Profile::ProfileContainer::GetFinishFlagByChapter(Persistence::ChapterPrefix::CH5), Flags::CH5_FINISHED);
}

TEST_F(PlayerProfiles, OneDeletedWhileItsFolderIsGoneStaysDeleted) {
    Play();
    ReachCheckPoint();
    disk.RemoveTree(saveFolder / "Profiles");
    saveFolder.Put("Profiles", "not a folder");
    // This checkpoint can only be kept in memory. Removing the profile must drop that as well, or
    // a later save would write Anna again once the folder can be made.
    ReachCheckPoint();
    EXPECT_EQ(Profiles().RemovePlayerProfile("Anna"), ProfileManager::RemoveProfileResultEnum::Succefull);

    disk.Remove(saveFolder / "Profiles");
    OpenChapter();
    EXPECT_THAT(Profiles().ProfileNames(), IsEmpty());
    EXPECT_EQ(Profiles().AddNewPlayerProfile("Bert", true), Added::Succefull);
    EXPECT_THAT(FilesUnder(saveFolder / "Profiles"), SizeIs(1)) << "the deleted profile was written again";
    TakeErrors();
}

TEST_F(PlayerProfiles, DamagedOnesTakeAPlaceAndReachNothingOutside) {
    // Three kinds of damage: a folder name that leads outside, JSON that breaks off, and bare text
    // put there without saveData. Each is listed under an empty name, so all three places are
    // taken and Anna is refused.
    saveData(R"({"profileName":"Evil","folderName":".."})", saveFolder / "Profiles/ProfileLists/a/Profile");
    saveData(R"({"profileName":)", saveFolder / "Profiles/ProfileLists/b/Profile");
    saveFolder.Put("Profiles/ProfileLists/c/Profile", "torn");
    OpenChapter();
    EXPECT_THAT(Profiles().ProfileNames(), ElementsAre("", "", ""));
    EXPECT_EQ(Profiles().AddNewPlayerProfile("Anna", true), Added::TooManyProfiles);
    EXPECT_EQ(Profiles().RemovePlayerProfile("Evil"), ProfileManager::RemoveProfileResultEnum::NotFound);
    // Joined to the profiles' path, ".." would mean the folder above, so nothing may be deleted
    // for it.
    EXPECT_FALSE(Profiles().DeletePlayerProfileFolderIfExist(".."));
    EXPECT_EQ(FilesUnder(saveFolder / "Profiles").size(), 3);
}

TEST_F(PlayerProfiles, LiveWhereTheirFilesLieAndCopiesGiveWay) {
    Play();
    ReachCheckPoint();
    const auto anna = Profiles().getCurrentProfilePath("");
    Profiles().AddNewPlayerProfile("Bert", false);
    // The lowest and highest names of this form, so that one copy sorts before Anna's folder and
    // one after it, whatever hers is called.
    const std::string first = "00000000-0000-0000-0000-000000000000", last = "ffffffff-ffff-ffff-ffff-ffffffffffff";
    // The copies carry Anna's Profile file, which names her folder and not the one they lie in.
    for (const auto& copy : {first, last}) disk.CopyTree(anna, Profiles().getProfilesPath(copy));
    const auto annasData = FilesUnder(anna);

    OpenChapter();
    EXPECT_THAT(Profiles().ProfileNames(), UnorderedElementsAre("Anna", "Bert")) << "copies give way to Anna";
    for (const auto& copy : {first, last}) {
        EXPECT_EQ(FilesUnder(Profiles().getProfilesPath(copy)), annasData) << "a copy that is not listed is left alone";
    }

    disk.RemoveTree(anna);
    OpenChapter();
    EXPECT_THAT(Profiles().ProfileNames(), UnorderedElementsAre("Anna", "Bert")) << "one copy takes her place";
    // Of two copies the lower name wins, and the folder it really lies in replaces the one its
    // file named, in memory and on disk. Without that the next checkpoint would make Anna's
    // removed folder again.
    ASSERT_EQ(Profiles().CurrentProfile()->folderName, first);
    bool exists = false;
    EXPECT_THAT(General::Helpers::PersistenceHelper::loadData(Profiles().getProfilesPath(first + "/Profile"), exists),
                HasSubstr(first));
    ReachCheckPoint();
    EXPECT_FALSE(disk.IsFolder(anna)) << "a copy's checkpoint went to the folder that its file named";
    // The copy was taken with Door at 1, and the checkpoint just reached adds one.
    EXPECT_THAT(Saved("Data/1_Progress"), HasSubstr("Door\n2"));
    EXPECT_EQ(FilesUnder(Profiles().getProfilesPath(last)), annasData);
}

TEST_F(PlayerProfiles, AreAllListedWithWhatStandsForADamagedFileAndKeepTheirFolders) {
    OpenChapter();
    for (const char* name : {"Anna", "Bert", "Cleo"}) Profiles().AddNewPlayerProfile(name, false);
    Profiles().ActivateAnotherProfile("Anna");
    // A copy's folder whose name is no profile's sorts first, where it once pushed Cleo off the list.
    disk.CopyTree(Profiles().getCurrentProfilePath(""), Profiles().getProfilesPath("0 copy"));
    // For '1' this gives the folder "11111111-0000-0000-0000-000000000000".
    const auto inside = [](char digit) {
        return Profiles().getProfilesPath(std::string(8, digit) + "-0000-0000-0000-000000000000");
    };
    disk.MakeFolders(inside('1') + "/Profile");
    disk.MakeFolders(inside('2'));
    // Opening a pipe to read waits for a writer, and there is none, so a loader that simply opened
    // it would hang.
    ASSERT_EQ(mkfifo((inside('2') + "/Profile").c_str(), 0666), 0);
    disk.MakeFolders(inside('3'));
    ASSERT_EQ(symlink("nowhere", (inside('3') + "/Profile").c_str()), 0);
    const auto before = FilesUnder(saveFolder / "Profiles");

    for (int reload = 0; reload < 2; ++reload) {
        OpenChapter();
        // The four empty names stand for "0 copy" and for the folder, the pipe and the link in
        // place of a Profile file. Loading lists more than three profiles, though adding is
        // refused from three on.
        EXPECT_THAT(Profiles().ProfileNames(), UnorderedElementsAre("Anna", "Bert", "Cleo", "", "", "", ""));
        EXPECT_EQ(Profiles().AddNewPlayerProfile("Dora", false), Added::TooManyProfiles);
    }
    EXPECT_EQ(FilesUnder(saveFolder / "Profiles"), before);
    for (const char digit : {'1', '2', '3'}) {
        // Links::Keep asks about the entry itself. Followed, the link in '3' leads nowhere and
        // would seem missing even when untouched.
        EXPECT_NE(disk.Status(inside(digit) + "/Profile", FileSystem::Links::Keep).kind, FileStatus::Kind::Missing);
    }
    EXPECT_EQ(Profiles().RemovePlayerProfile("Cleo"), ProfileManager::RemoveProfileResultEnum::Succefull);
    EXPECT_THAT(Profiles().ProfileNames(), UnorderedElementsAre("Anna", "Bert", "", "", "", ""));
}

TEST_F(PlayerProfiles, TheCurrentOneFollowsAReload) {
    Play();
    // A copy, so that the flag reaches the file but not the profile in memory, and only the reload
    // can bring it in.
    auto merged = *Profiles().CurrentProfile();
    merged.SetBitOnProfileDataFlag(Flags::CH1_PLAY, true);
    saveData(merged.ToJsonText(), Profiles().getCurrentProfilePath("Profile"));
    Profiles().LoadProfilesList("");
    EXPECT_TRUE(Profiles().CurrentProfile()->IsSetProfileDataFlag(Flags::CH1_PLAY));

    disk.RemoveTree(Profiles().getCurrentProfilePath(""));
    Profiles().LoadProfilesList("Anna");
    // The reload finds no folder for Anna, after which neither saving the profile nor a checkpoint
    // may make one anew.
    Profiles().saveProfile();
    ReachCheckPoint();
    EXPECT_THAT(FilesUnder(saveFolder / "Profiles"), IsEmpty());
}

TEST_F(PlayerProfiles, OneWhoseProgressIsKeptStaysListedWhateverBecameOfItsFolder) {
    Play();
    ReachCheckPoint();
    const auto folder = Profiles().getCurrentProfilePath("");
    disk.RemoveTree(folder);
    // A file under the folder's own name blocks every save into it, so the second checkpoint
    // exists only in memory and the profile has to be listed from there.
    disk.Write(folder, "not a folder");
    ReachCheckPoint();
    for (int reload = 0; reload < 2; ++reload) {
        OpenChapter();
        ASSERT_TRUE(Profiles().CurrentProfile()) << reload;
        EXPECT_EQ(Profiles().CurrentProfile()->profileName, "Anna");
        EXPECT_EQ(ValueOf("Door").Value(), 2);
        Profiles().LoadProfilesList("");
        EXPECT_THAT(Profiles().ProfileNames(), ElementsAre("Anna"));
    }
    disk.Remove(folder);
    ReachCheckPoint();
    Play();
    EXPECT_EQ(ValueOf("Door").Value(), 3) << "written once the folder could be made again";

    // Its file was there when its progress began to be kept, and so was not kept with it.
    disk.Break("1_Progress");
    ReachCheckPoint();
    disk.Mend();
    disk.RemoveTree(folder);
    OpenChapter();
    EXPECT_THAT(Profiles().ProfileNames(), ElementsAre("")) << "what is kept is listed, though nothing names it";
    TakeErrors();
}

class Backups : public SavingTest {
public:
    static BackupManager& Manager() { return *BackupManager::Instance(); }

    // Lets real time pass while game time stands still, in frames of `step`: 598 s at 0.1 take
    // about 5980 frames. The scale stays at 0 and the frame time at `step` afterwards, so a caller
    // that needs other values must set them.
    void Pause(int seconds, float step = 0.1f) {
        Time::SetScale(0);
        frameTime = step;
        const float end = Time::RealNow() + seconds;
        while (Time::RealNow() < end) RunFrames();
    }
};

TEST_F(Backups, ComeEveryTenMinutesAndTheOldestGoes) {
    Play();
    Pause(598);
    ReachCheckPoint();
    EXPECT_THAT(Manager().getBackupDirectories(), IsEmpty());
    // A backup is made by a checkpoint once the time is up: 598 s are too few, 601 s are enough,
    // and then the wait begins again, so one second later none is added.
    Pause(3);
    ReachCheckPoint();
    const auto first = Manager().getBackupDirectories().at(0);
    EXPECT_EQ(FilesUnder(first), FilesUnder(saveFolder / "Profiles"));
    EXPECT_EQ(Path::Extension(first), "");
    Pause(1);
    ReachCheckPoint();
    EXPECT_THAT(Manager().getBackupDirectories(), SizeIs(1));

    for (int i = 0; i < 3; ++i) {
        Manager().createBackup();
        Pause(1);
    }
    // The checkpoint's backup and the three made here are four. Three are kept, so the first is
    // gone.
    EXPECT_THAT(Manager().getBackupDirectories(), AllOf(SizeIs(3), Not(Contains(first))));
}

/// Does something once undisturbed, then with a failure and with a death at each of its file calls.
class SlowCrashes : public Backups {
public:
    using Tree = std::map<std::string, std::string>;

    // Backup N is copied with Door at N, and the fourth checkpoint leaves the profiles at 4, so
    // Door tells which state was loaded. The whole folder is then put aside for Rewind.
    SlowCrashes() {
        Play();
        for (const char* name : {"1", "2", "3"}) {
            ReachCheckPoint();
            disk.CopyTree(saveFolder / "Profiles", saveFolder / "Backup/" + name);
        }
        ReachCheckPoint();
        disk.CopyTree(saveFolder.Path(), original.Path());
    }

    void Rewind() {
        disk.RemoveTree(saveFolder.Path());
        disk.CopyTree(original.Path(), saveFolder.Path());
        Play();
    }

    /// `unit` is what must be wholly old or wholly new, given the path of a file.
    void Strike(const std::function<void()>& action, const std::function<std::string(const std::string&)>& unit) {
        // Scratch is left out because an interrupted action may leave files there. It has to be
        // empty only after the next Play.
        const auto units = [&] {
            std::map<std::string, Tree> grouped;
            for (const auto& [path, bytes] : FilesUnder(saveFolder.Path())) {
                if (!path.starts_with("Scratch")) grouped[unit(path)][path] = bytes;
            }
            return grouped;
        };
        Rewind();
        const auto before = units();
        action();
        const auto after = units();
        // An action that changed nothing would pass the checks below without proving anything.
        ASSERT_NE(before, after);
        for (const auto fault : {FaultyFileSystem::Fault::Failure, FaultyFileSystem::Fault::Death}) {
            // Mend tells whether the fault struck. An action with 5 file calls is hit with `calls`
            // at 0 to 4, then runs through at 5, which ends the loop.
            for (int calls = 0, struck = true; struck; ++calls) {
                Rewind();
                disk.StrikeAfter(calls, fault);
                action();
                struck = disk.Mend();
                auto left = units();
                // A unit that vanished gets an empty tree, so that its loss is compared too. Of
                // gives an empty tree for a unit unknown before, which lets a new one be absent.
                for (const auto& [name, tree] : before) left.try_emplace(name);
                for (const auto& [name, tree] : left) {
                    // A backup taken after a failure copies what the profiles then were.
                    const bool copy = !before.contains(name) && name.starts_with("Backup/") &&
                                      Within(tree, name) == FilesUnder(saveFolder / "Profiles");
                    EXPECT_TRUE(tree == Of(before, name) || tree == Of(after, name) || copy) << name << " at " << calls;
                }
                // The units were compared before this, so Play cannot have mended them. After it,
                // Scratch must be empty, no profile may count as damaged, and Door must be at
                // least 1, the least that any backup holds.
                Play();
                EXPECT_THAT(FilesUnder(saveFolder / "Scratch"), IsEmpty()) << "at " << calls;
                EXPECT_THAT(Profiles().ProfileNames(), Not(Contains("")));
                EXPECT_GE(ValueOf("Door").Value(), 1);
            }
        }
    }

    /// Ten minutes after the last backup, so that the checkpoint takes one too.
    void ReachCheckPointAndBackUp() {
        Pause(600, 10);
        // Pause left frames of 10 s behind.
        frameTime = 1.f / 60;
        ReachCheckPoint();
    }

    static std::string EachFile(const std::string& path) { return path; }
    static Tree Of(const std::map<std::string, Tree>& units, const std::string& name) {
        return units.contains(name) ? units.at(name) : Tree();
    }
    /// The files of a tree by their paths inside one of its folders.
    static Tree Within(const Tree& tree, const std::string& folder) {
        // In "Backup/4/ProfileLists/a" the folder "Backup/4" and its slash take 9 characters,
        // which leaves "ProfileLists/a", the form that FilesUnder gives for the profiles folder.
        Tree inside;
        for (const auto& [path, bytes] : tree) inside[path.substr(folder.size() + 1)] = bytes;
        return inside;
    }
    /// The profiles folder, and each backup.
    static std::string EachFolder(const std::string& path) {
        // `sizeof "Backup"` is 7, as it counts the closing zero, and so equals the length of
        // "Backup/". The search thus passes the first slash: "Backup/1/x" gives "Backup/1" and
        // "Profiles/x" gives "Profiles", while a path without a slash stays whole.
        return path.substr(0, path.find('/', path.starts_with("Backup") ? sizeof "Backup" : 0));
    }

    TempFolder original;
};

TEST_F(SlowCrashes, LeaveACheckPointOldOrNew) {
    // A checkpoint may stop between two files, so each file is judged alone, but a backup is
    // judged as one.
    Strike([&] { ReachCheckPointAndBackUp(); },
           [](const std::string& path) { return path.starts_with("Backup") ? EachFolder(path) : path; });
}

TEST_F(SlowCrashes, LeaveANewProfileWholeOrAbsent) {
    Strike([] { Profiles().AddNewPlayerProfile("Bert", true); }, EachFile);
}

TEST_F(SlowCrashes, LeaveEveryBackupWhole) {
    Strike([] { Manager().createBackup(); }, EachFolder);
}

TEST_F(SlowCrashes, LeaveTheProfilesOldOrRestored) {
    Strike([&] { Manager().loadBackup(saveFolder / "Backup/1", {}); }, EachFolder);
    // Strike's last run went undisturbed, so what is open now is the first backup, with Door at 1
    // instead of 4.
    EXPECT_EQ(ValueOf("Door").Value(), 1);
}

}  // namespace
}  // namespace KVT::Zelph::Core::Managers
