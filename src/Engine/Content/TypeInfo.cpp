/*
 * Keeps one table per registered class, through which objects are made, read, written and copied
 * by name. RegisterType only files an entry; the first look-up builds all the tables, giving each
 * class a copy of its base's fields and methods before describing it. Field work then goes through
 * FieldInfo::Access, which hands a codec either the member's own address or a temporary that the
 * getter fills and the setter stores. Registration must be over before the first look-up: a later
 * type would be missing from sorted and byName.
 */
#include "Engine/Content/TypeInfo.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "Engine/Content/Codec.h"
#include "Engine/Text/Strings.h"

namespace Engine {

static std::string Demangle(const std::type_info& id) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(id.name(), {}, {}, {}), std::free);
    return name ? name.get() : id.name();
}

/// Classes register before main, in any order. Their tables are built when first asked for, bases first.
class TypeRegistry {
public:
    struct Entry {
        const std::type_info* base;
        void (*describe)(TypeInfo&);
        TypeInfo info;
    };

    static TypeRegistry& Unbuilt() {
        static TypeRegistry registry;
        return registry;
    }

    static const TypeRegistry& Built() {
        static const TypeRegistry& registry = Unbuilt().BuildAll();
        return registry;
    }

    /// By address, which is unique within one program and far quicker than the name.
    std::unordered_map<const std::type_info*, Entry> entries;
    // The keys are views into each table's fullName and the values point into entries, whose nodes
    // stay put when the map grows. Neither may change after the build.
    std::unordered_multimap<std::string_view, const TypeInfo*> byName;
    std::vector<const TypeInfo*> sorted;

private:
    TypeRegistry& BuildAll() {
        for (auto& [id, entry] : entries) sorted.push_back(&Build(entry));
        std::ranges::sort(sorted, {}, &TypeInfo::FullName);
        for (const TypeInfo* type : sorted) byName.emplace(type->Name(), type);
        return *this;
    }

    const TypeInfo& Build(Entry& entry) {
        TypeInfo& info = entry.info;
        // A set id marks a finished table, so a base shared by several classes is described once.
        // Nothing here sets it: describe has to.
        if (info.id) return info;
        if (entry.base) {
            const auto found = entries.find(entry.base);
            if (found == entries.end()) throw std::logic_error(Demangle(*entry.base) + " has no ENGINE_TYPE");
            info.base = &Build(found->second);
            // Inherited entries go in before describe runs. FindField and FindMethod search from
            // the back, so a class's own entry hides an inherited one.
            info.fields = info.base->fields;
            info.methods = info.base->methods;
            info.executionOrder = info.base->executionOrder;
        }
        entry.describe(info);
        return info;
    }
};

bool RegisterType(const std::type_info& id, const std::type_info* base, void (*describe)(TypeInfo&)) {
    return TypeRegistry::Unbuilt().entries.try_emplace(&id, TypeRegistry::Entry{base, describe}).second;
}

const TypeInfo* FindType(const std::type_info& id) {
    const auto& entries = TypeRegistry::Built().entries;
    const auto found = entries.find(&id);
    return found == entries.end() ? nullptr : &found->second.info;
}

const TypeInfo& TypeOf(const std::type_info& id) {
    const TypeInfo* type = FindType(id);
    if (!type) throw std::logic_error(Demangle(id) + " has no ENGINE_TYPE");
    return *type;
}

std::vector<const TypeInfo*> FindTypes(std::string_view name, const TypeInfo& base) {
    std::vector<const TypeInfo*> found;
    // Without a dot, rfind gives npos and adding 1 wraps to 0, so the whole name is the key.
    // "Game.Door" is looked up as "Door", then held against the full names.
    const auto [begin, end] = TypeRegistry::Built().byName.equal_range(name.substr(name.rfind('.') + 1));
    for (auto it = begin; it != end; ++it) {
        if (it->second->FullName().ends_with(name) && it->second->IsA(base)) found.push_back(it->second);
    }
    // A class that extends its namesake stands in for it.
    std::erase_if(found, [all = found](const TypeInfo* type) {
        // With Engine.Door and a Game.Door derived from it, "Door" yields just Game.Door;
        // unrelated namesakes stay. The test runs on a copy, because erase_if moves the elements
        // of found as it goes.
        return std::ranges::any_of(all, [&](const TypeInfo* other) { return other != type && other->IsA(*type); });
    });
    return found;
}

const std::vector<const TypeInfo*>& AllTypes() {
    return TypeRegistry::Built().sorted;
}

std::string ClassNameOf(const Object& object) {
    const std::string name = Demangle(typeid(object));
    // Searching back from the first "<" passes over colons inside template arguments:
    // "Engine::Pool<Game::Door>" gives "Pool<Game::Door>".
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

std::string_view TypeInfo::Name() const {
    return std::string_view(fullName).substr(fullName.rfind('.', fullName.find('<')) + 1);
}

void TypeInfo::SetName(std::string_view spelled) {
    fullName = ReplaceAll(ReplaceAll(std::string(spelled), "{anonymous}::", ""), "::", ".");
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (base && base->IsA(other));
}

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!create) throw std::logic_error(fullName + " cannot be made");
    return std::unique_ptr<Object>(create());
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    const auto found = std::find_if(fields.rbegin(), fields.rend(), [&](auto& field) { return field.name == name; });
    return found == fields.rend() ? nullptr : &*found;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    const auto found = std::find_if(methods.rbegin(), methods.rend(), [&](auto& it) { return it.name == name; });
    return found == methods.rend() ? nullptr : &*found;
}

