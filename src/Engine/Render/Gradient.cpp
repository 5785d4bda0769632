/*
 * Reads colour keys from content and blends between them; Evaluate's binary search relies on the
 * order that Read checks.
 */
#include "Engine/Render/Gradient.h"

#include <algorithm>

#include "Engine/Content/ContentReader.h"

namespace Engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White;
    // Finds the first key after the time, so where two keys share a time the later one counts, and
    // the span blended over is not zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->color;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.color;
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

void Gradient::Read(const Json& json, ContentReader& reader) {
    keys.clear();
    // Three colours get times 0, 0.5 and 1; a single one gets 0, as the minimum of 1 prevents
    // dividing by zero.
    const float spans = std::max(1.f, static_cast<float>(json.Items().size()) - 1);
    for (const Json& item : json.Items()) {
        if (item.IsArray() && item.Items().size() == 2) {
            keys.push_back({item.Items()[0].AsFloat(), reader.Read<Color>(item.Items()[1])});
        } else {
            keys.push_back({static_cast<float>(keys.size()) / spans, reader.Read<Color>(item)});
        }
    }
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) json.Fail("the keys must be in order of time");
}

}  // namespace Engine
