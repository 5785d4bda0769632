/*
 * Builds a puzzle from JSON on a theatre stage, works its rings and sliders, and reads back what
 * happened. OpenPuzzle wraps one puzzle and its pieces into objects for OpenWithPuzzle, which
 * writes the stage's graph, opens the scene and, unless told not to, enters the puzzle. After that
 * a test moves pieces by finger with SlideTo and TurnBy, which wait through Settles, or places a
 * ring at once with SetAngle. Signals show up as the stage's marks, and sounds are told apart by
 * `heard`, which each opening empties.
 */
#include "Support/PuzzleTest.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Content/Resources.h"
#include "Engine/Core/Time.h"
#include "Engine/Text/Strings.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::Audio::AudioObject;
using KVT::Zelph::Core::Graphs::Value::ValueNode;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

namespace {

constexpr const char* PuzzleSounds[] = {
    "combination_correct_S", "combination_wrong_S", "button_ball_pop_S", "pick_place_4_S",
    "shell_open_S",          "turnover_S",          "shuffle_S",         "symbol_correct_S",
    "symbol_wrong_S",        "zodiac_press_S",      "zodiac_wrong_S",    "platform_turn1_S",
    "platform_turn2_S",      "herb_path_switch_S",  "ball_return_S",     "spring_release_S"};

/// The JSON of a vector.
std::string JsonOf(Vec3 v) {
    return fmt::format("[{}, {}, {}]", v.x, v.y, v.z);
}

/// The graph node that calls "Class.method" on the puzzle.
std::string Calling(const std::string& call) {
    // The object is looked up by its id here, while Puzzle finds it by its name, so the puzzle
    // needs both to be "Puzzle".
    return fmt::format(R"({{"type": "Reflection", "objectID": "Puzzle", "call": "{}"}})", call);
}

}  // namespace

PuzzleTest::PuzzleTest() {
    // Tone and silence are both 60 seconds long, so the clip is silent to its end.
    AddFile("Hush.wav", ToneFile(60, 400, 60));
    std::vector<std::string> items;
    for (const char* name : PuzzleSounds)
        items.push_back(fmt::format(R"({{"audioItemName": "{}", "audioSubItems": "Hush.wav"}})", name));
    AddFile("PuzzleValues.json",
            R"({"type": "ValueGraph", "nodes": {"Done": {}, "Take": {}, "Won1": {}, "Won2": {}}})");
    AddFile("Audio/Items.json", R"({"type": "AudioItemCollection", "AudioItems": [)" + Join(items, ", ") + "]}");
}

void PuzzleTest::OpenWithPuzzle(const std::string& objects, const std::vector<std::string>& signals,
                                const std::vector<std::string>& calls, bool enter) {
    // Sounds of an earlier opening say nothing about the new scene.
    heard.clear();
    std::vector<std::string> entries;
    for (const std::string& signal : signals) entries.push_back(fmt::format(R"("{}": {})", signal, Mark(signal)));
    for (const std::string& call : calls) {
        // With "Solved=Gate.Open" the signal "Solved" is marked before the call is made, so the
        // trail shows it ahead of whatever the call sets off. Without "=", the call's own text is
        // the signal, and no mark is left.
        if (const auto split = call.find('='); split != std::string::npos) {
            const std::string signal = call.substr(0, split);
            entries.push_back(fmt::format(R"("{}": [{}, {}])", signal, Mark(signal), Calling(call.substr(split + 1))));
        } else {
            entries.push_back(fmt::format(R"("{}": {})", call, Calling(call)));
        }
    }
    Open(R"({"name": "Values", "include": ["PuzzleValues"]}, )" + objects,
         R"("graph": {"on": {)" + Join(entries, ", ") + "}}");
    // This empties the list of new sounds even when the puzzle is not entered, so that the sounds
    // of opening never reach the test.
    TakeSounds();
    if (enter) Puzzle().enterMiniGame();
}

void PuzzleTest::OpenPuzzle(const std::string& kind, const std::string& fields, const std::string& pieces,
                            const std::vector<std::string>& signals, bool enter) {
    // `fields` and `pieces` get a comma in front only when they are not empty, which keeps the
    // JSON valid for a puzzle without either.
    OpenWithPuzzle(fmt::format(R"({{"name": "Puzzle", "components": {{"IdentifiableComponent": {{"id": "Puzzle"}},
                                      "{}": {{"IReceiveSignalHandler": "Stalls"{}{}}}}}}}{}{})",
                               kind, fields.empty() ? "" : ", ", fields, pieces.empty() ? "" : ", ", pieces),
                   signals, {}, enter);
    RunFrames(2);
}

BaseMiniGame& PuzzleTest::Puzzle() const {
    return *Find<BaseMiniGame>("Puzzle");
}

void PuzzleTest::Call(const std::string& call) {
    const auto stage = Find<IReceiveSignalHandler>("Stalls");
    // The graph answers only to its keys, so a call that was not given on opening does nothing of
    // the kind here. Invoke needs no such entry.
    stage->OnReceiveSignal(*Find<Component>("Stalls"), call, false);
}

void PuzzleTest::Invoke(const std::string& method) {
    // The method is looked up on the puzzle's actual type, and its name must exist there, since
    // the result is used unchecked.
    Puzzle().GetType().FindMethod(method)->Invoke(Puzzle());
}

