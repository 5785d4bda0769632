/*
 * Graph nodes that act on the inventory and the diary. The item-place, slot-check and diary nodes
 * do all their work in NodeExecutionFinish, while the item node spreads its work over start,
 * update and finish, because it may have to wait for a panel in between. The nodes hold only their
 * configured fields; the lasting state lives in the managers, in the scene component, or in the
 * diary content that the fields refer to.
 */
#include <algorithm>

#include "KVT/Zelph/Core/GraphicalLogicHandler.h"
#include "KVT/Zelph/Core/Graphs/Logic/LogicNodes/SpecificLogicNodes/WaitForPress.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/Inventory/InventoryItemPlace.h"
#include "KVT/Zelph/Core/Managers/DiaryManager.h"
#include "KVT/Zelph/Core/Managers/InventoryManager.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;
using KVT::Zelph::Core::Inventory::InventoryItemPlace;
using KVT::Zelph::Core::Inventory::InventoryObject;

namespace KVT::Zelph::Core::Graphs::Logic {

class Inventory : public NodeKind<Inventory, WaitForPress> {
public:
    enum class InventoryOperationEnum {
        AddItem,
        RemoveItem,
        SwapItem,
        Show,
        StopShow,
        SwapRemoveItem,
        SwapCompleteIncomplete
    };

    static void Describe(Type<Self>& type) {
        Kind(type, {"Inventory", Categories::Core})
            .About(
                "Gives, takes or shows an item, or swaps it for the second and removes the third. Giving and swapping "
                "wait until the player dismisses the panel, except in the load phase.")
            .Field("inventoryObject", &Self::inventoryObject)
            .Field("secondInventoryObject", &Self::secondInventoryObject)
            .Field("thirdInventoryObject", &Self::thirdInventoryObject)
            .Field("operation", &Self::operation)
            .Field("showItemPanel", &Self::showItemPanel)
            .Field("removeItemFromScene", &Self::removeItemFromScene);
    }

private:
    using Operation = InventoryOperationEnum;

    // Both operations take the same path through this node: the first item is swapped for the
    // second, then the third is removed.
    bool Combines() const {
        return operation == Operation::SwapRemoveItem || operation == Operation::SwapCompleteIncomplete;
    }
    // Includes the combining operations, so they get the swap, the wait and the stage update
    // without being named again in those places.
    bool Swaps() const { return operation == Operation::SwapItem || Combines(); }

    // Only adding and swapping use the duration of the base class. Removing, showing and ending a
    // show return 0, so Show does not wait although it puts an item on display.
    float NodeDuration() const override {
        return operation == Operation::AddItem || Swaps() ? WaitForPress::NodeDuration() : 0;
    }

    // The tests are independent, not an else chain, because a combining operation has to pass two
    // of them: the swap and then the removal of the third item.
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        InventoryManager& inventory = *InventoryManager::Instance();
        if (operation == Operation::AddItem) inventory.AddToInventory(inventoryObject, showItemPanel, true);
        if (operation == Operation::RemoveItem) inventory.RemoveFromInventory(inventoryObject, removeItemFromScene);
        if (operation == Operation::Show) inventory.ShowItem(inventoryObject);
        if (operation == Operation::StopShow) inventory.StopShowItem();
        if (Swaps()) inventory.SwapItemForAnotherItem(inventoryObject, secondInventoryObject, false, showItemPanel);
        // The true stands where RemoveItem passes removeItemFromScene, so that field has no effect
        // on the third item.
        if (Combines()) inventory.RemoveFromInventory(thirdInventoryObject, true);
    }

    // With showItemPanel off there is no panel for the player to dismiss, so the base class's wait
    // is bypassed and breakDurationCondition is raised on the first update.
    void NodeExecutionUpdate(float deltaTime) override {
        if (showItemPanel) return WaitForPress::NodeExecutionUpdate(deltaTime);
        breakDurationCondition = true;
    }

