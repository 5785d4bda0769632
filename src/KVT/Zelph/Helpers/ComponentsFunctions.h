#pragma once

#include <string>
#include <vector>

#include "KVT/Zelph/Core/IdentifiableComponent.h"

/// For authoring tools, which work on scenes that have not woken.
namespace KVT::Zelph::Helpers::ComponentsFunctions {

/// The first in the loaded scenes whose id is equal.
Engine::Ref<Core::IdentifiableComponent> findIdentifiableComponentInEditor(const Core::ObjectID& objectID);

/// The full class names of the components on that object, in their order.
std::vector<std::string> listOfComponentsWithNameSpace(const Core::IdentifiableComponent& idComp);

}  // namespace KVT::Zelph::Helpers::ComponentsFunctions
