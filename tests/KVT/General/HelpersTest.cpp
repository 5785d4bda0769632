/*
 * Pins down helpers whose exact results matter: a serializable hash map, its string hash, some
 * geometry and searches through the object tree. The map is tested through its methods and through
 * Stored, which reads it from JSON with its inner arrays as they were saved. Such a state depends
 * on the string hash, since the hash decides the bucket in which a key is looked up.
 */
#include "KVT/General/Helpers/GeneralExtensionMethods.h"
#include "KVT/General/Helpers/MathematicFunctions.h"
#include "KVT/General/Helpers/NormalizedXYCurve.h"
#include "KVT/General/Helpers/SerializableDictionary.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace KVT::General::Helpers;
using testing::ElementsAre;

namespace {

/// Reads a map as content would.
struct Stored {
    static void Describe(Type<Stored>& type) { type.Field("map", &Stored::map); }
    // Wraps the map's JSON in an object with the one field that Describe() names; false means that
    // the state was refused.
    bool Read(const std::string& json) { return FromJson(Json::Parse(R"({"map": )" + json + "}", "test"), *this); }

    DictionaryStrKeyIntValue map;
};

TEST(SerializableDictionary, GrowsByPrimesAndReusesFreedSlots) {
    DictionaryStrKeyIntValue map;
    std::vector<int> capacities;
    for (int i = 0; i < 8; ++i) {
        map.Add(std::string(1, "ABCDEFGH"[i]), i);
        capacities.push_back(map.Capacity());
    }
    // The map grows only when it is full: the fourth entry takes it from 3 to 7 and the eighth
    // from 7 to 17.
    EXPECT_THAT(capacities, ElementsAre(3, 3, 3, 7, 7, 7, 7, 17));
    EXPECT_THROW(map.Add("A", 1), std::invalid_argument);

    for (const char* key : {"B", "E", "F", "G", "H"}) EXPECT_TRUE(map.Remove(key));
    EXPECT_FALSE(map.Remove("B"));
    map.Set("A", 9);
    map.Set("Z", 26);
    // Set() overwrites "A" in its place but adds "Z", which lands behind "D": the place freed
    // first, that of "B", is not the first to be used again.
    EXPECT_THAT(map.Keys(), ElementsAre("A", "C", "D", "Z"));
    EXPECT_THAT(map.Values(), ElementsAre(9, 2, 3, 26));
    EXPECT_THROW(map.Item("B"), std::out_of_range);

    auto entries = map.GetEnumerator();
    map.Clear();
    // An enumerator taken before a change must refuse to go on.
    EXPECT_THROW(entries.MoveNext(), std::logic_error);
    EXPECT_FALSE(map.ContainsKey("A"));
    EXPECT_EQ(PrimeHelper::GetPrime(14398738), 14398753);
}

TEST(SerializableDictionary, HashesUtf16UnitsWithWrapping) {
    // The hash goes over UTF-16 units, each step being hash * 31 + unit, so this one character
    // counts as two: 55357 * 31 + 56832 = 1772899.
    EXPECT_EQ(StringComparer::Hash("\U0001F600"), 0xD83Du * 31 + 0xDE00);
    // The sum exceeds 32 bits and has to wrap to exactly this value.
    EXPECT_EQ(StringComparer::Hash("polygenelubricants"), 0x80000000u);
}

TEST(SerializableDictionary, UsesAStoredStateAsItIsUnlessItIsDamaged) {
    // One entry in slot 0, reached from bucket 1, because "a" hashes to 97 and 97 % 3 = 1.
    const auto state = [](int hash, int next) {
        return fmt::format(R"({{"_Buckets": [-1, 0, -1], "_HashCodes": [{}, 0, 0], "_Next": [{}, 0, 0], "_Count": 1,
                               "_Keys": ["a", "", ""], "_Values": [5, 0, 0]}})",
                           hash, next);
    };
    Stored stored;
    ASSERT_TRUE(stored.Read(state(97, -1)));
    EXPECT_EQ(stored.map.Item("a"), 5);
    // 100 % 3 is 1 as well, so the search comes to the entry, but the stored hash differs from 97
    // and the key is not found. The hash is not computed anew on loading.
    ASSERT_TRUE(stored.Read(state(100, -1)));
    EXPECT_FALSE(stored.map.ContainsKey("a"));
    // A link from the entry to itself would make a search endless, and 7 lies outside the three
    // slots.
    EXPECT_FALSE(stored.Read(state(97, 0)));
    EXPECT_FALSE(stored.Read(state(97, 7)));

    // Empty arrays are a valid empty map, which must make its own room at the first Add().
    ASSERT_TRUE(stored.Read(R"({"_Buckets": []})"));
    EXPECT_FALSE(stored.map.Remove("a"));
    stored.map.Add("a", 1);
    EXPECT_EQ(stored.map.Item("a"), 1);
}

TEST(MathematicFunctions, MeasureAlongSegmentsAndAboutAxes) {
    using namespace MathematicFunctions;
    const Vec3 from{1, 0, 0}, to{5, 0, 0};
    // The point is projected onto the segment, so its y of 3 has no effect: x = 2 gives (2 - 1) /
    // 4 = 0.25. Beyond the ends the result stays at 0 or 1.
    for (auto [x, phase] : {std::pair{-3.f, 0.f}, {1.f, 0.f}, {2.f, 0.25f}, {5.f, 1.f}, {9.f, 1.f}}) {
        EXPECT_EQ(PahseBetweenPoints(from, to, {x, 3, 0}), phase) << x;
    }
    // A segment without length gives 0 and no division by zero.
    EXPECT_EQ(PahseBetweenPoints(from, from, to), 0);
    EXPECT_EQ(ProjectPointOnPlane(Vec3::Up, Vec3::One, {2, 7, 3}), (Vec3{2, 1, 3}));

    const Quat start = Quat::Euler(0, 20, 0);
    // Angles take the short way round: a turn of 270 is -90.
    for (auto [turn, angle] : {std::pair{0.f, 0.f}, {30.f, 30.f}, {-30.f, -30.f}, {270.f, -90.f}}) {
        EXPECT_NEAR(GetSignedAngle(start, Quat::Euler(0, 20 + turn, 0), Vec3::Up), angle, 0.01f);
    }
    EXPECT_FLOAT_EQ(NormalizedXYCurve(4, 10).Evaluate(1), 2.5f);
}

using Searches = WorldTest;

TEST_F(Searches, PreferDirectChildrenAndSkipTheObjectItself) {
    using namespace GeneralExtensionMethods;
    Load(
        R"([{"name": "Root", "children": [{"name": "A", "children": [{"name": "X"}, {"name": "Y"}]}, {"name": "X"}]}])");
    // "A" comes first and has an "X" of its own, yet the direct child wins.
    EXPECT_EQ(GetPath(*FindDeepChild(*Find<Transform>("Root"), "X")), "/Root/X");
    EXPECT_EQ(GetPath(*FindDeepChild(*Find<Transform>("Root"), "Y")), "/Root/A/Y");
    EXPECT_EQ(FindFirstParentComponent<Transform>(*Find("A")), Find<Transform>("Root"));
    // The root has a Transform itself, but the search starts at the parent, and there is none.
    EXPECT_FALSE(FindFirstParentComponent<Transform>(*Find("Root")));
}

}  // namespace
