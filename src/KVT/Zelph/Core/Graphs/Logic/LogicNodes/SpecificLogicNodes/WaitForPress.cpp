/*
 * Polls for an open panel, then lets a click or a right click end the wait by bringing the node's
 * duration down to 0.
 */
#include "KVT/Zelph/Core/Graphs/Logic/LogicNodes/SpecificLogicNodes/WaitForPress.h"

#include "KVT/Zelph/Core/Managers/GlobalInputManager.h"
#include "KVT/Zelph/Core/Managers/LoadingGameManager.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"

using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core::Graphs::Logic {

float WaitForPress::NodeDuration() const {
    return breakDurationCondition || LoadingGameManager::IsLoading() ? 0 : 999999;
}

void WaitForPress::NodeExecutionUpdate(float deltaTime) {
    totalTime += deltaTime;
    // Joins once. With updates of 0.5 s and a panel that stays closed, the tenth brings totalTime
    // to 5, which is not above the limit; the eleventh joins.
    if (eventRegistered || !(PanelIsOpen() || totalTime > maxWaitingTime)) return;
    GlobalInputManager::Instance()->ClickedDown.Join(this, &WaitForPress::breakExecutionNode);
    GlobalInputManager::Instance()->RightClick.Join(this, &WaitForPress::breakExecutionNode);
    eventRegistered = true;
}

NodeSlotEnum WaitForPress::NodeExecutionFinish() {
    if (const auto input = GlobalInputManager::Instance(true)) {
        // Otherwise a later press would still call this node.
        input->ClickedDown.LeaveAll(this);
        input->RightClick.LeaveAll(this);
    }
    return S1;
}

void WaitForPress::breakExecutionNode() {
    // The handlers stay joined, so a press after the menu has closed still counts.
    if (PauseManager::IsMenuShown()) return;
    breakDurationCondition = true;
    ClosePanel();
}

}  // namespace KVT::Zelph::Core::Graphs::Logic
