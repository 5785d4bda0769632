/*
 * Expands a short description of a row into evenly spaced notches, both ends included.
 */
#include "KVT/Zelph/Core/InputControl/EvenNotches.h"

#include "Engine/Content/Type.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;

namespace {

struct NotchRow {
    static void Describe(Type<NotchRow>& type) {
        type.Field("from", &NotchRow::from)
            .Field("to", &NotchRow::to)
            .Field("every", &NotchRow::every)
            .Field("reach", &NotchRow::reach);
    }

    float from = 0, to = 0, every = 0;
    std::optional<float> reach;
};

}  // namespace

std::vector<EvenNotch> ReadEvenNotches(const Json& json, ContentReader& reader) {
    if (json.IsNull()) return {};
    const auto row = reader.Read<NotchRow>(json);
    // The spacing bends to fit the ends: 0 to 100 by 30 gives 3 gaps of about 33.3.
    const float gaps = Round((row.to - row.from) / row.every);
    // Written as a negation so that NaN, as from 0 / 0, fails too.
    if (!(gaps >= 1 && gaps <= 1000)) json.Fail("a row of notches has from 1 to 1000 gaps");

    // A hair more than halfway, so that rounding leaves no place between two notches.
    const float reach = row.reach.value_or(std::abs(row.to - row.from) / gaps * 0.5001f);
    std::vector<EvenNotch> notches;
    // From 0 to 90 by 30, this gives 0, 30, 60 and 90, with a default reach of about 15.003.
    for (float i = 0; i <= gaps; ++i) notches.push_back({row.from + (row.to - row.from) * i / gaps, reach});
    return notches;
}

}  // namespace KVT::Zelph::Core::InputControl
