#pragma once

#include "KVT/Zelph/Core/InputControl/LinearMovement.h"

namespace KVT::Zelph::Core::InputControl {

/// A part that goes straight for the pointer, as far as its body and the move boundaries let it. Snap zones pull it
/// into place.
class SnapLinearMovementActionObject : public LinearMovement<BaseTriggerSnapActionObject>, public ISnapZone {
public:
    static void Describe(Engine::Type<SnapLinearMovementActionObject>& type);

    void HandleSnapZoneFixedUpdate(BaseZone& zone) override;

private:
    void PhysicFixedUpdateZAO() override;
};

}  // namespace KVT::Zelph::Core::InputControl
