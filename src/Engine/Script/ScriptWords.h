#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Script/Place.h"

namespace Engine {

/// The words of one line of a script, taken from the front. A word that is missing or does not fit throws.
class ScriptWords {
public:
    /// Splits at spaces outside double quotes, and leaves out a comment from "#" on.
    explicit ScriptWords(std::string_view line);

    bool AtEnd() const { return words.empty(); }
    /// Takes the next word only if it is this one.
    bool Accept(std::string_view keyword);

    /// `what` says what was wanted, should it be missing.
    std::string Take(std::string_view what);
    float TakeNumber();
    /// Numbers joined by commas.
    std::vector<float> TakeNumbers();
    /// The number after the keyword, when that comes next.
    float TakeNumberAfter(std::string_view keyword, float fallback);
    /// "640,360", "50%,50%", "Wheel" or "Wheel@0.1,0,0".
    Place TakePlace();
    /// A number with one of =, <, <=, >, >= before it; without one, equality. Equal means to within a thousandth.
    std::function<bool(float)> TakeComparison();

private:
    std::deque<std::string> words;
};

}  // namespace Engine
