/*
 * Reads a script into a list of actions, one for each line that holds a command, and then plays
 * them in order. All words are parsed in the constructor, so a mistake on the last line shows
 * before the first is played. While playing, hands, keyboard and waits advance the game through
 * RunFrame, which also looks for logged errors and a quit. Lines can be marked as awaiting such a
 * mishap, and FailOnMishap uses the marks of the current and the next line to decide whether it
 * ends the script.
 */
#include "Engine/Script/ScriptPlayer.h"

#include <algorithm>

#include "Engine/Content/Enumerators.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Files/DiskFileSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/Script/ScriptConditions.h"
#include "Engine/Text/Strings.h"

namespace Engine {
namespace {

constexpr float UsualPatience = 20;
constexpr float UsualSpread = 0.2f;

/// Ends a script whose game has quit when it should.
struct ExpectedQuit {};

Key KeyNamed(const std::string& name) {
    // A single character is lowered first, so "A" and "a" are the same key; longer names must
    // match an enumerator exactly, case included.
    if (name.size() == 1) return Key{ToLower(name).front()};
    for (const Enumerator& key : EnumeratorsOf<Key>()) {
        if (key.name == name) return Key{key.value};
    }
    throw std::runtime_error(fmt::format("unknown key \"{}\"", name));
}

Vec3 AxisNamed(const std::string& name) {
    if (name == "x") return Vec3::Right;
    if (name == "y") return Vec3::Up;
    if (name == "z") return Vec3::Forward;
    throw std::runtime_error(fmt::format("\"{}\" is not x, y or z", name));
}

void SaveScreenshot(const std::string& path) {
    DiskFileSystem().Replace(path, Screen::Capture().ToPng());
}

}  // namespace

// The listener is the last member, so the mutex and the list it uses are made before it and
// destroyed after it. The actions keep a pointer to this player, which must therefore stay where
// it is; the mutex member already rules out copying and moving.
ScriptPlayer::ScriptPlayer(std::string name, std::string_view text, FrameRunner runFrame)
    : name(std::move(name)), hostFrame(std::move(runFrame)), listener([this](Log::Level level, std::string_view line) {
          if (level != Log::Level::Error) return;
          const std::lock_guard lock(errorsMutex);
          errors.emplace_back(line);
      }) {
    int number = 0;
    for (const auto& source : Split(text, '\n')) {
        // The line joins the list before it is parsed because ReadCommand and ReadCheck set the
        // mark on lines.back(). Blank lines and comments still count towards the number but get no
        // action and are dropped below.
        Line& line = lines.emplace_back(Line{++number, std::string(Trim(source)), {}});
        try {
            ScriptWords words(line.text);
            if (!words.AtEnd()) line.action = ReadCommand(words);
            // Each command takes just the words it knows, so whatever is left over is a mistake in
            // the script.
            if (!words.AtEnd()) throw std::runtime_error(fmt::format("\"{}\" is a word too many", words.Take("")));
        } catch (const std::exception& error) {
            throw FailureAt(line, error);
        }
        if (!line.action) lines.pop_back();
    }
    if (lines.empty()) throw ScriptFailure(this->name + ": the script is empty");
}

void ScriptPlayer::Play() {
    for (current = 0; current < lines.size(); ++current) {
        try {
            lines[current].action();
            // Checked after the action as well, for commands that run no frame and for lines
            // awaiting an error, where RunFrame does not check.
            FailOnMishap();
        } catch (const ExpectedQuit&) {
            return;
        } catch (const std::exception& error) {
            throw FailureAt(lines[current], error);
        }
    }
}

ScriptPlayer::Action ScriptPlayer::ReadCommand(ScriptWords& words) {
    const std::string command = words.Take("a command");
    if (command == "wait") return [this, seconds = words.TakeNumber()] { RunFramesFor(seconds, frame); };
    if (command == "until") return ReadCheck(words, UsualPatience);
    // With no patience the condition is tested once and fails at once, unless the line adds
    // "within" and a time.
    if (command == "expect") return ReadCheck(words, 0);
    if (command == "type") return [this, text = words.Take("a text")] { keyboard.Type(text); };
    if (command == "screenshot") return [path = words.Take("a file's name")] { SaveScreenshot(path); };
    if (command == "key") {
        const Key key = KeyNamed(words.Take("a key"));
        // Init captures are evaluated here, while the script is read, so the optional time is
        // taken before the constructor looks for leftover words.
        return [=, this, seconds = words.TakeNumberAfter("for", 0)] { keyboard.Press(key, seconds); };
    }
    if (command == "use") {
        // Gestures look up the hand when they are played, so this changes it for the lines that
        // follow.
        if (words.Accept("mouse")) return [this] { hand = &mouse; };
        if (words.Accept("finger")) return [this] { hand = &finger; };
        throw std::runtime_error("use either mouse or finger");
    }
    if (command == "quit") {
        // Without this mark FailOnMishap would take the requested quit for a failure.
        lines.back().awaits = Mishap::Quit;
        return [] { World::Current().RequestQuit(); };
    }
    return ReadGesture(command, words);
}

ScriptPlayer::Action ScriptPlayer::ReadGesture(std::string_view command, ScriptWords& words) {
    if (command == "tap") return [this, place = words.TakePlace()] { hand->Tap(place); };
    if (command == "double-tap") return [this, place = words.TakePlace()] { hand->DoubleTap(place); };
    if (command == "press") return [this, place = words.TakePlace()] { hand->Press(place); };
    if (command == "release") return [this] { hand->Release(); };
    if (command == "back") return [this] { hand->Back(); };
    if (command == "drag") return ReadDrag(words);
    if (command == "turn") return ReadTurn(words);
    if (command == "spread") return ReadSpread(words, 1);
    if (command == "pinch") return ReadSpread(words, -1);
    if (command == "hold") {
        const Place place = words.TakePlace();
        return [=, this, seconds = words.TakeNumberAfter("for", 1)] { hand->Hold(place, seconds); };
    }
    if (command == "move") {
        // The word "to" is optional, so its absence is ignored.
        words.Accept("to");
        const Place place = words.TakePlace();
        return [=, this, seconds = words.TakeNumberAfter("in", Hand::UsualSeconds)] { hand->MoveTo(place, seconds); };
    }
    throw std::runtime_error(fmt::format("unknown command \"{}\"", command));
}

ScriptPlayer::Action ScriptPlayer::ReadDrag(ScriptWords& words) {
    const Place from = words.TakePlace();
    const auto takeSeconds = [&] { return words.TakeNumberAfter("in", Hand::UsualSeconds); };
    if (words.Accept("to")) {
        const Place to = words.TakePlace();
        return [=, this, seconds = takeSeconds()] { hand->Drag(from, to, seconds); };
    }
    if (!words.Accept("by")) throw std::runtime_error("\"to\" or \"by\" is missing");
    const auto by = words.TakeNumbers();
    const float seconds = takeSeconds();
    // The count of numbers picks the gesture: "by 100,0" drags by pixels, "by 0.1,0,0" slides by
    // metres.
    if (by.size() == 2) return [=, this] { hand->DragBy(from, {by[0], by[1]}, seconds); };
    if (by.size() == 3) return [=, this] { hand->Slide(from, {by[0], by[1], by[2]}, seconds); };
    throw std::runtime_error("drag by two numbers of pixels or by three of metres");
}

ScriptPlayer::Action ScriptPlayer::ReadTurn(ScriptWords& words) {
    const Place object = words.TakePlace();
    const float degrees = words.TakeNumber();
    // The options are read in a fixed order: "about", "in", "holding". One out of order is left
    // over and refused as a word too many. An axis or time that is not given is passed on as
    // empty.
    const auto axis = words.Accept("about") ? std::optional(AxisNamed(words.Take("an axis"))) : std::nullopt;
    const auto seconds = words.Accept("in") ? std::optional(words.TakeNumber()) : std::nullopt;
    return [=, this, lift = !words.Accept("holding")] { hand->Turn(object, degrees, axis, seconds, lift); };
}

ScriptPlayer::Action ScriptPlayer::ReadSpread(ScriptWords& words, float direction) {
    const Place middle = words.TakePlace();
    // The sign tells the two commands apart: "spread" with 0.3 gives 0.3, "pinch" gives -0.3.
    const float heights = direction * words.TakeNumberAfter("by", UsualSpread);
    const float seconds = words.TakeNumberAfter("in", Hand::UsualSeconds);
    return [=, this, lift = !words.Accept("holding")] { hand->Spread(middle, heights, seconds, lift); };
}

ScriptPlayer::Action ScriptPlayer::ReadCheck(ScriptWords& words, float patience) {
    ScriptCondition condition;
    // These two are handled here and not in the table of conditions, because they must mark the
    // line that awaits them.
    if (words.Accept("error")) {
        lines.back().awaits = Mishap::Error;
        condition = [this, part = words.Take("a part of its text")] { return Finding{TakeError(part), "none came"}; };
    } else if (words.Accept("quit")) {
        lines.back().awaits = Mishap::Quit;
        condition = [] { return Finding{World::Current().QuitRequested(), "the game is running"}; };
    } else {
        condition = ReadScriptCondition(words);
    }
    return [=, this, patience = words.TakeNumberAfter("within", patience)] {
        float waited = 0;
        // Tests before it runs a frame, and once more after the last one. With a patience of 1 and
        // frames of 0.5 seconds there are three tests and two frames before it fails.
        for (Finding finding = condition(); !finding.holds; finding = condition()) {
            if (waited >= patience) throw std::runtime_error("not so; " + finding.seen);
            RunFrame();
            waited += Time::RealDelta();
        }
    };
}

// Hands, keyboard and waits receive this through the member frame, so a mishap can break off a
// gesture halfway by throwing.
void ScriptPlayer::RunFrame() {
    hostFrame();
    // A line that is waiting for an error has yet to look at this frame's.
    if (lines[current].awaits != Mishap::Error) FailOnMishap();
}

// Looks one line ahead, since the effect of a command may come before the line that expects it: an
// error logged during a tap is kept for the "expect error" that follows. The last line has no
// successor.
bool ScriptPlayer::Tolerates(Mishap mishap) const {
    return current + 1 < lines.size() && lines[current + 1].awaits == mishap;
}

void ScriptPlayer::FailOnMishap() {
    const bool quitting = World::Current().QuitRequested();
    // Once the game is quitting the next line will not be played, so it can no longer excuse an
    // error. Errors are checked before the quit and win over it.
    if (quitting || !Tolerates(Mishap::Error)) {
        const std::lock_guard lock(errorsMutex);
        if (!errors.empty()) throw std::runtime_error("unexpected error: " + errors.front());
    }
    if (!quitting) return;
    if (lines[current].awaits == Mishap::Quit || Tolerates(Mishap::Quit)) throw ExpectedQuit();
    throw std::runtime_error("the game has quit");
}

bool ScriptPlayer::TakeError(std::string_view part) {
    const std::lock_guard lock(errorsMutex);
    // Removes every error that contains the text, so one check covers repeats and a later check
    // needs a new error. Errors that do not match stay and can still fail the script.
    return std::erase_if(errors, [&](const std::string& error) { return error.find(part) != error.npos; }) > 0;
}

ScriptFailure ScriptPlayer::FailureAt(const Line& line, const std::exception& cause) const {
    // Reads like intro:3: tap Buy: there is no object "Buy".
    return ScriptFailure(fmt::format("{}:{}: {}: {}", name, line.number, line.text, cause.what()));
}

}  // namespace Engine
