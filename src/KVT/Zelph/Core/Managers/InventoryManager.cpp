/*
 * Keeps the held items as a list ordered by slot and raises InventoryChanged when one is added,
 * removed or swapped. Showing an item instantiates or reactivates its prefab, makes that prefab's
 * stage the current one and remembers the stage before it, which StopShowItem restores. A drag
 * runs from OnBeginDrag through OnDrag to OnEndDrag; they share currentlyDragging, which also
 * blocks showing an item. Destroyed instances wait in `discarded` until the next InstantiateItem
 * unregisters their ids. Init creates the reflection probe, so it has to run before
 * refreshReflectionProbe.
 */
#include "KVT/Zelph/Core/Managers/InventoryManager.h"

#include <algorithm>

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/Type.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Lighting.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/Image.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/General/InputControl/PhysicRayCaster.h"
#include "KVT/General/Language/LocalisationKey.h"
#include "KVT/Zelph/Core/CustomBehaviour/InventoryLights.h"
#include "KVT/Zelph/Core/Inventory/InventoryItemPlace.h"
#include "KVT/Zelph/Core/Inventory/ItemInHandManager.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/AchievementManager.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/BaseUIManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/CloseUp.h"
#include "KVT/Zelph/Core/Managers/ComponentsManager.h"
#include "KVT/Zelph/Core/Managers/GlobalInputManager.h"
#include "KVT/Zelph/Core/Managers/LoadingGameManager.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"
#include "Platform/AchievementIDHolder.h"

using namespace Engine;
using KVT::General::Debugging::Logging;

namespace KVT::Zelph::Core::Managers {
namespace {

using enum GameControlingFlagsEnum;

// AddToInventory compares for equality, which is enough because it adds one item at a time: the
// step from 4 held items to 5 unlocks the achievement.
constexpr int HoarderCount = 5;
// RefuseDrop locks these and deactivateQTXAndUnreg unlocks them. Both use this one constant, so
// that no flag stays locked when the set is changed.
constexpr auto WrongDropLocks = UseInventory | MoveBetweenStages | CancelingTransition | UsePowers | Input | UseDiary;

// The result is false every time, so that a caller can log and refuse in a single return
// statement.
bool RejectArguments(std::string_view operation) {
    Logging::LogWarning(fmt::format("Wrong parameters {}", operation));
    return false;
}

Ref<Graphs::Stage::StageControl> CurrentStage() {
    return StageManager::Instance()->GetCurrentStageControl();
}

}  // namespace

ENGINE_TYPE(InventoryManager, Behaviour);

void InventoryManager::Describe(Type<InventoryManager>& type) {
    type.Field("inventoryCamera", &InventoryManager::inventoryCamera)
        .Field("positionShowInventory", &InventoryManager::positionShowInventory)
        .Field("CubemapInInventory", &InventoryManager::CubemapInInventory)
        .Field("controlAnimator", &InventoryManager::controlAnimator)
        .Field("invObjectImage", &InventoryManager::invObjectImage)
        .Field("LocalisationKeyForNewItem", &InventoryManager::LocalisationKeyForNewItem)
        .Field("LocalisationKeyForCompletedItem", &InventoryManager::LocalisationKeyForCompletedItem)
        .Field("QTXBadItemInsert", &InventoryManager::QTXBadItemInsert)
        .Field("OpenInventoryAudioItem", &InventoryManager::OpenInventoryAudioItem)
        .Field("CloseInventoryAudioItem", &InventoryManager::CloseInventoryAudioItem)
        .Field("CombineItemAudioItem", &InventoryManager::CombineItemAudioItem)
        .Field("TakeItemAudioItem", &InventoryManager::TakeItemAudioItem)
        .Field("achieHoarder", &InventoryManager::achieHoarder)
        .Method("StopShowItem", &InventoryManager::StopShowItem);
}

void InventoryManager::Init() {
    handleCameras(false);
    // What is seen behind the close-ups and the diary first shows with the first of them.
    RenderSystem::Current().PrepareTemplate(inventoryCamera->Owner());
    // The reference is kept so that refreshReflectionProbe can later replace the cube map alone.
    // The empty offset puts the probe exactly at the show point.
    invRP = CreateShowProbe("InventoryReflProbe", CubemapInInventory, {});
}

void InventoryManager::Start() {
    PrepareItems();
}

void InventoryManager::PrepareAhead() {
    if (inventoryCamera) RenderSystem::Current().PrepareTemplate(inventoryCamera->Owner());
    PrepareItems();
}

void InventoryManager::PrepareItems() const {
    // An item's picture is first shown as it is taken, in the frame that opens its close-up, where decoding it and
    // sending it to the device cost more than the rest of that frame; so it goes with the chapter.
    const Ref<Material> pictures =
        invObjectImage && invObjectImage->material ? invObjectImage->material : Ref(&DrawList::PlainPictureMaterial());
    // The lights of an item's close-up choose a variant of its materials' shader, which would otherwise be compiled
    // in the close-up's frames, or when the chapter next draws those materials; so it is chosen with the chapter.
    for (const auto& asset : AssetStore::Of(GetScene()).Assets()) {
        // The store holds other assets too; for those the cast gives null.
        const auto* item = dynamic_cast<const Inventory::InventoryObject*>(asset.get());
        if (item && item->InventorySlotTexture)
            RenderSystem::Current().PreparePicture(pictures, item->InventorySlotTexture);
        // An item without a prefab may still have had its picture prepared above; only the
        // close-up is skipped.
        if (!item || !item->InventoryObjectPrefab) continue;
        RenderSystem::Current().PrepareTemplate(item->InventoryObjectPrefab);
        // Inactive lights are included: one that is switched on later would otherwise bring a
        // variant that was not reserved.
        for (const auto& light :
             item->InventoryObjectPrefab->FindAllInChildren<CustomBehaviour::LightInventoryZLR>(Inactive::Include)) {
            light->Reserve();
        }
    }
}

Ref<ReflectionProbe> InventoryManager::CreateShowProbe(std::string name, std::shared_ptr<Texture> cubemap,
                                                       Vec3 offset) const {
    // The object is created under the show point, so the offset is local to it and follows its
    // position and rotation.
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), positionShowInventory);
    object->GetTransform().SetLocalPosition(offset);
    const auto probe = object->Add<ReflectionProbe>();
    probe->SetBox(Vec3::One, true);
    probe->SetTexture(std::move(cubemap));
    return probe;
}

