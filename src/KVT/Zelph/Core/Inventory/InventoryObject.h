#pragma once

#include <memory>

#include "Engine/Core/SceneObject.h"

namespace Engine {
class Texture;
}

namespace KVT::General::Language {
class LocalisationKey;
}

namespace KVT::Zelph::Core {
class ObjectID;
}

namespace KVT::Zelph::Core::Inventory {

/// One item. The asset is the item's identity, and its name goes into the item's signals.
class InventoryObject : public Engine::Asset {
public:
    static void Describe(Engine::Type<InventoryObject>& type);

    /// The live picture if one has been taken, else the authored one.
    std::shared_ptr<Engine::Texture> Picture() const;

    void Check(Engine::Checker& checker) const override;

    Engine::Ref<Engine::SceneObject> InventoryObjectPrefab;  ///< What is examined. It holds the item's stage.
    Engine::Ref<General::Language::LocalisationKey> InventoryObjectLocalisationKey;
    Engine::Ref<ObjectID> InitStageID;
    std::shared_ptr<Engine::Texture> InventorySlotTexture;
    std::shared_ptr<Engine::Texture> InventorySlotTextureOverride;
    bool IncompleteItem = false;  ///< It waits to be combined, and its slot shows a plus sign.
    Engine::Vec3 StartRotation;
    bool notDestroyPrefabOnHide = false;                 ///< Its instance keeps its state between examinations.
    Engine::Ref<Engine::SceneObject> instantiatePrefab;  ///< The latest instance.
};

}  // namespace KVT::Zelph::Core::Inventory
