/*
 * Makes and frees the nodes of a scene's tree and finds objects and components in it. The header's
 * templates pass a cast or a collector down as a plain function pointer. Look-ups on one object
 * run it through ComponentAt, while those over a subtree or the world wrap it in a visitor for
 * AnyBelow, where an answer of true ends the walk. Waking, disabling and destroying are left to
 * Lifecycle, which is called once the tree and the flags are up to date.
 */
#include "Engine/Core/SceneObject.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

/// Depth first, until the visitor answers true.
template <class Visit>
bool AnyBelow(const SceneObject& object, Inactive inactive, Visit& visit) {
    // The first object is visited whatever its own switch says; only those below it are filtered.
    if (visit(object.GetTransform().Owner())) return true;
    for (const Transform* child : object.GetTransform().Children()) {
        // A child that is switched off hides all below it. ActiveSelf is asked rather than
        // IsActive, which is false throughout a template, so that look-ups work there too.
        const bool enters = inactive == Inactive::Include || child->Owner().ActiveSelf();
        if (enters && AnyBelow(child->Owner(), inactive, visit)) return true;
    }
    return false;
}

template <class Visit>
void WalkWorld(Inactive inactive, Visit visit) {
    auto visitIfWanted = [&](SceneObject& object) {
        // Needed because AnyBelow visits a root even when it is switched off.
        return (inactive == Inactive::Include || object.IsActive()) && visit(object);
    };
    for (const SceneObject* root : WorldLocal<Lifecycle>().AllRoots()) {
        if (AnyBelow(*root, inactive, visitIfWanted)) return;
    }
}

bool PathEndsWith(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == path.npos) return object.Name() == path;
    const Ref<Transform> parent = object.GetTransform().Parent();
    // For "Clock/Bob" the object must be called Bob and its parent must match "Clock"; what lies
    // above that does not matter.
    return parent && object.Name() == path.substr(slash + 1) && PathEndsWith(parent->Owner(), path.substr(0, slash));
}

}  // namespace

ENGINE_TYPE(SceneObject, Object);

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Property("active", &SceneObject::ActiveSelf, &SceneObject::SetActive)
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Property("name", &SceneObject::Name)
        .Method("SetActive", &SceneObject::SetActive, "value");
}

SceneObject::SceneObject(std::string name, Scene& scene) : name(std::move(name)), scene(&scene) {
    // The transform is a member and not an entry of components, so Add never sets its owner.
    transform.owner = this;
    transform.ownerTransform = &transform;
}

SceneObject::~SceneObject() {
    while (!transform.children.empty()) delete transform.children.back()->owner;
    while (!components.empty()) {
        // Taken out of the list before it is destroyed at the end of the pass, so that its
        // destructor finds no entry for itself.
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
    }
    // From the back, where it is when a whole tree goes.
    std::vector<Transform*>& siblings = transform.Siblings();
    // base() is one past the element found: for the last of three it is end(), and one less is
    // index 2.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &transform).base() - 1);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    SceneObject& object = (parent ? parent->GetScene() : ActiveScene()).NewObject(std::move(name), parent.Get());
    Lifecycle::Awaken(object);
    return object;
}

std::string SceneObject::Path() const {
    return transform.parent ? transform.parent->owner->Path() + "/" + name : name;
}

std::string SceneObject::Whereabouts() const {
    return scene->Name().empty() ? Path() : scene->Name() + ": " + Path();
}

bool SceneObject::IsTemplate() const {
    return scene->holdsTemplates;
}

void SceneObject::SetLayer(int value) {
    if (value == layer || value < 0 || value >= LayerCount) return;
    layer = value;
    // Told directly and not through Invalidate, which stays silent while the pose is stale.
    // Children keep their own layer and hear nothing. A watcher must not watch or unwatch this
    // transform inside the call, as the loop runs over the list itself.
    for (TransformWatcher* watcher : transform.watchers) watcher->OnTransformChanged();
}

void SceneObject::SetActive(bool value) {
    // The switch is stored before Awaken runs, and a call that changes nothing does not reach
    // Lifecycle.
    if (std::exchange(activeSelf, value) != value) Lifecycle::Awaken(*this);
}

