/*
 * Shows one inventory entry, chosen by index, and lets the player open it or drag it out.
 * UpdateSlot redraws the slot from InventoryManager whenever the inventory changes. A press claims
 * the slot for one pointer through lastPointerID, and drag, enter, exit and release events from
 * other pointers are ignored until that one is lifted. During the drag the slot slides sideways
 * with the pointer, and after the release ShiftBack eases it home.
 */
#include "KVT/Zelph/Core/Inventory/UIInventorySlot.h"

#include "Engine/Content/Type.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/DiaryManager.h"
#include "KVT/Zelph/Core/Managers/GlobalInputManager.h"
#include "KVT/Zelph/Core/Managers/InventoryManager.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core::Inventory {
namespace {

// Asked anew at press, drag and release, because control can be taken away in the middle of a
// drag.
bool InventoryIsFree() {
    return LogicControllerManager::Instance()->CheckControl(GameControlingFlagsEnum::UseInventory);
}

}  // namespace

ENGINE_TYPE(UIInventorySlot, Behaviour);

void UIInventorySlot::Describe(Type<UIInventorySlot>& type) {
    type.Field("controlAnimator", &UIInventorySlot::controlAnimator)
        .Field("inventorySlotIndex", &UIInventorySlot::inventorySlotIndex)
        .AtLeast(0)
        .Field("slotImage", &UIInventorySlot::slotImage)
        .Field("plusSignRoot", &UIInventorySlot::plusSignRoot)
        .Field("slotOffsetRoot", &UIInventorySlot::slotOffsetRoot)
        .Field("maxOffSetWhenUsingItem", &UIInventorySlot::maxOffSetWhenUsingItem)
        .Field("endUseAnimatedTime", &UIInventorySlot::endUseAnimatedTime)
        .Field("RestoreOffsetCurve", &UIInventorySlot::RestoreOffsetCurve)
        .Field("outOfRenderPanel", &UIInventorySlot::outOfRenderPanel)
        .Method("OpenItemInSlot", &UIInventorySlot::OpenItemInSlot)
        .Method("OpenItem", &UIInventorySlot::OpenItem);
}

void UIInventorySlot::Wake() {
    // Must come before the subscription, since UpdateSlot moves the plus sign through this place.
    plusSign = UI::ParkedPlace(*plusSignRoot);
    InventoryManager::Instance()->InventoryChanged.Join(this, &UIInventorySlot::UpdateSlot);
}

// Also false for an index past the end, which is how an empty slot looks: with 3 items, slots 0 to
// 2 are filled.
bool UIInventorySlot::ItemExistsInCurrentItemListOnSlotIndex(int index) {
    return index >= 0 && index < InventoryManager::Instance()->CurrentItemsCount();
}

void UIInventorySlot::OpenItemInSlot() {
    if (PauseManager::IsMenuShown() || !ItemExistsInCurrentItemListOnSlotIndex(inventorySlotIndex)) return;
    // The keyboard reaches the slots even while they are hidden behind the diary.
    if (const auto diary = DiaryManager::Instance(true); diary && diary->DiaryShowing()) return;
    InventoryManager::Instance()->ShowItemInSlot(inventorySlotIndex);
}

void UIInventorySlot::UpdateSlot() {
    const auto inventory = InventoryManager::Instance();
    const bool filled = ItemExistsInCurrentItemListOnSlotIndex(inventorySlotIndex);
    slotImage->sprite = filled ? inventory->GetItemSprite(inventorySlotIndex) : nullptr;
    // White also undoes the transparency that a drag gives the picture.
    slotImage->SetColor(filled ? Color::White : Color::Clear);
    slotImage->SetEnabled(filled);
    if (filled && inventory->IsItemIncompleted(inventorySlotIndex)) {
        plusSign.Restore();
    } else {
        plusSign.Park(outOfRenderPanel);
    }
    // An empty slot returns before the offset is reset, so its panel closes from where it stands.
    if (!filled) return controlAnimator->DelayedClosePanel(false, true);
    controlAnimator->OpenAnimationPanel(true);
    SetOffsetPhase(0);
}

// Phase 0 is the slot's home and 1 its full shift: with a maximum of 40, phase 0.5 moves it by 20.
// The phase is stored because ShiftBack starts from it.
void UIInventorySlot::SetOffsetPhase(float phase) {
    currentSlotOffsetPhase = phase;
    slotOffsetRoot->SetAnchoredPosition({phase * maxOffSetWhenUsingItem, 0});
}

