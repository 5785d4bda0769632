#pragma once

#include "KVT/Zelph/Core/Graphs/Logic/BaseLogicNode.h"

namespace KVT::Zelph::Core::Graphs::Logic {

/// A node that shows a panel and lasts until the player dismisses it with a press or the back gesture. It listens
/// only once the panel is open, and does not wait at all in the load phase.
class WaitForPress : public BaseLogicNode {
protected:
    float NodeDuration() const override;
    void NodeExecutionUpdate(float deltaTime) override;
    NodeSlotEnum NodeExecutionFinish() override;

    bool breakDurationCondition = false;

private:
    static constexpr float maxWaitingTime = 5;  ///< Seconds after which it listens whether the panel has opened or not.

    virtual bool PanelIsOpen() const = 0;
    virtual void ClosePanel() const = 0;

    void breakExecutionNode();

    bool eventRegistered = false;
    float totalTime = 0;
};

}  // namespace KVT::Zelph::Core::Graphs::Logic
