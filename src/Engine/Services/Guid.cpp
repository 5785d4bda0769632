#include "Engine/Services/Guid.h"

#include <algorithm>
#include <random>

#include "Engine/Core/World.h"

namespace Engine {
namespace {

constexpr std::string_view digits = "0123456789abcdef";

/// Apart from the world's random numbers, so that making a profile does not change how puzzles are shuffled.
struct Source {
    unsigned Next() { return World::Current().Options().headless ? seeded() : system(); }

    std::mt19937_64 seeded{World::Current().Options().seed};
    std::random_device system;
};

}  // namespace

std::string NewGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    auto& source = WorldLocal<Source>();
    for (char& place : guid) {
        if (place == 'x') place = digits[source.Next() % 16];
        if (place == 'y') place = digits[8 + source.Next() % 4];
    }
    return guid;
}

bool IsGuid(std::string_view text) {
    return std::ranges::equal(text, std::string_view("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"), [](char got, char form) {
        return form == '-' ? got == '-' : digits.find(got) != std::string_view::npos;
    });
}

}  // namespace Engine
