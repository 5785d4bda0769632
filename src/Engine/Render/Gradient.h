#pragma once

#include <vector>

#include "Engine/Math/Color.h"

namespace Engine {

class ContentReader;
class Json;

/// A colour that changes linearly between keys and is held beyond them. In content: a list of colours, spread evenly
/// from 0 to 1, or of [time, colour] pairs.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys;  ///< In order of time.

    /// White without keys.
    Color Evaluate(float time) const;

    void Read(const Json& json, ContentReader& reader);
};

}  // namespace Engine
