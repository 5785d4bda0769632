#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Content/Enumerators.h"
#include "Engine/Content/Media.h"
#include "Engine/Content/TypeInfo.h"
#include "Engine/Core/Flags.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/SharedList.h"
#include "Engine/Math/Curve.h"
#include "Engine/Math/Geometry.h"

namespace Engine {

class AssetStore;
class ObjectTree;
struct MemberScope;

/// A plain struct with a field table of its own. It needs no ENGINE_TYPE.
template <class T>
concept Record = !std::derived_from<T, Object> && requires(Type<T> & type) {
    T::Describe(type);
};

/// A type with a form of its own in content.
template <class T>
concept SelfReading = requires(T& value, const Json& json, ContentReader& reader) {
    value.Read(json, reader);
};

template <Record T>
const TypeInfo& RecordType();

/// Turns content into values. What does not fit throws a ContentError, which the loader logs before it goes on with
/// the next field. A null leaves a value at its default, and empties a reference.
class ContentReader {
public:
    template <class T>
    void Read(const Json& json, T& value) {
        if (json.IsNull()) {
            if constexpr (requires { value.GetIdentity(); }) value = {};
            return;
        }
        if constexpr (SelfReading<T>) {
            value.Read(json, *this);
        } else if constexpr (Record<T>) {
            ReadFields(json, value);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadEnumerator(json, EnumeratorsOf<T>(), FlagsEnumeration<T>));
        } else {
            ReadValue(json, value);
        }
    }

    template <class T>
    T Read(const Json& json) {
        T value{};
        Read(json, value);
        return value;
    }

    /// The usual form of a record, for one that also has a shorter form of its own.
    template <Record T>
    void ReadFields(const Json& json, T& record) {
        ReadFields(json, RecordType<T>(), &record);
    }

    /// A reference to an asset of a class that is known only at run time.
    Asset& ReadAsset(const Json& json, const TypeInfo& expected);

    /// A layer by its name.
    int ReadLayer(const Json& json);

    /// One of the tags that the project declares.
    std::string ReadTag(const Json& json);

    /// Throws unless the text, or each text of a list, is the name of a scene that the content has.
    void ExpectScene(const Json& json) const;

    /// A new asset that lives as long as the scene.
    template <std::derived_from<Asset> T>
    T& NewAsset(std::string name = {}) {  // NOLINT(performance-unnecessary-value-param): it is moved
        return static_cast<T&>(Adopt(std::make_unique<T>(), std::move(name)));
    }

    /// Does the work once everything in this load has its fields, with names resolved as they are now.
    void Later(std::function<void(ContentReader&)> work);

    /// The object whose component is being read, or in whose component this asset is written. Null elsewhere.
    SceneObject* Referrer() const { return referrer; }

private:
    friend class AssetStore;
    template <class T>
    friend void ReadRecord(const Json&, T&);

    using Caster = void* (*)(Object&);

    ContentReader() = default;

    void ReadValue(const Json& json, bool& value);
    void ReadValue(const Json& json, int& value);
    void ReadValue(const Json& json, unsigned& value);
    void ReadValue(const Json& json, int64_t& value);
    void ReadValue(const Json& json, float& value);
    void ReadValue(const Json& json, double& value);
    void ReadValue(const Json& json, std::string& value);
    void ReadValue(const Json& json, Vec2& value);
    void ReadValue(const Json& json, Vec3& value);
    void ReadValue(const Json& json, Vec4& value);
    void ReadValue(const Json& json, Quat& value);
    void ReadValue(const Json& json, Color& value);
    void ReadValue(const Json& json, Rect& value);
    void ReadValue(const Json& json, Curve& value);
    void ReadValue(const Json& json, LayerMask& value);
    void ReadValue(const Json& json, Json& value) { value = json; }

    template <class T>
    void ReadValue(const Json& json, Ref<T>& value) {
        if constexpr (std::derived_from<T, Asset>) {
            value = static_cast<T*>(&ReadAsset(json, TypeOf<T>()));
        } else {
            const Caster cast = [](Object& object) -> void* { return dynamic_cast<T*>(&object); };
            value = static_cast<T*>(ReadReference(json, cast, NameOf<T>()));
        }
    }

    template <std::derived_from<Media> T>
    void ReadValue(const Json& json, std::shared_ptr<T>& value) {
        value = LoadMedia<T>(json.AsString());
        if (!value) FailMedia(json);
    }

    /// A list of one may be written without its brackets, unless the item is itself written as a list.
    template <class T>
    void ReadValue(const Json& json, std::vector<T>& list) {
        list.clear();
        if (!json.IsArray()) return list.push_back(Read<T>(json));
        list.reserve(json.Items().size());
        for (const Json& item : json.Items()) list.push_back(Read<T>(item));
    }

    template <class T>
    void ReadValue(const Json& json, SharedList<T>& list) {
        ReadValue(json, *list);
    }

    template <class T, size_t Count>
    void ReadValue(const Json& json, std::array<T, Count>& list) {
        ExpectCount(json, Count);
        for (size_t i = 0; i < Count; ++i) Read(json.Items()[i], list[i]);
    }

    template <class T>
    void ReadValue(const Json& json, std::optional<T>& value) {
        value = Read<T>(json);
    }

    template <class T, class Less>
    void ReadValue(const Json& json, std::map<std::string, T, Less>& map) {
        for (const Json& member : json.Members()) Read(member, map[member.Key()]);
    }

    void ReadFields(const Json& json, const TypeInfo& type, void* self);
    void ReadField(const Json& member, const TypeInfo& type, void* self);
    /// Content may give a mask several members, and any other enumeration only one of its own.
    int ReadEnumerator(const Json& json, const std::vector<Enumerator>& enumerators, bool mask);
    void* ReadReference(const Json& json, Caster cast, std::string_view typeName);
    Asset& Adopt(Owned<Asset> asset, std::string name);
    AssetStore& Store(const Json& json) const;
    static void ExpectCount(const Json& json, size_t count);
    [[noreturn]] static void FailMedia(const Json& json);

    AssetStore* store = nullptr;  ///< Null when reading a stored record, which is lenient and has no references.
    const ObjectTree* tree = nullptr;
    SceneObject* referrer = nullptr;
    const MemberScope* scope = nullptr;
};

/// The first of the names that the fewest one-letter changes make of the wrong one, of those that need no more changes
/// than they have letters. Its work, added to `work` in cells of a table, grows with the lengths of the names and never
/// with that of the wrong one, which content may make as long as it likes.
std::optional<std::string_view> NearestName(std::string_view wrong, const std::vector<std::string_view>& names,
                                            size_t& work);

/// ` Did you mean "name"?` for the nearest of the names, or nothing when there is none.
std::string Suggestion(std::string_view wrong, const std::vector<std::string_view>& names);

}  // namespace Engine
