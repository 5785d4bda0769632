/*
 * Checks which enumerators get names. HighestEnumerator, found beside the enumeration or as a
 * friend in its class, says how far to look.
 */
#include <gtest/gtest.h>

#include "Engine/Content/Enumerators.h"

using namespace Engine;

namespace {

// Flag is 4096, a single bit, and gets its name without a stated highest value.
enum class Small { None = -1, Low = 3, Top = 128, Flag = 1 << 12 };
enum class Degrees { Zero = 0, Right = 90, Straight = 180, Most = 315 };

struct Holder {
    enum class Wide { Start = 0, Far = 270 };
    // A nested enumeration has to use a friend, since argument-dependent lookup also searches the
    // enclosing class.
    friend constexpr int HighestEnumerator(Wide) { return 270; }
};

constexpr int HighestEnumerator(Degrees) {
    return 315;
}

enum class Unsaid { Near = 5, Far = 200 };

TEST(Enumerators, AreNamedUpToTheHighestThatTheirEnumerationSays) {
    EXPECT_EQ(EnumeratorName(Small::None), "None");
    EXPECT_EQ(EnumeratorName(Small::Top), "Top");
    EXPECT_EQ(EnumeratorName(Small::Flag), "Flag");
    EXPECT_EQ(EnumeratorName(Degrees::Most), "Most");
    EXPECT_EQ(EnumeratorName(Degrees::Straight), "Straight");
    EXPECT_EQ(EnumeratorName(Holder::Wide::Far), "Far") << "found beside a nested enumeration too";
    EXPECT_EQ(EnumeratorsOf<Degrees>().size(), 4u);
    EXPECT_EQ(EnumeratorName(Unsaid::Near), "Near");
    EXPECT_EQ(EnumeratorName(Unsaid::Far), "200") << "one that says nothing is looked for up to 128";
}

}  // namespace
