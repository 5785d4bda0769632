#pragma once

#include "Engine/Math/Curve.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"

namespace KVT::Zelph::Core::Managers {

/// Moves and turns objects over a duration of game time along a curve, with control flags locked meanwhile.
/// A motion takes its first step inside the call and the others at the end of each frame.
class CustomCoroutinesManager : public General::DesingPatterns::MonoSingleton<CustomCoroutinesManager> {
public:
    /// Turns the object to the rotation that `endRotation` has now.
    Engine::RoutineHandle rotation(Engine::Ref<Engine::Transform> rotationObject,
                                   Engine::Ref<Engine::Transform> endRotation, float duration,
                                   const Engine::Curve& phaseCurve, bool worldRotation = true,
                                   GameControlingFlagsEnum control = {});

    /// Turns the object by degrees about the world's axes, or else about this manager's. An angle that is not
    /// positive turns nothing: only the opposite flags choose the direction.
    Engine::RoutineHandle rotationCustom(Engine::Ref<Engine::Transform> rotationObject, float duration,
                                         const Engine::Curve& phaseCurve, float rotationAngleX = 0,
                                         float rotationAngleY = 0, float rotationAngleZ = 0, bool oppositeX = false,
                                         bool oppositeY = false, bool oppositeZ = false, bool worldRotation = true,
                                         GameControlingFlagsEnum control = {});

    /// Moves the object to the position that `endPosition` has now, or to a point.
    Engine::RoutineHandle move(Engine::Ref<Engine::Transform> movingObject, Engine::Ref<Engine::Transform> endPosition,
                               float duration, const Engine::Curve& phaseCurve, bool worldPosition = true,
                               GameControlingFlagsEnum control = {});
    Engine::RoutineHandle move(Engine::Ref<Engine::Transform> movingObject, Engine::Vec3 position, float duration,
                               const Engine::Curve& phaseCurve, bool worldPosition = true,
                               GameControlingFlagsEnum control = {});

    /// Leaves the object where it is, and the motion's flags locked.
    void StopCustomCouritine(Engine::RoutineHandle cor) { StopRoutine(cor); }
};

}  // namespace KVT::Zelph::Core::Managers
