/*
 * Turns JSON documents into the objects, assets and templates of a scene. The public loading calls
 * all enter through Load, which opens the workbench that building, declaring and resolving depend
 * on. BuildObject and MakeAsset create things and queue a job for their fields; Finish then drains
 * the queues, and filling a field may create and queue still more. Jobs hold bare pointers to
 * Json, trees and scopes, so whatever they point to has to last until the workbench is dropped.
 * Assets, templates and the maps that find them by name or file stay in the store for later loads.
 */
#include "Engine/Content/AssetStore.h"

#include <algorithm>

#include "Engine/Content/ContentLibrary.h"
#include "Engine/Content/TemplateExpander.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

[[noreturn]] void FailUnknownKey(const Json& member, const std::vector<std::string_view>& keys) {
    member.Fail(fmt::format("unknown key \"{}\".{}", member.Key(), Suggestion(member.Key(), keys)));
}

bool IsDeclaration(const Json& member) {
    return member.Key() == "assets" || member.Key() == "include";
}

// A plain number scales all axes alike: 2 is read as Vec3::One times 2.
Vec3 ReadScale(ContentReader& reader, const Json& json) {
    return json.IsNumber() ? Vec3::One * json.AsFloat() : reader.Read<Vec3>(json);
}

}  // namespace

bool Attempt(const Json& where, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const ContentError& error) {
        // A ContentError is logged as it stands. Other standard exceptions know nothing of the
        // content, so the branch below puts the place of `where` in front of them.
        Log::Error("{}", error.what());
    } catch (const std::exception& error) {
        Log::Error("{}: {}", where.Place(), error.what());
    }
    return false;
}

const TypeInfo& TypeNamed(const Json& where, std::string_view name, const TypeInfo& base) {
    const auto types = FindTypes(name, base);
    if (types.size() == 1) return *types[0];
    // Several classes under the base can share a short name. The message gives the full names of
    // the first two, so that the writer can tell them apart.
    if (!types.empty())
        where.Fail(fmt::format("\"{}\" may be {} or {}", name, types[0]->FullName(), types[1]->FullName()));
    std::vector<std::string_view> names;
    for (const TypeInfo* type : AllTypes()) {
        // Suggestions are limited to classes under the base that can be created.
        if (type->IsA(base) && type->CanCreate()) names.push_back(type->Name());
    }
    where.Fail(fmt::format("there is no {} class \"{}\".{}", base.Name(), name, Suggestion(name, names)));
}

AssetStore::AssetStore(const std::string& sceneName) : shelf(sceneName + " templates") {
    shelf.HoldTemplates();
}

AssetStore& AssetStore::Of(Scene& scene) {
    if (!scene.Assets()) scene.SetAssets(std::make_shared<AssetStore>(scene.Name()));
    return *scene.Assets();
}

std::unique_ptr<Scene> AssetStore::LoadScene(const std::string& name, bool keepFieldPlaces) {
    auto scene = std::make_unique<Scene>(name);
    AssetStore& store = Of(*scene);
    store.keepsFieldPlaces = keepFieldPlaces;
    // Load swallows exceptions, so this flag, set as the last step, is how the method learns that
    // the document was read to its end. A fault in a single object is caught further down and does
    // not clear it; an unknown top-level key does cost the whole scene.
    bool loaded = false;
    store.Load([&] {
        const Json* document = store.Document("Scenes/" + name);
        if (!document) throw ContentError(fmt::format("there is no scene \"{}\"", name));
        // Fetched ahead of the declarations, so that a file without objects fails before any asset
        // is made for it.
        const std::vector<Json>& objects = document->At("objects").Items();
        for (const Json& member : document->Members()) {
            if (!IsDeclaration(member) && member.Key() != "objects")
                FailUnknownKey(member, {"objects", "assets", "include"});
            if (IsDeclaration(member)) store.ReadDeclarations(member);
        }
        // All root objects of the scene share one tree, whereas each template gets its own. It
        // lives on the workbench because the readers of queued components point to it.
        ObjectTree& tree = store.bench->trees.emplace_back();
        for (const Json& object : objects) store.BuildObject(object, *scene, nullptr, tree);
        loaded = true;
    });
    return loaded ? std::move(scene) : nullptr;
}

