#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "KVT/General/DesingPatterns/MonoSingleton.h"
#include "KVT/Zelph/Core/IdentifiableComponent.h"

namespace KVT::Zelph::Core {
class IdentifiableOptComponent;
}

namespace KVT::Zelph::Core::Managers {

/// The scene's identifiable components and renderer groups, by id. The first to register under an id keeps it.
/// Identified, ObjectOf and ComponentOf are the short ways to ask it.
class ComponentsManager : public General::DesingPatterns::MonoSingleton<ComponentsManager> {
public:
    static void Describe(Engine::Type<ComponentsManager>& type);

    /// False for a component without an id, or whose id is taken.
    bool RegisterIDComponent(Engine::Ref<IdentifiableComponent> component);
    void UnRegisterIDComponent(Engine::Ref<IdentifiableComponent> component);
    Engine::Ref<IdentifiableComponent> TryGetIDComponent(Engine::Ref<const ObjectID> identificator) const;

    bool RegisterIDOptComponent(Engine::Ref<IdentifiableOptComponent> component);
    void UnRegisterIDOptComponent(Engine::Ref<IdentifiableOptComponent> component);
    Engine::Ref<IdentifiableOptComponent> TryGetIDOptComponent(Engine::Ref<const ObjectID> identificator) const;

    /// Evaluates every renderer group, then applies them all.
    void RefreshOptimizationComponents();

    /// Searches the active scene, inactive objects included, for the carrier of this very asset.
    static Engine::Ref<IdentifiableComponent> TryGetIDComponentINEDITOR(Engine::Ref<const ObjectID> identificator);

    Engine::Ref<IdentificatorsDataHolder> IdentDataHolder() const { return identDataHolder; }

private:
    std::unordered_map<std::string, Engine::Ref<IdentifiableComponent>> IdentifiableComponents;
    std::unordered_map<std::string, Engine::Ref<IdentifiableOptComponent>> IdentifiableOptComponents;
    std::vector<Engine::Ref<IdentifiableOptComponent>> ListOfIdentifiableOptComponents;
    Engine::Ref<IdentificatorsDataHolder> identDataHolder;
};

}  // namespace KVT::Zelph::Core::Managers
