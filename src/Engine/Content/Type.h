#pragma once

#include <cstring>
#include <initializer_list>
#include <utility>

#include "Engine/Content/Codec.h"

namespace Engine {

/// Writes the table of a class, in its `static void Describe(Type<T>& type)`. That one table drives loading,
/// instantiating, copying, animation tracks, bindings and calls by name. Names must be string literals.
///
/// A field can be a number, bool, string, scoped enumeration, vector, rotation, colour, rectangle, curve, layer mask,
/// Json, Ref (whose target must be complete here), shared_ptr to media, record or self-reading type; or a vector,
/// array, SharedList, optional or string-keyed map of those.
template <class T>
class Type {
public:
    /// A stored field.
    template <class M, class C>
    requires(!std::is_function_v<M>) Type& Field(std::string_view name, M C::*member) {
        FieldInfo& field = Add<M>(name, true, static_cast<M T::*>(member));
        field.address = &Address<M>;
        return *this;
    }

    /// A stored field that is read and written through methods. Loading calls the setter before the wake.
    template <class Getter, class Setter>
    Type& Field(std::string_view name, Getter getter, Setter setter) {
        Property(name, getter, setter);
        info.fields.back().stored = true;
        return *this;
    }

    /// Readable by name, but neither stored nor copied.
    template <class Getter>
    Type& Property(std::string_view name, Getter getter) {
        Add<ResultOf<Getter>>(name, false, getter).getter = [](const FieldInfo& field, void* self, void* value) {
            *static_cast<ResultOf<Getter>*>(value) = std::invoke(Unpack<Getter>(field.first), Self(self));
        };
        return *this;
    }

    /// The same, and writable by tracks and by content.
    template <class Getter, class Setter>
    Type& Property(std::string_view name, Getter getter, Setter setter) {
        Property(name, getter);
        info.fields.back().second = Pack(setter);
        info.fields.back().setter = [](const FieldInfo& field, void* self, void* value) {
            std::invoke(Unpack<Setter>(field.second), Self(self), *static_cast<ResultOf<Getter>*>(value));
        };
        return *this;
    }

    /// Content may write no number below this into the field just added, nor into a list there.
    Type& AtLeast(double least) {
        info.fields.back().least = least;
        return *this;
    }

    /// Content must write the name of a scene that it has into the field just added, or into each item of a list there.
    Type& NamesScene() {
        info.fields.back().namesScene = true;
        return *this;
    }

    /// A shorthand that only content knows. The method stores what it reads in ordinary fields.
    template <class C>
    Type& Key(std::string_view name, void (C::*read)(const Json&, ContentReader&)) {
        FieldInfo& field = info.fields.emplace_back();
        field.name = name;
        field.first = Pack(read);
        field.keyReader = [](const FieldInfo& field, void* self, const Json& json, ContentReader& reader) {
            (Self(self).*Unpack<decltype(read)>(field.first))(json, reader);
        };
        return *this;
    }

    /// A stored list of assets that this asset declares by name: {"first": {...}, "second": {"type": ...}}.
    /// They are listed in the order written, and can refer to one another.
    template <class M, class C>
    Type& Members(std::string_view name, std::vector<Ref<M>> C::*list, Visibility visibility) {
        Field(name, list);
        FieldInfo& field = info.fields.back();
        field.memberType = &typeid(M);
        field.visibility = visibility;
        field.addMember = [](void* members, Asset& member) {
            static_cast<std::vector<Ref<M>>*>(members)->push_back(static_cast<M*>(&member));
        };
        return *this;
    }

    /// Assets of this class need no declaration: the first mention of a name makes one, and passes it the name.
    Type& MadeFromName(void (*make)(T& asset, const std::string& name)) {
        info.makeFromName = [make](Asset& asset, const std::string& name) { make(Self(&asset), name); };
        return *this;
    }

    /// A method that can be called by name, with a name for each parameter.
    template <class Result, class C, class... Parameters, std::convertible_to<std::string_view>... Names>
    Type& Method(std::string_view name, Result (C::*method)(Parameters...), Names... names) {
        return AddMethod<std::remove_cvref_t<Parameters>...>(name, method, names...);
    }

    template <class Result, class C, class... Parameters, std::convertible_to<std::string_view>... Names>
    Type& Method(std::string_view name, Result (C::*method)(Parameters...) const, Names... names) {
        return AddMethod<std::remove_cvref_t<Parameters>...>(name, method, names...);
    }

