#pragma once

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Script/Hand.h"
#include "Engine/Script/ScriptWords.h"

namespace Engine {

/// Says which line of which script went wrong, and how.
class ScriptFailure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Plays the game by a text of one command a line; see docs/scripts.md. From its making on, an error in the log fails
/// the script unless the script expects it.
class ScriptPlayer {
public:
    /// Reads the whole script, and throws a ScriptFailure for the first line that makes no sense.
    ScriptPlayer(std::string name, std::string_view text, FrameRunner runFrame);

    /// Returns when the script has ended as it should; otherwise throws a ScriptFailure.
    void Play();

private:
    using Action = std::function<void()>;
    /// Things that fail a script unless the line that is playing, or the next, is there to see them.
    enum class Mishap { None, Error, Quit };

    struct Line {
        int number;
        std::string text;
        Action action;
        Mishap awaits = Mishap::None;
    };

    Action ReadCommand(ScriptWords& words);
    Action ReadGesture(std::string_view command, ScriptWords& words);
    Action ReadDrag(ScriptWords& words);
    Action ReadTurn(ScriptWords& words);
    Action ReadSpread(ScriptWords& words, float direction);
    Action ReadCheck(ScriptWords& words, float patience);

    void RunFrame();
    bool Tolerates(Mishap mishap) const;
    void FailOnMishap();
    bool TakeError(std::string_view part);
    ScriptFailure FailureAt(const Line& line, const std::exception& cause) const;

    std::string name;
    FrameRunner hostFrame;
    FrameRunner frame = [this] { RunFrame(); };
    Hand mouse{Hand::Device::Mouse, frame};
    Hand finger{Hand::Device::Finger, frame};
    Hand* hand = &mouse;
    Keyboard keyboard{frame};
    std::vector<Line> lines;
    size_t current = 0;

    std::mutex errorsMutex;
    std::vector<std::string> errors;
    Log::Listener listener;
};

}  // namespace Engine
