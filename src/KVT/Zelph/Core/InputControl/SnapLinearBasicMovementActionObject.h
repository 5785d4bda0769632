#pragma once

#include "KVT/Zelph/Core/InputControl/LinearMovement.h"

namespace KVT::Zelph::Core::InputControl {

/// A slider between two points, which snap zones pull into place.
class SnapLinearBasicMovementActionObject : public SegmentMovement<BaseTriggerSnapActionObject>, public ISnapZone {
public:
    static void Describe(Engine::Type<SnapLinearBasicMovementActionObject>& type);

    void HandleSnapZoneFixedUpdate(BaseZone& zone) override;
};

}  // namespace KVT::Zelph::Core::InputControl
