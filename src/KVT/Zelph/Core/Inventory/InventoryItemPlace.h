#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "KVT/Zelph/Core/InputControl/SendSignals.h"
#include "KVT/Zelph/Core/Inventory/InventoryObject.h"

namespace Engine {
class Collider;
}

namespace KVT::Zelph::Core::Inventory {

/// A place in the world on which an item can be dropped. Its signal is "Place_" and the item's name, unless it has one.
class InventoryItemPlace : public InputControl::AbstractSendSignal,
                           public Engine::IPointerEnterHandler,
                           public Engine::IPointerExitHandler {
public:
    static void Describe(Engine::Type<InventoryItemPlace>& type);

    void OnPointerEnter(Engine::PointerEvent& eventData) override;
    void OnPointerExit(Engine::PointerEvent& eventData) override;

    /// Signals for the right item, and tells the player of a wrong one.
    virtual void SendSignalIfCorrect(Engine::Ref<InventoryObject> item);

    Engine::Ref<InventoryObject> ItemToPlace;
    Engine::Ref<Engine::Collider> InvItemPlaceCollider;
    bool setLayerOnInit = true;

protected:
    void Send(const std::string& signal);

private:
    void Wake() override;
    void Start() override;
};

}  // namespace KVT::Zelph::Core::Inventory
