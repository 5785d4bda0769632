/*
 * Carries scenes, objects and components from waking to destruction. Changes run in two phases:
 * the flags of a whole tree are set and its components gathered, and only then does game code run,
 * so a callback never sees a half-switched tree. Callbacks go through Guard, so one that throws
 * does not keep the others from their turn. Destruction asked for through Doom waits in a list
 * until ApplyDestruction, while ending a scene destroys its trees at once.
 */
#include "Engine/Core/Lifecycle.h"

#include <algorithm>

#include "Engine/Core/Allocator.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Stepper.h"
#include "Engine/Core/World.h"

namespace Engine {

// An object is active if its own switch is on, it is not dying, and its parent, or for a root its
// scene, is active. An unchanged result ends the descent, since the children depend on nothing
// else above them.
void Lifecycle::SpreadActive(SceneObject& object, std::vector<Component*>& changed) {
    const Transform* parent = object.transform.parent;
    const bool active = object.activeSelf && !object.dying && (parent ? parent->owner->active : object.scene->running);
    if (active == object.active) return;
    object.active = active;
    for (const auto& component : object.components) changed.push_back(component.get());
    for (Transform* child : object.transform.children) SpreadActive(*child->owner, changed);
}

void Lifecycle::WakeInOrder(std::vector<Component*>& components) {
    const auto order = [](const Component* component) { return ExecutionOrderOf(*component); };
    // A stable sort keeps tree order among components of equal execution order. Input already in
    // order skips the sort and the buffer it may allocate.
    if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
    for (Component* component : components) Settle(*component);
}

void Lifecycle::Awaken(SceneObject& root) {
    std::vector<Component*> changed;
    SpreadActive(root, changed);
    if (root.active) return WakeInOrder(changed);

    // The tree went inactive. Routines stop before the first OnDisable runs, and
    // RoutineScheduler::Start refuses new ones for an inactive owner.
    for (Component* component : changed) {
        if (component->isBehaviour) static_cast<Behaviour*>(component)->StopAllRoutines();
    }
    for (Component* component : changed) SettleEnabled(*component);
}

void Lifecycle::Settle(Component& component) {
    if (component.owner->active && !component.woken && !component.destroyed) {
        // Set before the call, so a nested Settle cannot wake it twice and a Wake that throws is
        // not repeated. A disabled component wakes too.
        component.woken = true;
        Guard(component, [&] { component.Wake(); });
    }
    SettleEnabled(component);
}

void Lifecycle::SettleEnabled(Component& component) {
    const bool live = component.woken && component.enabled && !component.destroyed && component.owner->active;
    if (live == component.live) return;
    // Stored before the callback, so a nested call sees the new state and OnEnable and OnDisable
    // take turns.
    component.live = live;
    if (live && component.isBehaviour) WorldLocal<Stepper>().Enlist(static_cast<Behaviour&>(component));
    Guard(component, [&] { live ? component.OnEnable() : component.OnDisable(); });
}

Scene& Lifecycle::Begin(std::unique_ptr<Scene> loaded, bool makeActive) {
    Scene& scene = *scenes.emplace_back(std::move(loaded));
    // The active scene and the running flag are set before anything wakes: Wake may ask for the
    // active scene, and roots count as inactive until their scene runs.
    if (makeActive) active = scene;
    scene.running = true;
    std::vector<Component*> components;
    for (Transform* root : scene.roots) SpreadActive(*root->owner, components);
    WakeInOrder(components);
    return scene;
}

void Lifecycle::End(Scene& scene) {
    const auto place = std::ranges::find(scenes, &scene, &std::unique_ptr<Scene>::get);
    if (place == scenes.end()) return;
    std::vector<std::unique_ptr<Scene>> ending;
    ending.push_back(std::move(*place));
    // Leaves the list before its trees go, so callbacks during the destruction no longer find it
    // among the loaded scenes.
    scenes.erase(place);
    EndScenes(std::move(ending));
}

void Lifecycle::EndAll(bool survivorsToo) {
    auto ending = std::exchange(scenes, {});
    if (survivorsToo && survivors) ending.push_back(std::move(survivors));
    EndScenes(std::move(ending));
}

void Lifecycle::EndScenes(std::vector<std::unique_ptr<Scene>> ending) {
    std::vector<SceneObject*> roots;
    for (const auto& scene : ending) {
        scene->running = false;
        AppendRoots(*scene, roots);
    }
    // The roots of the ending scenes go in one call, so OnDestroy in one scene can still reach
    // objects of another.
    DestroyTrees(roots);
    ending.clear();  // The scenes go only once their trees have.
    ReturnFreeMemory();
}

Scene& Lifecycle::Active() {
    // The Ref empties when the active scene is destroyed; the first loaded scene then takes over,
    // or a new nameless one.
    if (!active) active = scenes.empty() ? Begin(std::make_unique<Scene>(""), false) : *scenes.front();
    return *active;
}

Scene& Lifecycle::Survivors() {
    if (!survivors) {
        survivors = std::make_unique<Scene>("Survivors");
        survivors->running = true;
    }
    return *survivors;
}

void Lifecycle::AppendRoots(const Scene& scene, std::vector<SceneObject*>& roots) {
    for (Transform* root : scene.roots) roots.push_back(root->owner);
}

std::vector<SceneObject*> Lifecycle::AllRoots() const {
    std::vector<SceneObject*> roots;
    if (survivors) AppendRoots(*survivors, roots);
    for (const auto& scene : scenes) AppendRoots(*scene, roots);
    return roots;
}

void Lifecycle::Doom(Ref<Object> target, float delay) {
    if (!target) return;
    const bool delayed = delay > 0;
    if (auto component = target.As<Component>(); component && !delayed) component->doomed = true;
    // With the clock at 10, a delay of 2 falls due at 12. Without a delay the time is 0, so the
    // next ApplyDestruction takes it.
    doomed.push_back({target, delayed ? WorldLocal<Clock>().now + delay : 0});
}

void Lifecycle::ApplyDestruction() {
    const double now = WorldLocal<Clock>().now;
    // By index: what is destroyed may ask for more.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].time > now) continue;
        // Copied out, because a callback may call Doom and make the list reallocate. A target
        // listed twice reads as empty the second time and is passed over.
        const Ref<Object> target = doomed[i].target;
        if (auto object = target.As<SceneObject>()) {
            SceneObject* const root = object.Get();
            DestroyTrees({&root, 1});
        }
        if (auto component = target.As<Component>()) DestroyComponent(*component);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
}

void Lifecycle::MarkDying(SceneObject& object, std::vector<Component*>& components) {
    object.dying = true;
    object.active = false;
    for (const auto& component : object.components) components.push_back(component.get());
    for (Transform* child : object.transform.children) MarkDying(*child->owner, components);
}

void Lifecycle::Dismiss(Component& component) {
    component.destroyed = true;
    SettleEnabled(component);
    if (component.woken) Guard(component, [&] { component.OnDestroy(); });
    // Comes last, to end also what OnDisable or OnDestroy started while the owner is still active,
    // as it can be in DestroyComponent.
    if (component.isBehaviour) static_cast<Behaviour&>(component).StopAllRoutines();
}

void Lifecycle::DestroyTrees(std::span<SceneObject* const> roots) {
    // A destruction that begins inside this one has a list of its own.
    std::vector<Component*> components = std::exchange(dying, {});
    components.clear();
    for (SceneObject* root : roots) MarkDying(*root, components);
    // Each component is dismissed before the first object is deleted, so callbacks can still use
    // the rest of the doomed trees.
    for (Component* component : components) Dismiss(*component);
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) delete *root;
    dying = std::move(components);
}

void Lifecycle::DestroyComponent(Component& component) {
    component.doomed = true;
    Dismiss(component);
    auto& components = component.owner->components;
    // Looked up only after Dismiss, whose callbacks may change the list. The component outlives
    // its slot: its destructor runs at the end of the scope, when the list is whole again.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> last = std::move(*place);
    components.erase(place);
}

void Lifecycle::Broadcast(Notice notice) {
    for (const Ref<Behaviour>& listener : SceneObject::FindAllAnywhere<Behaviour>()) {
        // Guard on a Ref passes over a listener that an earlier one has destroyed.
        Guard(listener, [&](Behaviour& behaviour) {
            if (!behaviour.HasWoken()) return;
            switch (notice) {
            case Notice::FocusLost:
            case Notice::FocusGained: return behaviour.OnFocusChanged(notice == Notice::FocusGained);
            case Notice::Paused:
            case Notice::Resumed: return behaviour.OnPauseChanged(notice == Notice::Paused);
            case Notice::Quit: return behaviour.OnQuit();
            }
        });
    }
}

}  // namespace Engine
