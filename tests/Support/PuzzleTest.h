#pragma once

#include <string>
#include <vector>

#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "Support/TheatreTest.h"

/// The theatre with a puzzle named "Puzzle" at its one stage, which marks the puzzle's signals, and the puzzle's
/// pieces beside it. Pieces report to the puzzle.
class PuzzleTest : public TheatreTest {
public:
    using Ring = KVT::Zelph::Core::InputControl::SnapNormalRotationActionObject;
    using Slider = KVT::Zelph::Core::InputControl::SnapLinearBasicMovementCustomDefinedActionObject;

    /// `fields` are the puzzle's, without braces, and `pieces` more objects without the list's brackets.
    void OpenPuzzle(const std::string& kind, const std::string& fields, const std::string& pieces,
                    const std::vector<std::string>& signals = {"MGFinished"}, bool enter = true);

    KVT::Zelph::Core::MiniGames::BaseMiniGame& Puzzle() const;
    /// The puzzle as a receiver of one kind of report.
    template <class Receiver>
    Receiver& Hears() const {
        return dynamic_cast<Receiver&>(Puzzle());
    }
    /// Calls one of its methods by name.
    void Call(const std::string& method);
    /// One of its fields or properties by name.
    template <class T>
    T Read(const std::string& field) const {
        return std::get<T>(Puzzle().GetType().FindField(field)->Get(Puzzle()));
    }

    /// A ring facing the camera, with notches every so many degrees.
    static std::string RingAt(const std::string& id, Engine::Vec3 at, float every = 60, const std::string& with = "");
    /// A slider from `at` to 0.2 to the right, with notches every so much and these ranges of phase, standing at
    /// that phase.
    static std::string SliderAt(const std::string& id, Engine::Vec3 at, float every = 0.5f,
                                const std::string& triggers = "[]", float phase = 0);
    /// A range of phase, or of angle, for those.
    static std::string Range(const std::string& name, float from, float to);
    static std::string Angles(const std::string& name, float from, float to);

    /// Slides the slider to that phase by finger, and lets it snap.
    void SlideTo(const std::string& slider, float phase);
    /// Turns the ring by finger, and lets it snap.
    void TurnBy(const std::string& ring, float degrees);
    [[nodiscard]] bool Settles(const std::string& part, float seconds = 3);

    /// Whether the part can be grabbed.
    bool Grabbable(const std::string& part) const;
    Engine::Vec3 PositionOf(const std::string& name) const { return Find(name)->GetTransform().Position(); }
};
