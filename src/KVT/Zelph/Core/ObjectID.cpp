/*
 * Registers the id assets with the content system, resolves an id to its component through the
 * ComponentsManager, and checks ids against the components of a whole scene.
 */
#include "KVT/Zelph/Core/ObjectID.h"

#include <algorithm>

#include "Engine/Content/Checker.h"
#include "Engine/Content/Type.h"
#include "KVT/Zelph/Core/Managers/ComponentsManager.h"

using namespace Engine;

namespace KVT::Zelph::Core {

ENGINE_TYPE(ObjectID, Asset);
ENGINE_TYPE(IdentificatorsDataHolder, Asset);

void ObjectID::Describe(Type<ObjectID>& type) {
    type.Field("id", &ObjectID::_id)
        .Field("locked", &ObjectID::_locked)
        .Field("idSufix", &ObjectID::_idSufix)
        .MadeFromName([](ObjectID& asset, const std::string& name) { asset._id = name; });
}

Ref<IdentifiableComponent> ObjectID::GetFromComponentsManager() const {
    const auto manager = Managers::ComponentsManager::Instance();
    // Gives null when there is no manager, so callers must test the result.
    return manager ? manager->TryGetIDComponent(this) : nullptr;
}

void ObjectID::Check(Checker& checker) const {
    // In a part of a scene the carrier could simply lie elsewhere, and would be reported as
    // absent.
    if (!checker.IsWholeScene()) return;
    // The views point into the ids of the carried assets, which must not change during the check.
    std::vector<std::string_view> carried;
    int inScene = 0;
    for (const IdentifiableComponent* component : checker.All<IdentifiableComponent>()) {
        if (!component->CompID()) continue;
        carried.push_back(component->CompID()->ID());
        // Templates count as carriers but not as duplicates: one object and one template give 1
        // and pass, two objects give 2 and are reported.
        inScene += carried.back() == _id && !component->Owner().IsTemplate();
    }
    if (inScene > 1) checker.Report(*this, fmt::format("{} objects carry the id \"{}\".", inScene, _id));
    if (std::ranges::find(carried, _id) == carried.end()) {
        checker.Report(*this, fmt::format("no object carries the id \"{}\".{}", _id, Suggestion(_id, carried)));
    }
}

void IdentificatorsDataHolder::Describe(Type<IdentificatorsDataHolder>& type) {
    type.Field("uniqueIDSufix", &IdentificatorsDataHolder::_uniqueIDSufix)
        .Field("objectIDs", &IdentificatorsDataHolder::_objectIDs);
}

}  // namespace KVT::Zelph::Core
