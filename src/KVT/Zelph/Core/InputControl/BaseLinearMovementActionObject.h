#pragma once

#include "KVT/Zelph/Core/InputControl/BaseTriggerSnapActionObject.h"

namespace KVT::Zelph::Core::InputControl {

/// Adds a target near the pointer, and a dead zone round it, to a base of action objects.
template <class Base>
class SteeredActionObject : public Base {
public:
    float offsetInputArea = 0.5f;    ///< How far the target is lifted off the input area.
    float maxDistanceToStop = 0.5f;  ///< A part this near to its target does not move.

protected:
    template <class T>
    static void DescribeSteering(Engine::Type<T>& type) {
        type.Field("offsetInputArea", &T::offsetInputArea).Field("maxDistanceToStop", &T::maxDistanceToStop);
    }

    Engine::Vec3 PointerTarget() const {
        return this->PointerPoint() + this->rayCastResultOnInputArea.worldNormal * offsetInputArea;
    }
};

using BaseLinearMovementActionObject = SteeredActionObject<BaseZoneActionObject>;
using BaseLinearMovementSnapTriggerActionObject = SteeredActionObject<BaseTriggerSnapActionObject>;

/// Moves a body for one fixed step, but not past a move boundary. False when it already stands at one.
bool StepWithinBoundaries(Engine::Rigidbody& body, Engine::Vec3 direction, float speed);

/// Turns a pull further away from the present motion, so that a body under forces comes round sooner.
Engine::Vec3 Oversteer(Engine::Vec3 pull, Engine::Vec3 motion, Engine::Vec3 axis);

}  // namespace KVT::Zelph::Core::InputControl
