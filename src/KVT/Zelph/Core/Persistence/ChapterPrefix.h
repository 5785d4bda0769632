#pragma once

#include <string>

namespace KVT::Zelph::Core::Persistence {

/// There is no chapter 4.
enum class ChapterPrefix { CH0 = 0, CH1 = 1, CH2 = 2, CH3 = 3, CH5 = 5, CH6 = 6 };

/// The number that names the chapter's scene and begins the names of its files.
inline std::string ChapterIdentifierOf(ChapterPrefix chapter) {
    return std::to_string(static_cast<int>(chapter));
}

}  // namespace KVT::Zelph::Core::Persistence
