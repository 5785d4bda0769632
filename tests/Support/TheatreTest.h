#pragma once

#include <string>
#include <vector>

#include "Engine/Script/Hand.h"
#include "Support/GraphTest.h"
#include "Support/Listening.h"

/// The template "Theatre" beside what graphs need, with the tones "Low.wav" (400 Hz) and "High.wav" (1000 Hz), each a
/// second long.
class TheatreTest : public GraphTest {
public:
    TheatreTest();

    /// Runs until the volumes are applied. `objects` are more objects, without the list's brackets, and `with` the
    /// template's parameters.
    void Open(const std::string& objects = "", const std::string& with = "");
    /// The parameter for a stage that leaves a mark for each of these signals.
    static std::string Marking(const std::vector<std::string>& signals);

    /// Opens or closes the pause menu, and waits for its animation.
    void TogglePause();

    Engine::Hand mouse{Engine::Hand::Device::Mouse, [this] { RunFrames(); }};
    Engine::Hand finger{Engine::Hand::Device::Finger, [this] { RunFrames(); }};
};
