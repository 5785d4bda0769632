// What is heard as the scenes change, from the first menu to the thank-you screen and back: the mix, measured a
// millisecond at a time, fades out with the picture and never falls silent at a stroke.

#include <fstream>
#include <sstream>

#include "Engine/Audio/AudioSystem.h"
#include "KVT/Zelph/Core/Managers/SceneLoaderManager.h"
#include "Support/Listening.h"
#include "Support/PlayTest.h"

using namespace Engine;
using KVT::Zelph::Core::Managers::SceneLoaderManager;

namespace {

std::string SceneNames() {
    std::string names;
    for (const Ref<Scene>& scene : LoadedScenes()) names += (names.empty() ? "" : "+") + scene->Name();
    return names;
}

class SceneChanges : public PlayTest {
public:
    SceneChanges() { frameTime = 1.f / 30; }

    /// From the call to the loader until the next scene has run for a second, in milliseconds of what was heard.
    struct Change {
        std::string from, to;
        size_t begins = 0, ends = SIZE_MAX;
    };

    /// Runs a frame, and keeps what was heard in it and where the scenes changed.
    void Step() {
        RunFrames();
        heard.Add(TakeHeard().samples);
        const auto loader = SceneLoaderManager::Instance(true);
        const bool loading = loader && loader->IsLoading();
        const size_t now = heard.decibels.size();
        if (loading && !wasLoading) changes.push_back({SceneNames(), "", now});
        if (!loading && wasLoading) changes.back().to = SceneNames(), changes.back().ends = now + 1000;
        wasLoading = loading;
    }

    /// The change, and its loudest moments a tenth of a second at a time from a second before it.
    std::string Described(const Change& change) const {
        std::string text = fmt::format("{} to {} at {:.1f} s:", change.from, change.to, change.begins / 1000.f);
        for (size_t ms = change.begins - std::min<size_t>(change.begins, 1000);
             ms < std::min(change.ends, heard.decibels.size()); ms += 100) {
            text += fmt::format(" {:.0f}", heard.Peak(ms, ms + 100));
        }
        return text;
    }

    Envelope heard;
    std::vector<Change> changes;
    bool wasLoading = false;
};

TEST_F(SceneChanges, SlowNoneInTheWholeGameCutsItsSoundOff) {
    std::stringstream script;
    script << std::ifstream(ProjectFolder() + "/tests/playthroughs/whole-game.txt").rdbuf();
    ScriptPlayer player(
        "whole-game.txt",
        "use mouse\n" + script.str() + "wait 1\ntap ToMainMenu\nuntil scene MainMenu within 30\nwait 1\n",
        [&] { Step(); });
    Load("Start");
    WorldLocal<AudioSystem>().StartRecording();
    player.Play();
    ASSERT_GE(changes.size(), 15u);
    for (const Change& change : changes) {
        const auto cut = heard.SuddenSilence(change.begins, change.ends);
        EXPECT_FALSE(cut) << Described(change) << "\ncut off from " << heard.decibels[cut.value_or(0)] << " dB, "
                          << (cut.value_or(0) - change.begins) / 1000.f << " s after the call";
    }
}

}  // namespace
