/*
 * Collects what Linux and SDL tell about the machine, once per world on the first call of Current.
 * Each source that fails leaves its field empty or 0 instead of stopping the rest.
 */
#include "Engine/Services/Device.h"

#include <SDL_cpuinfo.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include "Engine/Core/World.h"
#include "Engine/Files/DiskFileSystem.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"

namespace Engine {
namespace {

std::string ReadOrNothing(const std::string& path) {
    try {
        return DiskFileSystem().Read(path);
    } catch (const FileError&) {
        return {};
    }
}

/// From lines of the form "name : value".
std::string ValueOf(std::string_view name, std::string_view table) {
    // The first line that starts with the name wins, so with several processors the values are
    // those of the first one listed.
    while (const auto line = TakeLine(table)) {
        if (line->starts_with(name)) return std::string(Trim(Split(*line, ':', 2).back()));
    }
    return {};
}

Device Examine() {
    // Zeroed first, so that its texts are empty if uname fails.
    utsname system{};
    uname(&system);
    const auto processors = ReadOrNothing("/proc/cpuinfo");
    return {.model = std::string(Trim(ReadOrNothing("/sys/class/dmi/id/product_name"))),
            .name = system.nodename,
            .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
            .processorType = ValueOf("model name", processors),
            .processorCount = SDL_GetCPUCount(),
            .processorMegahertz = static_cast<int>(ParseFloat(ValueOf("cpu MHz", processors)).value_or(0)),
            .memoryMegabytes = SDL_GetSystemRAM()};
}

}  // namespace

Device& Device::Current() {
    struct Examined {
        Device device = Examine();
    };
    return WorldLocal<Examined>().device;
}

}  // namespace Engine
