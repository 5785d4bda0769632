#pragma once

#include <string>
#include <vector>

#include "KVT/Zelph/Core/Audio/AudioObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "Support/TheatreTest.h"

/// The theatre with the puzzles' sounds, and a puzzle named "Puzzle" at its only stage, "Stalls". Each sound is a long
/// silent clip, so that every one played can be told.
class PuzzleStageTest : public TheatreTest {
public:
    PuzzleStageTest();

    /// Opens the theatre with these objects, where the stage marks these signals and makes these calls
    /// ("Class.method") of the puzzle, which needs the id "Puzzle"; then enters the puzzle. A call written
    /// "signal=Class.method" is made on that signal, after its mark.
    void OpenPuzzle(const std::string& objects, const std::vector<std::string>& signals = {"MGFinished"},
                    const std::vector<std::string>& calls = {});
    KVT::Zelph::Core::MiniGames::BaseMiniGame& Puzzle() const;
    template <class T>
    T& PuzzleAs() const {
        return dynamic_cast<T&>(Puzzle());
    }

    /// The names of the sounds begun since the last call, in order, separated by spaces.
    std::string TakeSounds();

    /// One of the values "Done", "Take", "Won1" and "Won2", which the puzzle's fields can name.
    KVT::Zelph::Core::Graphs::Value::ValueNode& Value(const std::string& name) const;

    /// Has the stage's graph make one of those calls.
    void Call(const std::string& call);

    /// An object with a box collider that the pointer finds, of a side of 5 cm unless told, and these more components.
    static std::string Box(const std::string& name, Engine::Vec3 position, const std::string& components = "",
                           float side = 0.05f, bool enabled = true);
    /// A ring of the puzzle, with notches every so many degrees.
    static std::string Ring(const std::string& id, Engine::Vec3 position, int every = 60, const std::string& more = "");
    /// The JSON of a vector.
    static std::string Json(Engine::Vec3 v);

private:
    std::vector<Engine::Ref<KVT::Zelph::Core::Audio::AudioObject>> heard;
};
