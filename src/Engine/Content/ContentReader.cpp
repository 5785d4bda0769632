/*
 * Turns JSON into typed values. ReadFields goes through an object's members, ReadField finds the
 * field of each name, and the field's Read comes back to the ReadValue overload of its type. The
 * store decides how strict this is: with one, the JSON is content, where unknown names fail and
 * references are resolved; without one, it is a stored record, where unknown fields are skipped
 * and a reference is refused. Bad input ends in Json::Fail at the place where it was written,
 * often with the nearest valid name from NearestName as a hint.
 */
#include "Engine/Content/ContentReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/Resources.h"

namespace Engine {
namespace {

/// The fewest one-letter changes that make one text of the other, when that is at most `most`; otherwise `most + 1`.
/// Only the cells within `most` of the table's diagonal can hold less, so only they are filled, and counted in `work`.
size_t EditDistance(std::string_view from, std::string_view to, size_t most, size_t& work) {
    // The distance is the same both ways. With the shorter text first, the subtraction below
    // cannot wrap.
    if (from.size() > to.size()) std::swap(from, to);
    const size_t beyond = most + 1;
    // Each letter of difference in length costs at least one change.
    if (to.size() - from.size() > most) return beyond;
    // Cells to the right of the filled band are read by the next row before they are ever written,
    // so they must start as out of reach.
    std::vector<size_t> above(to.size() + 1, beyond), row(to.size() + 1, beyond);
    for (size_t j = 0; j <= std::min(most, to.size()); ++j) above[j] = j;
    for (size_t i = 1; i <= from.size(); ++i) {
        // With most = 2, row 5 covers columns 3 to 7, or fewer if the text ends earlier.
        const size_t first = i > most ? i - most : 0, last = std::min(to.size(), i + most);
        if (first > 0) row[first - 1] = beyond;
        size_t least = beyond;
        for (size_t j = first; j <= last; ++j) {
            const size_t changed = j == 0 ? i : above[j - 1] + (from[i - 1] != to[j - 1]);
            // The three ways to get here are changing or keeping a letter, leaving one out of
            // `from`, and adding one of `to`. The cap at `beyond` keeps hopeless cells equal,
            // which the test for giving up relies on.
            row[j] = std::min({changed, above[j] + 1, j > first ? row[j - 1] + 1 : beyond, beyond});
            least = std::min(least, row[j]);
        }
        work += last - first + 1;
        // Each later cell builds on this row and costs never fall, so no result within `most` is
        // left.
        if (least == beyond) return beyond;
        std::swap(above, row);
    }
    // The swap has put the last filled row into `above`. "kitten" and "sitting" give 3, both with
    // most = 3 and, as "too far", with most = 2.
    return above[to.size()];
}

Color ParseHexColor(const Json& json) {
    const std::string& text = json.AsString();
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    const bool sized = text.size() == 7 || text.size() == 9;
    // Parsing must stop exactly at the end, or "#12g456" would pass as 0x12. Eight digits just fit
    // the 32 bits.
    if (!sized || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        json.Fail(fmt::format("\"{}\" is no colour like \"#rrggbb\" or \"#rrggbbaa\"", text));
    }
    // Without an alpha the colour is opaque: "#ff8000" becomes 0xff8000ff, which gives the bytes
    // 255, 128, 0 and 255.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto byte = [&](int index) { return static_cast<int>(bits >> (24 - 8 * index) & 0xff); };
    return Color::FromBytes(byte(0), byte(1), byte(2), byte(3));
}

Curve CurveNamed(const Json& json) {
    const std::string& name = json.AsString();
    if (name == "linear") return Curve::Linear(0, 0, 1, 1);
    if (name == "easeInOut") return Curve::EaseInOut(0, 0, 1, 1);
    // The numbers are time, value and the two tangents. easeIn leaves with slope 0 and arrives
    // with slope 2, as t * t does; easeOut is the reverse.
    if (name == "easeIn") return {{{0, 0, 0, 0}, {1, 1, 2, 2}}};
    if (name == "easeOut") return {{{0, 0, 2, 2}, {1, 1, 0, 0}}};
    json.Fail(fmt::format("there is no curve \"{}\".{}", name,
                          Suggestion(name, {"linear", "easeInOut", "easeIn", "easeOut"})));
}

/// A key without tangents is joined to its neighbours by straight lines.
Curve CurveThrough(const std::vector<Json>& written) {
    Curve curve;
    for (const Json& key : written) {
        const std::vector<Json>& numbers = key.Items();
        if (numbers.size() != 2 && numbers.size() != 4) key.Fail("a key is [time, value] or [time, value, in, out]");
        // Equal times are refused as well, because the slope below divides by the difference.
        if (!curve.keys.empty() && numbers[0].AsFloat() <= curve.EndTime()) key.Fail("keys must be in order of time");
        curve.keys.push_back({numbers[0].AsFloat(), numbers[1].AsFloat()});
        if (numbers.size() == 2) continue;
        curve.keys.back().inTangent = numbers[2].AsFloat();
        curve.keys.back().outTangent = numbers[3].AsFloat();
    }
    // A second pass, since a slope needs the key that follows. From [0, 0] to [2, 1] it is 0.5,
    // which becomes the out tangent of the first key and the in tangent of the second. A key
    // written with four numbers keeps its own.
    for (size_t i = 1; i < written.size(); ++i) {
        Curve::Key &before = curve.keys[i - 1], &after = curve.keys[i];
        const float slope = (after.value - before.value) / (after.time - before.time);
        if (written[i - 1].Items().size() == 2) before.outTangent = slope;
        if (written[i].Items().size() == 2) after.inTangent = slope;
    }
    return curve;
}

/// The component that "Class" or "Class#2" picks among those of an object.
Component& PickComponent(const Json& where, const SceneObject& object, std::string_view pick) {
    const size_t hash = pick.find('#');
    const TypeInfo& type = TypeNamed(where, pick.substr(0, hash), TypeOf<Component>());
    // Counting starts at 1, so "Class" and "Class#1" pick the same component.
    int ordinal = 1;
    if (hash != pick.npos) std::from_chars(pick.data() + hash + 1, pick.data() + pick.size(), ordinal);
    for (int i = 0; i < object.ComponentCount(); ++i) {
        // The count goes down only for components of the class or one derived from it, because &&
        // skips the decrement for others. When too few match, the loop runs out and the search
        // fails.
        if (object.ComponentAt(i)->GetType().IsA(type) && --ordinal == 0) return *object.ComponentAt(i);
    }
    where.Fail(fmt::format("{} has no {}", object.Path(), pick));
}

/// A member's value or, of a mask, any union of its members' bits.
bool IsMember(const std::vector<Enumerator>& enumerators, int value, bool mask) {
    if (!mask) return std::ranges::count(enumerators, value, &Enumerator::value) > 0;
    // Members 1, 2 and 8 allow 3 and 11 but not 4. 0 always passes for a mask, even if no member
    // has that value.
    unsigned bits = 0;
    for (const Enumerator& enumerator : enumerators) bits |= static_cast<unsigned>(enumerator.value);
    return (static_cast<unsigned>(value) & ~bits) == 0;
}

/// ": Add (0), Remove (1)" for an enumeration short enough to be listed, or nothing.
std::string Choices(const std::vector<Enumerator>& enumerators) {
    constexpr size_t longestListed = 12;
    if (enumerators.empty() || enumerators.size() > longestListed) return "";
    std::string list = ": ";
    for (const Enumerator& enumerator : enumerators) {
        list +=
            fmt::format("{}{} ({})", &enumerator == enumerators.data() ? "" : ", ", enumerator.name, enumerator.value);
    }
    return list;
}

}  // namespace

// Each name gets a limit one below the best distance so far, so on a tie the earlier name stays.
// For "Playr", "Enemy" is first accepted at 5, then "Player" is tried with a limit of 4 and wins
// at 1. No name may need more changes than it has letters. The cells filled are added to `work`.
std::optional<std::string_view> NearestName(std::string_view wrong, const std::vector<std::string_view>& names,
                                            size_t& work) {
    std::optional<std::string_view> nearest;
    size_t nearestDistance = std::numeric_limits<size_t>::max();
    for (const std::string_view name : names) {
        // An exact match cannot be beaten, and the subtraction below would wrap at 0.
        if (nearestDistance == 0) break;
        const size_t most = std::min(name.size(), nearestDistance - 1);
        const size_t distance = EditDistance(wrong, name, most, work);
        if (distance > most) continue;
        nearest = name;
        nearestDistance = distance;
    }
    return nearest;
}

// The text starts with a space, to be put straight after a finished sentence, and is empty when no
// name is near enough.
std::string Suggestion(std::string_view wrong, const std::vector<std::string_view>& names) {
    size_t work = 0;
    const auto nearest = NearestName(wrong, names, work);
    return nearest ? fmt::format(" Did you mean \"{}\"?", *nearest) : "";
}

void ContentReader::ReadValue(const Json& json, bool& value) {
    value = json.AsBool();
}

void ContentReader::ReadValue(const Json& json, int& value) {
    value = json.AsInt();
}

void ContentReader::ReadValue(const Json& json, unsigned& value) {
    // Read as 64 bits first, so that 4000000000 is accepted and a negative number is caught before
    // the cast could wrap it.
    const auto number = Read<int64_t>(json);
    if (number < 0 || number > std::numeric_limits<unsigned>::max()) {
        json.Fail(
            fmt::format("expected a whole number from 0 to {}, not {}", std::numeric_limits<unsigned>::max(), number));
    }
    value = static_cast<unsigned>(number);
}

void ContentReader::ReadValue(const Json& json, int64_t& value) {
    const double number = json.AsNumber();
    // Beyond 2^53 a double can no longer tell neighbouring whole numbers apart. The test also
    // rejects NaN, which differs from itself, and keeps the cast in range.
    if (number != std::floor(number) || std::abs(number) > 0x1p53) json.Fail("expected a whole number");
    value = static_cast<int64_t>(number);
}

void ContentReader::ReadValue(const Json& json, float& value) {
    value = json.AsFloat();
}

void ContentReader::ReadValue(const Json& json, double& value) {
    value = json.AsNumber();
}

void ContentReader::ReadValue(const Json& json, std::string& value) {
    value = json.AsString();
}

void ContentReader::ReadValue(const Json& json, Vec2& value) {
    const auto [x, y] = Read<std::array<float, 2>>(json);
    value = {x, y};
}

void ContentReader::ReadValue(const Json& json, Vec3& value) {
    const auto [x, y, z] = Read<std::array<float, 3>>(json);
    value = {x, y, z};
}

void ContentReader::ReadValue(const Json& json, Vec4& value) {
    const auto [x, y, z, w] = Read<std::array<float, 4>>(json);
    value = {x, y, z, w};
}

void ContentReader::ReadValue(const Json& json, Quat& value) {
    // Four numbers are x, y, z and w, which are normalized so they need not be written with unit
    // length. Any other count is read as three Euler angles.
    if (json.Items().size() == 4) {
        const Vec4 parts = Read<Vec4>(json);
        value = Quat{parts.x, parts.y, parts.z, parts.w}.Normalized();
    } else {
        value = Quat::Euler(Read<Vec3>(json));
    }
}

void ContentReader::ReadValue(const Json& json, Color& value) {
    if (json.IsString()) {
        // Text has to be dealt with before Items is asked for a count.
        value = ParseHexColor(json);
    } else if (json.Items().size() == 3) {
        const Vec3 channels = Read<Vec3>(json);
        value = {channels.x, channels.y, channels.z};
    } else {
        value = ToColor(Read<Vec4>(json));
    }
}

void ContentReader::ReadValue(const Json& json, Rect& value) {
    const Vec4 parts = Read<Vec4>(json);
    value = {parts.x, parts.y, parts.z, parts.w};
}

void ContentReader::ReadValue(const Json& json, Curve& value) {
    if (json.IsNumber()) {
        // A lone number stands for a curve that holds this value from time 0 to 1.
        value = Curve::Constant(0, 1, json.AsFloat());
    } else {
        value = json.IsString() ? CurveNamed(json) : CurveThrough(json.Items());
    }
}

void ContentReader::ReadValue(const Json& json, LayerMask& value) {
    if (json.IsObject()) {
        // Whatever form a mask may take can stand under "except", so {"except": ["A", "B"]} is
        // each layer but those two.
        value = ~Read<LayerMask>(json.At("except"));
    } else if (json.IsArray()) {
        value = {};
        for (const Json& item : json.Items()) value = value | Read<LayerMask>(item);
    } else {
        // "Everything" is tested before the layer names, so a layer called that could not be
        // picked alone.
        value = json.AsString() == "Everything" ? LayerMask::Everything() : LayerMask::Of(ReadLayer(json));
    }
}

int ContentReader::ReadLayer(const Json& json) {
    const std::string& name = json.AsString();
    if (const int layer = LayerNamed(name); layer >= 0) return layer;
    std::vector<std::string_view> names;
    names.reserve(LayerCount);
    for (int layer = 0; layer < LayerCount; ++layer) names.push_back(LayerName(layer));
    json.Fail(fmt::format("there is no layer \"{}\".{}", name, Suggestion(name, names)));
}

std::string ContentReader::ReadTag(const Json& json) {
    const std::string& tag = json.AsString();
    const std::vector<std::string>& tags = ProjectTags();
    // A project that lists no tags accepts any tag.
    if (tags.empty() || std::ranges::count(tags, tag) > 0) return tag;
    json.Fail(fmt::format("there is no tag \"{}\".{}", tag, Suggestion(tag, {tags.begin(), tags.end()})));
}

void ContentReader::ExpectScene(const Json& json) const {
    // Names of scenes are checked only in content, and null stands for no scene.
    if (!store || json.IsNull()) return;
    if (json.IsArray()) {
        for (const Json& item : json.Items()) ExpectScene(item);
        return;
    }
    ExpectSceneNamed(json);
}

// Takes a number, a name or a list of these. Only with a store must a number fit the enumerators,
// and only then is a list refused for what is no mask.
int ContentReader::ReadEnumerator(const Json& json, const std::vector<Enumerator>& enumerators, bool mask) {
    // A stored record holds numbers that this game wrote, and is read as it was written.
    const bool strict = store != nullptr;
    if (json.IsNumber()) {
        const int value = json.AsInt();
        if (strict && !IsMember(enumerators, value, mask)) {
            json.Fail(fmt::format("{} {}{}", value, mask ? "has bits that no choice has" : "is not one of the choices",
                                  Choices(enumerators)));
        }
        return value;
    }
    if (json.IsArray()) {
        if (strict && !mask) json.Fail(fmt::format("expected one of the choices, not a list{}", Choices(enumerators)));
        int bits = 0;
        // Names with the values 1 and 4 give 5 together, and an empty list gives 0.
        for (const Json& item : json.Items()) bits |= ReadEnumerator(item, enumerators, mask);
        return bits;
    }
    const std::string& name = json.AsString();
    const auto found = std::ranges::find(enumerators, name, &Enumerator::name);
    if (found != enumerators.end()) return found->value;
    // Looked up after the enumerators, so a member of that name goes first. -1 sets each bit,
    // including those that no member has, which as a plain number in content would be refused.
    if (name == "Everything" && (mask || !strict)) return -1;
    std::vector<std::string_view> names;
    names.reserve(enumerators.size());
    for (const Enumerator& enumerator : enumerators) names.push_back(enumerator.name);
    json.Fail(fmt::format("\"{}\" is not one of the choices.{}", name, Suggestion(name, names)));
}

void ContentReader::ReadFields(const Json& json, const TypeInfo& type, void* self) {
    for (const Json& member : json.Members()) {
        // A record may thus hold fields that the type no longer has. With a store such a name goes
        // on to ReadField, which fails.
        if (store || type.FindField(member.Key())) ReadField(member, type, self);
    }
}

void ContentReader::ReadField(const Json& member, const TypeInfo& type, void* self) {
    const std::string& name = member.Key();
    if (const FieldInfo* field = type.FindField(name)) {
        // An object given for a field with a memberType is passed over here without an error,
        // while other forms, such as text, are read as usual.
        const bool alreadyDeclared = field->memberType && member.IsObject();
        if (!alreadyDeclared) field->Read(*this, member, self);
        return;
    }
    std::vector<std::string_view> names;
    for (const FieldInfo& field : type.Fields()) names.push_back(field.Name());
    member.Fail(fmt::format("{} has no field \"{}\".{}", type.Name(), name, Suggestion(name, names)));
}

// References, adopted assets and postponed work all pass through here, so this one test keeps them
// out of stored records.
AssetStore& ContentReader::Store(const Json& json) const {
    if (!store) json.Fail("a stored record cannot hold a reference");
    return *store;
}

Asset& ContentReader::ReadAsset(const Json& json, const TypeInfo& expected) {
    return Store(json).Resolve(json, expected, *this);
}

/// "Path", "Path:Class", "@Template", "@Template:Class", or the placing of a template.
void* ContentReader::ReadReference(const Json& json, Caster cast, std::string_view typeName) {
    // An object has no text, so path and class stay empty and the later steps must ask IsObject
    // before looking at the path.
    const std::string_view text = json.IsObject() ? std::string_view() : json.AsString();
    const size_t colon = text.find(':');
    const std::string_view path = text.substr(0, colon);

    AssetStore& assets = Store(json);
    const bool isTemplate = json.IsObject() || path.starts_with('@');
    // Without a tree there is no scene to search, but templates can still be referred to.
    if (!isTemplate && !tree) json.Fail("an asset cannot refer to an object of the scene");
    // The JSON goes into the bench's expansions first, and the template is built from the entry
    // there.
    SceneObject& object = json.IsObject() ? assets.BuildTemplate(assets.bench->expansions.emplace_back(json))
                          : isTemplate    ? assets.TemplateNamed(json, path.substr(1))
                                          : tree->Resolve(json, path, referrer);

    if (colon != text.npos) {
        // With a class given, only the picked component is tried, and if it does not fit the
        // wanted type the reference fails.
        if (void* match = cast(PickComponent(json, object, text.substr(colon + 1)))) return match;
    } else {
        // Without a class the object itself goes first, then its components in order, and the
        // first that fits is taken.
        if (void* match = cast(object)) return match;
        for (int i = 0; i < object.ComponentCount(); ++i) {
            if (void* match = cast(*object.ComponentAt(i))) return match;
        }
    }
    // Cuts "Engine::Transform" to "Transform". For a name without a colon, rfind gives npos, and
    // adding 1 makes that 0, which keeps it whole.
    json.Fail(fmt::format("{} has no {}", object.Path(), typeName.substr(typeName.rfind(':') + 1)));
}

Asset& ContentReader::Adopt(Owned<Asset> asset, std::string name) {
    // No JSON is at hand, so a missing store is reported without a place.
    return Store(Json()).Adopt(std::move(asset), std::move(name));
}

void ContentReader::Later(std::function<void(ContentReader&)> work) {
    // Nothing runs here: the work is queued with this reader, and the caller cannot count on its
    // effect on return.
    Store(Json()).bench->errands.push_back({*this, std::move(work)});
}

void ContentReader::ExpectCount(const Json& json, size_t count) {
    if (json.Items().size() != count) json.Fail(fmt::format("expected {} values, not {}", count, json.Items().size()));
}

void ContentReader::FailMedia(const Json& json) {
    // The list must stay alive until the message is made, as the suggestion only views its texts.
    const std::vector<std::string> paths = ListContent("");
    const std::string& wrong = json.AsString();
    json.Fail(fmt::format("\"{}\" cannot be loaded.{}", wrong, Suggestion(wrong, {paths.begin(), paths.end()})));
}

}  // namespace Engine
