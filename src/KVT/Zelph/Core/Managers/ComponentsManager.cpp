/*
 * Keeps two registries from id text to component and serves registration, removal and lookup
 * through the same three templates, LookUp, Enter and Strike. Renderer groups also stand in a
 * vector, filled only after the map has accepted them, and RefreshOptimizationComponents runs over
 * that vector. The editor search uses neither registry and walks the active scene instead.
 */
#include "KVT/Zelph/Core/Managers/ComponentsManager.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Scene.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/IdentifiableOptComponent.h"

using namespace Engine;
using KVT::General::Debugging::Logging;

namespace KVT::Zelph::Core::Managers {
namespace {

// Keyed by the id's text and not by the asset, so two ObjectID assets with equal text compete for
// one entry.
template <class T>
using Registry = std::unordered_map<std::string, Ref<T>>;

// A null id and an unknown id both give nullptr, so callers need not check the id first.
template <class T>
Ref<T> LookUp(const Registry<T>& registry, Ref<const ObjectID> id) {
    const auto entry = id ? registry.find(id->ID()) : registry.end();
    return entry == registry.end() ? nullptr : entry->second;
}

// An entry that tests empty is filled like a new one. A second call for a component that is
// already registered counts as a duplicate too: it warns and gives false.
template <class T>
bool Enter(Registry<T>& registry, Ref<T> component, std::string_view refusal) {
    if (!component || !component->CompID()) return false;
    Ref<T>& entry = registry[component->CompID()->ID()];
    if (entry) {
        Logging::LogWarning(fmt::format("{}{} Duplicit ID:{}", refusal, component->Name(), component->CompID()->ID()));
        return false;
    }
    entry = component;
    return true;
}

// Erases the entry only if this very component holds it. A duplicate that Enter refused can
// therefore unregister without throwing out the holder. A component without an id ends at the
// comparison, before its id is dereferenced.
template <class T>
void Strike(Registry<T>& registry, Ref<T> component) {
    if (component && LookUp(registry, component->CompID()) == component) registry.erase(component->CompID()->ID());
}

}  // namespace

ENGINE_TYPE(ComponentsManager, Behaviour);

void ComponentsManager::Describe(Type<ComponentsManager>& type) {
    type.Field("identDataHolder", &ComponentsManager::identDataHolder);
}

bool ComponentsManager::RegisterIDComponent(Ref<IdentifiableComponent> component) {
    return Enter(IdentifiableComponents, component, "Failed to register component: ");
}

void ComponentsManager::UnRegisterIDComponent(Ref<IdentifiableComponent> component) {
    Strike(IdentifiableComponents, component);
}

Ref<IdentifiableComponent> ComponentsManager::TryGetIDComponent(Ref<const ObjectID> identificator) const {
    return LookUp(IdentifiableComponents, identificator);
}

bool ComponentsManager::RegisterIDOptComponent(Ref<IdentifiableOptComponent> component) {
    if (!Enter(IdentifiableOptComponents, component, "Failed to register OPT component: ")) return false;
    ListOfIdentifiableOptComponents.push_back(component);
    return true;
}

void ComponentsManager::UnRegisterIDOptComponent(Ref<IdentifiableOptComponent> component) {
    Strike(IdentifiableOptComponents, component);
    std::erase(ListOfIdentifiableOptComponents, component);
}

Ref<IdentifiableOptComponent> ComponentsManager::TryGetIDOptComponent(Ref<const ObjectID> identificator) const {
    return LookUp(IdentifiableOptComponents, identificator);
}

// Two passes, so that no group applies before the last one has evaluated. Neither call may
// register or unregister a group, since the loops run over the live vector.
void ComponentsManager::RefreshOptimizationComponents() {
    for (const auto& group : ListOfIdentifiableOptComponents) group->EvaluateGameProgress();
    for (const auto& group : ListOfIdentifiableOptComponents) group->Apply();
}

Ref<IdentifiableComponent> ComponentsManager::TryGetIDComponentINEDITOR(Ref<const ObjectID> identificator) {
    // Without this, a null id would match the first component that has no id.
    if (!identificator) return {};
    for (const Ref<SceneObject>& root : ActiveScene().Roots()) {
        for (const auto& component : root->FindAllInChildren<IdentifiableComponent>(Inactive::Include)) {
            if (component->CompID() == identificator) return component;
        }
    }
    return {};
}

}  // namespace KVT::Zelph::Core::Managers