void InventoryManager::refreshReflectionProbe(std::shared_ptr<Texture> cubemap) {
    invRP->SetTexture(std::move(cubemap));
}

void InventoryManager::handleCameras(bool enabled) {
    inventoryCamera->Owner().SetActive(enabled);
    const auto cameras = CameraManager::Instance();
    // The inventory camera has been switched by now. Without a camera manager or a game camera
    // there is nothing else to adjust, and Init can still make this call.
    if (!cameras || !cameras->GameCamera()) return;
    // While the backdrop is on, the game camera clears depth only, so that what the inventory
    // camera has drawn stays visible behind the item. With the backdrop off it has to clear the
    // colour itself.
    cameras->GameCamera()->clear = enabled ? Camera::Clear::Depth : Camera::Clear::Color;
    cameras->refreshPlaneFitter();
}

bool InventoryManager::Holds(Item item) const {
    return std::ranges::count(currentItems, item) > 0;
}

// With three items held, slots 0 to 2 give an item, while -1 and 3 give an empty reference instead
// of reading outside the list.
InventoryManager::Item InventoryManager::GetInventoryObjectyInSlot(int slot) const {
    return slot >= 0 && slot < CurrentItemsCount() ? currentItems[slot] : nullptr;
}

// The item is tested first because an empty slot also answers null, and a null item would then
// count as being in it.
bool InventoryManager::IsInventoryObjectInSlot(Item item, int slot) const {
    return item && GetInventoryObjectyInSlot(slot) == item;
}

