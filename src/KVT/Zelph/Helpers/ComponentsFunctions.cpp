/*
 * Looks up a component by its identifier, and lists the full type names of all components that a
 * given one finds beside it.
 */
#include "KVT/Zelph/Helpers/ComponentsFunctions.h"

#include "Engine/Content/TypeInfo.h"

using namespace Engine;

namespace KVT::Zelph::Helpers::ComponentsFunctions {

Ref<Core::IdentifiableComponent> findIdentifiableComponentInEditor(const Core::ObjectID& objectID) {
    // Components without an identifier are passed over. The first match is returned, and an empty
    // reference if there is none.
    for (const auto& component : SceneObject::FindAllAnywhere<Core::IdentifiableComponent>()) {
        if (component->CompID() && component->CompID()->ID() == objectID.ID()) return component;
    }
    return {};
}

std::vector<std::string> listOfComponentsWithNameSpace(const Core::IdentifiableComponent& idComp) {
    std::vector<std::string> names;
    for (const auto& component : idComp.GetAll<Component>()) names.push_back(component->GetType().FullName());
    return names;
}

}  // namespace KVT::Zelph::Helpers::ComponentsFunctions
