/*
 * Loads content and lets every object in it check itself, logging what is wrong. CheckAll goes
 * through the scenes first and then the files that no earlier check has read, each in a scene of
 * its own. For every such scene a Checker gathers the objects, components, assets and templates,
 * and Report turns a problem into a log line with the place where it was written. The set
 * `reached` links the steps, so the order of the checks decides which files are looked at alone.
 */
#include "Engine/Content/Checker.h"

#include <algorithm>
#include <set>

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ContentLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

constexpr std::string_view SceneFolder = "Scenes/";
constexpr std::string_view JsonExtension = ".json";

// A static inside the function is made on first use, so RegisterContentCheck also works from a
// static initialiser in another source file.
std::vector<void (*)()>& ContentChecks() {
    static std::vector<void (*)()> checks;
    return checks;
}

void Gather(SceneObject& object, std::vector<Object*>& everything) {
    everything.push_back(&object);
    for (int i = 0; i < object.ComponentCount(); ++i) everything.push_back(object.ComponentAt(i));
    for (Transform* child : object.GetTransform().Children()) Gather(child->Owner(), everything);
}

// Collects the string under each "template" key at any depth, as a placed template can sit among
// the children of another.
void GatherPlaced(const Json& json, std::set<std::string>& templates) {
    if (json.IsString() && json.Key() == "template") templates.insert(json.AsString());
    if (!json.IsArray() && !json.IsObject()) return;
    for (const Json& child : json.IsArray() ? json.Items() : json.Members()) GatherPlaced(child, templates);
}

/// Checks one file after another, and a file on its own only if none before it has reached it: what a scene or a
/// template uses may count on its surroundings there.
class ContentCheck {
public:
    void CheckScene(const std::string& name) {
        // A null scene needs no report here, since the failed load has been logged.
        if (const auto scene = AssetStore::LoadScene(name, true)) Check(*scene, true);
    }

    void CheckAll() {
        std::vector<std::string> documents;
        for (const std::string& path : library.List("")) {
            if (path.ends_with(JsonExtension)) documents.push_back(path.substr(0, path.size() - JsonExtension.size()));
            if (auto media = library.LoadAnyMedia(path)) decoded.push_back(std::move(media));
        }
        std::set<std::string> placed;
        for (const std::string& name : documents) {
            if (name.starts_with(SceneFolder)) {
                CheckScene(name.substr(SceneFolder.size()));
            } else {
                Attempt(Json(), [&] { GatherPlaced(*library.Document(name), placed); });
            }
        }
        // Files that no other file places go first. If "Props/Table" places "Props/Lamp", checking
        // the table reads the lamp too, so the lamp counts as reached and is not checked without
        // its surroundings. Templates placed by scenes were reached in the loop above.
        std::ranges::stable_partition(documents, [&](const std::string& name) { return !placed.contains(name); });
        for (const std::string& name : documents) {
            if (!name.starts_with(SceneFolder) && !reached.contains(name)) Attempt(Json(), [&] { CheckAlone(name); });
        }
    }

private:
    void CheckAlone(const std::string& name) {
        const auto document = library.Document(name);
        Scene scene(name);
        // Has to come before the load, because places are noted only while fields are being read.
        AssetStore::Of(scene).KeepFieldPlaces();
        // The keys tell what the file holds: any of these three marks an object, so it is loaded
        // as a template.
        if (document->Find("components") || document->Find("children") || document->Find("template")) {
            AssetStore::Of(scene).LoadTemplate(name);
        } else if (document->Find("type") || document->Find("assets")) {
            AssetStore::Of(scene).Include(name);
        }
        Check(scene, false);
    }

    void Check(Scene& scene, bool wholeScene) {
        Checker checker(scene, wholeScene);
        for (const Object* object : checker.All<Object>()) {
            // An exception is reported against the object that threw it, and the remaining objects
            // still get their turn.
            try {
                object->Check(checker);
            } catch (const std::exception& error) {
                checker.Report(*object, error.what());
            } catch (...) {
                checker.Report(*object, "unknown exception");
            }
        }
        const auto& sources = AssetStore::Of(scene).Sources();
        // Taken after loading, so it covers the files read for templates and includes as well as
        // the first one.
        reached.insert(sources.begin(), sources.end());
    }

    ContentLibrary& library = WorldLocal<ContentLibrary>();
    std::set<std::string> reached;
    ContentLibrary::Keepsakes decoded;  ///< Kept, so that each file is decoded, and each fault reported, once.
};

}  // namespace

Checker::Checker(Scene& scene, bool wholeScene) : scene(scene), wholeScene(wholeScene) {
    const AssetStore& store = AssetStore::Of(scene);
    for (const Ref<SceneObject>& root : scene.Roots()) Gather(*root, everything);
    // Templates live on the store's shelf and not among the scene's roots, so they are gathered
    // separately.
    for (const Ref<SceneObject>& root : store.Templates().Roots()) Gather(*root, everything);
    for (const Owned<Asset>& asset : store.Assets()) everything.push_back(asset.get());
}

void Checker::Report(const Object& culprit, std::string_view problem, std::string_view field) {
    const AssetStore& store = AssetStore::Of(scene);
    const std::string place = field.empty() ? store.PlaceOf(culprit) : store.PlaceOf(culprit, field);
    // An asset's line gets the scene's name added; for objects and components Whereabouts is
    // relied on to tell it.
    const bool namesItsScene = !dynamic_cast<const Asset*>(&culprit);
    Log::Error("{}{}{}: {}", place.empty() ? "" : place + ": ", namesItsScene ? "" : scene.Name() + ": ",
               culprit.Whereabouts(), problem);
}

void CheckScene(std::string_view name) {
    ContentCheck().CheckScene(std::string(name));
}

void CheckContent() {
    ContentCheck().CheckAll();
    for (const auto check : ContentChecks()) Guard(Identity{}, check);
}

bool RegisterContentCheck(void (*check)()) {
    ContentChecks().push_back(check);
    return true;
}

}  // namespace Engine