std::string PuzzleTest::TakeSounds() {
    std::vector<std::string> names;
    for (const Ref<AudioObject>& sound : SceneObject::FindAllAnywhere<AudioObject>()) {
        // `heard` keeps what was reported before, so each named sound is listed once, even if it
        // is still there at the next call.
        if (std::ranges::find(heard, sound) != heard.end() || sound->AudioItemName().empty()) continue;
        heard.push_back(sound);
        names.push_back(sound->AudioItemName());
    }
    return Join(names, " ");
}

ValueNode& PuzzleTest::Value(const std::string& name) const {
    return *LoadAsset<ValueNode>(ActiveScene(), "PuzzleValues#" + name);
}

std::string PuzzleTest::RingAt(const std::string& id, Vec3 at, float every, const std::string& more) {
    return fmt::format(
        R"({{"template": "Puzzles/Ring", "position": {}, "with": {{"id": "{}", "lock": "Puzzle", "every": {}}}{}}})",
        JsonOf(at), id, every, more.empty() ? "" : ", " + more);
}

std::string PuzzleTest::SliderAt(const std::string& id, Vec3 at, float every, const std::string& triggers,
                                 float phase) {
    // The id serves twice, as the template's parameter and as the key of the override that puts in
    // the triggers. The way is 0.2 long, so a phase of 0.5 stands the slider at 0.1.
    return fmt::format(R"({{"template": "Parts/Slider", "position": {},
        "with": {{"id": "{}", "receiver": "Puzzle", "notches": {{"from": 0, "to": 1, "every": {}}}, "at": [{}, 0, 0]}},
        "overrides": {{"{}": {{"components": {{"SnapLinearBasicMovementCustomDefinedActionObject": {{
            "triggerInfo": {}}}}}}}}}}})",
                       JsonOf(at), id, every, 0.2f * phase, id, triggers);
}

std::string PuzzleTest::Box(const std::string& name, Vec3 position, const std::string& components, float side,
                            bool enabled) {
    return fmt::format(
        R"({{"name": "{}", "position": {}, "layer": "CustomMiniGameCollider", "components": {{"BoxCollider": {{"size": {}, "enabled": {}}}{}}}}})",
        name, JsonOf(position), JsonOf(Vec3::One * side), enabled, components.empty() ? "" : ", " + components);
}

std::string PuzzleTest::Range(const std::string& name, float from, float to) {
    // The right side is a width counted from the trigger point, not an end: 0.25 to 0.75 gives a
    // point of 0.25 and a right side of 0.5.
    return fmt::format(R"({{"triggerLeft": 0, "triggerPoint": {}, "triggerRight": {}, "triggerZone": "{}"}})", from,
                       to - from, name);
}

std::string PuzzleTest::Angles(const std::string& name, float from, float to) {
    // In the same way, 30 to 90 degrees gives an angle of 30 and a range up of 60.
    return fmt::format(R"({{"RangeDown": 0, "triggerAngle": {}, "RangeUp": {}, "triggerZone": "{}"}})", from, to - from,
                       name);
}

void PuzzleTest::SetAngle(const std::string& ring, float angle) const {
    // The angle has to be set first, as the second call takes none and works from what the ring
    // holds.
    RingNamed(ring).SetSignedTotalDeltaAngle(angle);
    RingNamed(ring).setObjectPositionByCurrentDelta();
}

void PuzzleTest::SlideTo(const std::string& slider, float phase) {
    const auto part = Find<Slider>(slider);
    const Vec3 start = part->startPoint->Position(), end = part->endPoint->Position();
    const Vec3 target = start + (end - start) * phase;
    // The finger moves by the difference from where the part is now, so this works from any phase.
    // On a way from 0 to 0.2, a part at 0.05 sent to phase 0.5 is moved by 0.05.
    finger.Slide(slider, target - part->GetTransform().Position());
    EXPECT_TRUE(Settles(slider)) << slider;
}

void PuzzleTest::TurnBy(const std::string& ring, float degrees) {
    // The degrees are added to the present angle, unlike those of SetAngle.
    finger.Turn(ring, degrees);
    EXPECT_TRUE(Settles(ring)) << ring;
}

bool PuzzleTest::Settles(const std::string& part, float seconds) {
    const auto piece = Find<BaseTriggerSnapActionObject>(part);
    // A part that was just let go may not have begun to move or snap, and would pass as settled at
    // once. Two fixed steps give the physics time to start.
    RunSeconds(2 * Time::FixedStep);
    // Sleep alone is not enough, since a snap may still be under way. The result is false when the
    // time runs out first.
    return RunUntil([&] { return piece->RigidBody()->IsSleeping() && !piece->InSnap(); }, seconds);
}

bool PuzzleTest::Grabbable(const std::string& part) const {
    const auto& colliders = Find<BaseActionObject>(part)->RigidBodyColliders();
    // all_of is true for an empty list, so a part without colliders has to be ruled out first. One
    // disabled collider is enough for false.
    return !colliders.empty() && std::ranges::all_of(colliders, [](const Ref<Collider>& c) { return c->Enabled(); });
}