// For "Fonts#Title" the file "Fonts" is included first, then "Title" is looked up among everything
// the store has declared, not just in that file. Without a '#' the asset that the file itself
// describes is returned. When called from a hook during another load, the asset may not be filled
// yet.
Asset* AssetStore::LoadAsset(std::string_view path, const TypeInfo& type) {
    const size_t hash = path.find('#');
    Asset* asset = nullptr;
    Load([&] {
        asset = IncludeFile(path.substr(0, hash));
        if (hash != path.npos) asset = FindNamed(path.substr(hash + 1), type, nullptr);
    });
    return asset && asset->GetType().IsA(type) ? asset : nullptr;
}

SceneObject* AssetStore::LoadTemplate(std::string_view path) {
    SceneObject* root = nullptr;
    // TemplateNamed treats a missing file as a fault, so the question is asked first and a missing
    // template gives a quiet null.
    if (WorldLocal<ContentLibrary>().HasDocument(path)) Load([&] { root = &TemplateNamed(Json(), path); });
    return root;
}

void AssetStore::Include(std::string_view path) {
    Load([&] { IncludeFile(path); });
}

/// A load that begins inside another, from a hook, is finished by the outer one.
void AssetStore::Load(const std::function<void()>& begin) {
    // The presence of a workbench marks a load in progress. A nested call only adds to the queues
    // and returns, as draining them or dropping the workbench here would pull the Json from under
    // the outer load's jobs.
    const bool outermost = !bench;
    if (outermost) bench = std::make_unique<Workbench>();
    Attempt(Json(), begin);
    if (!outermost) return;
    // Runs even if `begin` failed, so that what was made before the fault still gets its fields.
    Finish();
    bench.reset();
}

// Takes one item at a time and then looks at the queues afresh, in strict order: fields, errands,
// announcements. OnLoaded is thus called only when no field or errand is waiting. If one asset's
// OnLoaded loads another, the new one is filled before the next announcement.
void AssetStore::Finish() {
    const auto take = [](auto& queue) {
        auto first = std::move(queue.front());
        queue.pop_front();
        return first;
    };
    for (;;) {
        if (!bench->unfilled.empty()) {
            Job job = take(bench->unfilled);
            Fill(job);
        } else if (!bench->errands.empty()) {
            Errand errand = take(bench->errands);
            Attempt(Json(), [&] { errand.work(errand.reader); });
        } else if (!bench->unannounced.empty()) {
            Job job = take(bench->unannounced);
            Attempt(*job.json, [&] { static_cast<Asset*>(job.target)->OnLoaded(job.reader); });
        } else {
            return;
        }
    }
}

void AssetStore::Fill(Job& job) {
    const TypeInfo& type = job.target->GetType();
    const bool isAsset = type.IsA(TypeOf<Asset>());
    // The pointer stays good while ReadField causes other entries to be added, since an
    // unordered_map does not move its elements.
    auto* written = keepsFieldPlaces ? &fieldPlaces[job.target->GetIdentity()] : nullptr;
    for (const Json& member : job.json->Members()) {
        // MakeAsset has dealt with these keys already; they are not fields.
        if (isAsset && (member.Key() == "type" || IsDeclaration(member))) continue;
        const FieldInfo* field = written ? type.FindField(member.Key()) : nullptr;
        // Noted before the field is read, so a field that fails to read has a place too.
        if (field) written->emplace_back(field->Name(), member.Where());
        Attempt(member, [&] { job.reader.ReadField(member, type, job.target); });
    }
    // Only assets have an OnLoaded to call, so components end here.
    if (isAsset) bench->unannounced.push_back(job);
}

// Keeps the document alive for the rest of the load, which lets jobs point into it. A null from
// the library is remembered as well, so a missing file is looked up once per load, and its name
// still goes into `sources`.
const Json* AssetStore::Document(std::string_view name) {
    auto found = bench->documents.find(name);
    if (found == bench->documents.end()) {
        found = bench->documents.emplace(name, WorldLocal<ContentLibrary>().Document(name)).first;
        sources.emplace(name);
    }
    return found->second.get();
}

ContentReader AssetStore::Reader() {
    ContentReader reader;
    reader.store = this;
    return reader;
}

