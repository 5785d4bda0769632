#pragma once

#include <string>
#include <vector>

#include "KVT/Zelph/Core/Audio/AudioObject.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "Support/TheatreTest.h"

/// The theatre with the puzzles' sounds, and a puzzle with the id "Puzzle" at its only stage, "Stalls", which marks the
/// puzzle's signals. Each sound is a long silent clip, so that every one played can be told. Pieces report to the
/// puzzle.
class PuzzleTest : public TheatreTest {
public:
    using Ring = KVT::Zelph::Core::InputControl::SnapNormalRotationActionObject;
    using Slider = KVT::Zelph::Core::InputControl::SnapLinearBasicMovementCustomDefinedActionObject;

    PuzzleTest();

    /// Opens the theatre with these objects, the puzzle among them, where the stage marks these signals and makes
    /// these calls ("Class.method") of the puzzle; then enters the puzzle, unless told not to. A call written
    /// "signal=Class.method" is made on that signal, after its mark.
    void OpenWithPuzzle(const std::string& objects, const std::vector<std::string>& signals = {"MGFinished"},
                        const std::vector<std::string>& calls = {}, bool enter = true);
    /// Opens a puzzle of that kind named "Puzzle", beside `pieces`, and lets two frames pass. `fields` are the
    /// puzzle's, without braces, and `pieces` more objects without the list's brackets.
    void OpenPuzzle(const std::string& kind, const std::string& fields, const std::string& pieces,
                    const std::vector<std::string>& signals = {"MGFinished"}, bool enter = true);

    KVT::Zelph::Core::MiniGames::BaseMiniGame& Puzzle() const;
    /// The puzzle as a receiver of one kind of report, or as its own class.
    template <class T>
    T& PuzzleAs() const {
        return dynamic_cast<T&>(Puzzle());
    }
    /// Has the stage's graph make one of the calls that it was opened with.
    void Call(const std::string& call);
    /// Calls one of the puzzle's methods by name, straight.
    void Invoke(const std::string& method);
    /// One of its fields or properties by name.
    template <class T>
    T Read(const std::string& field) const {
        return std::get<T>(Puzzle().GetType().FindField(field)->Get(Puzzle()));
    }

    /// The names of the sounds begun since the last call, in order, separated by spaces.
    std::string TakeSounds();
    /// One of the values "Done", "Take", "Won1" and "Won2", which the puzzle's fields can name.
    KVT::Zelph::Core::Graphs::Value::ValueNode& Value(const std::string& name) const;

    /// A ring of the puzzle facing the camera, with notches every so many degrees, and `more` of the template's
    /// entries, such as its "overrides".
    static std::string RingAt(const std::string& id, Engine::Vec3 at, float every = 60, const std::string& more = "");
    /// A slider from `at` to 0.2 to the right, with notches every so much and these ranges of phase, standing at
    /// that phase.
    static std::string SliderAt(const std::string& id, Engine::Vec3 at, float every = 0.5f,
                                const std::string& triggers = "[]", float phase = 0);
    /// An object with a box collider that the pointer finds, of a side of 5 cm unless told, and these more components.
    static std::string Box(const std::string& name, Engine::Vec3 position, const std::string& components = "",
                           float side = 0.05f, bool enabled = true);
    /// A range of phase, or of angle, for those.
    static std::string Range(const std::string& name, float from, float to);
    static std::string Angles(const std::string& name, float from, float to);

    Ring& RingNamed(const std::string& name) const { return *Find<Ring>(name); }
    /// Stands the ring at that signed angle at once, as a load does.
    void SetAngle(const std::string& ring, float angle) const;
    /// Slides the slider to that phase by finger, and lets it snap.
    void SlideTo(const std::string& slider, float phase);
    /// Turns the ring by finger, and lets it snap.
    void TurnBy(const std::string& ring, float degrees);
    [[nodiscard]] bool Settles(const std::string& part, float seconds = 3);

    /// Whether the part can be grabbed.
    bool Grabbable(const std::string& part) const;
    Engine::Vec3 PositionOf(const std::string& name) const { return Find(name)->GetTransform().Position(); }

private:
    std::vector<Engine::Ref<KVT::Zelph::Core::Audio::AudioObject>> heard;
};
