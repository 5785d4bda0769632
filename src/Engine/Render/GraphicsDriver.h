#pragma once

#include <string>

namespace Engine {

/// What the driver says of itself, for bug reports. Empty while nothing draws.
struct GraphicsDriver {
    static GraphicsDriver Current();

    std::string renderer;
    std::string vendor;
    std::string version;
    int largestTexture = 0;  ///< Pixels a side.
};

}  // namespace Engine
