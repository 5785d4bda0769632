/*
 * Runs the game program in a shell against small content folders written to a temporary folder,
 * then checks what it prints and the code it exits with. A table pairs arguments with a piece of
 * the output and a code, and one loop runs its rows.
 */
#include "Support/WorldTest.h"

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

TEST(CommandLine, SlowSaysWhatIsWrongAndExitsWithItsCode) {
    TempFolder folder;
    folder.Put("good/Project.json", R"({"startScene": "Hall"})");
    // Each file under "bad" holds a different mistake. Four rows run the same check on it and look
    // for different messages, so a single run has to go on past its first finding.
    folder.Put("bad/Project.json", R"({"physics": {"noContact": {"layers": "Zonee", "with": "Everything"}}})");
    folder.Put("bad/Scenes/Hall.json", R"({"objects": [{"name": "A", "tga": "x"}]})");
    folder.Put("bad/Unused.json", R"({"components": {"Nothing": {}}})");

    folder.Put("played/Project.json", R"({"startScene": "Hall"})");
    folder.Put("played/Scenes/Hall.json", R"({"objects": [{"name": "Lamp"}]})");
    folder.Put("passes.txt", "expect active Lamp");
    folder.Put("fails.txt", "wait 1\nexpect scene Attic");

    const std::tuple<std::string, std::string, int> cases[] = {
        {"--version", "Zelph", 0},
        {"--help", "--check-content", 0},
        {"--fly", "--fly", 2},
        {"--size 12", "such as 1280x720", 2},
        {"--headless --content nowhere", "nowhere is no content folder", 1},
        {"--headless --content good", "there is no scene \"Hall\"", 1},
        {"--headless --content played --script passes.txt", "", 0},
        {"--headless --content played --script fails.txt", "fails.txt:2: expect scene Attic: not so; loaded: Hall", 1},
        {"--headless --content played --script missing.txt", "missing.txt", 1},
        {"--check-content --content bad", "Scenes/Hall.json:1: unknown key \"tga\"", 1},
        {"--check-content --content bad", "Unused.json:1: there is no Component class \"Nothing\"", 1},
        {"--check-content --content bad", "Project.json:1: there is no layer \"Zonee\"", 1},
        {"--check-content --content bad", "Languages/EN.xml: the language pack EN is missing", 1},
        {"--check-content --content good", "Project.json:1: there is no scene \"Hall\"", 1},
    };
    for (const auto& [arguments, message, code] : cases) {
        // The errors join the output through 2>&1, and the echo after the semicolon runs even when
        // the program fails. The exit code is thus the last line, such as "exit 2".
        const std::string command = fmt::format("cd {} && {} --save-dir saves {} 2>&1; echo exit $?", folder.Path(),
                                                WorldTest::GameProgram(), arguments);
        EXPECT_THAT(OutputOf(command), AllOf(HasSubstr(message), EndsWith(fmt::format("exit {}\n", code))));
    }
}

}  // namespace
