#pragma once

#include <string>
#include <vector>

#include "KVT/Zelph/Core/Audio/AudioObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "Support/TheatreTest.h"

/// The theatre with the puzzles' sounds, and a puzzle named "Puzzle" at its only stage, "Stalls". Each sound is a long
/// silent clip, so that every one played can be told.
class PuzzleTest : public TheatreTest {
public:
    PuzzleTest();

    /// Opens the theatre with these objects, where the stage marks these signals and makes these calls
    /// ("Class.method") of the puzzle, which needs the id "Puzzle"; then enters the puzzle.
    void OpenPuzzle(const std::string& objects, const std::vector<std::string>& signals = {"MGFinished"},
                    const std::vector<std::string>& calls = {});
    KVT::Zelph::Core::MiniGames::BaseMiniGame& Puzzle() const;
    template <class T>
    T& PuzzleAs() const {
        return dynamic_cast<T&>(Puzzle());
    }

    /// The names of the sounds begun since the last call, in order, separated by spaces.
    std::string TakeSounds();

    /// Has the stage's graph make one of those calls.
    void Call(const std::string& call);

    /// An object with a box collider, of a side of 5 cm unless told.
    static std::string Box(const std::string& name, Engine::Vec3 position, const std::string& more = "");
    /// A ring of the puzzle, with notches every so many degrees.
    static std::string Ring(const std::string& id, Engine::Vec3 position, int every = 60, const std::string& more = "");
    /// The JSON of a vector.
    static std::string Json(Engine::Vec3 v);

private:
    std::vector<Engine::Ref<KVT::Zelph::Core::Audio::AudioObject>> heard;
};
