/*
 * Turns JSON text into a tree of values that remember their file and line, and gives checked
 * access to them and a way back to text. The parser's events append values to one flat list, and
 * each closing bracket moves the values after its container into that container, until only the
 * root is left at the front. A value takes the key, file and line that the parser holds at that
 * moment, so the key event must come just before its value. Later access checks the kind first,
 * and errors are thrown as a ContentError that begins with the place.
 */
#include "Engine/Content/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

namespace Engine {
namespace {

// With 200 containers open, one more is refused. Writing and destroying a value recurse into its
// children, so this also bounds the call stack for parsed content.
constexpr size_t DeepestNesting = 200;

/// File names last for good, so that a value need only point at one.
const char* Intern(std::string_view name) {
    static std::mutex mutex;
    // Nodes of a set do not move when others are added, and nothing is erased here, so the
    // returned pointer stays valid. A name given again yields the pointer of its first entry.
    static std::set<std::string, std::less<>> names;
    const std::lock_guard lock(mutex);
    return names.emplace(name).first->c_str();
}

const char* Describe(Json::Kind kind) {
    // Indexed by the value of Json::Kind, so the order must match that enumeration.
    constexpr const char* names[] = {"null", "true or false", "a number", "a text", "a list", "an object"};
    return names[static_cast<int>(kind)];
}

void WriteString(std::string& out, const std::string& text) {
    // Bytes that are no valid UTF-8 become the replacement character. The library's default
    // handler would throw instead.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Feeds the parser and counts the lines that it has read into. A line break counts only once something follows it,
/// because the parser reads one character past a number.
struct LineCounter {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    char operator*() const { return *at; }
    bool operator==(const LineCounter& other) const { return at == other.at; }
    // For "1\n2", stepping over the break only sets afterBreak, and stepping over the 2 adds the
    // line. A number that ends a line thus still gets that line, though the parser has already
    // read the break.
    LineCounter& operator++() {
        *line += std::exchange(afterBreak, *at++ == '\n');
        return *this;
    }

    const char* at;
    // Points at the count in JsonParser, so the events see it move while the library steps its own
    // copy of the iterator.
    uint32_t* line;
    bool afterBreak = false;
};

}  // namespace

/// Builds a Json from the events of nlohmann's parser, whose names these methods have.
class JsonParser {
public:
    explicit JsonParser(std::string_view file) : file(Intern(file)) {}

    Json Parse(std::string_view text) {
        const char* begin = text.data();
        // The result needs no check: parse_error throws, so coming back from here means that the
        // whole text was one valid value.
        nlohmann::json::sax_parse(LineCounter{begin, &line}, LineCounter{begin + text.size(), &line}, this);
        return std::move(values.front());
    }