    // The base class finishes first and its result is dropped, as this node always leaves through
    // S1.
    NodeSlotEnum NodeExecutionFinish() override {
        WaitForPress::NodeExecutionFinish();
        // The stage is handed on only after the wait, and only when both items are set. Adding and
        // removing skip this step.
        if (Swaps() && inventoryObject && secondInventoryObject)
            InventoryManager::Instance()->SetNewItemStage(inventoryObject, secondInventoryObject);
        return S1;
    }

    // This and ClosePanel tie the wait in the base class to the inventory panel. The open state is
    // read from the animator, but closing goes through the manager.
    bool PanelIsOpen() const override { return InventoryManager::Instance()->controlAnimator->panelInOpenedState(); }
    void ClosePanel() const override { InventoryManager::Instance()->hidePanel(); }

    Ref<InventoryObject> inventoryObject;
    Ref<InventoryObject> secondInventoryObject;
    // Read only by SwapRemoveItem and SwapCompleteIncomplete.
    Ref<InventoryObject> thirdInventoryObject;
    Operation operation = Operation::AddItem;
    // Passed to the manager when adding or swapping, and also decides in the update whether the
    // node waits at all.
    bool showItemPanel = true;
    // Read only by RemoveItem.
    bool removeItemFromScene = true;
};
ENGINE_TYPE(Inventory, BaseLogicNode);

class InventoryPlaceComponent : public NodeKind<InventoryPlaceComponent> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Inventory Place Component", Categories::Physics})
            .About("Adds, sets up anew or removes the component that makes the object a target for an item.")
            .Field("objectToChange", &Self::objectToChange)
            .Field("newInventoryItemPlace", &Self::newInventoryItemPlace)
            .Field("dontOverrideLayer", &Self::dontOverrideLayer)
            .Field("itemToPlace", &Self::itemToPlace)
            .Field("sendToCurrentStage", &Self::sendToCurrentStage)
            .Field("graphicalLogicHandlerID", &Self::graphicalLogicHandlerID)
            .Field("eventName", &Self::eventName)
            .Field("removeWholeComponent", &Self::removeWholeComponent);
    }

private:
    // Stops without effect when the object is not found, or when no component exists and none is
    // to be added. The link and the three settings are written together with no switch to keep an
    // old value, so a node meant to change one of them must carry the wanted values of the others
    // too.
    NodeSlotEnum NodeExecutionFinish() override {
        const Ref<SceneObject> object = ObjectOf(objectToChange);
        if (!object) return S1;
        const Ref<InventoryItemPlace> place =
            newInventoryItemPlace ? AddPlace(*object) : object->Get<InventoryItemPlace>();
        if (!place) return S1;
        place->ItemToPlace = itemToPlace;
        place->sendToCurrentStage = sendToCurrentStage;
        place->graphicalLogicHandler = ComponentOf<GraphicalLogicHandler>(graphicalLogicHandlerID);
        place->eventName = eventName;
        // Comes last and applies to a component added a few lines earlier as well, so with both
        // switches on the object does not keep the new one.
        if (removeWholeComponent) Destroy(place);
        return S1;
    }

    // The flag has to be set before Add, since attaching the component to an active object may
    // wake it at once. Ownership passes to the object, and the cast restores the concrete type
    // that was just created.
    Ref<InventoryItemPlace> AddPlace(SceneObject& object) const {
        // The component changes the layer when it wakes, which on an inactive object is later.
        auto place = std::make_unique<InventoryItemPlace>();
        place->setLayerOnInit = !dontOverrideLayer;
        return static_cast<InventoryItemPlace&>(object.Add(std::move(place)));
    }

    Ref<ObjectID> objectToChange;
    bool newInventoryItemPlace = false;
    // Matters only when a component is added; one that already exists keeps its own setting.
    bool dontOverrideLayer = false;
    Ref<InventoryObject> itemToPlace;
    bool sendToCurrentStage = false;
    Ref<ObjectID> graphicalLogicHandlerID;
    std::string eventName;
    bool removeWholeComponent = false;
};
ENGINE_TYPE(InventoryPlaceComponent, BaseLogicNode);

