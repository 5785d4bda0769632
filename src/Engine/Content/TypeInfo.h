#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "Engine/Content/Json.h"
#include "Engine/Core/Value.h"

namespace Engine {

/// From the objects and components of a tree to their copies.
using RefMap = std::unordered_map<Identity, Tracked*>;

/// What the tables need of one C++ type.
struct Codec {
    std::string_view typeName;
    ValueKind kind;
    void (*read)(ContentReader& reader, const Json& json, void* value);
    Json (*write)(const void* value);  ///< Null for references and the like.
    void (*copy)(const void* from, void* to);
    void (*remap)(void* value, const RefMap& copies);
    Value (*get)(const void* value);
    void (*set)(void* value, const Value& from);
    void (*withTemporary)(void (*use)(void* value, void* context), void* context);
};

/// Whether the members that an asset declares can be named from anywhere in the scene, or only inside that asset.
enum class Visibility { Scene, Private };

/// A stored field, a property, or a key that only content knows.
class FieldInfo {
public:
    std::string_view Name() const { return name; }
    ValueKind Kind() const { return codec ? codec->kind : ValueKind::None; }
    /// As C++ spells it; empty for a key.
    std::string_view TypeName() const { return codec ? codec->typeName : ""; }
    bool IsStored() const { return stored; }
    bool IsWritable() const { return address || setter; }

    /// Empty when no Value can hold it.
    Value Get(const Object& object) const;
    /// Throws when it is not writable or the value is of another kind.
    void Set(Object& object, const Value& value) const;
    /// Reads what content would store here, without storing it.
    Value Parse(ContentReader& reader, const Json& json) const;

private:
    friend class AssetStore;
    friend class ContentReader;
    friend class TypeInfo;
    template <class T>
    friend class Type;

    /// A pointer to a member or to a method, with its type left to the function that uses it.
    struct Pointer {
        alignas(void*) char bytes[2 * sizeof(void*)];
    };

    template <class Use>
    void Access(void* self, bool write, Use use) const;
    void Read(ContentReader& reader, const Json& json, void* self) const;
    void ExpectAtLeast(const Json& json) const;

    std::string_view name;
    const Codec* codec = nullptr;
    bool stored = false;
    double least = -std::numeric_limits<double>::infinity();  ///< Of what content may write.
    bool namesScene = false;
    Pointer first{}, second{};
    void* (*address)(const FieldInfo&, void* self) = nullptr;
    void (*getter)(const FieldInfo&, void* self, void* value) = nullptr;
    void (*setter)(const FieldInfo&, void* self, void* value) = nullptr;
    void (*keyReader)(const FieldInfo&, void* self, const Json&, ContentReader&) = nullptr;

    /// For a list of members: their base class, and how one is put into the list.
    const std::type_info* memberType = nullptr;
    void (*addMember)(void* list, Asset& member) = nullptr;
    Visibility visibility = Visibility::Private;
};

struct ParameterInfo {
    ValueKind Kind() const { return codec->kind; }
    /// Reads an argument for this parameter from content.
    Value Parse(ContentReader& reader, const Json& json) const;

    std::string_view name;
    const Codec* codec;
};

struct MethodInfo {
    /// Throws when the arguments do not fit. What the method returns is dropped.
    void Invoke(Object& target, std::span<const Value> arguments = {}) const;

    std::string_view name;
    std::vector<ParameterInfo> parameters;
    std::function<void(Object&, const Value* arguments)> call;
};

/// The table of a class: what it stores, what can be called on it and what can be read from it, bases included.
class TypeInfo {
public:
    /// Without namespaces.
    std::string_view Name() const;
    /// "Namespace.Inner.Class".
    const std::string& FullName() const { return fullName; }
    const std::type_info& Id() const { return *id; }
    const TypeInfo* Base() const { return base; }
    bool IsA(const TypeInfo& other) const;

    bool CanCreate() const { return create != nullptr; }
    /// Throws for an abstract class.
    std::unique_ptr<Object> Create() const;

    /// Wakes, starts and steps go from low to high; 0 unless declared.
    int ExecutionOrder() const { return executionOrder; }

    const std::vector<FieldInfo>& Fields() const { return fields; }
    const std::vector<MethodInfo>& Methods() const { return methods; }
    /// Null when there is none. Of several with one name, the one declared last.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    /// These work on the stored fields. `self` is an Object* for objects, and the record's address for records.
    void CopyFields(const void* from, void* to) const;
    void RemapFields(void* self, const RefMap& copies) const;
    Json WriteFields(const void* self) const;

private:
    friend class AssetStore;
    friend class TypeRegistry;
    template <class T>
    friend class Type;

    void SetName(std::string_view spelled);

    std::string fullName;
    const std::type_info* id = nullptr;
    const TypeInfo* base = nullptr;
    Object* (*create)() = nullptr;
    std::function<void(Asset&, const std::string&)> makeFromName;
    int executionOrder = 0;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
};

/// Null for a class without an ENGINE_TYPE.
const TypeInfo* FindType(const std::type_info& id);

/// The classes with this name, or whose full name ends in it, that derive from the base.
std::vector<const TypeInfo*> FindTypes(std::string_view name, const TypeInfo& base);

/// Sorted by full name.
const std::vector<const TypeInfo*>& AllTypes();

/// Throws for a class without an ENGINE_TYPE.
const TypeInfo& TypeOf(const std::type_info& id);

template <std::derived_from<Object> T>
const TypeInfo& TypeOf() {
    return TypeOf(typeid(T));
}

/// For messages: the name of the class without namespaces, whether it is registered or not.
std::string ClassNameOf(const Object& object);

bool RegisterType(const std::type_info& id, const std::type_info* base, void (*describe)(TypeInfo&));

}  // namespace Engine
