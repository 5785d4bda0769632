#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The engine's log. Any thread may write to it.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

/// Passes a line to the listeners, or to standard error while there are none.
void Write(Level level, std::string_view text);

/// Writes a line to standard error, for a listener that wants it shown all the same.
void Print(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// Tests and scripted runs fail on an error that they did not expect.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line for as long as it lives, on the writer's thread, one line at a time.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void Write(Level, std::string_view);

    std::function<void(Level, std::string_view)> hear;
};

}  // namespace Engine::Log
