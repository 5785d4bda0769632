#include "Support/PuzzleTest.h"

#include <fmt/format.h>

#include "Engine/Core/Time.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;

void PuzzleTest::OpenPuzzle(const std::string& kind, const std::string& fields, const std::string& pieces,
                            const std::vector<std::string>& signals, bool enter) {
    Open(fmt::format(R"({{"name": "Puzzle", "components": {{"IdentifiableComponent": {{"id": "Puzzle"}},
                            "{}": {{"IReceiveSignalHandler": "Stalls"{}{}}}}}}}{}{})",
                     kind, fields.empty() ? "" : ", ", fields, pieces.empty() ? "" : ", ", pieces),
         Marking(signals));
    if (enter) Puzzle().enterMiniGame();
    RunFrames(2);
}

BaseMiniGame& PuzzleTest::Puzzle() const {
    return *Find<BaseMiniGame>("Puzzle");
}

void PuzzleTest::Call(const std::string& method) {
    Puzzle().GetType().FindMethod(method)->Invoke(Puzzle());
}

std::string PuzzleTest::RingAt(const std::string& id, Vec3 at, float every, const std::string& with) {
    return fmt::format(R"({{"template": "Puzzles/Ring", "position": [{}, {}, {}],
                          "with": {{"id": "{}", "lock": "Puzzle", "every": {}{}{}}}}})",
                       at.x, at.y, at.z, id, every, with.empty() ? "" : ", ", with);
}

std::string PuzzleTest::SliderAt(const std::string& id, Vec3 at, float every, const std::string& triggers,
                                 float phase) {
    return fmt::format(R"({{"template": "Parts/Slider", "position": [{}, {}, {}],
        "with": {{"id": "{}", "receiver": "Puzzle", "notches": {{"from": 0, "to": 1, "every": {}}}, "at": [{}, 0, 0]}},
        "overrides": {{"{}": {{"components": {{"SnapLinearBasicMovementCustomDefinedActionObject": {{
            "triggerInfo": {}}}}}}}}}}})",
                       at.x, at.y, at.z, id, every, 0.2f * phase, id, triggers);
}

std::string PuzzleTest::Range(const std::string& name, float from, float to) {
    return fmt::format(R"({{"triggerLeft": 0, "triggerPoint": {}, "triggerRight": {}, "triggerZone": "{}"}})", from,
                       to - from, name);
}

std::string PuzzleTest::Angles(const std::string& name, float from, float to) {
    return fmt::format(R"({{"RangeDown": 0, "triggerAngle": {}, "RangeUp": {}, "triggerZone": "{}"}})", from, to - from,
                       name);
}

void PuzzleTest::SlideTo(const std::string& slider, float phase) {
    const auto part = Find<SnapLinearBasicMovementCustomDefinedActionObject>(slider);
    const Vec3 start = part->startPoint->Position(), end = part->endPoint->Position();
    const Vec3 target = start + (end - start) * phase;
    finger.Slide(slider, target - part->GetTransform().Position());
    EXPECT_TRUE(Settles(slider)) << slider;
}

void PuzzleTest::TurnBy(const std::string& ring, float degrees) {
    finger.Turn(ring, degrees);
    EXPECT_TRUE(Settles(ring)) << ring;
}

bool PuzzleTest::Settles(const std::string& part, float seconds) {
    const auto piece = Find<BaseTriggerSnapActionObject>(part);
    RunSeconds(2 * Time::FixedStep);
    return RunUntil([&] { return piece->RigidBody()->IsSleeping() && !piece->InSnap(); }, seconds);
}

bool PuzzleTest::Grabbable(const std::string& part) const {
    const auto& colliders = Find<BaseActionObject>(part)->RigidBodyColliders();
    return !colliders.empty() && std::ranges::all_of(colliders, [](const Ref<Collider>& c) { return c->Enabled(); });
}
