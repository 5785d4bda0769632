/*
 * Ties a listener's Refresh to the events of the inventory and diary managers, and answers from
 * their current state what is on show. Refresh gets no arguments, so an implementation asks the
 * static queries again each time. A manager that is absent is skipped when joining and counts as
 * showing nothing.
 */
#include "KVT/Zelph/Core/UI/CloseUpListener.h"

#include "KVT/Zelph/Core/Managers/DiaryManager.h"
#include "KVT/Zelph/Core/Managers/InventoryManager.h"

using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core::UI {

void CloseUpListener::FollowCloseUps(Engine::Tracked& self, bool alsoDiaryAvailability) {
    // The lambda holds a bare pointer to this listener, so self should be the same object, as when
    // a caller passes *this.
    const auto refresh = [this] { Refresh(); };
    if (const auto inventory = InventoryManager::Instance()) {
        inventory->InventoryStartShowItem.Join(&self, refresh);
        inventory->InventoryStopShowItem.Join(&self, refresh);
    }
    if (const auto diary = DiaryManager::Instance()) {
        diary->DiaryStartShow.Join(&self, refresh);
        diary->DiaryStopShow.Join(&self, refresh);
        if (alsoDiaryAvailability) diary->DiaryCanUseStateChanged.Join(&self, refresh);
    }
}

bool CloseUpListener::ItemShown() {
    const auto inventory = InventoryManager::Instance(true);
    return inventory && inventory->IsShowingItem();
}

bool CloseUpListener::DiaryShown() {
    const auto diary = DiaryManager::Instance(true);
    return diary && diary->DiaryShowing();
}

bool CloseUpListener::DiaryAvailable() {
    const auto diary = DiaryManager::Instance(true);
    return diary && diary->CanUseDiary();
}

}  // namespace KVT::Zelph::Core::UI
