#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Log.h"

namespace Engine::Log {

/// Keeps a copy of every line, from any thread, until it is taken. Unlike a listener it leaves printing as it is.
class Recorder {
public:
    struct Line {
        Level level;
        std::string text;
    };

    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<Line> Take();

private:
    friend void Write(Level, std::string_view);

    std::vector<Line> lines;
};

}  // namespace Engine::Log