class CheckInventorySlotItem : public NodeKind<CheckInventorySlotItem> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"CheckInventorySlot", Categories::Core})
            .Outputs(2)
            .About("Fires 1 when the slot, counted from 0, holds the item, else 2.")
            .Field("inventoryObject", &Self::inventoryObject)
            .Field("inventoryIndex", &Self::inventoryIndex)
            .AtLeast(0);
    }

private:
    // Both the item and the position must match: an item lying in slot 2 fires the second output
    // when inventoryIndex is 1.
    NodeSlotEnum NodeExecutionFinish() override {
        return Branch(InventoryManager::Instance()->IsInventoryObjectInSlot(inventoryObject, inventoryIndex));
    }

    Ref<InventoryObject> inventoryObject;
    int inventoryIndex = 0;
};
ENGINE_TYPE(CheckInventorySlotItem, BaseLogicNode);

class Diary : public NodeKind<Diary> {
public:
    // SkipMask and DiaryLetterActivate change the content object itself; the other operations are
    // calls on the diary manager.
    enum class DiaryOperationEnum {
        ShowDiary,
        HideDiary,
        AddDiaryPageContent,
        AddDiaryLetterContent,
        CanUseDiary,
        CannotUseDiary,
        PrepareToDestroyDiary,
        SkipMask,
        DiaryLetterActivate,
        NewDiaryEntry
    };

    static void Describe(Type<Self>& type) {
        Kind(type, {"Diary", Categories::Core})
            .About(
                "Opens, closes or gives the diary, adds to it, reveals a part of a page or a letter, or announces an "
                "entry.")
            .Field("diaryPageContent", &Self::diaryPageContent)
            .Field("diaryLetterContent", &Self::diaryLetterContent)
            .Field("operation", &Self::operation)
            .Field("maskID", &Self::maskID);
    }

private:
    using Operation = DiaryOperationEnum;

    NodeSlotEnum NodeExecutionFinish() override {
        const Ref<DiaryManager> diary = DiaryManager::Instance();
        switch (operation) {
        case Operation::ShowDiary: diary->InstantiateDiary(); break;
        case Operation::HideDiary: diary->DestroyDiary(); break;
        case Operation::AddDiaryPageContent: diary->AddDiaryPageContent(diaryPageContent); break;
        // Letters go through the call that also takes pages; the field that is passed makes the
        // difference.
        case Operation::AddDiaryLetterContent: diary->AddDiaryPageContent(diaryLetterContent); break;
        case Operation::CanUseDiary: diary->ChangeCanUseDiary(true); break;
        case Operation::CannotUseDiary: diary->ChangeCanUseDiary(false); break;
        case Operation::PrepareToDestroyDiary: diary->PrepareToDestroysDiary(); break;
        case Operation::SkipMask: SkipMask(); break;
        case Operation::DiaryLetterActivate: ActivateLetter(); break;
        case Operation::NewDiaryEntry: diary->NewDiaryEntry(diaryPageContent, diaryLetterContent); break;
        }
        return S1;
    }

    // Marks the first mask with a matching id and leaves later duplicates alone: with ids 1, 3, 3
    // and maskID 3, only the second entry changes. Without content, or without a match, nothing
    // happens.
    void SkipMask() const {
        if (!diaryPageContent) return;
        const auto mask = std::ranges::find(diaryPageContent->maskList, maskID, &Powers::MaskRectangle::id);
        // The iterator points into the content's own list, so the mark stays on that content after
        // the node ends. The end check keeps an unknown id from being dereferenced.
        if (mask != diaryPageContent->maskList.end()) mask->maskSkipped = true;
    }

    // Works in one direction only: no operation of this node sets letterActive back to false.
    void ActivateLetter() const {
        if (diaryLetterContent) diaryLetterContent->letterActive = true;
    }

    DiaryManager::Content diaryPageContent;
    DiaryManager::Letter diaryLetterContent;
    Operation operation = Operation::AddDiaryPageContent;
    // Read only by SkipMask, and compared with the id of a mask, not with its position in the
    // list.
    int maskID = 0;
};
ENGINE_TYPE(Diary, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