    bool null() { return Add(Json()); }
    bool boolean(bool value) { return Add(Json(value)); }
    // Whole numbers are kept as doubles, which are exact up to 2^53. Beyond that neighbours merge:
    // 9007199254740993 becomes 9007199254740992.
    bool number_integer(int64_t value) { return Add(Json(static_cast<double>(value))); }
    bool number_unsigned(uint64_t value) { return Add(Json(static_cast<double>(value))); }
    bool number_float(double value, const std::string& written) {
        // 1e-400 rounds to 0 and is refused, while 0.0 and 0e5 are meant as 0 and pass.
        if (value == 0 && HasDigitBesidesZero(written)) Fail("the number is too small to be told from 0");
        return Add(Json(value));
    }
    bool string(std::string& value) { return Add(Json(value)); }
    // The parser's interface requires this event, but JSON text has no binary values to raise it.
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Json::Kind::Object); }
    bool start_array(size_t) { return Open(Json::Kind::Array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        nextKey = name;
        return true;
    }

    bool parse_error(size_t, const std::string&, const std::exception& error) {
        // Without the parser's own marks before the problem: "[json.exception.out_of_range.406] number overflow...",
        // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ... - unexpected end".
        const std::string_view text = error.what();
        // The dash is tried first because the text of a syntax error has both marks, and the
        // useful part follows the dash.
        const size_t dash = text.find(" - "), bracket = text.find("] ");
        Fail(dash != text.npos ? text.substr(dash + 3) : bracket != text.npos ? text.substr(bracket + 2) : text);
    }

private:
    /// In the digits before the exponent, which a number that rounds to 0 does not have.
    static bool HasDigitBesidesZero(std::string_view written) {
        // Cutting at the exponent keeps its digits out of the test: "0e5" leaves "0". Without an
        // exponent the whole text is searched.
        const std::string_view digits = written.substr(0, written.find_first_of("eE"));
        return digits.find_first_of("123456789") != digits.npos;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw ContentError(fmt::format("{}:{}: {}", file, line, problem));
    }

    bool Add(Json value) {
        // Taking the key also empties nextKey, so the items of a list have no key and a
        // container's own key does not pass to its first child.
        value.key = std::exchange(nextKey, {});
        value.file = file;
        value.line = line;
        values.push_back(std::move(value));
        return true;
    }

    bool Open(Json::Kind kind) {
        if (open.size() == DeepestNesting) Fail("nested too deeply");
        // An index is kept rather than a pointer, because values moves its elements as it grows.
        // The container goes in right after, at exactly this index.
        open.push_back(values.size());
        return Add(Json(kind));
    }

    bool Close() {
        // For {"a":[1,2]} the list holds the object, a, 1, 2, and open holds 0 and 1. The square
        // bracket moves 1 and 2 into a, then the brace moves a into the object.
        const auto container = values.begin() + static_cast<std::ptrdiff_t>(open.back());
        open.pop_back();
        // A note goes with all that it contains, since its own children were folded into it
        // before. Notes go before the check for repeated keys, so one object may have several.
        const auto end = std::remove_if(container + 1, values.end(), [](const Json& it) { return it.key == "//"; });
        container->children.assign(std::make_move_iterator(container + 1), std::make_move_iterator(end));
        // Leaves the container as the last value, which the next line relies on.
        values.erase(container + 1, values.end());
        if (values.back().IsObject()) RefuseRepeatedKeys(values.back().children);
        return true;
    }

    void RefuseRepeatedKeys(const std::vector<Json>& members) {
        sorted.clear();
        for (const Json& member : members) sorted.push_back(&member);
        // Pointers are sorted instead of the members, which keep their written order. Equal keys
        // end up side by side, so one pass finds them.
        std::ranges::sort(sorted, {}, &Json::key);
        const auto repeated = std::ranges::adjacent_find(sorted, {}, &Json::key);
        if (repeated != sorted.end()) (*repeated)->Fail(fmt::format("\"{}\" is given twice", (*repeated)->key));
    }

    const char* file;
    uint32_t line = 1;
    std::string nextKey;
    std::vector<Json> values;  ///< The open containers, each followed by its children so far.
    // Indices into values of the containers not yet closed, the innermost last.
    std::vector<size_t> open;
    // Scratch space for RefuseRepeatedKeys, kept so that its memory is used again.
    std::vector<const Json*> sorted;
};

Json Json::Parse(std::string_view text, std::string_view file) {
    return JsonParser(file).Parse(text);
}

std::string Json::ToText() const {
    std::string out;
    Write(out);
    return out;
}

void Json::Write(std::string& out) const {
    switch (kind) {
    case Kind::Null: out += "null"; return;
    case Kind::Bool: out += AsBool() ? "true" : "false"; return;
    // JSON cannot express infinity or NaN, so both are written as 0.
    case Kind::Number: out += fmt::format("{}", std::isfinite(number) ? number : 0); return;
    case Kind::String: return WriteString(out, text);
    case Kind::Array:
    case Kind::Object: break;
    }
    out += IsArray() ? '[' : '{';
    for (const Json& child : children) {
        if (&child != children.data()) out += ',';
        if (IsObject()) {
            WriteString(out, child.key);
            out += ':';
        }
        child.Write(out);
    }
    out += IsArray() ? ']' : '}';
}

void Json::Expect(Kind expected) const {
    if (kind == expected) return;
    // A member gives "expected a number for "speed", not a text"; a list item or the root has no
    // key, and the middle part is left out.
    const std::string subject = key.empty() ? "" : fmt::format(" for \"{}\"", key);
    Fail(fmt::format("expected {}{}, not {}", Describe(expected), subject, Describe(kind)));
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    // A truth value is stored in number as 0 or 1.
    return number != 0;
}

double Json::AsNumber() const {
    Expect(Kind::Number);
    return number;
}

float Json::AsFloat() const {
    // AsNumber checks the kind, so the lines after it may use number directly. The size is checked
    // before the cast, so 1e39 fails here.
    if (std::abs(AsNumber()) > std::numeric_limits<float>::max()) Fail("the number is too large");
    const auto single = static_cast<float>(number);
    // 1e-50 is a fine double but becomes 0 as a float, and is refused; a written 0 passes.
    if (single == 0 && number != 0) Fail("the number is too small to be told from 0");
    return single;
}

int Json::AsInt() const {
    using Limits = std::numeric_limits<int>;
    // 3.0 passes, while 2.5 and 3000000000 fail. The range must be checked before the cast, which
    // is undefined for a double that no int can hold.
    if (AsNumber() != std::floor(number) || number < Limits::min() || number > Limits::max()) {
        Fail(fmt::format("expected a whole number of 32 bits, not {}", number));
    }
    return static_cast<int>(number);
}

const std::string& Json::AsString() const {
    Expect(Kind::String);
    return text;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return children;
}

const std::vector<Json>& Json::Members() const {
    Expect(Kind::Object);
    return children;
}

Json Json::KeyAsText() const {
    // The copy has no key of its own but keeps the place, so an error about the name points at the
    // member's line.
    Json text(key);
    text.file = file;
    text.line = line;
    return text;
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    // A linear search in written order. The pointer is good only until members are added to this
    // object.
    const auto found = std::ranges::find(children, name, &Json::key);
    return found == children.end() ? nullptr : &*found;
}

const Json& Json::At(std::string_view name) const {
    // Comes before Find, which gives null for a value of another kind too; the message then names
    // the wrong kind, not a missing member.
    Expect(Kind::Object);
    const Json* member = Find(name);
    if (!member) Fail(fmt::format("\"{}\" is missing", name));
    return *member;
}

Json& Json::Append(Json item) {
    Expect(Kind::Array);
    // An item taken from an object would otherwise keep its old key, which error messages show.
    item.key.clear();
    return children.emplace_back(std::move(item));
}

Json& Json::Set(std::string name, Json value) {
    Expect(Kind::Object);
    value.key = std::move(name);
    const auto found = std::ranges::find(children, value.key, &Json::key);
    // The assignment belongs to the last branch alone. A replaced member keeps its position, and a
    // new one goes to the end.
    return found == children.end() ? children.emplace_back(std::move(value)) : *found = std::move(value);
}

std::string JsonPlace::ToText() const {
    return fmt::format("{}:{}", file, line);
}

std::string Json::Place() const {
    return Where().ToText();
}

void Json::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Place(), problem));
}

}  // namespace Engine