namespace {

template <class Use>
void WithTemporary(const Codec& codec, Use use) {
    // The codec takes a plain function pointer, so the capturing callable travels as the context.
    // It lives in this frame and must not be kept beyond the call.
    codec.withTemporary([](void* value, void* context) { (*static_cast<Use*>(context))(value); }, &use);
}

Value ParseWith(const Codec& codec, ContentReader& reader, const Json& json) {
    Value parsed;
    WithTemporary(codec, [&](void* value) {
        codec.read(reader, json, value);
        parsed = codec.get(value);
    });
    return parsed;
}

}  // namespace

/// Hands over the field itself, or a temporary that is got before and, for writing, set afterwards.
template <class Use>
void FieldInfo::Access(void* self, bool write, Use use) const {
    if (address) return use(address(*this, self));
    if (!getter || (write && !setter)) throw std::logic_error(fmt::format("\"{}\" cannot be used so", name));
    WithTemporary(*codec, [&](void* value) {
        // The getter runs even for a write, so use starts from the current value. If use throws,
        // the setter is not reached.
        getter(*this, self, value);
        use(value);
        if (write) setter(*this, self, value);
    });
}

void FieldInfo::Read(ContentReader& reader, const Json& json, void* self) const {
    // Keys return here, so the limit and the scene check below do not apply to them. A null leaves
    // the key unread.
    if (keyReader) return json.IsNull() ? void() : keyReader(*this, self, json, reader);
    if (!IsWritable()) json.Fail(fmt::format("\"{}\" can only be read", name));
    if (least > -std::numeric_limits<double>::infinity()) ExpectAtLeast(json);
    if (namesScene) reader.ExpectScene(json);
    Access(self, true, [&](void* value) { codec->read(reader, json, value); });
}

// Goes into nested arrays: with a least of 0, [1, [2, -3]] fails at -3, while 0 itself passes.
// Other kinds are left to the codec.
void FieldInfo::ExpectAtLeast(const Json& json) const {
    if (json.IsArray()) {
        for (const Json& item : json.Items()) ExpectAtLeast(item);
    } else if (json.IsNumber() && json.AsNumber() < least) {
        json.Fail(fmt::format("\"{}\" is at least {}, not {}", name, least, json.AsNumber()));
    }
}

Value FieldInfo::Get(const Object& object) const {
    Value result;
    if (codec) Access(const_cast<Object*>(&object), false, [&](void* value) { result = codec->get(value); });
    return result;
}

void FieldInfo::Set(Object& object, const Value& from) const {
    Access(&object, true, [&](void* value) { codec->set(value, from); });
}

Value FieldInfo::Parse(ContentReader& reader, const Json& json) const {
    return codec ? ParseWith(*codec, reader, json) : Value{};
}

Value ParameterInfo::Parse(ContentReader& reader, const Json& json) const {
    return ParseWith(*codec, reader, json);
}

void MethodInfo::Invoke(Object& target, std::span<const Value> arguments) const {
    // The call below gets a bare pointer without a count, so this check keeps it from reading past
    // the arguments.
    if (arguments.size() != parameters.size()) {
        throw std::logic_error(fmt::format("{} takes {} arguments, not {}", name, parameters.size(), arguments.size()));
    }
    call(target, arguments.data());
}

void TypeInfo::CopyFields(const void* from, void* to) const {
    for (const FieldInfo& field : fields) {
        if (!field.stored) continue;
        field.Access(const_cast<void*>(from), false, [&](void* source) {
            // Between properties there are two temporaries: the source's getter fills one, the
            // target's getter the other, and the target's setter runs after the copy.
            field.Access(to, true, [&](void* target) { field.codec->copy(source, target); });
        });
    }
}

void TypeInfo::RemapFields(void* self, const RefMap& copies) const {
    for (const FieldInfo& field : fields) {
        // None tells nothing about what the value holds, so such fields are remapped too. Skipping
        // the other kinds also spares their setters a call.
        const bool mayRefer = field.Kind() == ValueKind::None || field.Kind() == ValueKind::SceneReference;
        if (field.stored && mayRefer) field.Access(self, true, [&](void* value) { field.codec->remap(value, copies); });
    }
}

Json TypeInfo::WriteFields(const void* self) const {
    Json object(Json::Kind::Object);
    for (const FieldInfo& field : fields) {
        if (!field.stored) continue;
        field.Access(const_cast<void*>(self), false,
                     [&](void* value) { object.Set(std::string(field.name), field.codec->write(value)); });
    }
    return object;
}

}  // namespace Engine