// Makes the object and its children at once, but only queues the fields of their components. Gives
// null, with no object made, for a null entry or for one whose template or name cannot be read.
SceneObject* AssetStore::BuildObject(const Json& written, Scene& scene, Transform* parent, ObjectTree& tree) {
    if (written.IsNull()) return nullptr;
    const Json* json = &written;
    const bool described = Attempt(written, [&] {
        if (written.Find("template")) {
            TemplateExpander expander([this](const std::string& name) { return Document(name); });
            // The expansion goes into a deque, where later additions leave it in place; `json` and
            // the jobs of the components point into it.
            json = &bench->expansions.emplace_back(expander.Expand(written));
        }
        json->At("name").AsString();
    });
    if (!described) return nullptr;

    SceneObject& object = scene.NewObject(json->At("name").AsString(), parent);
    places.emplace(object.GetIdentity(), json->Place());
    if (keepsFieldPlaces) fieldPlaces[object.GetIdentity()].emplace_back("name", json->At("name").Where());
    tree.Add(object);
    for (const Json& member : json->Members()) {
        // Each key is tried on its own: a bad rotation is logged, and the object keeps its
        // position and its children.
        if (!member.IsNull()) Attempt(member, [&] { ReadObjectKey(member, object, tree); });
    }
    return &object;
}

void AssetStore::ReadObjectKey(const Json& member, SceneObject& object, ObjectTree& tree) {
    const std::string_view key = member.Key();
    Transform& transform = object.GetTransform();
    ContentReader reader = Reader();
    if (key == "position") {
        transform.SetLocalPosition(reader.Read<Vec3>(member));
    } else if (key == "rotation") {
        transform.SetLocalRotation(reader.Read<Quat>(member));
    } else if (key == "scale") {
        transform.SetLocalScale(ReadScale(reader, member));
    } else if (key == "components") {
        for (const Json& component : member.Members())
            Attempt(component, [&] { AddComponent(component, object, tree); });
    } else if (key == "children") {
        for (const Json& child : member.Items()) BuildObject(child, object.GetScene(), &transform, tree);
    } else if (key == "layer") {
        object.SetLayer(reader.ReadLayer(member));
    } else if (key == "tag") {
        object.SetTag(reader.ReadTag(member));
    } else if (key == "active") {
        object.SetActive(member.AsBool());
    } else if (IsDeclaration(member)) {
        // Although written inside an object, these assets are known to the whole scene.
        ReadDeclarations(member);
    } else if (key != "name") {
        // "template" is only a suggestion here. BuildObject handles that key beforehand, and one
        // still present after the expansion would be reported as unknown.
        FailUnknownKey(member, {"name", "position", "rotation", "scale", "components", "children", "layer", "tag",
                                "active", "assets", "include", "template"});
    }
}

void AssetStore::AddComponent(const Json& json, SceneObject& object, const ObjectTree& tree) {
    if (json.IsNull()) return;
    const std::string_view key = json.Key();
    // What follows a '#' merely keeps keys apart: "Light" and "Light#2" both add a Light, so one
    // object can hold two.
    const TypeInfo& type = TypeNamed(json, key.substr(0, key.find('#')), TypeOf<Component>());
    if (&type == &TypeOf<Transform>()) json.Fail("an object has its transform already");
    // Asked before the component is added, so that a value which Members refuses leaves no empty
    // component behind.
    const bool hasFields = !json.Members().empty();
    Component& component = object.Add(Owned<Component>(static_cast<Component*>(type.Create().release())));
    places.emplace(component.GetIdentity(), json.Place());

    ContentReader reader = Reader();
    // The tree and the object travel with the job, because the fields are read long after this
    // method has returned.
    reader.tree = &tree;
    reader.referrer = &object;
    if (hasFields) bench->unfilled.push_back({reader, &json, &component});
}

// Builds a fresh object on the shelf at each call, unlike TemplateNamed, which keeps one per path.
SceneObject& AssetStore::BuildTemplate(const Json& placing) {
    SceneObject* root = BuildObject(placing, shelf, nullptr, bench->trees.emplace_back());
    if (!root) placing.Fail("the template could not be loaded");
    return *root;
}

// Gives the one shared copy of a template, built on first use as if an object with just a
// "template" key had been written. Its component fields are still queued when it enters
// `templates`, so a component that refers to its own template finds this entry rather than
// building another copy without end.
SceneObject& AssetStore::TemplateNamed(const Json& where, std::string_view path) {
    if (const auto found = templates.find(path); found != templates.end()) return *found->second;
    const Json* document = Document(path);
    if (!document) where.Fail(fmt::format("there is no template \"{}\"", path));
    Json& placing = bench->expansions.emplace_back(Json::Kind::Object);
    placing.Set("template", Json(std::string(path)));
    SceneObject* root = BuildObject(placing, shelf, nullptr, bench->trees.emplace_back());
    if (!root) document->Fail("the template could not be loaded");
    return *templates.emplace(path, root).first->second;
}

