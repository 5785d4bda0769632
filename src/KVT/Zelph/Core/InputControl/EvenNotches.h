#pragma once

#include <vector>

#include "Engine/Content/ContentReader.h"

namespace KVT::Zelph::Core::InputControl {

struct EvenNotch {
    float place;
    float reach;
};

/// Content's shorthand for a row of notches: {"from": 0, "to": 90, "every": 30}. Unless a "reach" is given, each
/// attracts from halfway to its neighbours.
std::vector<EvenNotch> ReadEvenNotches(const Engine::Json& json, Engine::ContentReader& reader);

}  // namespace KVT::Zelph::Core::InputControl