bool InventoryManager::AddToInventory(Item item, bool showPanel, bool newItem) {
    if (!item) return RejectArguments("AddToInventory");
    if (Holds(item)) {
        Logging::LogWarning("Item: " + item->Name() + " already in inventory!");
        return false;
    }
    currentItems.push_back(item);
    showInventoryPanel(item, newItem, showPanel);
    if (CurrentItemsCount() == HoarderCount) AchievementManager::Unlock(achieHoarder);
    InventoryChanged.Raise();
    if (showPanel) AudioManager::Instance()->PlayAudioSound(TakeItemAudioItem);
    return true;
}

bool InventoryManager::RemoveFromInventory(Item item, bool removeFromScene) {
    if (!item) return RejectArguments("RemoveFromInventory");
    // This comes before the search, so a kept instance is destroyed even if the item is not held.
    // In that case the result is still false and no event is raised.
    if (item->notDestroyPrefabOnHide && removeFromScene) Discard(item->instantiatePrefab);
    const auto slot = std::ranges::find(currentItems, item);
    if (slot == currentItems.end()) return false;
    // Later items move down a slot: with A, B and C held, removing B leaves C in slot 1. A slot
    // number from before the removal may therefore mean another item.
    currentItems.erase(slot);
    InventoryChanged.Raise();
    return true;
}

// Overwrites the entry in place, so the other items keep their slots; removing and adding would
// put the new item at the end. The number of items stays the same, so this cannot unlock the
// achievement.
bool InventoryManager::SwapItemForAnotherItem(Item itemToSwap, Item forThisNewOne, bool newItem, bool showPanel) {
    if (!itemToSwap || !forThisNewOne || itemToSwap == forThisNewOne) return RejectArguments("SwapItemForAnotherItem");
    const auto slot = std::ranges::find(currentItems, itemToSwap);
    if (slot == currentItems.end()) return false;
    *slot = forThisNewOne;
    showInventoryPanel(forThisNewOne, newItem, showPanel);
    InventoryChanged.Raise();
    AudioManager::Instance()->PlayAudioSound(CombineItemAudioItem);
    return true;
}

// An item already on show is refused, so choosing it again does not restart its stage. A drag, a
// locked UseInventory or a missing current stage also refuses.
bool InventoryManager::MayShow(Item item) const {
    return item != currentlyShowing && !General::InputControl::PhysicRayCaster::Instance()->isAOUnderControl() &&
           !draggingObject() && CurrentStage() && LogicControllerManager::Instance()->CheckControl(UseInventory) &&
           Holds(item);
}

bool InventoryManager::ShowItem(Item item) {
    if (!item) return RejectArguments("ShowItem");
    if (!MayShow(item)) return false;

    // One item replaces another on show. Both fields are tested because a kept item that was
    // reactivated leaves the instance field empty. PutAwayInstance goes first, as it decides by
    // currentlyShowing, which InstantiateItem overwrites. The remembered stage is left alone: from
    // room R through items A and B, closing B leads back to R.
    if (currentlyShowing || instanceOfCurrentlyShowingObject) {
        PutAwayInstance();
        EnterItemStage(InstantiateItem(item), true);
        return false;
    }
    CloseUp::SwitchPowerOff();
    const Stage stage = InstantiateItem(item);
    // Has to be read before EnterItemStage, which makes the item's own stage the current one.
    previousMainGameStageControl = CurrentStage();
    EnterItemStage(stage, false);
    CloseUp::HushRoom();
    AudioManager::Instance()->PlayAudioSound(OpenInventoryAudioItem);
    return false;
}

InventoryManager::Stage InventoryManager::InstantiateItem(Item item) {
    // An instance that is destroyed in this frame would keep the new one from registering the same ids.
    std::erase(discarded, nullptr);
    // The exchange empties the list before the loop, so each instance is unregistered once.
    // Inactive components are included because they may hold ids as well.
    for (const Ref<SceneObject>& instance : std::exchange(discarded, {})) {
        for (const auto& component : instance->FindAllInChildren<IdentifiableComponent>(Inactive::Include)) {
            ComponentsManager::Instance()->UnRegisterIDComponent(component);
        }
    }

    currentlyShowing = item;
    // A kept item is instantiated at its first showing and only reactivated after that, so its
    // state lasts from one showing to the next.
    if (item->notDestroyPrefabOnHide && item->instantiatePrefab) {
        item->instantiatePrefab->SetActive(true);
    } else {
        instanceOfCurrentlyShowingObject = item->instantiatePrefab = Instantiate(
            item->InventoryObjectPrefab, positionShowInventory->Position(), Quat::Euler(item->StartRotation));
    }
    // The lookup goes by id and so has to follow the instantiation. InitStageID must name a
    // component of the prefab whose object also carries a StageControl.
    const Stage stage =
        ComponentsManager::Instance()->TryGetIDComponent(item->InitStageID)->Get<Graphs::Stage::StageControl>();
    stage->PerformInit();
    return stage;
}

