/*
 * Moves values between typed storage, reached only through a void pointer, and the Value variant,
 * with the ValueKind choosing the type. Load and Store are the two directions for plain values,
 * while WrapReference and UnwrapReference do the same for references. The templates of Codec.h
 * call these functions, so a mismatch found here surfaces as a logic_error from whoever set a
 * field by name. ParseEnumerators and EnumeratorName deal with the names of enumerators.
 */
#include "Engine/Content/Codec.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace Engine {
namespace Detail {
namespace {

// Converts nothing: the Value must hold a T itself. On a mismatch it throws before the target is
// touched.
template <class T>
void StoreExactly(void* value, const Value& from) {
    const T* held = std::get_if<T>(&from);
    if (!held) ThrowMismatch(NameOf<T>());
    *static_cast<T*>(value) = *held;
}

/// Through bytes, because the value may be of an enumeration.
int LoadInt(const void* value) {
    int number;
    std::memcpy(&number, value, sizeof number);
    return number;
}

void StoreInt(void* value, double from) {
    const int number = std::isnan(from) ? 0 : static_cast<int>(std::clamp(std::round(from), -0x1p31, 0x1p31 - 1));
    std::memcpy(value, &number, sizeof number);
}

}  // namespace

void ThrowMismatch(std::string_view expected) {
    throw std::logic_error(fmt::format("the value given is not {}", expected));
}

// The kind must be the true one of the storage, since the casts check nothing. References and
// other unlisted kinds give a default Value.
Value Load(ValueKind kind, const void* value) {
    switch (kind) {
    case ValueKind::Bool: return *static_cast<const bool*>(value);
    case ValueKind::Int: return LoadInt(value);
    case ValueKind::Float: return *static_cast<const float*>(value);
    case ValueKind::Double: return *static_cast<const double*>(value);
    case ValueKind::String: return *static_cast<const std::string*>(value);
    case ValueKind::Vec2: return *static_cast<const Vec2*>(value);
    case ValueKind::Vec3: return *static_cast<const Vec3*>(value);
    case ValueKind::Vec4: return *static_cast<const Vec4*>(value);
    case ValueKind::Quat: return *static_cast<const Quat*>(value);
    case ValueKind::Color: return *static_cast<const Color*>(value);
    default: return {};
    }
}

// Numeric kinds go through NumberOf and so convert among each other: 0.5 stored as a Bool is true,
// and as an Int is 1. The rest must match exactly.
void Store(ValueKind kind, void* value, const Value& from) {
    switch (kind) {
    case ValueKind::Bool: *static_cast<bool*>(value) = NumberOf(from) != 0; return;
    case ValueKind::Int: return StoreInt(value, NumberOf(from));
    case ValueKind::Float: *static_cast<float*>(value) = static_cast<float>(NumberOf(from)); return;
    case ValueKind::Double: *static_cast<double*>(value) = NumberOf(from); return;
    case ValueKind::String: return StoreExactly<std::string>(value, from);
    case ValueKind::Vec2: return StoreExactly<Vec2>(value, from);
    case ValueKind::Vec3: return StoreExactly<Vec3>(value, from);
    case ValueKind::Vec4: return StoreExactly<Vec4>(value, from);
    case ValueKind::Quat: return StoreExactly<Quat>(value, from);
    case ValueKind::Color: return StoreExactly<Color>(value, from);
    default: ThrowMismatch("of a kind that can be passed by name");
    }
}

// Whatever class the field refers to, the Value holds a Ref of Object, so UnwrapReference has a
// single alternative to look for.
Value WrapReference(Identity target) {
    return Ref<Object>(dynamic_cast<Object*>(target.Target()));
}

// An empty Value counts as a null reference. The class of the object is not checked here but in
// FromValue.
Object* UnwrapReference(const Value& from) {
    if (std::holds_alternative<std::monostate>(from)) return nullptr;
    const auto* reference = std::get_if<Ref<Object>>(&from);
    if (!reference) ThrowMismatch("a reference");
    return reference->Get();
}

/// Widened through its shortest text, so that 0.1f is written as 0.1.
Json WriteFloat(float value) {
    const std::string text = fmt::format("{}", value);
    double widened = 0;
    // from_chars ignores the locale, so the point in "0.1" is read the same everywhere.
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return Json(widened);
}

// Takes names from a spelled-out list of values, the one at each index standing for Probe(index,
// highest). From "= {Mode::Add, (Mode)1}]" it keeps Add for index 0 and drops index 1, whose text
// after the last ':' or ')' is a number and so names no enumerator.
std::vector<Enumerator> ParseEnumerators(std::string_view spelling, int highest) {
    std::vector<Enumerator> enumerators;
    spelling.remove_prefix(spelling.find("= {") + 3);
    for (int index = 0; index < ProbeCount(highest); ++index) {
        const std::string_view value = spelling.substr(0, std::min(spelling.find(", "), spelling.rfind("}]")));
        const std::string_view name = value.substr(value.find_last_of(":)") + 1);
        if (name[0] != '-' && !std::isdigit(name[0])) enumerators.push_back({std::string(name), Probe(index, highest)});
        // Both ", " and the closing "}]" are two characters long, so one step passes either.
        spelling.remove_prefix(value.size() + 2);
    }
    return enumerators;
}

// These match the extern declarations in Codec.h. A type listed there but not here can leave the
// linker without a definition.
template const Codec& CodecOf<bool>();
template const Codec& CodecOf<int>();
template const Codec& CodecOf<float>();
template const Codec& CodecOf<std::string>();
template const Codec& CodecOf<Vec2>();
template const Codec& CodecOf<Vec3>();
template const Codec& CodecOf<Color>();
template const Codec& CodecOf<Curve>();
template const Codec& CodecOf<Ref<SceneObject>>();
template const Codec& CodecOf<Ref<Transform>>();
template const Codec& CodecOf<std::vector<float>>();
template const Codec& CodecOf<std::vector<std::string>>();
template const Codec& CodecOf<std::vector<Ref<SceneObject>>>();
template const Codec& CodecOf<std::vector<Ref<Transform>>>();

}  // namespace Detail

// When enumerators share a value the first one names it. A value without a name, such as a union
// of mask bits, comes back as its decimal number.
std::string EnumeratorName(const std::vector<Enumerator>& enumerators, int value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? std::to_string(value) : found->name;
}

}  // namespace Engine