bool UIInventorySlot::isValidPointerID(int pointerId) const {
    // The first part rejects a second finger or button while a pointer still holds the slot.
    return lastPointerID == NoPointer && (pointerId == GlobalInputManager::leftClickPointerID || pointerId == 0);
}

void UIInventorySlot::OnInitializePotentialDrag(PointerEvent& eventData) {
    if (!isValidPointerID(eventData.pointerId)) return;
    // Claimed even when the inventory is not free. OnPointerUp gives the claim back in either
    // case.
    lastPointerID = eventData.pointerId;
    if (!InventoryIsFree()) return;

    // Set by hand, because the pointer entered before it was claimed and OnPointerEnter ignored it
    // then.
    pointerInSlot = true;
    DraggedOutsideSlot = false;
    inventoryObjectInDrag = InventoryManager::Instance()->OnBeginDrag(inventorySlotIndex);
    // Applies the starting position at once, without waiting for the pointer to move.
    OnDrag(eventData);
    if (!inventoryObjectInDrag) return;
    slotImage->SetColor(Color::Clear);
    // A ShiftBack left from the last drag would otherwise go on changing the phase against OnDrag.
    StopAllRoutines();
}

void UIInventorySlot::OnDrag(PointerEvent& eventData) {
    if (eventData.pointerId != lastPointerID || !InventoryIsFree()) return;
    InventoryManager::Instance()->OnDrag(eventData.position, inventoryObjectInDrag);
    const int halfWidth = std::max(1, Screen::Width() / 2);
    // The shift is full from the middle of the screen on: at a width of 1000, x = 250 gives 0.5
    // and x = 700 gives 1. The lower bound of 1 on halfWidth prevents a division by zero.
    SetOffsetPhase(Clamp01(eventData.position.x / static_cast<float>(halfWidth)));
}

void UIInventorySlot::OnPointerEnter(PointerEvent& eventData) {
    if (eventData.pointerId == lastPointerID) pointerInSlot = true;
}

void UIInventorySlot::OnPointerExit(PointerEvent& eventData) {
    if (eventData.pointerId != lastPointerID) return;
    pointerInSlot = false;
    // Stays set when the pointer comes back, until the next press that may use the inventory. A
    // drag that returns to the slot therefore does not count as a click.
    if (inventoryObjectInDrag) DraggedOutsideSlot = true;
}

void UIInventorySlot::OnPointerUp(PointerEvent& eventData) {
    if (eventData.pointerId != lastPointerID) return;
    lastPointerID = NoPointer;
    const auto inventory = InventoryManager::Instance();
    if (inventoryObjectInDrag) {
        // The last argument is true if control was lost during the drag or the pointer is over the
        // slot again.
        inventory->OnEndDrag(inventoryObjectInDrag, eventData.currentHit.object, !InventoryIsFree() || pointerInSlot);
        slotImage->SetColor(Color::White);
        inventoryObjectInDrag = nullptr;
        // Tested after OnEndDrag, since the drop may have used up the item. A slot that is now
        // empty has nothing to ease back.
        if (ItemExistsInCurrentItemListOnSlotIndex(inventorySlotIndex)) {
            StopAllRoutines();
            StartRoutine(ShiftBack());
        }
    }
    // A press and release without leaving the slot opens the item, even though the press had
    // already begun a drag.
    if (pointerInSlot && !DraggedOutsideSlot) inventory->ShowItemInSlot(inventorySlotIndex);
}

Routine UIInventorySlot::ShiftBack() {
    for (float elapsed = 0; elapsed < endUseAnimatedTime;) {
        elapsed += Time::Delta();
        // Each frame shrinks the phase left by the frame before, so the factors multiply: with the
        // curve at 0.5 in two frames, phase 1 becomes 0.5 and then 0.25.
        SetOffsetPhase(currentSlotOffsetPhase * Clamp01(1 - RestoreOffsetCurve.Evaluate(elapsed / endUseAnimatedTime)));
        co_await NextFrame{};
    }
    // Lands exactly at home whatever the curve ends on. With a time of 0 or less the loop is
    // skipped and the slot jumps here directly.
    SetOffsetPhase(0);
}

}  // namespace KVT::Zelph::Core::Inventory
