/*
 * Checks the saved file format against shell tools, against hand-made files and against random
 * damage. A file is UTF-16LE text with a byte-order mark: a line with the SHA-256 of the payload
 * in lower-case hex, then the payload. Lists are a second format inside that payload, so ListIn()
 * wraps its text in a valid envelope to test the list reader by itself.
 */
#include "KVT/General/Helpers/PersistenceHelper.h"

#include <random>

#include "Engine/Text/Strings.h"
#include "Engine/Text/Unicode.h"
#include "KVT/General/Helpers/HashFunctions.h"
#include "KVT/Zelph/Core/Profile/ProfileContainer.h"
#include "Support/WorldTest.h"

namespace KVT::General::Helpers::PersistenceHelper {
namespace {

using namespace Engine;
using Entries = std::vector<std::string>;

class HashedFile : public WorldTest {
public:
    std::optional<Entries> ListIn(const std::string& payload) {
        saveFolder.Put("file", Envelope(payload));
        return LoadObjectData(path);
    }

    const std::string path = saveFolder / "file";
    bool exists = false;
};

TEST_F(HashedFile, EqualsOneMadeWithTheShellsTools) {
    for (const std::string payload : {"", "Žofie 𝄞\r\nend\n"}) {
        ASSERT_TRUE(saveData(payload, path));
        // The mark is printed ahead of the semicolon and so bypasses iconv. The hash is taken
        // before the conversion, over the payload's UTF-8 bytes.
        EXPECT_EQ(FilesUnder(saveFolder.Path())["file"],
                  OutputOf(fmt::format("printf '\\377\\376'; (printf '{0}' | sha256sum | cut -c1-64; printf '{0}') | "
                                       "iconv -f UTF-8 -t UTF-16LE",
                                       payload)));
        EXPECT_EQ(loadData(path, exists), payload);
    }
}

TEST_F(HashedFile, GivesItsPayloadOnlyUnderTheExactCheckLine) {
    // The check line may end in any of three line breaks, but its letters must be lower case. A
    // line break after the payload belongs to the payload and spoils the hash.
    const auto check = HashFunctions::SHA256stringToHash("text");
    for (const auto& [text, payload] : {std::pair{check + "\r\ntext", "text"},
                                        {check + "\rtext", "text"},
                                        {ToUpper(check) + "\ntext", ""},
                                        {check + "\ntext\n", ""},
                                        {"", ""}}) {
        saveFolder.Put("file", Encode(text, Encoding::Utf16LittleEndian));
        EXPECT_EQ(loadData(path, exists), payload) << text;
        // `exists` tells of the file, not of its contents: it is true even where the payload is
        // refused.
        EXPECT_TRUE(exists);
    }
    loadData(saveFolder / "missing", exists);
    EXPECT_FALSE(exists);
}

TEST_F(HashedFile, HoldsAListCountedInUtf16Units) {
    const Entries entries = {"", "x\ny\r", "𝄞ž", ""};
    // First the number of entries, then each one's length and text, with a line break between
    // entries but none after the last. The clef takes two units, so "𝄞ž" counts 3.
    EXPECT_EQ(FormatCountedList(entries), "4\n0\n\n4\nx\ny\r\n3\n𝄞ž\n0\n");
    EXPECT_EQ(ListIn(FormatCountedList(entries)), entries);
    EXPECT_EQ(ListIn("0"), Entries());
    // Refused are missing, negative and oversized counts, fewer entries than promised, a length
    // beyond the text, and one that would cut the clef's pair of units in half.
    for (const char* payload : {"", "-1", "x", "9999999999999\n1\nA", "2\n1\nA", "1\n2000000000\nA", "1\n1\n𝄞"}) {
        EXPECT_EQ(ListIn(payload), std::nullopt) << payload;
    }
}

TEST_F(HashedFile, SurvivesMutationsInsideAndOutsideTheCheck) {
    using Zelph::Core::Profile::ProfileContainer;
    const auto record = ProfileContainer("Anna", "01234567-89ab-cdef-0123-456789abcdef").ToJsonText();
    const auto list = FormatCountedList(Entries{"12.5\n3", "", "𝄞"});
    // The fixed seed gives the same run of numbers each time, so a failure can be repeated.
    std::mt19937 random(1);
    const auto mutate = [&](std::string text) {
        constexpr std::string_view pieces[] = {"",  "\n", "-",    "9999999999", "1e999", "[",
                                               "{", "\"", "null", "\xF0",       "\\u"};
        // Up to three bytes give way to one piece. The text must not be empty, as its size is the
        // divisor; the samples are long enough to stay so after two rounds.
        return text.replace(random() % text.size(), random() % 4, pieces[random() % std::size(pieces)]);
    };
    for (int round = 0; round < 500; ++round) {
        // Damage to the envelope gives nothing or the untouched list, never an altered one. The
        // next line damages the list inside a valid envelope and asks only that reading it
        // returns.
        EXPECT_THAT(loadData(mutate(Envelope(list))), testing::AnyOf("", list));
        ListIn(mutate(mutate(list)));
        const auto parsed = ProfileContainer::Parse(mutate(mutate(record)));
        // 36 is the length of the identifier given to the record above.
        EXPECT_TRUE(!parsed || parsed->folderName.size() == 36);
    }
}

TEST_F(HashedFile, KeyedHashMatchesOpenSsl) {
    for (const std::string name : {"", "Ann", "Anna", "Žofie 𝄞 the long"}) {
        const auto bytes =
            OutputOf(fmt::format("printf '{}' | iconv -f UTF-8 -t UTF-16LE | openssl mac -macopt key:ZelphTidalIsland "
                                 "-macopt size:8 SIPHASH",
                                 name));
        EXPECT_EQ(HashFunctions::CreateSipHashFromString(name),
                  fmt::format("{:x}", __builtin_bswap64(std::stoull(bytes, nullptr, 16))));
    }
}

}  // namespace
}  // namespace KVT::General::Helpers::PersistenceHelper
