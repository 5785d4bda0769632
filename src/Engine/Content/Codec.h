/*
 * Builds the Codec of a field's type: a table of functions that work on a value through void
 * pointers, so that code without the type can read, write, copy, remap, get and set it. CodecOf
 * fills the table from CodecFunctions, whose members restore the type and pass on to the templates
 * above them. Those choose their branch at compile time by the traits at the top, and the order of
 * the branches matters wherever a type fits several.
 */
#pragma once

#include "Engine/Content/ContentReader.h"

/// The templates behind the field tables. Nothing outside Type.h needs them.
namespace Engine::Detail {

template <class T>
constexpr bool IsRef = false;
template <class T>
constexpr bool IsRef<Ref<T>> = true;

template <class T>
constexpr bool IsSharedList = false;
template <class T>
constexpr bool IsSharedList<SharedList<T>> = true;

// A string has begin and end too, but is handled whole and not letter by letter.
template <class T>
concept Iterable = !std::same_as<T, std::string> && requires(T & list) {
    list.begin() != list.end();
};

// Only valid for types with a Get, so it may be named only in branches that IsRef guards.
template <class T>
using TargetOf = std::remove_pointer_t<decltype(std::declval<T>().Get())>;

template <class T>
constexpr ValueKind KindOf() {
    if constexpr (IsRef<T>) return std::derived_from<TargetOf<T>, Asset> ? ValueKind::Asset : ValueKind::SceneReference;
    if (std::is_same_v<T, bool>) return ValueKind::Bool;
    // Load and Store copy exactly the bytes of an int, so an int64_t or a one-byte enumeration
    // must not count as Int and ends up as None.
    if ((std::is_integral_v<T> || std::is_enum_v<T>)&&sizeof(T) == sizeof(int)) return ValueKind::Int;
    if (std::is_same_v<T, float>) return ValueKind::Float;
    if (std::is_same_v<T, double>) return ValueKind::Double;
    if (std::is_same_v<T, std::string>) return ValueKind::String;
    if (std::is_same_v<T, Vec2>) return ValueKind::Vec2;
    if (std::is_same_v<T, Vec3>) return ValueKind::Vec3;
    if (std::is_same_v<T, Vec4>) return ValueKind::Vec4;
    if (std::is_same_v<T, Quat>) return ValueKind::Quat;
    if (std::is_same_v<T, Color>) return ValueKind::Color;
    // None bars a type only from passing through a Value. Its codec can still copy and remap it.
    return ValueKind::None;
}

/// These move values of the kinds other than references in and out of a Value, so that few templates touch one.
Value Load(ValueKind kind, const void* value);
void Store(ValueKind kind, void* value, const Value& from);
Value WrapReference(Identity target);
Object* UnwrapReference(const Value& from);
Json WriteFloat(float value);
[[noreturn]] void ThrowMismatch(std::string_view expected);

template <class T>
T FromValue(const Value& from) {
    T value{};
    if constexpr (IsRef<T>) {
        Object* object = UnwrapReference(from);
        value = dynamic_cast<TargetOf<T>*>(object);
        // A null object is a valid null reference, but one that the cast turned into null is of
        // the wrong class.
        if (object && !value) ThrowMismatch(NameOf<T>());
    } else {
        Store(KindOf<T>(), &value, from);
    }
    return value;
}

// Redirects references from originals to their copies, at whatever depth they lie. A reference
// whose target is not in the map stays as it is, so a copy goes on sharing what was not copied
// with it.
template <class T>
void Remap(T& value, const RefMap& copies) {
    if constexpr (IsRef<T>) {
        const auto copy = copies.find(value.GetIdentity());
        if (copy != copies.end()) value = dynamic_cast<TargetOf<T>*>(copy->second);
    } else if constexpr (Record<T>) {
        RecordType<T>().RemapFields(&value, copies);
    } else if constexpr (IsSharedList<T>) {
        // A new list is built from the items before they are changed in place, so the redirecting
        // happens in this value's own list.
        value = T(*value);
        Remap(*value, copies);
    } else if constexpr (Iterable<T>) {
        // The items of a vector<bool> are proxies, which cannot bind to auto&, and they hold no
        // references anyway.
        if constexpr (!std::same_as<T, std::vector<bool>>) {
            for (auto& item : value) Remap(item, copies);
        }
    } else if constexpr (requires { value.second; }) {
        // Items of a map arrive here as pairs. Their keys are const, so only the second half is
        // remapped.
        Remap(value.second, copies);
    } else if constexpr (requires { value.has_value(); }) {
        if (value) Remap(*value, copies);
    }
}

template <class T>
Json Write(const T& value) {
    // bool has to be caught before the arithmetic branch, which would write it as a number.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return WriteFloat(value);
    } else if constexpr (std::is_enum_v<T>) {
        // Enumerators are written as numbers, which ReadEnumerator takes back unchecked when there
        // is no store.
        return Json(static_cast<double>(static_cast<int>(value)));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Json(static_cast<double>(value));
    } else if constexpr (Record<T>) {
        return RecordType<T>().WriteFields(&value);
    } else if constexpr (requires { requires Iterable<T> && !IsRef<typename T::value_type>; }) {
        Json list(Json::Kind::Array);
        for (const auto& item : value) list.Append(Write<typename T::value_type>(item));
        return list;
    } else {
        // References, and lists of them, have no written form and give a default Json.
        return {};
    }
}