Component& SceneObject::Add(std::unique_ptr<Component> added) {
    Component& component = *components.emplace_back(std::move(added));
    component.owner = this;
    component.ownerTransform = &transform;
    // Comes last, since the component may wake in here and look for its owner or its neighbours.
    // The reference outlasts further additions, because the list holds pointers.
    Lifecycle::Settle(component);
    return component;
}

Component* SceneObject::ComponentAt(int index) const {
    if (index < 0 || index >= ComponentCount()) return nullptr;
    if (index == 0) return &transform;
    // Index 0 is the transform, so index 2 is components[1]. A doomed component keeps its index
    // and reads as null, which callers have to skip.
    Component* component = components[index - 1].get();
    return component->doomed ? nullptr : component;
}

void* SceneObject::First(Caster cast) const {
    for (int i = 0; i < ComponentCount(); ++i) {
        Component* component = ComponentAt(i);
        // The void pointer holds the result of a cast to T, which for an interface can differ from
        // the component's address. It must be cast back to that same T.
        if (void* match = component ? cast(*component) : nullptr) return match;
    }
    return nullptr;
}

void* SceneObject::FirstInParents(Caster cast) const {
    if (void* match = First(cast)) return match;
    return transform.parent ? transform.parent->owner->FirstInParents(cast) : nullptr;
}

void* SceneObject::FirstInChildren(Caster cast, Inactive inactive) const {
    void* match = nullptr;
    auto look = [&](const SceneObject& object) { return (match = object.First(cast)) != nullptr; };
    AnyBelow(*this, inactive, look);
    return match;
}

void* SceneObject::FirstAnywhere(Caster cast) {
    void* match = nullptr;
    WalkWorld(Inactive::Skip, [&](const SceneObject& object) { return (match = object.First(cast)) != nullptr; });
    return match;
}

bool SceneObject::Visit(Visitor visit, void* context) const {
    for (int i = 0; i < ComponentCount(); ++i) {
        if (Component* component = ComponentAt(i)) visit(*component, context);
    }
    return false;
}

void SceneObject::VisitChildren(Visitor visit, void* context, Inactive inactive) const {
    auto each = [&](const SceneObject& object) { return object.Visit(visit, context); };
    AnyBelow(*this, inactive, each);
}

void SceneObject::VisitAnywhere(Visitor visit, void* context) {
    WalkWorld(Inactive::Skip, [&](const SceneObject& object) { return object.Visit(visit, context); });
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    const auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    WalkWorld(Inactive::Skip, [&](SceneObject& object) {
        if (object.tag == tag) found.emplace_back(object);
        return false;
    });
    return found;
}

Ref<SceneObject> SceneObject::FindNamed(std::string_view path, Inactive inactive) {
    Ref<SceneObject> found;
    WalkWorld(inactive, [&](SceneObject& object) {
        // An object whose destruction is being applied is passed over, so that another one that
        // fits the path can be found.
        if (!object.dying && PathEndsWith(object, path)) found = object;
        return static_cast<bool>(found);
    });
    return found;
}

void Destroy(Ref<SceneObject> object, float delay) {
    WorldLocal<Lifecycle>().Doom(object, delay);
}

void Destroy(Ref<Component> component, float delay) {
    if (component.As<Transform>()) return Log::Error("{}: only goes with its object", component->Whereabouts());
    WorldLocal<Lifecycle>().Doom(component, delay);
}

void SurviveSceneChanges(SceneObject& root) {
    if (root.GetTransform().Parent()) return Log::Error("{}: only a root can survive its scene", root.Whereabouts());
    Scene& survivors = WorldLocal<Lifecycle>().Survivors();
    if (&root.GetScene() == &survivors) return;
    // Has to come before the move, after which GetScene() would answer with the survivors' own
    // scene. The assets then last although the old scene goes.
    survivors.Pin(root.GetScene().Assets());
    // A root has no parent before or after, so its local pose is its world pose and nothing needs
    // converting.
    root.GetTransform().MoveTo(nullptr, survivors, Keep::LocalPose);
}

}  // namespace Engine
