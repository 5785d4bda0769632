#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Content/ContentReader.h"
#include "Engine/Content/ObjectTree.h"
#include "Engine/Core/Scene.h"

namespace Engine {

/// The private members of an asset, and those of the assets that it is written in.
struct MemberScope {
    std::multimap<std::string, Asset*, std::less<>> members;
    const MemberScope* outer = nullptr;
};

/// Loads the objects, assets and templates of one scene, and keeps the last two.
///
/// A load first makes whatever it meets and only then fills it, from a queue. So a reference always finds its target,
/// cycles need no care and long chains no stack. Faults are logged, and the load goes on without the faulty part.
class AssetStore {
public:
    /// The scene's store, made on first use.
    static AssetStore& Of(Scene& scene);

    /// A whole scene, asleep. Null when its file is missing or is not a scene's.
    static std::unique_ptr<Scene> LoadScene(const std::string& name, bool keepFieldPlaces = false);

    /// Remembers where each field is written from now on, for the content check, which reports a fault there.
    void KeepFieldPlaces() { keepsFieldPlaces = true; }

    /// Null when there is no such file, or when it holds something else.
    Asset* LoadAsset(std::string_view path, const TypeInfo& type);
    SceneObject* LoadTemplate(std::string_view path);
    /// Loads the assets that a file declares.
    void Include(std::string_view path);

    const std::vector<Owned<Asset>>& Assets() const { return assets; }
    const Scene& Templates() const { return shelf; }
    /// The names of the documents that have been read.
    const std::set<std::string, std::less<>>& Sources() const { return sources; }
    /// Where an object, a component or an asset of this store was written, as "Scenes/Hall.json:12"; else empty.
    std::string PlaceOf(const Object& object) const;
    /// Where one of its fields, or an object's name, was written, if the store keeps field places; else where it was.
    std::string PlaceOf(const Object& object, std::string_view field) const;

    explicit AssetStore(const std::string& sceneName);

private:
    friend class ContentReader;

    struct Job {
        ContentReader reader;
        const Json* json;
        Object* target;
    };

    struct Errand {
        ContentReader reader;
        std::function<void(ContentReader&)> work;
    };

    /// What only a load in progress needs. Deques, because jobs point into them.
    struct Workbench {
        std::map<std::string, std::shared_ptr<const Json>, std::less<>> documents;
        std::deque<Json> expansions;
        std::deque<ObjectTree> trees;
        std::deque<MemberScope> scopes;
        std::deque<Job> unfilled;
        std::deque<Job> unannounced;
        std::deque<Errand> errands;
    };

    struct Named {
        Asset* asset;
        std::string place;
    };

    void Load(const std::function<void()>& begin);
    void Finish();
    void Fill(Job& job);
    const Json* Document(std::string_view name);
    ContentReader Reader();

    SceneObject* BuildObject(const Json& json, Scene& scene, Transform* parent, ObjectTree& tree);
    void ReadObjectKey(const Json& member, SceneObject& object, ObjectTree& tree);
    void AddComponent(const Json& json, SceneObject& object, const ObjectTree& tree);
    SceneObject& BuildTemplate(const Json& placing);
    SceneObject& TemplateNamed(const Json& where, std::string_view path);

    void ReadDeclarations(const Json& member);
    Asset* IncludeFile(std::string_view path);
    Asset& Declare(const Json& json, const TypeInfo& expected, const ContentReader& context);
    Asset& MakeAsset(const Json& json, std::string name, const TypeInfo& expected, ContentReader context);
    void DeclareMembers(Asset& owner, const FieldInfo& field, const Json& json, ContentReader& context);
    Asset& Resolve(const Json& json, const TypeInfo& expected, const ContentReader& context);
    Asset* FindNamed(std::string_view name, const TypeInfo& expected, const MemberScope* scope) const;
    [[noreturn]] void FailUnknownAsset(const Json& json, const TypeInfo& expected, const MemberScope* scope) const;
    Asset& Adopt(Owned<Asset> asset, std::string name);

    std::vector<Owned<Asset>> assets;
    std::multimap<std::string, Named, std::less<>> named;
    std::map<std::string, Asset*, std::less<>> files;  ///< Null for a file that only declares assets.
    Scene shelf;
    std::map<std::string, SceneObject*, std::less<>> templates;
    std::set<std::string, std::less<>> sources;
    std::unordered_map<Identity, std::string> places;
    /// The names are those of the field tables, which last.
    std::unordered_map<Identity, std::vector<std::pair<std::string_view, JsonPlace>>> fieldPlaces;
    bool keepsFieldPlaces = false;
    std::unique_ptr<Workbench> bench;
};

/// Does the work, and logs its failure instead of passing it on. False when it failed.
bool Attempt(const Json& where, const std::function<void()>& work);

/// The one class of that name under the base. Throws otherwise.
const TypeInfo& TypeNamed(const Json& where, std::string_view name, const TypeInfo& base);

}  // namespace Engine
