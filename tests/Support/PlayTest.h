#pragma once

#include "Engine/Script/Hand.h"
#include "Engine/Script/ScriptPlayer.h"
#include "Support/WorldTest.h"

/// A world that is played through real input: `finger.Turn("Wheel", 40)`, `mouse.Tap("Play")`.
class PlayTest : public WorldTest {
public:
    /// Plays the text of a script, and throws if it fails.
    void Play(std::string_view script) { Engine::ScriptPlayer("script", script, runFrame).Play(); }

    Engine::FrameRunner runFrame = [this] { RunFrames(); };
    Engine::Hand mouse{Engine::Hand::Device::Mouse, runFrame};
    Engine::Hand finger{Engine::Hand::Device::Finger, runFrame};
    Engine::Keyboard keyboard{runFrame};
};
