/*
 * Hands a log line to the recorders first, then to the listeners, or to standard error if there
 * are none. One mutex guards both lists and the recorded lines.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include "Engine/Core/LogRecorder.h"

namespace Engine::Log {
namespace {

// Recursive, so that a listener may itself write to the log while it hears a line.
std::recursive_mutex mutex;
std::vector<Listener*> listeners;
std::vector<Recorder*> recorders;

}  // namespace

void Print(Level level, std::string_view text) {
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    fmt::print(stderr, "{}{}\n", prefixes[static_cast<int>(level)], text);
}

void Write(Level level, std::string_view text) {
    const std::lock_guard lock(mutex);
    for (Recorder* recorder : recorders) recorder->lines.push_back({level, std::string(text)});
    if (listeners.empty()) Print(level, text);
    // By index, since a listener may add another and make the vector reallocate.
    for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->hear(level, text);
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : hear(std::move(hear)) {
    const std::lock_guard lock(mutex);
    listeners.push_back(this);
}

Listener::~Listener() {
    // Waits for a line that another thread is passing on, so hear is not destroyed while it runs.
    const std::lock_guard lock(mutex);
    std::erase(listeners, this);
}

Recorder::Recorder() {
    const std::lock_guard lock(mutex);
    recorders.push_back(this);
}

Recorder::~Recorder() {
    const std::lock_guard lock(mutex);
    std::erase(recorders, this);
}

std::vector<Recorder::Line> Recorder::Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(lines, {});
}

}  // namespace Engine::Log
