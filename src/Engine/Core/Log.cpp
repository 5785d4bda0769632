#include "Engine/Core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

std::recursive_mutex mutex;
std::vector<Listener*> listeners;

}  // namespace

void Print(Level level, std::string_view text) {
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    fmt::print(stderr, "{}{}\n", prefixes[static_cast<int>(level)], text);
}

void Write(Level level, std::string_view text) {
    const std::lock_guard lock(mutex);
    if (listeners.empty()) Print(level, text);
    for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->hear(level, text);
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : hear(std::move(hear)) {
    const std::lock_guard lock(mutex);
    listeners.push_back(this);
}

Listener::~Listener() {
    const std::lock_guard lock(mutex);
    std::erase(listeners, this);
}

}  // namespace Engine::Log