void InventoryManager::EnterItemStage(Stage stage, bool JumpBetweenItems) {
    CloseUp::SetPostEffect(false);
    handleCameras(true);
    InventoryStartShowItem.Raise();
    StageManager::Instance()->SetNewStage(stage, false, false, JumpBetweenItems);
}

// A kept instance is only deactivated; another is destroyed. If nothing is on show, Discard may
// receive an empty reference, which InstantiateItem later drops from the list.
void InventoryManager::PutAwayInstance() {
    CameraManager::Instance()->DeAttachFocalPoint();
    if (!currentlyShowing || !currentlyShowing->notDestroyPrefabOnHide) {
        Discard(instanceOfCurrentlyShowingObject);
    } else if (currentlyShowing->instantiatePrefab) {
        currentlyShowing->instantiatePrefab->SetActive(false);
    }
    instanceOfCurrentlyShowingObject = nullptr;
}

// Takes the reference itself, so the caller's field is emptied while the list still holds the
// instance.
void InventoryManager::Discard(Ref<SceneObject>& instance) {
    Destroy(instance);
    discarded.push_back(std::exchange(instance, nullptr));
}

void InventoryManager::SetNewItemStage(Item, Item forThisNewOne) {
    if (forThisNewOne && CurrentStage()) {
        // The view is written into the prefab before ShowItem instantiates it, so the new instance
        // starts with these values. ShowItem refuses an item that is not held, so the swap in the
        // list has to come first.
        const auto stage = forThisNewOne->InventoryObjectPrefab->FindInChildren<Graphs::Stage::StageControl>();
        stage->ControledStage->defaultInternalValuesForCamerModule =
            StageManager::Instance()->GetInternalModuleValues();
    }
    ShowItem(forThisNewOne);
}

void InventoryManager::StopShowItem() {
    if (!currentlyShowing || !LogicControllerManager::Instance()->CheckControl(UseInventory)) return;
    // Needs currentlyShowing to tell a kept instance from one to destroy, so that field is cleared
    // only further down.
    PutAwayInstance();
    StageManager::Instance()->SetNewStage(previousMainGameStageControl);
    previousMainGameStageControl = nullptr;
    currentlyShowing = nullptr;

    CloseUp::SetPostEffect(true);
    handleCameras(false);
    InventoryStopShowItem.Raise();
    AudioManager::Instance()->UnPause3DAmbientSounds();
    AudioManager::Instance()->PlayAudioSound(CloseInventoryAudioItem);
}

void InventoryManager::showInventoryPanel(Item item, bool newItem, bool showPanel) {
    if (!showPanel || LoadingGameManager::IsLoading()) return;
    if (item->InventorySlotTexture) invObjectImage->sprite = item->InventorySlotTexture;
    // Sets text 1, the name, and opens the panel. The caption, text 0, follows below. An item
    // without a name key leaves the panel closed.
    showPanelWithText(item->InventoryObjectLocalisationKey);
    controlAnimator->changeTextKey(controlAnimator->UITexts().at(0),
                                   newItem ? LocalisationKeyForNewItem : LocalisationKeyForCompletedItem);
}

void InventoryManager::showPanelWithText(Key key) {
    if (!key) return;
    controlAnimator->changeTextKey(controlAnimator->UITexts().at(1), key);
    controlAnimator->OpenAnimationPanel(true);
}

