#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The saved text of value graphs and stage graphs: a count, then a line for each name and one for its value.
namespace KVT::Zelph::Core::Graphs::SavedPairs {

using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string Write(const Pairs& pairs);

/// Applies pair after pair; an empty text has none. A fault, which `apply` may throw too, ends the reading and goes to
/// the bug report.
void Read(std::string_view text, const std::function<void(std::string_view name, std::string_view value)>& apply);

}  // namespace KVT::Zelph::Core::Graphs::SavedPairs
