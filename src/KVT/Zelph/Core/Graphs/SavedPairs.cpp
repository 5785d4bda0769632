/*
 * Turns pairs of name and value into lines of text and back, with a leading count that shows
 * whether the text was cut short.
 */
#include "KVT/Zelph/Core/Graphs/SavedPairs.h"

#include <stdexcept>

#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"
#include "KVT/General/Debugging/Logging.h"

using namespace Engine;

namespace KVT::Zelph::Core::Graphs::SavedPairs {

// Names and values must hold no line break, since Read takes one line for each. No pairs give "0",
// not an empty text.
std::string Write(const Pairs& pairs) {
    std::string text = std::to_string(pairs.size());
    for (const auto& [name, value] : pairs) text.append("\n").append(name).append("\n").append(value);
    return text;
}

void Read(std::string_view text, const std::function<void(std::string_view, std::string_view)>& apply) {
    if (text.empty()) return;
    try {
        const std::optional<int> count = ParseInt(*TakeLine(text));
        if (!count) throw std::runtime_error("The saved text does not begin with a count.");
        for (int i = 0; i < *count; ++i) {
            const auto name = TakeLine(text);
            const auto value = TakeLine(text);
            // Pairs applied before this point stay applied: with a count of 2 and one whole pair,
            // that pair is kept and the message says 1 of 2.
            if (!value) throw std::runtime_error(fmt::format("The saved text ends after {} of {} pairs.", i, *count));
            apply(*name, *value);
        }
    } catch (const std::exception& fault) {
        General::Debugging::Logging::LogBugReportException(fault.what());
    }
}

}  // namespace KVT::Zelph::Core::Graphs::SavedPairs
