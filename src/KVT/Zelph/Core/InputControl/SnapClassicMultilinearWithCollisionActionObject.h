#pragma once

#include "KVT/Zelph/Core/InputControl/BaseTriggerSnapActionObject.h"
#include "KVT/Zelph/Core/InputControl/MultilinearGraph.h"

namespace KVT::Zelph::Core::InputControl {

/// A cart on a network of rails. At the end of one it changes to the open rail that passes nearest to the pointer.
class SnapClassicMultilinearWithCollisionActionObject : public BaseTriggerSnapActionObject {
public:
    static void Describe(Engine::Type<SnapClassicMultilinearWithCollisionActionObject>& type);

    /// Takes the nearest rail, open or closed. Must follow a move by anything but the pointer.
    void RefreshCurrentLine();
    void EnterTriggerOccur(Engine::Collider*) override;

    Engine::Ref<MultilinearGraph> MultiLinearGraph;

private:
    void Wake() override;
    void InitializePotentialDrag(Engine::PointerEvent&) override;
    void PointerUp(Engine::PointerEvent&) override { stopObject(false); }
    void PhysicFixedUpdateZAO() override;
    void FollowPointer();
    void ChangeRail();

    float minDistanceToMove = 0.001f;  ///< The dead zone, and how near to an end the cart changes rails.
    Engine::Ref<MultilinearLine> CurrentLine;
};

}  // namespace KVT::Zelph::Core::InputControl