    /// Wakes, starts and steps go from low to high.
    Type& ExecutionOrder(int order) {
        info.executionOrder = order;
        return *this;
    }

    /// Fills a table whose base's entries are already in it.
    static void Build(TypeInfo& info) {
        info.id = &typeid(T);
        info.SetName(NameOf<T>());
        if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
            info.create = []() -> Object* { return new T(); };
        }
        Type type(info);
        if constexpr (requires { T::Describe(type); }) T::Describe(type);
    }

private:
    template <class Getter>
    using ResultOf = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;

    explicit Type(TypeInfo& info) : info(info) {}

    static T& Self(Object* self) requires std::derived_from<T, Object> { return static_cast<T&>(*self); }
    static T& Self(void* self) {
        if constexpr (std::derived_from<T, Object>) {
            return Self(static_cast<Object*>(self));
        } else {
            return *static_cast<T*>(self);
        }
    }

    template <class P>
    static FieldInfo::Pointer Pack(P pointer) {
        static_assert(std::is_member_pointer_v<P> && sizeof pointer <= sizeof(FieldInfo::Pointer));
        FieldInfo::Pointer packed{};
        std::memcpy(packed.bytes, &pointer, sizeof pointer);
        return packed;
    }

    template <class P>
    static P Unpack(const FieldInfo::Pointer& packed) {
        P pointer;
        std::memcpy(&pointer, packed.bytes, sizeof pointer);
        return pointer;
    }

    template <class M>
    static void* Address(const FieldInfo& field, void* self) {
        return &(Self(self).*Unpack<M T::*>(field.first));
    }

    template <class M, class P>
    FieldInfo& Add(std::string_view name, bool stored, P pointer) {
        FieldInfo& field = info.fields.emplace_back();
        field.name = name;
        field.codec = &Detail::CodecOf<M>();
        field.stored = stored;
        field.first = Pack(pointer);
        return field;
    }

    template <class... Parameters, class Pointer, class... Names>
    Type& AddMethod(std::string_view name, Pointer method, Names... names) {
        static_assert(sizeof...(Parameters) == sizeof...(Names), "name every parameter");
        info.methods.push_back({name,
                                {ParameterInfo{names, &Detail::CodecOf<Parameters>()}...},
                                [method](Object& self, const Value* values) {
                                    Call<Parameters...>(Self(&self), method, values,
                                                        std::index_sequence_for<Parameters...>{});
                                }});
        return *this;
    }

    template <class... Parameters, class Pointer, size_t... Indices>
    static void Call(T& self, Pointer method, [[maybe_unused]] const Value* values, std::index_sequence<Indices...>) {
        static_cast<void>((self.*method)(Detail::FromValue<Parameters>(values[Indices])...));
    }

    TypeInfo& info;
};

template <Record T>
const TypeInfo& RecordType() {
    static const TypeInfo type = [] {
        TypeInfo built;
        Type<T>::Build(built);
        return built;
    }();
    return type;
}

/// A flat record as JSON: its stored fields in their declared order, floats in their shortest form.
template <Record T>
Json ToJson(const T& record) {
    return RecordType<T>().WriteFields(&record);
}

/// Overlays a record with what a file held, passing over members that it does not have. Throws a ContentError, which
/// says where, when one does not fit.
template <class T>
void ReadRecord(const Json& json, T& record) {
    ContentReader().ReadFields(json, record);
}

/// The same, but false when a member does not fit.
template <class T>
bool FromJson(const Json& json, T& record) {
    try {
        ReadRecord(json, record);
        return true;
    } catch (const ContentError&) {
        return false;
    }
}

template <std::derived_from<Object> T, class Base>
requires std::derived_from<T, Base>
bool RegisterType() {
    return RegisterType(typeid(T), &typeid(Base), &Type<T>::Build);
}

}  // namespace Engine

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_UNIQUE_NAME(prefix, number) ENGINE_JOIN_TOKENS(prefix, number)

/// Makes a class known to content, in its source file. Base is the nearest base that has such a line itself.
#define ENGINE_TYPE(Class, Base)                                                     \
    [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(registered, __COUNTER__) = \
        ::Engine::RegisterType<Class, Base>()
