#pragma once

#include <string>

namespace Engine {

/// The user's preferences of language. Reach it with WorldLocal<Locale>(); a test may overwrite it.
struct Locale {
    /// From the environment; English without a window, so that runs repeat.
    Locale();

    std::string language = "en";  ///< As ISO 639 has it: "de", "zh".
};

}  // namespace Engine