void InventoryManager::hidePanel() {
    if (!controlAnimator->panelIsActive() || controlAnimator->panelInClosedState()) return;
    StopAllRoutines();
    controlAnimator->DelayedClosePanel(false, true);
}

// An empty result means that nothing was locked or signalled, so no OnEndDrag is needed. Otherwise
// the current stage receives "BeginDrag-" followed by the item's name.
InventoryManager::Item InventoryManager::OnBeginDrag(int slot) {
    const Item item = GetInventoryObjectyInSlot(slot);
    if (draggingObject() || !CurrentStage() || !item) return nullptr;
    currentlyDragging = item;
    ItemInHandManager::Instance()->HandlingItem_Show(item->Picture(), false);
    StageManager::Instance()->SendSignalToCurrentStage(BEGIN_DRAG_EVENT + item->Name());
    LogicControllerManager::Instance()->lockControl(MoveBetweenStages);
    return item;
}

void InventoryManager::OnDrag(Vec2 position, Item item) const {
    if (item && item == currentlyDragging) ItemInHandManager::Instance()->UpdateHandling(position.x, position.y);
}

void InventoryManager::OnEndDrag(Item item, Ref<SceneObject> underPointer, bool endDragInSlot) {
    if (!item || item != currentlyDragging || !CurrentStage()) return;
    // A drop on a slot, on nothing, or on an object without an InventoryItemPlace has no target.
    // The item stays in the list in any case: dragging itself never removes it.
    const auto target = underPointer && !endDragInSlot ? underPointer->Get<Inventory::InventoryItemPlace>() : nullptr;
    const bool taken = static_cast<bool>(target);
    if (taken) {
        // Unlock first: the target's graph may move the player.
        LogicControllerManager::Instance()->unlockControl(MoveBetweenStages);
        Guard(target, [&](auto& place) { place.SendSignalIfCorrect(item); });
    }
    currentlyDragging = nullptr;
    ItemInHandManager::Instance()->HandlingItem_StopShow();
    // With a target the lock was released above, so each drag unlocks once.
    if (!taken) LogicControllerManager::Instance()->unlockControl(MoveBetweenStages);
    // Goes to whichever stage is current now, which may differ from the one that got the begin
    // signal if the target moved the player.
    StageManager::Instance()->SendSignalToCurrentStage(END_DRAG_EVENT + item->Name());
}

void InventoryManager::PEnter(Item item, Vec2 position) const {
    PEnterMultiple({item}, position);
}

void InventoryManager::PEnterMultiple(const std::vector<Item>& items, Vec2 position) const {
    // The pointer also passes over targets when nothing is dragged, or with an item they do not
    // want; the picture in hand then stays as it is.
    if (!draggingObject() || !std::ranges::count(items, currentlyDragging)) return;
    ItemInHandManager::Instance()->HandlingItem_CorrectUse(position.x, position.y);
}

void InventoryManager::PExit() const {
    ItemInHandManager::Instance()->HandlingItem_NotCorrectUse();
}

void InventoryManager::RefuseDrop() {
    QTXManager::Instance()->showText(QTXBadItemInsert);
    GlobalInputManager::Instance()->ClickedDown.Join(this, &InventoryManager::deactivateQTXAndUnreg);
    GlobalInputManager::Instance()->RightClick.Join(this, &InventoryManager::deactivateQTXAndUnreg);
    LogicControllerManager::Instance()->lockControl(WrongDropLocks);
}

void InventoryManager::deactivateQTXAndUnreg() {
    // A press made in the pause menu does not count. Both handlers stay joined, so the text and
    // the locks remain until a press after the menu has closed.
    if (PauseManager::IsMenuShown()) return;
    LogicControllerManager::Instance()->unlockControl(WrongDropLocks);
    QTXManager::Instance()->hideText();
    // Both are left, whichever button was pressed; otherwise the other one would unlock the
    // controls a second time later.
    GlobalInputManager::Instance()->ClickedDown.Leave(this, &InventoryManager::deactivateQTXAndUnreg);
    GlobalInputManager::Instance()->RightClick.Leave(this, &InventoryManager::deactivateQTXAndUnreg);
}

}  // namespace KVT::Zelph::Core::Managers
