#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Color.h"

namespace Engine {

/// Characters with the style of each.
struct RichText {
    struct Style {
        std::optional<Color> color;
        float relativeSize = 1;  ///< Of the control's font size.
        float addedSize = 0;
        bool bold = false;
        bool italic = false;

        float SizeAt(float fontSize) const;
    };

    /// Knows <b>, <i>, <color=#RRGGBB[AA]>, <color=name> and <size=24>, <size=+4>, <size=80%>, which nest.
    /// Whatever else stands in angle brackets is text.
    static RichText Parse(std::string_view markup, const Style& base);
    static RichText Plain(std::string_view text, const Style& base);

    std::u32string characters;
    std::vector<Style> styles;
};

/// Spaces and control characters, which draw nothing.
bool IsBlank(char32_t character);

}  // namespace Engine