void AssetStore::ReadDeclarations(const Json& member) {
    if (member.Key() == "assets") {
        for (const Json& asset : member.Members()) Attempt(asset, [&] { Declare(asset, TypeOf<Asset>(), Reader()); });
        return;
    }
    for (const Json& path : member.Items()) {
        Attempt(path, [&] {
            // IncludeFile gives null both for a missing file and for one that only declares
            // assets, so the missing file has to be told apart here.
            if (!Document(path.AsString())) path.Fail(fmt::format("there is no file \"{}\"", path.AsString()));
            IncludeFile(path.AsString());
        });
    }
}

Asset* AssetStore::IncludeFile(std::string_view path) {
    if (const auto found = files.find(path); found != files.end()) return found->second;
    const Json* document = Document(path);
    if (!document) return nullptr;
    // The null entry is made before the content is read. If A includes B and B includes A, the
    // second visit to A finds the entry and stops. The reference holds while nested includes add
    // entries, as a map does not move them. Should MakeAsset throw, the null remains and the file
    // is not tried again.
    Asset*& asset = files[std::string(path)];
    if (document->Find("type")) {
        // The asset is named after the last part of the path: "Sounds/Door" becomes "Door", and a
        // path without a slash is used whole.
        asset = &MakeAsset(*document, std::string(path.substr(path.rfind('/') + 1)), TypeOf<Asset>(), Reader());
        return asset;
    }
    for (const Json& member : document->Members()) {
        if (!IsDeclaration(member)) FailUnknownKey(member, {"type", "assets", "include"});
        ReadDeclarations(member);
    }
    return nullptr;
}

/// Makes an asset that the whole scene knows by its key. A template that is placed twice declares its assets once.
Asset& AssetStore::Declare(const Json& json, const TypeInfo& expected, const ContentReader& context) {
    const Json* typeName = json.Find("type");
    const TypeInfo& type = typeName ? TypeNamed(*typeName, typeName->AsString(), expected) : expected;
    // Assets of different classes may share a key, so a sound and a picture can both be "Door".
    // For the same class, the place decides: an equal place means the same declaration met again,
    // another place means a clash.
    for (auto [it, end] = named.equal_range(json.Key()); it != end; ++it) {
        if (&it->second.asset->GetType() != &type) continue;
        if (it->second.place == json.Place()) return *it->second.asset;
        json.Fail(fmt::format("\"{}\" is already declared at {}", json.Key(), it->second.place));
    }
    Asset& asset = MakeAsset(json, json.Key(), expected, context);
    named.emplace(json.Key(), Named{&asset, json.Place()});
    return asset;
}

// Creates the asset and queues its fields. `context` is taken by value on purpose: DeclareMembers
// extends its scope for this asset and what is written in it, and the caller's context stays as it
// was. `json` must last until the load ends, since the job keeps its address.
Asset& AssetStore::MakeAsset(const Json& json, std::string name, const TypeInfo& expected, ContentReader context) {
    const std::vector<Json>& members = json.Members();
    const Json* typeName = json.Find("type");
    const TypeInfo& type = typeName ? TypeNamed(*typeName, typeName->AsString(), expected) : expected;
    if (!type.CanCreate() || &type == &TypeOf<Asset>())
        json.Fail(fmt::format("which \"type\" of {} is this?", type.Name()));

    Asset& asset = Adopt(Owned<Asset>(static_cast<Asset*>(type.Create().release())), std::move(name));
    places.emplace(asset.GetIdentity(), json.Place());
    // Comes before the job is queued, so that the job's copy of the context includes the private
    // scopes added here.
    for (const Json& member : members) {
        const FieldInfo* field = type.FindField(member.Key());
        if (field && field->memberType) Attempt(member, [&] { DeclareMembers(asset, *field, member, context); });
        if (IsDeclaration(member)) Attempt(member, [&] { ReadDeclarations(member); });
    }
    bench->unfilled.push_back({context, &json, &asset});
    return asset;
}

void AssetStore::DeclareMembers(Asset& owner, const FieldInfo& field, const Json& json, ContentReader& context) {
    // Any other kind of value declares nothing; Fill hands the field to ReadField later in either
    // case.
    if (!json.IsObject()) return;
    MemberScope* scope = nullptr;
    // Private members go into a new scope chained to the earlier one; the others are declared for
    // the whole scene. The scope is set before the members are made, so each carries it and, once
    // filling starts, can refer to all its siblings, including later ones.
    if (field.visibility == Visibility::Private) {
        scope = &bench->scopes.emplace_back(MemberScope{{}, context.scope});
        context.scope = scope;
    }
    const TypeInfo& type = TypeOf(*field.memberType);
    for (const Json& written : json.Members()) {
        Attempt(written, [&] {
            Asset& member = scope ? MakeAsset(written, written.Key(), type, context) : Declare(written, type, context);
            if (scope) scope->members.emplace(written.Key(), &member);
            field.addMember(field.address(field, static_cast<Object*>(&owner)), member);
        });
    }
}

