/*
 * Splits a script line into words and hands them out from the front as text, numbers, places or
 * comparisons. Each taking method removes its word before judging it, so a word that does not fit
 * is gone by the time the exception is thrown; only Accept leaves a word that differs in place.
 */
#include "Engine/Script/ScriptWords.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Engine {
namespace {

/// Empty unless the whole text is finite numbers joined by commas, each followed by the unit.
std::vector<float> ParseNumbers(std::string_view text, std::string_view unit = "") {
    std::vector<float> numbers;
    while (true) {
        float number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        text.remove_prefix(end - text.data());
        // from_chars also reads "inf" and "nan", hence the test for finite numbers. With the unit
        // "%", "50%,25%" gives 50 and 25; without a unit it gives nothing. A trailing comma fails
        // here on the next round.
        if (error != std::errc() || !IsFinite(number) || !text.starts_with(unit)) return {};
        numbers.push_back(number);
        text.remove_prefix(unit.size());
        if (text.empty()) return numbers;
        if (text.front() != ',') return {};
        text.remove_prefix(1);
    }
}

[[noreturn]] void Refuse(std::string_view word, std::string_view wanted) {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", word, wanted));
}

}  // namespace

ScriptWords::ScriptWords(std::string_view line) {
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            inWord = false;
            continue;
        }
        // A "#" inside a word or quotes is kept; only one that would start a word begins a
        // comment.
        if (!inWord && c == '#') break;
        // A quote also starts a word, so "" yields an empty one. Quotes may cover part of a word:
        // "Big Wheel"@1,0,0 is a single word with its space.
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (c == '"') {
            quoted = !quoted;
        } else {
            words.back() += c;
        }
    }
    if (quoted) throw std::runtime_error("a quote is not closed");
}

bool ScriptWords::Accept(std::string_view keyword) {
    if (AtEnd() || words.front() != keyword) return false;
    words.pop_front();
    return true;
}

std::string ScriptWords::Take(std::string_view what) {
    if (AtEnd()) throw std::runtime_error(fmt::format("{} is missing", what));
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

float ScriptWords::TakeNumber() {
    const std::string word = Take("a number");
    const auto numbers = ParseNumbers(word);
    if (numbers.size() != 1) Refuse(word, "a number");
    return numbers.front();
}

std::vector<float> ScriptWords::TakeNumbers() {
    const std::string word = Take("a list of numbers");
    auto numbers = ParseNumbers(word);
    if (numbers.empty()) Refuse(word, "a list of numbers");
    return numbers;
}

float ScriptWords::TakeNumberAfter(std::string_view keyword, float fallback) {
    // Once the keyword is there, a missing or malformed number throws; the fallback does not cover
    // it.
    return Accept(keyword) ? TakeNumber() : fallback;
}

Place ScriptWords::TakePlace() {
    const std::string word = Take("a place");
    // Numbers are tried before names, so an object called "1,2" cannot be reached by name alone.
    if (const auto pixel = ParseNumbers(word); pixel.size() == 2) return Vec2{pixel[0], pixel[1]};
    if (const auto share = ParseNumbers(word, "%"); share.size() == 2) {
        return Place::OfScreen(Vec2{share[0], share[1]} / 100);
    }
    // The first "@" ends the name, and what follows must be two or three numbers.
    const size_t at = word.find('@');
    if (word.empty() || at == 0) Refuse(word, "a place");
    if (at == std::string::npos) return word;
    auto local = ParseNumbers(std::string_view(word).substr(at + 1));
    if (local.size() != 2 && local.size() != 3) Refuse(word, "a place");
    local.resize(3);
    return {word.substr(0, at), {local[0], local[1], local[2]}};
}

std::function<bool(float)> ScriptWords::TakeComparison() {
    const auto against = [this](auto compare) {
        // The bound is taken when against is called, after the sign has been accepted, and is then
        // fixed in the returned function.
        return [=, bound = TakeNumber()](float x) { return compare(x, bound); };
    };
    // Signs are compared as whole words, so a space must follow them: "<5" matches none and is
    // refused as a number.
    if (Accept("<")) return against(std::less());
    if (Accept("<=")) return against(std::less_equal());
    if (Accept(">")) return against(std::greater());
    if (Accept(">=")) return against(std::greater_equal());
    Accept("=");
    return against([](float a, float b) { return std::abs(a - b) < 1e-3f; });
}

}  // namespace Engine
