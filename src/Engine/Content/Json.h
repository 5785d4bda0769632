#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A fault in content. Its text says where: "Scenes/Hall.json:12: ...".
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Where a value was written: a file, whose name lasts for good, and a line.
struct JsonPlace {
    const char* file = "";
    uint32_t line = 0;

    /// "Scenes/Hall.json:12".
    std::string ToText() const;
};

/// A JSON value that keeps its members in order and knows where it was written. Asking it for what it is not throws a
/// ContentError. Members named "//" are notes, and are dropped by parsing.
class Json {
public:
    enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object };

    Json() = default;
    explicit Json(Kind kind) : kind(kind) {}
    explicit Json(bool value) : number(value), kind(Kind::Bool) {}
    explicit Json(double value) : number(value), kind(Kind::Number) {}
    explicit Json(std::string value) : text(std::move(value)), kind(Kind::String) {}
    explicit Json(const char* value) : Json(std::string(value)) {}

    /// The file's name is only for messages.
    static Json Parse(std::string_view text, std::string_view file);

    /// On one line, without spaces, numbers in their shortest form.
    std::string ToText() const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool AsBool() const;
    double AsNumber() const;
    float AsFloat() const;
    int AsInt() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    /// Each has its Key().
    const std::vector<Json>& Members() const;

    /// The name of this value in the object that holds it.
    const std::string& Key() const { return key; }
    /// The same as a text that was written where this member is, for a key that names something.
    Json KeyAsText() const;
    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view name) const;
    /// Throws when it is missing.
    const Json& At(std::string_view name) const;

    Json& Append(Json item);
    /// Replaces the member of that name, or adds it.
    Json& Set(std::string name, Json value);

    /// "Scenes/Hall.json:12".
    std::string Place() const;
    JsonPlace Where() const { return {file, line}; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class JsonParser;
    friend class TemplateExpander;

    void Expect(Kind expected) const;
    void Write(std::string& out) const;

    std::string key;
    std::string text;
    std::vector<Json> children;
    double number = 0;
    const char* file = "";
    uint32_t line = 0;
    Kind kind = Kind::Null;
};

}  // namespace Engine
