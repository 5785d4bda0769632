/*
 * Words and logs the report of a missing singleton, turning "A::B" into "Instance of A.B is not in
 * scene."
 */
#include "KVT/General/DesingPatterns/MonoSingleton.h"

#include "KVT/General/Debugging/Logging.h"

namespace KVT::General::DesingPatterns {

std::string MissingInstanceText(std::string_view type) {
    std::string dotted(type);
    // Each pass replaces one "::" and searches again from the front until none is left.
    for (size_t at; (at = dotted.find("::")) != std::string::npos;) dotted.replace(at, 2, ".");
    return "Instance of " + dotted + " is not in scene.";
}

void LogMissingInstance(std::string_view type) {
    Debugging::Logging::LogError(MissingInstanceText(type));
}

}  // namespace KVT::General::DesingPatterns
