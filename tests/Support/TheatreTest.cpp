/*
 * Assembles scenes around the "Theatre" template from pieces of JSON text, and switches the pause
 * menu in them.
 */
#include "Support/TheatreTest.h"

#include "Engine/Text/Strings.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"

using KVT::Zelph::Core::Managers::PauseManager;

TheatreTest::TheatreTest() {
    AddFile("Low.wav", ToneFile(1, 400));
    AddFile("High.wav", ToneFile(1, 1000));
}

void TheatreTest::Open(const std::string& objects, const std::string& with) {
    // The comma is added only when objects follow, as a trailing one would break the list.
    LoadGraph("{}", R"({"template": "Theatre", "with": {)" + with + "}}" + (objects.empty() ? "" : ",") + objects);
    RunFrames(4);
}

std::string TheatreTest::Marking(const std::vector<std::string>& signals) {
    std::vector<std::string> entries;
    for (const std::string& signal : signals) entries.push_back('"' + signal + "\": " + Mark(signal));
    return R"("graph": {"on": {)" + Engine::Join(entries, ", ") + "}}";
}

void TheatreTest::TogglePause() {
    // Remembered before the toggle, so that one wait serves both directions. Only opening takes a
    // further half second.
    const bool shown = PauseManager::IsMenuShown();
    PauseManager::Instance()->Pause();
    EXPECT_TRUE(RunUntil([shown] { return PauseManager::IsMenuShown() != shown; }));
    if (!shown) RunSeconds(0.5f);
}