template <class T>
struct CodecFunctions {
    static void Read(ContentReader& reader, const Json& json, void* value) {
        reader.Read(json, *static_cast<T*>(value));
    }
    static Json Write(const void* value) { return Detail::Write(*static_cast<const T*>(value)); }
    static void Copy(const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); }
    static void Remap(void* value, const RefMap& copies) { Detail::Remap(*static_cast<T*>(value), copies); }
    static Value Get(const void* value) {
        // References must not reach Load, which has no case for their kinds.
        if constexpr (IsRef<T>) return WrapReference(static_cast<const T*>(value)->GetIdentity());
        return Load(KindOf<T>(), value);
    }
    // A type without a kind throws when set, not when compiled, so it can still have a codec.
    // FromValue finishes before the assignment, so a mismatch leaves the old value in place.
    static void Set(void* value, const Value& from) {
        if constexpr (KindOf<T>() == ValueKind::None) {
            ThrowMismatch(NameOf<T>());
        } else {
            *static_cast<T*>(value) = FromValue<T>(from);
        }
    }
    // Lends a fresh T to a caller that knows neither its type nor its size. The pointer is dead
    // once this returns.
    static void WithTemporary(void (*use)(void*, void*), void* context) {
        T value{};
        use(&value, context);
    }
};

template <class T>
const Codec& CodecOf() {
    using F = CodecFunctions<T>;
    // Being constexpr, the table is ready even while static variables of other files are being
    // initialised.
    static constexpr Codec codec{NameOf<T>(), KindOf<T>(), F::Read, F::Write,        F::Copy,
                                 F::Remap,    F::Get,      F::Set,  F::WithTemporary};
    return codec;
}

// The common ones are compiled once.
extern template const Codec& CodecOf<bool>();
extern template const Codec& CodecOf<int>();
extern template const Codec& CodecOf<float>();
extern template const Codec& CodecOf<std::string>();
extern template const Codec& CodecOf<Vec2>();
extern template const Codec& CodecOf<Vec3>();
extern template const Codec& CodecOf<Color>();
extern template const Codec& CodecOf<Curve>();
extern template const Codec& CodecOf<Ref<SceneObject>>();
extern template const Codec& CodecOf<Ref<Transform>>();
extern template const Codec& CodecOf<std::vector<float>>();
extern template const Codec& CodecOf<std::vector<std::string>>();
extern template const Codec& CodecOf<std::vector<Ref<SceneObject>>>();
extern template const Codec& CodecOf<std::vector<Ref<Transform>>>();

}  // namespace Engine::Detail
