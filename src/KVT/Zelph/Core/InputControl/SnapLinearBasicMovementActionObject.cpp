/*
 * Pulls a released slider towards a snap zone's position, one step for each fixed update that the
 * zone reports.
 */
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementActionObject.h"

#include "Engine/Content/Type.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;

ENGINE_TYPE(SnapLinearBasicMovementActionObject, BaseTriggerSnapActionObject);

void SnapLinearBasicMovementActionObject::Describe(Type<SnapLinearBasicMovementActionObject>& type) {
    DescribeSegment(type);
}

void SnapLinearBasicMovementActionObject::HandleSnapZoneFixedUpdate(BaseZone& zone) {
    // Contact is tested first, so it stops the slider even when snapping is disabled or the user
    // holds it.
    if (inCollision) return stopObject(false);
    if (snapEnabled && !controlByUser) SnapTowards(zone.GetTransform().Position());
}

}  // namespace KVT::Zelph::Core::InputControl
