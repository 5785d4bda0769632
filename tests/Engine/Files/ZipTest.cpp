/*
 * Checks the zip writer and reader against Python's zipfile module and against each other.
 * Archives pass through memory as strings, in either of two encodings for the names. The remaining
 * tests feed the reader archives with unwanted paths, sizes or damaged bytes, and expect a
 * ZipError rather than wrong entries.
 */
#include "Engine/Files/Zip.h"

#include <gmock/gmock.h>

#include <random>

#include "Support/TempFolder.h"

namespace Engine {
namespace {

// The entries cover a long run of equal bytes, a name outside ASCII and an empty file.
const std::vector<ZipEntry> sample = {{"Profile", std::string(500, 'x')}, {"Data/é", "two"}, {"empty", ""}};

TEST(Zip, IsReadByAnotherReader) {
    for (const auto& [encoding, name] :
         {std::pair{Encoding::Utf8, "i.filename"},
          {Encoding::Utf16LittleEndian, "i.orig_filename.encode('cp437').decode('utf-16-le')"}}) {
        const TempFolder folder;
        folder.Put("a.zip", WriteZip(sample, encoding));
        EXPECT_EQ(OutputOf(fmt::format("/usr/bin/python3 -X utf8 -c \"import zipfile; z = zipfile.ZipFile('{}'); "
                                       "print(*[({}, len(z.read(i))) for i in z.infolist()])\"",
                                       folder / "a.zip", name)),
                  "('Profile', 500) ('Data/é', 3) ('empty', 0)\n");
    }
}

TEST(Zip, ReadsAnotherWritersArchiveButNotItsLinks) {
    // The upper 16 bits of external_attr hold the Unix mode: 0o100644 is a plain file and 0o120777
    // a symbolic link. The folder entry "in/" must not appear among the entries read.
    const auto archiveWith = [](const char* mode) {
        return OutputOf(fmt::format(
            "/usr/bin/python3 -c \"import sys, zipfile; z = zipfile.ZipFile(sys.stdout.buffer, 'w', 8); "
            "z.writestr('in/', ''); z.writestr('in/a', 'one'); i = zipfile.ZipInfo('b'); i.external_attr = {} << 16; "
            "z.writestr(i, 'two'); z.close()\"",
            mode));
    };
    EXPECT_EQ(ReadZip(archiveWith("0o100644"), Encoding::Utf8), (std::vector<ZipEntry>{{"in/a", "one"}, {"b", "two"}}));
    EXPECT_THROW(ReadZip(archiveWith("0o120777"), Encoding::Utf8), ZipError);
}

TEST(Zip, RefusesPathsThatLeaveTheFolderOrCollideAndAbsurdSizes) {
    // The last two clash with the entry "first": one repeats its name, the other needs it to be a
    // folder.
    for (const char* path : {"/etc/passwd", "../up", "a/../../up", "a\\b", "", "a//b", "first", "first/inner"}) {
        const auto archive = WriteZip({{"first", "1"}, {path, "2"}}, Encoding::Utf16LittleEndian);
        EXPECT_THROW(ReadZip(archive, Encoding::Utf16LittleEndian), ZipError) << path;
    }
    // Each half is 40 MiB, which makes 80 MiB for the two entries.
    const std::string half(40 << 20, 'x');
    EXPECT_THROW(ReadZip(WriteZip({{"a", half}, {"b", half}}, Encoding::Utf8), Encoding::Utf8), ZipError)
        << "more than a profile can hold";
}

TEST(Zip, NeverGivesWrongBytesFromAMutatedArchive) {
    const auto archive = WriteZip(sample, Encoding::Utf16LittleEndian);
    // The fixed seed gives the same 2000 mutations in each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        auto mutated = archive;
        mutated[random() % mutated.size()] = static_cast<char>(random());
        if (round % 8 == 0) mutated.resize(random() % mutated.size());
        try {
            // Losing an entry is accepted, but an entry with a changed name or content is not. An
            // exception of another type than ZipError also fails the test.
            EXPECT_THAT(ReadZip(mutated, Encoding::Utf16LittleEndian), testing::IsSubsetOf(sample));
        } catch (const ZipError&) {
        }
    }
}

}  // namespace
}  // namespace Engine
