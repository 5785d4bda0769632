/*
 * Registers an item's authored data, chooses the picture that stands for it, and checks that its
 * template really contains the stage it should start in. Check follows the link by ID: it searches
 * the template's children for a stage control whose CompID is InitStageID.
 */
#include "KVT/Zelph/Core/Inventory/InventoryObject.h"

#include <algorithm>

#include "Engine/Content/Checker.h"
#include "Engine/Content/Type.h"
#include "Engine/Render/Texture.h"
#include "KVT/General/Language/LocalisationKey.h"
#include "KVT/Zelph/Core/Graphs/Stage/StageControl.h"
#include "KVT/Zelph/Core/ObjectID.h"

using namespace Engine;

namespace KVT::Zelph::Core::Inventory {

ENGINE_TYPE(InventoryObject, Asset);

// InventorySlotTextureOverride and instantiatePrefab are not registered, as they are filled in
// while the game runs and are not authored.
void InventoryObject::Describe(Type<InventoryObject>& type) {
    type.Field("InventoryObjectPrefab", &InventoryObject::InventoryObjectPrefab)
        .Field("InventoryObjectLocalisationKey", &InventoryObject::InventoryObjectLocalisationKey)
        .Field("InitStageID", &InventoryObject::InitStageID)
        .Field("InventorySlotTexture", &InventoryObject::InventorySlotTexture)
        .Field("IncompleteItem", &InventoryObject::IncompleteItem)
        .Field("StartRotation", &InventoryObject::StartRotation)
        .Field("notDestroyPrefabOnHide", &InventoryObject::notDestroyPrefabOnHide);
}

std::shared_ptr<Texture> InventoryObject::Picture() const {
    return InventorySlotTextureOverride ? InventorySlotTextureOverride : InventorySlotTexture;
}

void InventoryObject::Check(Checker& checker) const {
    // Without a template there are no stages to search, so this report replaces the one below.
    if (!InventoryObjectPrefab) return checker.Report(*this, "has no template to examine");
    const auto stages = InventoryObjectPrefab->FindAllInChildren<Graphs::Stage::StageControl>();
    // An unset InitStageID matches nothing, not even a stage control that has no ID itself, so it
    // is reported too. A template without stage controls also ends up here.
    if (std::ranges::none_of(stages, [&](auto stage) { return InitStageID && stage->CompID() == InitStageID; })) {
        checker.Report(*this, "its template has no stage control with the InitStageID", "InitStageID");
    }
}

}  // namespace KVT::Zelph::Core::Inventory
