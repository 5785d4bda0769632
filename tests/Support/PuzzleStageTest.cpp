/*
 * Sets up a theatre in which a test can drive one puzzle and see what it reports. The constructor
 * adds the files that an opening uses: a silent clip, an audio item for each listed sound and a
 * graph of four values. OpenPuzzle turns its lists into the stage's graph, opens the scene and
 * enters the puzzle, so it has to come before Call and TakeSounds. The static helpers write JSON
 * for the objects passed to it.
 */
#include "Support/PuzzleStageTest.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Content/Resources.h"
#include "Engine/Text/Strings.h"

using namespace Engine;
using KVT::Zelph::Core::Audio::AudioObject;
using KVT::Zelph::Core::Graphs::Value::ValueNode;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

// The constructor makes an audio item for each of these, so a puzzle that plays another sound
// needs its name added here.
constexpr const char* PuzzleSounds[] = {
    "combination_correct_S", "combination_wrong_S", "button_ball_pop_S", "pick_place_4_S",
    "shell_open_S",          "turnover_S",          "shuffle_S",         "symbol_correct_S",
    "symbol_wrong_S",        "zodiac_press_S",      "zodiac_wrong_S",    "platform_turn1_S",
    "platform_turn2_S",      "herb_path_switch_S",  "ball_return_S",     "spring_release_S"};

}  // namespace

PuzzleStageTest::PuzzleStageTest() {
    // The silence is as long as the clip, so nothing of the tone is left.
    AddFile("Hush.wav", ToneFile(60, 400, 60));
    std::vector<std::string> items;
    for (const char* name : PuzzleSounds)
        items.push_back(fmt::format(R"({{"audioItemName": "{}", "audioSubItems": "Hush.wav"}})", name));
    AddFile("PuzzleValues.json",
            R"({"type": "ValueGraph", "nodes": {"Done": {}, "Take": {}, "Won1": {}, "Won2": {}}})");
    AddFile("Audio/Items.json", R"({"type": "AudioItemCollection", "AudioItems": [)" + Join(items, ", ") + "]}");
}

void PuzzleStageTest::OpenPuzzle(const std::string& objects, const std::vector<std::string>& signals,
                                 const std::vector<std::string>& calls) {
    heard.clear();
    std::vector<std::string> entries;
    for (const std::string& signal : signals) entries.push_back(fmt::format(R"("{}": {})", signal, Mark(signal)));
    for (const std::string& call : calls) {
        const auto calling = fmt::format(R"({{"type": "Reflection", "objectID": "Puzzle", "call": "{}"}})", call);
        // "Solved=Gate.Open" becomes an entry "Solved" that marks and then calls, while plain
        // "Gate.Open" becomes an entry of that very name without a mark. A signal in both lists
        // would put its key into the graph twice.
        if (const auto split = call.find('='); split != std::string::npos) {
            const std::string signal = call.substr(0, split);
            entries.push_back(fmt::format(R"("{}": [{}, {}])", signal, Mark(signal),
                                          fmt::format(R"({{"type": "Reflection", "objectID": "Puzzle", "call": "{}"}})",
                                                      call.substr(split + 1))));
        } else {
            entries.push_back(fmt::format(R"("{}": {})", call, calling));
        }
    }
    Open(R"({"name": "Values", "include": ["PuzzleValues"]}, )" + objects,
         R"("graph": {"on": {)" + Join(entries, ", ") + "}}");
    // Sounds begun while the scene opened are dropped here, so the first list a test takes starts
    // with entering the puzzle.
    TakeSounds();
    Puzzle().enterMiniGame();
}

BaseMiniGame& PuzzleStageTest::Puzzle() const {
    return *Find<BaseMiniGame>("Puzzle");
}

std::string PuzzleStageTest::TakeSounds() {
    std::vector<std::string> names;
    for (const Ref<AudioObject>& sound : SceneObject::FindAllAnywhere<AudioObject>()) {
        // A sound without a name is passed over but not remembered, so it is still reported if it
        // has one by a later call.
        if (std::ranges::find(heard, sound) != heard.end() || sound->AudioItemName().empty()) continue;
        heard.push_back(sound);
        names.push_back(sound->AudioItemName());
    }
    return Join(names, " ");
}

ValueNode& PuzzleStageTest::Value(const std::string& name) const {
    // The part after "#" picks a node of the graph file that the constructor added.
    return *LoadAsset<ValueNode>(ActiveScene(), "PuzzleValues#" + name);
}

void PuzzleStageTest::Call(const std::string& call) {
    // The text is sent as a signal, so it must be one of the stage's keys: a call given without
    // "=", or the signal before the "=".
    const auto stage = Find<KVT::Zelph::Core::InputControl::IReceiveSignalHandler>("Stalls");
    stage->OnReceiveSignal(*Find<Component>("Stalls"), call, false);
}

std::string PuzzleStageTest::Json(Vec3 v) {
    return fmt::format("[{}, {}, {}]", v.x, v.y, v.z);
}

std::string PuzzleStageTest::Box(const std::string& name, Vec3 position, const std::string& components, float side,
                                 bool enabled) {
    // The comma is written only when more components follow, as the JSON would break otherwise.
    // Doubled braces are fmt's way to write one.
    return fmt::format(
        R"({{"name": "{}", "position": {}, "layer": "CustomMiniGameCollider", "components": {{"BoxCollider": {{"size": {}, "enabled": {}}}{}}}}})",
        name, Json(position), Json(Vec3::One * side), enabled, components.empty() ? "" : ", " + components);
}

std::string PuzzleStageTest::Ring(const std::string& id, Vec3 position, int every, const std::string& more) {
    // `more` goes beside "with", not into it, so it holds entries of the object and not parameters
    // of the template.
    return fmt::format(
        R"({{"template": "Puzzles/Ring", "position": {}, "with": {{"id": "{}", "lock": "Puzzle", "every": {}}}{}}})",
        Json(position), id, every, more.empty() ? "" : ", " + more);
}
