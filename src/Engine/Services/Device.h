#pragma once

#include <string>

namespace Engine {

/// The machine, for bug reports and the quality settings. What cannot be found out is empty or 0.
struct Device {
    /// Examined once in each world. Tests may write to it.
    static Device& Current();

    std::string model;
    std::string name;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
};

}  // namespace Engine
