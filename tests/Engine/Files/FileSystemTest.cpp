/*
 * Checks that changes to files and folders happen whole or not at all, and that links and pipes
 * are not followed or waited on. Tests of whole changes pass the change to ExpectWholeAtEveryCall,
 * which repeats it with a fault at a later file call each time. The others use DiskFileSystem on a
 * temporary folder, or a FaultyFileSystem that acts as a full disk. Scratch files lie beside
 * "kept", not in it, so leftovers there do not count as damage.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <future>

#include "Support/FaultyFileSystem.h"
#include "Support/TempFolder.h"

namespace Engine {
namespace {

using Fault = FaultyFileSystem::Fault;
using Tree = std::map<std::string, std::string>;
using testing::AnyOf;
using testing::ElementsAre;

/// Strikes each file call of the change in turn. The folder "kept" must then hold the old tree or the new one, and the
/// change must work when it is tried again.
void ExpectWholeAtEveryCall(const Tree& before, const Tree& after,
                            const std::function<void(FileSystem&, const TempFolder&)>& change) {
    for (const auto fault : {Fault::Failure, Fault::Death}) {
        // There is no upper bound here because the number of file calls is not known. The loop
        // ends at the first count that the change does not reach, when Mend reports that no fault
        // struck.
        for (int calls = 0;; ++calls) {
            const TempFolder root;
            for (const auto& [name, bytes] : before) root.Put("kept/" + name, bytes);
            FaultyFileSystem files;
            files.StrikeAfter(calls, fault);
            try {
                change(files, root);
                // A change that returns normally must be complete, even if a fault struck on the
                // way; the old tree is accepted only together with an error.
                EXPECT_EQ(FilesUnder(root / "kept"), after) << "no error at call " << calls;
            } catch (const FileError&) {
                EXPECT_THAT(FilesUnder(root / "kept"), AnyOf(before, after)) << "at call " << calls;
            }
            if (!files.Mend()) break;
            // The second try starts from whatever the interrupted one left behind, including
            // half-made scratch files.
            change(files, root);
            EXPECT_EQ(FilesUnder(root / "kept"), after) << "after call " << calls;
        }
    }
}

TEST(FileSystem, ReplacesAFileWhole) {
    ExpectWholeAtEveryCall({{"save", "old"}}, {{"save", "new text"}}, [](FileSystem& files, const TempFolder& root) {
        files.Replace(root / "kept/save", "new text", root / "scratch");
    });
}

TEST(FileSystem, ReplacesOverAndOverWithNoTrailOfLongerBytes) {
    const TempFolder root;
    DiskFileSystem disk;
    // The lengths go down and up in turn, so bytes left from a longer text would show behind a
    // shorter one, as would a file that was not emptied for "".
    for (const std::string_view bytes : {"the first and longest text", "short", "a text longer than that", "", "x"}) {
        disk.Replace(root / "kept/save", bytes, root / "scratch");
        EXPECT_EQ(disk.Read(root / "kept/save"), bytes);
    }
    disk.Write(root / "kept/save", "written over");
    // Without truncation the file would now read "cuttten over".
    disk.Write(root / "kept/save", "cut");
    EXPECT_EQ(disk.Read(root / "kept/save"), "cut");
}

TEST(FileSystem, LeavesAFileThatAlreadyHoldsTheBytes) {
    const TempFolder root;
    root.Put("kept/save", "same");
    FaultyFileSystem files;
    // Nothing that takes room can be done.
    files.StrikeAfter(0, Fault::Full);

    files.Replace(root / "kept/save", "same", root / "scratch");
    // One text has the same length but another letter, the next is a mere prefix. Comparing only
    // the length, or only the shared bytes, would take one of them for equal and not throw.
    EXPECT_THROW(files.Replace(root / "kept/save", "sane", root / "scratch"), FileError);
    EXPECT_THROW(files.Replace(root / "kept/save", "sam", root / "scratch"), FileError);
    EXPECT_EQ(FilesUnder(root / "kept"), (Tree{{"save", "same"}}));
}

TEST(FileSystem, ReplacesAFolderWhole) {
    ExpectWholeAtEveryCall({{"a", "old"}, {"in/b", "old"}}, {{"a", "new"}, {"c", "new"}},
                           [](FileSystem& files, const TempFolder& root) {
                               // The callback fills a folder set aside, which then takes the place
                               // of the old one. The new tree has no "in/b", so merging the two
                               // folders would fail the check.
                               files.ReplaceFolder(root / "kept", [&](const std::string& aside) {
                                   files.Write(aside + "/a", "new");
                                   files.Write(aside + "/c", "new");
                               });
                           });
}

TEST(FileSystem, DiscardsAFolderWhole) {
    ExpectWholeAtEveryCall({{"a", "old"}, {"in/b", "old"}}, {},
                           [](FileSystem& files, const TempFolder& root) { files.DiscardFolder(root / "kept"); });
}

TEST(FileSystem, CopiesAndRemovesWithoutFollowingLinks) {
    const TempFolder root;
    root.Put("outside/precious", "kept");
    root.Put("tree/in/b", "2");
    root.Put("tree/a", "1");
    // The link leads out of the tree. If the copy followed it, "deep/copy/link/precious" would be
    // listed; if the removal did, "outside/precious" would be missing.
    ASSERT_EQ(symlink((root / "outside").c_str(), (root / "tree/link").c_str()), 0);
    DiskFileSystem disk;

    disk.CopyTree(root / "tree", root / "deep/copy");
    disk.RemoveTree(root / "tree");

    EXPECT_THAT(disk.ListTree(root.Path()), ElementsAre("deep/copy/a", "deep/copy/in/b", "outside/precious"));
    EXPECT_EQ(disk.Read(root / "deep/copy/in/b"), "2");
}

TEST(FileSystem, ClearsScratchButKeepsAnExchangeCutShortBetweenItsSteps) {
    const TempFolder root;
    root.Put("scratch/.save.new", "half");
    root.Put("scratch/.gone.new/a", "half removed");
    root.Put("scratch/.profile.new/a", "new");
    root.Put("scratch/.profile.new.old/a", "old");
    DiskFileSystem disk;

    disk.ClearScratch(root / "scratch");

    // The pair .profile.new and .profile.new.old marks an exchange stopped after the old folder
    // was moved aside, so both halves stay. The other two entries have no such partner and are
    // removed.
    EXPECT_THAT(disk.ListTree(root / "scratch"), ElementsAre(".profile.new.old/a", ".profile.new/a"));

    root.Put("outside/precious", "kept");
    ASSERT_EQ(symlink((root / "outside").c_str(), (root / "linked").c_str()), 0);
    // Here the scratch path itself is a link. The link has to go, but the folder it points to must
    // keep its contents.
    disk.ClearScratch(root / "linked");
    EXPECT_THAT(disk.ListTree(root.Path()), testing::Contains("outside/precious"));
    EXPECT_FALSE(disk.Status(root / "linked", FileSystem::Links::Keep).kind == FileStatus::Kind::Link);
}

/// Fails a call that waits on the pipe, and then ends the wait: an end that opens and closes unblocks either side.
void ExpectNoWaitOn(const std::string& pipe, const std::function<void()>& call) {
    // The call runs on its own thread so that a hang becomes a failure after two seconds. The
    // future's destructor joins that thread, so the wait has to be ended before returning; get
    // also passes on whatever the call threw.
    auto done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(2)) == std::future_status::ready) return done.get();
    ADD_FAILURE() << "waited on the pipe";
    // A writer that is released finds no reader left, and the signal for that would end the whole
    // test program.
    signal(SIGPIPE, SIG_IGN);
    // Opening a pipe for both reading and writing does not block on Linux and releases a waiting
    // reader or writer. Closing it then gives a reader the end of the file.
    close(open(pipe.c_str(), O_RDWR | O_NONBLOCK));
    done.get();
}

TEST(FileSystem, NeverWaitsOnAPipeAndReadsOrWritesOnlyFiles) {
    const TempFolder root;
    root.Put("folder/a", "1");
    const auto pipe = root / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    ASSERT_EQ(symlink(pipe.c_str(), (root / "link").c_str()), 0);
    DiskFileSystem disk;
    for (const auto* name : {"pipe", "link", "folder"}) {
        ExpectNoWaitOn(pipe, [&] { EXPECT_THROW(disk.Read(root / name), FileError) << name; });
    }
    ExpectNoWaitOn(pipe, [&] { EXPECT_THROW(disk.Append(pipe, "x"), FileError); });
    ExpectNoWaitOn(pipe, [&] { EXPECT_THROW(disk.Write(pipe, "x"), FileError); });
    // Looking at the pipe itself must report it as neither file, folder nor link.
    EXPECT_EQ(disk.Status(pipe, FileSystem::Links::Keep).kind, FileStatus::Kind::Other);
}

TEST(FileSystem, NamesThePathThatFailed) {
    EXPECT_THAT([] { DiskFileSystem().Read("/no/such/file"); },
                testing::ThrowsMessage<FileError>(testing::HasSubstr("/no/such/file")));
}

}  // namespace
}  // namespace Engine