// Searches from the innermost scope outwards and then the whole scene. A private "Idle" hides a
// scene-wide "Idle" only if its class fits; otherwise the search goes on.
Asset* AssetStore::FindNamed(std::string_view name, const TypeInfo& expected, const MemberScope* scope) const {
    for (; scope; scope = scope->outer) {
        for (auto [it, end] = scope->members.equal_range(name); it != end; ++it) {
            if (it->second->GetType().IsA(expected)) return it->second;
        }
    }
    for (auto [it, end] = named.equal_range(name); it != end; ++it) {
        if (it->second.asset->GetType().IsA(expected)) return it->second.asset;
    }
    return nullptr;
}

// Finds or makes the asset that a value refers to. An object is an asset written on the spot,
// named by its place. A string is tried as a known name, then by the class's own makeFromName, and
// last as a file, so a class with makeFromName never reaches the file lookup.
Asset& AssetStore::Resolve(const Json& json, const TypeInfo& expected, const ContentReader& context) {
    // The job will keep a pointer to the Json, so it gets a copy that lasts as long as the
    // workbench.
    if (json.IsObject()) return MakeAsset(bench->expansions.emplace_back(json), json.Place(), expected, context);

    const std::string& name = json.AsString();
    if (Asset* asset = FindNamed(name, expected, context.scope)) return *asset;
    if (expected.makeFromName) {
        Asset& asset = Adopt(Owned<Asset>(static_cast<Asset*>(expected.Create().release())), name);
        expected.makeFromName(asset, name);
        // Registered so that the next use of the name finds this asset. It has no Json to fill
        // from, so it is not queued and gets no OnLoaded from Finish.
        named.emplace(name, Named{&asset, json.Place()});
        places.emplace(asset.GetIdentity(), json.Place());
        return asset;
    }

    const size_t hash = name.find('#');
    Asset* asset = IncludeFile(std::string_view(name).substr(0, hash));
    if (hash != name.npos) asset = FindNamed(std::string_view(name).substr(hash + 1), expected, nullptr);
    if (!asset) FailUnknownAsset(json, expected, context.scope);
    // Matters for a whole file, whose asset can be of any class; FindNamed has already compared
    // the class for a name after '#'.
    if (!asset->GetType().IsA(expected)) {
        json.Fail(fmt::format("\"{}\" is a {}, not a {}", name, asset->GetType().Name(), expected.Name()));
    }
    return *asset;
}

void AssetStore::FailUnknownAsset(const Json& json, const TypeInfo& expected, const MemberScope* scope) const {
    const std::string& wrong = json.AsString();
    // Held in a local because `names` only views these strings.
    const std::vector<std::string> paths = WorldLocal<ContentLibrary>().List("");
    std::vector<std::string_view> names;
    for (; scope; scope = scope->outer) {
        for (const auto& [name, asset] : scope->members) names.push_back(name);
    }
    for (const auto& [name, entry] : named) {
        if (entry.asset->GetType().IsA(expected)) names.push_back(name);
    }
    for (std::string_view path : paths) {
        // Files are suggested only if the wrong name has a slash itself. The last five characters,
        // ".json", are cut, as references are written without them.
        if (path.ends_with(".json") && wrong.find('/') != wrong.npos) names.push_back(path.substr(0, path.size() - 5));
    }
    json.Fail(fmt::format("there is no {} \"{}\".{}", expected.Name(), wrong, Suggestion(wrong, names)));
}

std::string AssetStore::PlaceOf(const Object& object) const {
    const auto found = places.find(object.GetIdentity());
    return found == places.end() ? "" : found->second;
}

std::string AssetStore::PlaceOf(const Object& object, std::string_view field) const {
    if (const auto found = fieldPlaces.find(object.GetIdentity()); found != fieldPlaces.end()) {
        for (const auto& [name, place] : found->second) {
            if (name == field) return place.ToText();
        }
    }
    return PlaceOf(object);
}

Asset& AssetStore::Adopt(Owned<Asset> asset, std::string name) {
    asset->SetName(std::move(name));
    // The vector may move its owning pointers as it grows, but not the assets, so the maps and
    // jobs can keep their addresses.
    return *assets.emplace_back(std::move(asset));
}

}  // namespace Engine
