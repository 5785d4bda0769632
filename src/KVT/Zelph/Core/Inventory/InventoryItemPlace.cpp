/*
 * Turns drops on places in the world, and clicks on items there, into named signals for a handler.
 * While the pointer is over a place, InventoryManager knows which item or items it wants, and
 * leaving withdraws that. SendSignalIfCorrect then compares the dropped item with the wanted ones
 * and sends the signal. Names that were not authored are built in Start from the item's name, so
 * renaming an item also changes what handlers must listen for.
 */
#include "KVT/Zelph/Core/Inventory/InventoryItemPlace.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider.h"
#include "KVT/Zelph/Core/GraphicalLogicHandler.h"
#include "KVT/Zelph/Core/Managers/InventoryManager.h"
#include "KVT/Zelph/Helpers/Layers.h"

using namespace Engine;
using KVT::Zelph::Core::Managers::InventoryManager;

namespace KVT::Zelph::Core::Inventory {

ENGINE_TYPE(InventoryItemPlace, InputControl::AbstractSendSignal);

void InventoryItemPlace::Describe(Type<InventoryItemPlace>& type) {
    type.Field("ItemToPlace", &InventoryItemPlace::ItemToPlace)
        .Field("setLayerOnInit", &InventoryItemPlace::setLayerOnInit);
}

void InventoryItemPlace::Wake() {
    if (setLayerOnInit) Owner().SetLayer(LayerNamed(Helpers::Layers::INVENTORY_PLACE_LAYER));
}

void InventoryItemPlace::Start() {
    InvItemPlaceCollider = Get<Collider>();
    // An item named Key gives "Place_Key". An authored name is kept, and with neither name nor
    // item the signal stays empty.
    if (eventName.empty() && ItemToPlace) eventName = "Place_" + ItemToPlace->Name();
}

void InventoryItemPlace::OnPointerEnter(PointerEvent& eventData) {
    InventoryManager::Instance()->PEnter(ItemToPlace, eventData.position);
}

void InventoryItemPlace::OnPointerExit(PointerEvent&) {
    InventoryManager::Instance()->PExit();
}

void InventoryItemPlace::Send(const std::string& signal) {
    // Without a handler the signal is dropped silently.
    if (const auto handler = ResolveHandler()) handler->SendSignal(signal);
}

void InventoryItemPlace::SendSignalIfCorrect(Ref<InventoryObject> item) {
    // The same asset is required, since items are compared by reference and not by name.
    if (item == ItemToPlace) {
        Send(eventName);
    } else {
        InventoryManager::Instance()->RefuseDrop();
    }
}

/// Takes any of several items, and says which in its signal. Others it ignores.
class InventoryItemPlaceMultiple : public InventoryItemPlace {
public:
    static void Describe(Type<InventoryItemPlaceMultiple>& type) {
        type.Field("ItemsToPlace", &InventoryItemPlaceMultiple::ItemsToPlace);
    }

    // Just the entry differs from a single place. The inherited OnPointerExit withdraws the whole
    // list.
    void OnPointerEnter(PointerEvent& eventData) override {
        InventoryManager::Instance()->PEnterMultiple(ItemsToPlace, eventData.position);
    }

    void SendSignalIfCorrect(Ref<InventoryObject> item) override {
        // With the event name Door, the item Key sends "Door_Place_Key". The event name stays in
        // front even when Start has built it from ItemToPlace. An item listed twice still sends
        // one signal.
        if (std::ranges::count(ItemsToPlace, item)) Send(eventName + "_Place_" + item->Name());
    }

private:
    std::vector<Ref<InventoryObject>> ItemsToPlace;
};

ENGINE_TYPE(InventoryItemPlaceMultiple, InventoryItemPlace);

/// An item in the world. A click sends "Take_" and the item's name, unless it has a signal of its own.
class InventoryItemTake : public InputControl::SendSignalOnClick {
public:
    static void Describe(Type<InventoryItemTake>& type) { type.Field("ItemToTake", &InventoryItemTake::ItemToTake); }

private:
    // Unlike a place, an item to take has no switch for this: its layer is always replaced.
    void Wake() override { Owner().SetLayer(LayerNamed(Helpers::Layers::INVENTORY_PICK_LAYER)); }

    void Start() override {
        // ItemToTake must be set unless a signal name was authored, because its name is read here
        // without a test.
        if (eventName.empty()) eventName = "Take_" + ItemToTake->Name();
    }

    Ref<InventoryObject> ItemToTake;
};

ENGINE_TYPE(InventoryItemTake, InputControl::SendSignalOnClick);

}  // namespace KVT::Zelph::Core::Inventory
